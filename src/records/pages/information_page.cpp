/*
 * The INFORMATION handler draws model, firmware version, serial number, registration and
 * calibration date on every frame, then handles one key. Key 1 goes to the main screen and key 2
 * returns to MISCELLANEOUS SETUP row 4. Consecutive key 3 presses are counted in
 * informationKeyCount and open the serial-number entry at serialEntryPresses. openInformation
 * clears that count each time the page opens.
 */
#include "records/pages/information_page.h"

#include <cinttypes>
#include <cstdio>

#include "gfx/palette.h"
#include "gfx/text.h"
#include "records/pages/misc_setup_page.h"
#include "records/pages/serial_number_page.h"
#include "records/pages/settings_file.h"
#include "records/working_state.h"

uint8_t informationKeyCount;

// "LABEL: " and a text field read only within its size: a recalled or calibrated field may hold
// no terminator.
static void fieldLine(char* out, size_t size, const char* label, const char* field, size_t length) {
    // snprintf returns the length it would have written: a label longer than the buffer makes at ≥
    // size, so no field byte is copied and the last byte gets the terminator.
    int n = std::snprintf(out, size, "%s", label);
    size_t at = n < 0 ? 0 : (size_t)n;
    // Copying stops at the field's size, at its NUL, or one byte before the end of out.
    for (size_t i = 0; i < length && field[i] && at + 1 < size; i++) out[at++] = field[i];
    out[at < size ? at : size - 1] = 0;
}

void informationPage() {
    drawTitleBar("", "INFORMATION");
    char line[64];
    drawPageLine(100, 50, "MODEL: TALVOR-EFIS", 8, alignLeft, selectedRow == 0 ? colourRed : colourWhite);
    // The version is kept in hundredths: 123 prints as 1.23.
    std::snprintf(line, sizeof line, "FIRMWARE VERSION: %0.2f", runningFirmwareVersion / 100.0);
    drawPageLine(100, 68, line, 8, alignLeft, colourWhite);
    // Unsigned: a number from 2^31 up is a serial number like any other.
    std::snprintf(line, sizeof line, "SERIAL NUMBER: %07" PRIu32, (uint32_t)serialNumber);
    drawPageLine(100, 86, line, 8, alignLeft, colourWhite);
    // sizeof - 1 leaves out the field's last byte, the place of its terminator.
    fieldLine(line, sizeof line, "AIRCRAFT REG: ", unitSettings.aircraftRegistration,
              sizeof unitSettings.aircraftRegistration - 1);
    drawPageLine(100, 104, line, 8, alignLeft, colourWhite);
    fieldLine(line, sizeof line, "CALIBRATION DATE: ", calibration.calibrationDate, sizeof calibration.calibrationDate - 1);
    drawPageLine(100, 122, line, 8, alignLeft, colourWhite);
    drawSetupKeys(setupKeyBack);

    // The key is read once and cleared, so a press is handled on one frame only.
    uint8_t key = keyCode;
    keyCode = 0;
    // Frames without a press leave the count alone, so a run of presses survives between them.
    if (key == 0) return;
    // Any key other than 3 breaks the run.
    if (key != 3) informationKeyCount = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2:
        selectedRow = 4;
        editMode = 0;
        currentPage = miscSetupPage;
        break;
    case 3:
        // On the tenth press in a row the count is cleared before the entry page opens.
        if (++informationKeyCount >= serialEntryPresses) {
            informationKeyCount = 0;
            openSerialNumberEntry();
        }
        break;
    default: break;
    }
}

void openInformation() {
    informationKeyCount = 0;
    selectedRow = 0;
    editMode = 0;
    currentPage = informationPage;
}

const SetupPage informationEntry = {
    .subtitle = "INFORMATION",
    .name = "informationPage",
    .handler = informationPage,
    .open = openInformation,
    .reached = "MISCELLANEOUS SETUP, INFORMATION",
    .doc = "model, firmware version, serial number, registration and calibration date; ten presses of key 3 in a "
           "row (informationKeyCount) clear the serial number and open its entry page",
};
