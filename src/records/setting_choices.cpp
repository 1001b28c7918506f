/*
 * Reads the unit settings that index label and scale tables, and turns any out-of-range value into
 * a default so that a recalled image cannot index past a table. Each index reader passes its
 * field, its table size and its default to indexOr, and each label function indexes its own fixed
 * table with that result.
 */
#include "records/setting_choices.h"

#include "records/records.h"

// For example, speedUnit 7 against count 3 returns the fallback 0, while 2 returns 2.
static uint8_t indexOr(uint8_t value, uint8_t count, uint8_t fallback) {
    return value < count ? value : fallback;
}

uint8_t speedUnitIndex() { return indexOr(unitSettings.speedUnit, 3, 0); }
uint8_t altitudeUnitIndex() { return indexOr(unitSettings.altitudeUnit, 2, 0); }
uint8_t pressureUnitIndex() { return indexOr(unitSettings.pressureUnit, 2, 0); }
uint8_t vsiUnitIndex() { return indexOr(unitSettings.vsiUnit, 2, 0); }
uint8_t vsiScaleIndex() { return indexOr(unitSettings.vsiScale, 3, 1); }
uint8_t cdiScaleIndex() { return indexOr(unitSettings.cdiScale, 4, 3); }
uint8_t compassTapeIndex() { return indexOr(unitSettings.compassTape, 3, 1); }
uint8_t fuelUnitIndex() { return indexOr(unitSettings.fuelUnit, 6, 0); }

uint16_t asiSpanFloored() {
    uint16_t span = unitSettings.asiSpan;
    return span < 10 ? 10 : span;
}

uint8_t asiInViewFloored() {
    uint8_t inView = unitSettings.asiInView;
    return inView < 10 ? 10 : inView;
}

const char* speedUnitLabel() {
    static const char* const labels[3] = {"mph", "km/h", "kts"};
    return labels[speedUnitIndex()];
}

const char* vsiUnitLabel() {
    static const char* const labels[2] = {"ft/min", "m/s"};
    return labels[vsiUnitIndex()];
}

const char* altitudeUnitLabel() {
    static const char* const labels[2] = {"ft", "m"};
    return labels[altitudeUnitIndex()];
}

const char* distanceUnitLabel() {
    static const char* const labels[3] = {"sm", "km", "nm"};
    // Uses the speed unit's index, so its three labels must stay in the order of the speed units.
    return labels[speedUnitIndex()];
}
