/*
 * Holds the waypoint editor's state in globals that the setup toolkit edits through the row table,
 * and converts between that state and a WaypointRecord. The state is filled either by loadEditor,
 * from a list record, or by prepareAtPresentPosition, for NEW and MARK. openWaypointEditor then
 * shows the page, and on each pass waypointEditPage picks one of four page descriptions from
 * wptEditMode. SAVE goes through saveEditor: saveUserWaypoint builds the record with editorRecord
 * and writes it, then DONE or FILE ERROR follows. Elevation is held in the unit shown and becomes
 * feet plus elevationOffsetFeet only in the record.
 */
#include "nav/waypoint_edit_page.h"

#include <cstdio>
#include <cstring>

#include "nav/gps_state.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_setup_page.h"
#include "records/setting_choices.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/setup_toolkit.h"

uint8_t wptEditMode;
uint8_t wptEditType;
char wptEditName[waypointNameMax + 1];
char wptEditDesc[waypointDescMax + 1];
char wptEditLatText[positionTextSize];
char wptEditLonText[positionTextSize];
int32_t wptEditElevation;
// Stays -1 until EDIT or VIEW loads a record, so a NEW or MARK save appends instead of
// overwriting.
int32_t wptEditFileIndex = -1;

// Both limits apply as the same numbers in whichever unit is shown, feet or metres.
constexpr int32_t elevationMin = -1000;  // the editor's altitude range, in ft or m
constexpr int32_t elevationMax = 99999;

// Takes 64 bits so that converted or corrupt values can be bounded before narrowing: 150000
// becomes 99999 and -5000 becomes -1000.
static int32_t clampElevation(int64_t value) {
    return (int32_t)(value < elevationMin ? elevationMin : value > elevationMax ? elevationMax : value);
}

// text written into field, cut or padded with spaces to width characters.
static void padded(const char* text, char* field, int32_t width) {
    // field must hold width + 1 characters. Text longer than width is cut, so "WPT" at width 6
    // becomes "WPT" followed by three spaces.
    int32_t n = 0;
    for (; n < width && text[n] != 0; n++) field[n] = text[n];
    for (; n < width; n++) field[n] = ' ';
    field[width] = 0;
}

// The characters of a field up to its terminator or its size, without trailing spaces; the rest
// of out stays as it was (0).
static uint8_t trimmedCopy(const char* field, int32_t size, char* out) {
    // No terminator is written to out; the returned count is the length stored in the record. A
    // field of only spaces gives 0.
    int32_t n = 0;
    while (n < size && field[n] != 0) n++;
    while (n > 0 && field[n - 1] == ' ') n--;
    // Only n bytes are copied, which is why editorRecord zeroes the record first.
    std::memcpy(out, field, (size_t)n);
    return (uint8_t)n;
}

void editorRecord(WaypointRecord& record) {
    // Zeroing first leaves every name and description byte past its length at 0.
    record = WaypointRecord{};
    int32_t latitude, longitude;
    // The texts are parsed in whatever POSITION FORMAT they were written in, then bounded on the
    // next two lines.
    parsePositionTexts(wptEditLatText, wptEditLonText, latitude, longitude);
    // The digits reach 99 and 999 degrees: the record keeps to the pole and the antimeridian.
    record.latitude = latitude < -latitudeLimit ? -latitudeLimit : latitude > latitudeLimit ? latitudeLimit : latitude;
    record.longitude = longitude < -longitudeLimit ? -longitudeLimit : longitude > longitudeLimit ? longitudeLimit : longitude;
    int64_t elevation = clampElevation(wptEditElevation);
    // Metres become feet through 3281/1000, truncating: 100 m becomes 328 ft. elevationOffsetFeet
    // is then added to give the stored value.
    int64_t feet = altitudeUnitIndex() == 1 ? elevation * 3281 / 1000 : elevation;
    record.elevation = (int32_t)(feet + elevationOffsetFeet);
    // A type outside the table falls back to waypointTypeWaypoint, the same rule loadEditor
    // applies.
    record.type = wptEditType < waypointTypeCount ? wptEditType : (uint8_t)waypointTypeWaypoint;
    record.nameLength = trimmedCopy(wptEditName, waypointNameMax, record.name);
    record.descLength = trimmedCopy(wptEditDesc, waypointDescMax, record.description);
}

