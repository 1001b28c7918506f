// The waypoint editor: type, short and long name, latitude, longitude and altitude of one user
// waypoint, in one of its modes. NEW and MARK make a waypoint at the present position, EDIT
// changes the one the list loaded, VIEW only shows it. SAVE writes it to the user file.
#pragma once
#include <cstdint>

#include "nav/position_text.h"
#include "nav/waypoint_record.h"

struct SetupPage;

enum : uint8_t {
    wptModeNew = 0,
    wptModeEdit = 1,
    wptModeView = 2,
    wptModeDelete = 3,  // the list's mode only: a push deletes, the editor never opens in it
    wptModeMark = 4,
};

extern uint8_t wptEditMode;      // wptModeNew .. wptModeMark
extern uint8_t wptEditType;      // waypoint type 0..25
extern char wptEditName[waypointNameMax + 1];  // six characters, padded with spaces
extern char wptEditDesc[waypointDescMax + 1];  // 27 characters, padded with spaces
extern char wptEditLatText[positionTextSize];  // the latitude as POSITION FORMAT shows it
extern char wptEditLonText[positionTextSize];
extern int32_t wptEditElevation;  // in the altitude unit (ft or m), -1000..99999
extern int32_t wptEditFileIndex;  // the record EDIT and VIEW loaded; -1 for a new waypoint

// The record SAVE writes: the position from the texts, clamped to 90 and 180 degrees; the
// elevation in feet + 1000; the names without their trailing spaces.
void editorRecord(WaypointRecord& record);
// Loads a record of the user file (and its file index) into the editor.
void loadEditor(const WaypointRecord& record, int32_t fileIndex);

// WAYPOINT SETUP's NEW WAYPOINT: a waypoint "WPT" at the present position in the editor (the
// card notice without a card).
void openNewWaypoint();
// MARK WAYPT of the quick menus: the same, in the editor's MARK mode, whose SAVE ends on the main
// screen; the menu closes. Without a card the card notice, then the main screen.
void prepareMarkWaypoint();
// Opens the editor on what it holds, at its first row.
void openWaypointEditor();
void waypointEditPage();
// The editor as NEW shows it, for the catalogue of setup pages.
const SetupPage& waypointEditorPage();
