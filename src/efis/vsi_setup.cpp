/*
 * Declares the VSI SETUP page as data for the setup toolkit: three rows that edit the VSI unit,
 * scale and calibration factor, and a page record that ties the page to row 2 of the EFIS setup
 * menu. A change to a setting saves the settings, while leaving the page or changing the factor
 * saves the calibration. The two functions at the end pass the page to the toolkit's run and open
 * calls.
 */
#include "efis/vsi_setup.h"

#include "records/persistence.h"
#include "records/records.h"
#include "records/setting_choices.h"

static const char* const vsiUnits[] = {"ft/min", "m/s"};
static const char* const feetScales[] = {"1000ft/min", "2000ft/min", "4000ft/min"};
static const char* const metreScales[] = {"5m/s", "10m/s", "20m/s"};

// The scales are named in the unit the VSI shows.
static const char* const* scaleNames() { return vsiUnitIndex() == 1 ? metreScales : feetScales; }

// The scale row gets its names through scaleNames, so changing the unit relabels the same index 0
// to 2 without changing it. The calibration factor runs from 50 to 150 percent in steps of 1 and
// stops at either end.
static const SetupRow vsiRows[] = {
    {.label = "VSI UNIT: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, vsiUnit), .max = 1, .names = vsiUnits},
    {.label = "VSI SCALE: ", .kind = rowChoice, .field = SETUP_FIELD(unitSettings, vsiScale), .max = 2,
     .namesOf = scaleNames, .doc = "1000ft/min, 2000ft/min, 4000ft/min; in m/s: 5m/s, 10m/s, 20m/s"},
    {.label = "VSI CALIBRATION FACTOR: ", .kind = rowNumber, .field = SETUP_FIELD(calibration, vsiCalFactor), .min = 50,
     .max = 150, .step = 1, .end = endStop, .changed = saveCalibration, .suffix = "%"},
};

const SetupPage vsiSetup = {
    .title = "EFIS SETUP",
    .subtitle = "VSI SETUP",
    .rows = vsiRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 2,
    .changed = saveSettings,
    .leave = saveCalibration,
    .rowCount = setupRowCount(vsiRows),
    .name = "vsiSetupPage",
    .handler = vsiSetupPage,
    .open = openVsiSetup,
    .reached = "EFIS setup menu, cell 2",
};

void vsiSetupPage() { runSetupPage(vsiSetup); }

void openVsiSetup() { openSetupPage(vsiSetupPage); }