void loadEditor(const WaypointRecord& record, int32_t fileIndex) {
    // The same fallback on loading keeps the choice row from indexing past waypointTypeTexts.
    wptEditType = record.type < waypointTypeCount ? record.type : (uint8_t)waypointTypeWaypoint;
    char name[waypointNameTextSize], desc[waypointDescTextSize];
    waypointNameText(record, name);
    waypointDescText(record, desc);
    // Names are padded to full width so every cursor place has a character. editorRecord trims
    // them back on SAVE.
    padded(name, wptEditName, waypointNameMax);
    padded(desc, wptEditDesc, waypointDescMax);
    formatLatitude(record.latitude, wptEditLatText);
    formatLongitude(record.longitude, wptEditLonText);
    // A corrupt elevation may be anything: worked in 64 bits, then kept to the editor's range.
    int64_t feet = (int64_t)record.elevation - elevationOffsetFeet;
    // Feet become metres through 3048/10000, truncating: 328 ft gives 99 m, so a 100 m waypoint
    // saved and reloaded shows 99.
    wptEditElevation = clampElevation(altitudeUnitIndex() == 1 ? feet * 3048 / 10000 : feet);
    // SAVE in EDIT mode writes over the record at this index.
    wptEditFileIndex = fileIndex;
}

// A new waypoint "WPT" at the present position, at the GPS altitude in the altitude unit.
static void prepareAtPresentPosition(uint8_t mode) {
    wptEditMode = mode;
    wptEditType = waypointTypeWaypoint;
    padded("WPT", wptEditName, waypointNameMax);
    padded("WAYPOINT", wptEditDesc, waypointDescMax);
    formatLatitude(positionUnits(gpsLatitude, latitudeLimit), wptEditLatText);
    formatLongitude(positionUnits(gpsLongitude, longitudeLimit), wptEditLonText);
    // The GPS altitude is taken directly in the unit shown, so no conversion is needed, only the
    // range bound.
    wptEditElevation = clampElevation(altitudeUnitIndex() == 1 ? gpsAltitudeMetres : gpsAltitudeFeet);
    // -1 makes SAVE append the new waypoint after the last whole record.
    wptEditFileIndex = -1;
}

void openWaypointEditor() { openSetupPage(waypointEditPage); }

void openNewWaypoint() {
    // Without a card, the notice shows and returns to WAYPOINT SETUP; the editor state is left
    // untouched.
    if (!cardOrNotice(waypointSetupPage)) return;
    prepareAtPresentPosition(wptModeNew);
    openWaypointEditor();
}

void prepareMarkWaypoint() {
    // Cleared before the card check, so the quick menu closes even when the card notice shows
    // instead.
    overlayCountdown = 0;  // the quick menu closes, and stays closed when DONE returns
    if (!cardOrNotice(mainScreenHandler)) return;
    prepareAtPresentPosition(wptModeMark);
    openWaypointEditor();
}

// SAVE: the waypoint goes to the card, then DONE; a failed write shows FILE ERROR and comes back
// here with everything entered.
static void saveEditor() {
    // Cleared first so no row stays in edit, whatever the outcome of the save.
    editMode = 0;
    if (!cardOrNotice(waypointEditPage)) return;
    // Drops any open handle on the user file before it is rewritten by path.
    closeUserWaypoints();
    uint8_t mode = wptEditMode;
    if (saveUserWaypoint() != CardResult::ok) {
        // FILE ERROR returns to this page. The edit globals are not touched, so everything entered
        // is still there.
        showFileError(waypointEditPage);
        return;
    }
    if (mode == wptModeMark) {
        showDone(mainScreenHandler);
        return;
    }
    // DONE lands on WAYPOINT SETUP with the row that started the edit highlighted: 1 for EDIT, 0
    // for NEW.
    selectedRow = mode == wptModeEdit ? 1 : 0;
    showDone(waypointSetupPage);
}

// ---- The rows ----

