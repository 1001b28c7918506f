/*
 * Two confirmation pages for zeroing a current sensor: one for the analog input slot picked by
 * analogSlot, one for the main current channel. Both are built from the one ZERO_PAGE template and
 * differ only in picture row, live reading text and YES/NO actions. Each opener composes the
 * analog setup pages and sets analogRowsOwner before opening its page, so that leaving by NO or
 * YES finds the ZERO CURRENT SENSOR row in the right row groups. YES writes the present reading
 * into calibration.currentZero, saves the calibration, returns to the page it came from and shows
 * DONE.
 */
#include "ems/zero_current.h"

#include <cstdio>

#include "ems/analog_input_setup.h"
#include "ems/analog_inputs.h"
#include "ems/analog_row_groups.h"
#include "ems/current_setup.h"
#include "gfx/icon_data.h"
#include "records/persistence.h"
#include "records/sensor_inputs.h"

// An analogSlot at or past analogSlots falls back to slot 0, so every index taken through slot()
// stays below analogSlots.
static uint8_t slot() { return analogSlot < analogSlots ? analogSlot : 0; }

static void slotReadingText(char* out, size_t size) {
    // The live line shows the exact value that YES stores for this slot.
    std::snprintf(out, size, "CURRENT SENSOR ADC: %d", (int)analogReading[slot()]);
}
static void mainReadingText(char* out, size_t size) {
    // Shown unscaled; the stored zero is this value clamped and multiplied by 16.
    std::snprintf(out, size, "CURRENT SENSOR ADC: %d", (int)sensorInputs.currentRaw);
}

// Back to the page the confirmation came from, on its ZERO CURRENT SENSOR row as the list stands.
static void backToSlotPage() {
    // The owner is set before the row is looked up, so the position is taken from the slot page's
    // groups and not from whichever list was last in force.
    analogRowsOwner = groupsOnSlot;
    selectedRow = analogActionPosition(zeroCurrentSensorRow);
    currentPage = analogInputPage;
}
static void backToCurrentSetup() {
    analogRowsOwner = groupsOnMainCurrent;
    selectedRow = analogActionPosition(zeroCurrentSensorRow);
    currentPage = currentSetupPage;
}

void zeroSlotCurrent() {
    // Reading and zero go through the same slot(), so they always refer to the same entry.
    calibration.currentZero[slot()] = analogReading[slot()];
    // The calibration is saved before leaving the page, so the new zero is stored even though the
    // page changes next.
    saveCalibration();
    backToSlotPage();
    showDone(analogInputPage);
}

void zeroMainCurrent() {
    // Kept times 16; a reading past the 12-bit range is taken as full scale so that it fits.
    uint16_t reading = sensorInputs.currentRaw;
    // A reading of 1000 is stored as 16000; a reading of 5000 is clamped to 4095 and stored as
    // 65520, which still fits in 16 bits, where 5000 * 16 = 80000 would wrap to 14464.
    calibration.currentZero[4] = (uint16_t)((reading > 4095 ? 4095 : reading) * 16);
    saveCalibration();
    backToCurrentSetup();
    showDone(currentSetupPage);
}

// YES is the second choice and NO the first. secondShowsDone is 0 because both YES actions call
// showDone themselves.
#define ZERO_PAGE(pictureRow, readingText, yes, no)                                  \
    {.title = "CURRENT SETUP",                                                       \
     .subtitle = "ZERO CURRENT SENSOR",                                              \
     .lines = {"ARE YOU SURE YOU WANT TO", "ZERO THE CURRENT SENSOR"},               \
     .picture = &iconWarning,                                                        \
     .pictureY = pictureRow,                                                         \
     .live = {.x = 100, .y = 230, .font = 10, .align = 1, .colour = 247, .text = readingText}, \
     .onSecond = yes,                                                                \
     .secondShowsDone = 0,                                                           \
     .onFirst = no}

// The slot page puts its picture at row 75 and the main page at row 95; everything else is shared.
static const ChoicePage zeroSlot = ZERO_PAGE(75, slotReadingText, zeroSlotCurrent, backToSlotPage);
static const ChoicePage zeroMain = ZERO_PAGE(95, mainReadingText, zeroMainCurrent, backToCurrentSetup);
#undef ZERO_PAGE

void zeroCurrentPage() { runChoicePage(zeroSlot); }
void zeroMainCurrentPage() { runChoicePage(zeroMain); }

// composeAnalogSetupPages runs first so that the row groups exist when the page is later left and
// its row is looked up.
void openZeroCurrent() {
    composeAnalogSetupPages();
    analogRowsOwner = groupsOnSlot;
    openChoicePage(zeroCurrentPage);
}

void openZeroMainCurrent() {
    composeAnalogSetupPages();
    analogRowsOwner = groupsOnMainCurrent;
    openChoicePage(zeroMainCurrentPage);
}

// Ties the slot confirmation's handler and opener to the name zeroCurrentPage.
const SetupPage zeroCurrentEntry = {
    .title = "CURRENT SETUP",
    .subtitle = "ZERO CURRENT SENSOR",
    .name = "zeroCurrentPage",
    .handler = zeroCurrentPage,
    .open = openZeroCurrent,
    .reached = "ZERO CURRENT SENSOR of an analog input in CURRENT mode",
    .doc = "NO/YES with the slot's reading; YES stores the reading in calibration.currentZero[slot], then DONE",
};

const SetupPage zeroMainCurrentEntry = {
    .title = "CURRENT SETUP",
    .subtitle = "ZERO CURRENT SENSOR",
    .name = "zeroMainCurrentPage",
    .handler = zeroMainCurrentPage,
    .open = openZeroMainCurrent,
    .reached = "ZERO CURRENT SENSOR of CURRENT SETUP",
    .doc = "NO/YES with the main current reading; YES stores the reading x 16 in calibration.currentZero[4], then DONE",
};
