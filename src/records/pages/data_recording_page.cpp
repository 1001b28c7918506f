/*
 * A setup page with a single ON/OFF row bound to unitSettings.dataRecording, saved through
 * saveSettings when it changes, with row 11 as its parent row.
 */
#include "records/pages/data_recording_page.h"

#include "records/persistence.h"
#include "records/records.h"

namespace {

const SetupRow dataRecordingRows[] = {
    {.label = "DATA RECORDING: ", .kind = rowOnOff, .field = SETUP_FIELD(unitSettings, dataRecording)},
};

}  // namespace

const SetupPage dataRecordingSetup = {
    .subtitle = "DATA RECORDING SETUP",
    .rows = dataRecordingRows,
    .parentRow = 11,
    .changed = saveSettings,
    .rowCount = setupRowCount(dataRecordingRows),
    .name = "dataRecordingPage",
    .handler = dataRecordingPage,
    .open = openDataRecordingSetup,
    .reached = "main menu, cell 11",
    .doc = "the recording itself is a hook that records nothing in this system",
};

// stepFlightLog checks this field on each frame of a flight to decide whether recordFlightData
// runs.
void dataRecordingPage() { runSetupPage(dataRecordingSetup); }

void openDataRecordingSetup() { openSetupPage(dataRecordingPage); }
