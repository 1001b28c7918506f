/*
 * Enters the contents of a calculated fuel tank in three shared edit digits and stores them as the
 * tank's level in counts. openFuelRefill picks the first calculated tank. openTankRefill fills the
 * digits from that tank's present level and installs its window. refillOverlay draws the window
 * and handles keys each frame. acceptRefill limits the entry to the tank size, converts and saves
 * it, and then opens tank 2 or closes.
 */
#include "ui/fuel_refill_overlay.h"

#include "ems/fuel_flow.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/fuel_arrangement.h"
#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"
#include "records/working_state.h"
#include "ui/adjust_box.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

// An odd unit index means gallons, which sets both the digit layout and the "G" or "L" mark.
static bool gallonUnit() { return fuelUnitIndex() % 2 == 1; }

void openTankRefill(uint8_t tank) {
    int32_t level = countsToLevel(tank, tank == 2 ? tank2Level : tank1Level);
    // The level is held to 0..999, so a negative level shows as 000 and a larger one as 999.
    if (level < 0) level = 0;
    if (level > refillTop) level = refillTop;
    splitEditDigits((uint32_t)level, refillDigits);
    selectedRow = 0;
    overlayHandler = tank == 2 ? fuelRefillTank2Overlay : fuelRefillTank1Overlay;
    overlayCountdown = overlayOpenTime;
}

void openFuelRefill() {
    // Tank 1 comes first; when neither tank is calculated, nothing opens.
    if (unitSettings.tank1Mode == tankCalculated) openTankRefill(1);
    else if (unitSettings.tank2Mode == tankCalculated) openTankRefill(2);
}

// Key 1: the entry (no more than the tank holds) becomes the tank's contents.
static void acceptRefill(uint8_t tank, int32_t level) {
    int32_t size = tank == 2 ? unitSettings.tank2Size : unitSettings.tank1Size;
    // With a size of 500, an entry of 620 is stored as 500; a negative size counts as 0.
    if (size < 0) size = 0;
    if (level > size) level = size;
    int32_t counts = levelToCounts(tank, level);
    if (tank == 2) tank2Level = counts;
    else tank1Level = counts;
    saveFuelData();
    // After tank 1, the tank 2 window replaces this one when tank 2 is calculated too.
    if (tank == 1 && unitSettings.tank2Mode == tankCalculated) openTankRefill(2);
    else overlayCountdown = 0;
}

static void refillOverlay(uint8_t tank) {
    // The countdown is restored every frame, so the window never times out.
    overlayCountdown = overlayOpenTime;  // open until closed
    drawOverlayFrame(tank == 2 ? "TANK 2" : "TANK 1", "EXIT", "FULL", "", "", "");
    drawRefillBox(tank);
    // In gallons the digits are tenths with a point before the last; in litres whole litres.
    bool gallons = gallonUnit();
    // The gallon positions leave room at x 243 for the point before the tenths digit.
    static constexpr int16_t gallonX[refillDigits] = {204, 230, 250};
    static constexpr int16_t litreX[refillDigits] = {214, 240, 250};
    static constexpr uint8_t align[refillDigits] = {1, 0, 1};
    for (uint8_t i = 0; i < refillDigits; i++) {
        const char digit[2] = {(char)('0' + (editDigits[i] > 9 ? 9 : editDigits[i])), 0};
        drawText(gallons ? gallonX[i] : litreX[i], adjustDigitRow, digit, 16, align[i],
                 i == selectedRow ? colourRed : colourWhite);
    }
    if (gallons) drawText(243, adjustDigitRow, ".", 16, 0, colourWhite);
    drawText(280, 157, gallons ? "G" : "L", 12, 1, colourWhite);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: acceptRefill(tank, (int32_t)joinEditDigits(refillDigits)); break;
    // FULL stores the tank size itself, without going through the digits.
    case 2: acceptRefill(tank, tank == 2 ? unitSettings.tank2Size : unitSettings.tank1Size); break;
    case 6:
        // Key 6 on the last digit wraps the highlight back to the first.
        if (digitEntryKey(key, refillDigits) == digitKeyPastLast) selectedRow = 0;
        break;
    case 7:
    case 8: digitEntryKey(key, refillDigits); break;
    default: break;
    }
}

void fuelRefillTank1Overlay() { refillOverlay(1); }
void fuelRefillTank2Overlay() { refillOverlay(2); }