static void copyField(const char* field, size_t size, char* out, size_t outSize) {
    // Copies at most size characters and at most outSize - 1, always terminating when outSize is
    // above 0. An outSize of 1 gives an empty string.
    size_t n = 0;
    while (n < size && n + 1 < outSize && field[n] != 0) {
        out[n] = field[n];
        n++;
    }
    if (outSize) out[n] = 0;
}
static void latitudeText(char* out, size_t size) { copyField(wptEditLatText, sizeof wptEditLatText, out, size); }
static void longitudeText(char* out, size_t size) { copyField(wptEditLonText, sizeof wptEditLonText, out, size); }
static void altitudeText(char* out, size_t size) {
    // %05ld pads with zeros to five characters, sign included: 42 gives "00042" and -42 gives
    // "-0042". The unit label follows.
    std::snprintf(out, size, "%05ld%s", (long)wptEditElevation, altitudeUnitLabel());
}

// The knob on a position: the hemisphere at place 0, else the digit under the cursor, 0..9 round.
static void stepPositionCharacter(char* text, bool longitude, int32_t direction) {
    // Cursor places past the current format's text are ignored.
    if (editCursor >= positionTextLength(longitude, positionFormatIndex())) return;
    char& c = text[editCursor];
    // Place 0 toggles the hemisphere whichever way the knob turns.
    if (editCursor == 0) {
        char negative = longitude ? 'W' : 'S';
        c = c == negative ? (longitude ? 'E' : 'N') : negative;
    } else if (c >= '0' && c <= '9') {
        // A digit wraps in place (9 up gives 0, 0 down gives 9) with no carry to the next place.
        // Non-digit characters are left unchanged.
        c = direction > 0 ? (c == '9' ? '0' : (char)(c + 1)) : (c == '0' ? '9' : (char)(c - 1));
    }
}
static void stepLatitude(int32_t direction) { stepPositionCharacter(wptEditLatText, false, direction); }
static void stepLongitude(int32_t direction) { stepPositionCharacter(wptEditLonText, true, direction); }

// Each predicate makes the position rows of one POSITION FORMAT appear.
static bool format0() { return positionFormatIndex() == 0; }
static bool format1() { return positionFormatIndex() == 1; }
static bool format2() { return positionFormatIndex() == 2; }

// Expands to one row per axis and format, so the row's length and cursor skips always match the
// format that shows it. Latitude and longitude use different steppers and text formatters but the
// same row shape.
#define POSITION_ROW(rowLabel, rowField, isLongitude, inFormat, shownIn, stepper, whenText)                    \
    {.label = rowLabel, .kind = rowText, .field = SETUP_VALUE(rowField),                                      \
     .max = positionTextLength(isLongitude, inFormat), .format = isLongitude ? longitudeText : latitudeText,   \
     .shown = shownIn, .edit = stepper, .cursorSkips = positionCursorSkips(isLongitude, inFormat),             \
     .doc = isLongitude ? "E or W, then each digit 0..9 (up to 999 degrees; SAVE keeps to 180)"              \
                        : "N or S, then each digit 0..9 (up to 99 degrees; SAVE keeps to 90)",                \
     .when = whenText}

// Latitude and longitude each have three rows, one per POSITION FORMAT, all editing the same text.
// Only the row whose .shown is true for the current format appears.
static const SetupRow editorRows[] = {
    {.label = "WAYPOINT TYPE: ", .kind = rowChoice, .field = SETUP_VALUE(wptEditType), .min = 0,
     .max = waypointTypeCount - 1, .names = waypointTypeTexts},
    {.label = "SHORT NAME: ", .kind = rowText, .field = SETUP_VALUE(wptEditName), .max = waypointNameMax},
    {.label = "LONG NAME: ", .kind = rowText, .field = SETUP_VALUE(wptEditDesc), .max = waypointDescMax},
    POSITION_ROW("LATITUDE: ", wptEditLatText, false, 0, format0, stepLatitude, "POSITION FORMAT d\xB0m.mmm"),
    POSITION_ROW("LATITUDE: ", wptEditLatText, false, 1, format1, stepLatitude, "POSITION FORMAT d\xB0m's.s"),
    POSITION_ROW("LATITUDE: ", wptEditLatText, false, 2, format2, stepLatitude, "POSITION FORMAT d.dddd\xB0"),
    POSITION_ROW("LONGITUDE: ", wptEditLonText, true, 0, format0, stepLongitude, "POSITION FORMAT d\xB0m.mmm"),
    POSITION_ROW("LONGITUDE: ", wptEditLonText, true, 1, format1, stepLongitude, "POSITION FORMAT d\xB0m's.s"),
    POSITION_ROW("LONGITUDE: ", wptEditLonText, true, 2, format2, stepLongitude, "POSITION FORMAT d.dddd\xB0"),
    {.label = "ALTITUDE: ", .kind = rowNumber, .field = SETUP_VALUE(wptEditElevation), .min = elevationMin,
     .max = elevationMax, .format = altitudeText, .suffixOf = altitudeUnitLabel,
     .doc = "-1000..99999 (in the unit shown), wraps, step by the multiplier (soft key 4)"},
};

// Soft key 4 cycles the altitude step through 1, 10, 100 and 1000.
static const StepPolicy altitudeSteps = {.cycle = {1, 10, 100, 1000}, .labels = {"X1", "X10", "X100", "X1000"}, .key = 4};

// The four descriptions share one row table and differ in subtitle, soft keys, parent row and save
// hook. Only this one carries the catalogue name, handler and opener. On every description,
// leaving closes the user file.
static const SetupPage newEditor = {
    .title = "WAYPOINT SETUP", .subtitle = "NEW WAYPOINT", .rows = editorRows, .keyFlags = setupKeyBack | setupKeySave,
    .parent = waypointSetupPage, .parentRow = 0, .leave = closeUserWaypoints, .save = saveEditor,
    .rowCount = setupRowCount(editorRows), .steps = &altitudeSteps, .name = "waypointEditPage",
    .handler = waypointEditPage, .open = openNewWaypoint,
    .reached = "WAYPOINT SETUP, NEW WAYPOINT; EDIT and VIEW from the list, MARK WAYPT of a quick menu",
    .doc = "SAVE (soft key 3) writes the waypoint to SDCARD\\WAYPOINT.EWD, then DONE; FILE ERROR when the card "
           "cannot take it (the file stays as it was). MARK has SAVE only and returns to the main screen; VIEW "
           "has BACK only and edits nothing"};
static const SetupPage editEditor = {
    .title = "WAYPOINT SETUP", .subtitle = "EDIT WAYPOINT", .rows = editorRows, .keyFlags = setupKeyBack | setupKeySave,
    .parent = waypointSetupPage, .parentRow = 1, .leave = closeUserWaypoints, .save = saveEditor,
    .rowCount = setupRowCount(editorRows), .steps = &altitudeSteps};
// With viewOnly set and no save hook, VIEW only shows the fields.
static const SetupPage viewEditor = {
    .title = "WAYPOINT SETUP", .subtitle = "VIEW WAYPOINT", .rows = editorRows, .keyFlags = setupKeyBack,
    .parent = waypointSetupPage, .parentRow = 2, .leave = closeUserWaypoints,
    .rowCount = setupRowCount(editorRows), .steps = &altitudeSteps, .viewOnly = 1};
// MARK has no parent and no BACK key, so only SAVE leaves it.
static const SetupPage markEditor = {
    .title = "", .subtitle = "MARK WAYPOINT", .rows = editorRows, .keyFlags = setupKeySave,
    .leave = closeUserWaypoints, .save = saveEditor, .rowCount = setupRowCount(editorRows), .steps = &altitudeSteps};

const SetupPage& waypointEditorPage() { return newEditor; }

// Chosen on each pass so the page always follows wptEditMode. Delete mode, which the editor never
// opens in, falls to the view page.
void waypointEditPage() {
    switch (wptEditMode) {
    case wptModeNew: runSetupPage(newEditor); break;
    case wptModeEdit: runSetupPage(editEditor); break;
    case wptModeMark: runSetupPage(markEditor); break;
    default: runSetupPage(viewEditor); break;  // VIEW, and any mode that has nothing to save
    }
}
