// WAYPOINT SETUP and the pages under it as the pilot drives them: the main menu's cell, the rows
// and the alert distance, WAYPOINT TYPE, the editor's cursor and knob in every position format,
// its soft keys in each mode, MARK from a quick menu, DONE and FILE ERROR after SAVE, the list's
// window, hidden types and its pushes, and the pictures of the README.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "nav/goto_nearest_page.h"
#include "nav/position_text.h"
#include "nav/waypoint_edit_page.h"
#include "nav/waypoint_list_page.h"
#include "nav/waypoint_setup_page.h"
#include "nav/waypoint_types_page.h"
#include "screen_file.h"
#include "ui/kit/file_error_page.h"
#include "ui/main_menu.h"
#include "waypoint_fixture.h"

namespace {

namespace fs = std::filesystem;

class WaypointSetup : public WaypointCard {
  protected:
    void SetUp() override {
        WaypointCard::SetUp();
        buildTrigTables();
        cardFailWritesAfter(-1);
        stepMultiplier = 1;
        editCursor = 0;
        overlayCountdown = 0;
        here(48.12f, 16.8f);
        gpsAltitudeFeet = 1234;
        gpsAltitudeMetres = 376;
    }
    void TearDown() override {
        cardFailWritesAfter(-1);
        WaypointCard::TearDown();
    }
    static std::vector<WaypointRecord> numberedWaypoints(int32_t n) {
        std::vector<WaypointRecord> records;
        for (int32_t i = 0; i < n; i++)
            records.push_back(wpt(numbered(i < 10 ? "U0" : "U", i).c_str(), 48 + 0.01 * i, 16, waypointTypeWaypoint));
        return records;
    }
    static std::vector<uint8_t> file() {
        std::ifstream in("SDCARD/WAYPOINT.EWD", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static std::string fileName(int32_t index) {
        std::vector<uint8_t> bytes = file();
        if ((size_t)(index + 1) * waypointRecordSize > bytes.size()) return "?";
        WaypointRecord r;
        decodeWaypointRecord(bytes.data() + index * waypointRecordSize, r);
        char name[waypointNameTextSize];
        waypointNameText(r, name);
        return name;
    }
    // Opens the list of a mode from WAYPOINT SETUP's row, and draws it.
    static void openList(uint8_t row) {
        openWaypointSetup();
        selectedRow = row;
        frame();
        press(6);
        frame();
    }
};

TEST_F(WaypointSetup, MainMenuCellOneOpensWaypointSetup) {
    currentPage = mainMenuPage;
    frame();
    EXPECT_EQ(frameBuffer[48 * screenWidth + 4], colourRed);  // the marks round cell 0
    press(7);
    EXPECT_EQ(selectedRow, 1);
    frame();
    EXPECT_EQ(frameBuffer[48 * screenWidth + 132], colourRed);
    EXPECT_NE(frameBuffer[48 * screenWidth + 4], colourRed);
    stepMultiplier = 100;
    editMode = 1;
    press(6);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(stepMultiplier, 1);
    EXPECT_EQ(editMode, 0);
    press(2);  // BACK to the cell
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 1);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(WaypointSetup, RowsAlertDistanceAndTypes) {
    openWaypointSetup();
    frame();
    ASSERT_EQ(pageRowCount, 6);
    EXPECT_STREQ(pageRows[0], "NEW WAYPOINT");
    EXPECT_STREQ(pageRows[5], "WAYPOINT MESSAGE ALERT: 1sm");
    unitSettings.speedUnit = 2;
    frame();
    EXPECT_STREQ(pageRows[5], "WAYPOINT MESSAGE ALERT: 1nm");
    EXPECT_EQ(captionPixels(2), 0);  // no multiplier but on the alert row
    press(3);
    EXPECT_EQ(stepMultiplier, 1);

    // The alert: X1 and X10, above 100 gives 1, below 1 gives 100.
    press(8);
    EXPECT_EQ(selectedRow, 5);
    frame();
    EXPECT_GT(captionPixels(2), 0);
    press(3);
    EXPECT_EQ(stepMultiplier, 10);
    press(3);
    EXPECT_EQ(stepMultiplier, 1);
    struct Case {
        uint8_t from;
        uint16_t step;
        uint8_t key;
        uint8_t to;
    } cases[] = {{1, 10, 7, 11}, {95, 10, 7, 1}, {100, 1, 7, 1}, {1, 1, 8, 100}, {5, 10, 8, 100}, {50, 1, 8, 49}};
    press(6);
    ASSERT_EQ(editMode, 1);
    for (const Case& c : cases) {
        unitSettings.waypointAlertDistance = c.from;
        stepMultiplier = c.step;
        press(c.key);
        EXPECT_EQ(+unitSettings.waypointAlertDistance, c.to) << (int)c.from << " key " << (int)c.key;
    }
    press(6);
    EXPECT_EQ(editMode, 0);
    press(7);
    EXPECT_EQ(selectedRow, 0);  // the rows wrap

    // WAYPOINT TYPE, and BACK to its row.
    selectedRow = 4;
    press(6);
    ASSERT_EQ(currentPage, waypointTypesPage);
    frame();
    EXPECT_STREQ(pageRows[0], "AIRPORTS: SHOW");
    EXPECT_STREQ(pageRows[3], "SEAPLANE BASE: SHOW");
    press(7);
    press(6);
    press(7);
    EXPECT_EQ(+unitSettings.showWaypoints, 0);
    frame();
    EXPECT_STREQ(pageRows[1], "WAYPOINTS: HIDE");
    press(6);
    press(7, 3);
    EXPECT_EQ(selectedRow, 0);
    press(2);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 4);

    // EDIT, VIEW, DELETE without waypoints stay here; without a card the notice comes back here.
    for (uint8_t row : {1, 2, 3}) {
        selectedRow = row;
        press(6);
        EXPECT_EQ(currentPage, waypointSetupPage) << (int)row;
        EXPECT_EQ(userWaypointRecords, 0u);
    }
    sdCardMounted = 0;
    for (uint8_t row : {0, 1, 2, 3}) {
        selectedRow = row;
        press(6);
        EXPECT_EQ(currentPage, insertCardPage) << (int)row;
        press(8);
        EXPECT_EQ(currentPage, waypointSetupPage);
        EXPECT_EQ(selectedRow, row);
    }
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(WaypointSetup, NewWaypointAtThePresentPosition) {
    unitSettings.positionFormat = 0;
    openWaypointSetup();
    frame();
    press(6);
    ASSERT_EQ(currentPage, waypointEditPage);
    EXPECT_EQ(wptEditMode, wptModeNew);
    frame();
    ASSERT_EQ(pageRowCount, 6);
    EXPECT_STREQ(pageRows[0], "WAYPOINT TYPE: WAYPOINT");
    EXPECT_STREQ(pageRows[1], "SHORT NAME: WPT   ");
    EXPECT_EQ(std::string(pageRows[2]), "LONG NAME: WAYPOINT" + std::string(19, ' '));
    EXPECT_STREQ(pageRows[3], "LATITUDE: N48\xB0" "07.200");  // 48.12 as a float, to the nearest unit
    EXPECT_STREQ(pageRows[4], "LONGITUDE: E016\xB0" "48.000");
    EXPECT_STREQ(pageRows[5], "ALTITUDE: 01234ft");
    EXPECT_GT(captionPixels(1), 0);  // BACK
    EXPECT_GT(captionPixels(2), 0);  // SAVE

    unitSettings.altitudeUnit = 1;
    unitSettings.positionFormat = 1;
    here(-33.5f, -70.25f);
    gpsAltitudeMetres = 123456;  // beyond the editor's range
    openNewWaypoint();
    frame();
    EXPECT_STREQ(pageRows[3], "LATITUDE: S33\xB0" "30'00.00");
    EXPECT_STREQ(pageRows[4], "LONGITUDE: W070\xB0" "15'00.00");
    EXPECT_STREQ(pageRows[5], "ALTITUDE: 99999m");
    here(NAN, 500);
    openNewWaypoint();
    EXPECT_STREQ(wptEditLatText, "N00\xB0" "00'00.00");
    EXPECT_STREQ(wptEditLonText, "E180\xB0" "00'00.00");
}

TEST_F(WaypointSetup, EditorCursorPlacesInEachFormat) {
    struct Case {
        uint8_t format;
        uint8_t row;
        std::vector<uint8_t> places;
    } cases[] = {
        {0, 3, {0, 1, 2, 4, 5, 7, 8, 9}},          {0, 4, {0, 1, 2, 3, 5, 6, 8, 9, 10}},
        {1, 3, {0, 1, 2, 4, 5, 7, 8, 10, 11}},     {1, 4, {0, 1, 2, 3, 5, 6, 8, 9, 11, 12}},
        {2, 3, {0, 1, 2, 4, 5, 6, 7, 8}},          {2, 4, {0, 1, 2, 3, 5, 6, 7, 8, 9}},
        {2, 1, {0, 1, 2, 3, 4, 5}},                {2, 0, {0}},
        {2, 5, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "format " << (int)c.format << " row " << (int)c.row);
        unitSettings.positionFormat = c.format;
        openNewWaypoint();
        selectedRow = c.row;
        frame();
        std::vector<uint8_t> places;
        press(6);
        while (editMode == 1 && places.size() < 40) {
            places.push_back(editCursor);
            press(6);
        }
        EXPECT_EQ(places, c.places);
    }
    // The long name: 27 places.
    openNewWaypoint();
    selectedRow = 2;
    int32_t n = 0;
    for (press(6); editMode == 1 && n < 40; press(6)) n++;
    EXPECT_EQ(n, 27);
}

TEST_F(WaypointSetup, EditorKnob) {
    unitSettings.positionFormat = 0;
    openNewWaypoint();
    // Latitude: the hemisphere at place 0 on either turn, the digits round 0..9.
    selectedRow = 3;
    press(6);
    press(7);
    EXPECT_EQ(wptEditLatText[0], 'S');
    press(8);
    EXPECT_EQ(wptEditLatText[0], 'N');
    press(6);
    press(7, 6);  // 4 5 6 7 8 9 0
    EXPECT_STREQ(wptEditLatText, "N08\xB0" "07.200");
    press(8);
    EXPECT_STREQ(wptEditLatText, "N98\xB0" "07.200");
    press(6, 7);  // over 2, 4, 5, 7, 8, 9 and out
    EXPECT_EQ(editMode, 0);
    // Longitude: E and W.
    press(7);
    press(6);
    press(8);
    EXPECT_EQ(wptEditLonText[0], 'W');
    press(6, 9);
    EXPECT_EQ(editMode, 0);
    // The type round 0..25.
    selectedRow = 0;
    press(6);
    press(8);
    EXPECT_EQ(wptEditType, 25);
    frame();
    EXPECT_STREQ(pageRows[0], "WAYPOINT TYPE: OTHER NAV");
    press(7);
    EXPECT_EQ(wptEditType, 0);
    press(7, 7);
    EXPECT_EQ(wptEditType, 7);  // INTERSECTION: the editor allows it, the lists never show it
    press(6);
    // A name character round 32..126.
    selectedRow = 1;
    wptEditName[0] = '~';
    press(6);
    press(7);
    EXPECT_EQ(wptEditName[0], ' ');
    press(8);
    EXPECT_EQ(wptEditName[0], '~');
    press(6, 6);
    EXPECT_EQ(editMode, 0);

    // The altitude: soft key 4 steps the multiplier, its label over key 4 while the row is
    // highlighted; the value wraps at both ends.
    frame();
    EXPECT_EQ(captionPixels(3), 0);
    press(4);
    EXPECT_EQ(stepMultiplier, 1);  // only on the altitude row
    selectedRow = 5;
    frame();
    EXPECT_GT(captionPixels(3), 0);
    int32_t saveCaption = captionPixels(2);
    press(4);
    EXPECT_EQ(stepMultiplier, 10);
    EXPECT_EQ(captionPixels(2), saveCaption);  // SAVE stays readable
    press(4, 2);
    EXPECT_EQ(stepMultiplier, 1000);
    press(4);
    EXPECT_EQ(stepMultiplier, 1);
    struct Case {
        int32_t from;
        uint16_t step;
        uint8_t key;
        int32_t to;
    } cases[] = {{99999, 1, 7, -1000}, {-1000, 1, 8, 99999}, {99500, 1000, 7, -1000}, {-500, 1000, 8, 99999}, {0, 100, 8, -100}};
    press(6);
    for (const Case& c : cases) {
        wptEditElevation = c.from;
        stepMultiplier = c.step;
        press(c.key);
        EXPECT_EQ(wptEditElevation, c.to) << c.from;
    }
    press(6);
    press(7);
    EXPECT_EQ(selectedRow, 0);
    press(8);
    EXPECT_EQ(selectedRow, 5);
}

TEST_F(WaypointSetup, SoftKeysOfEachMode) {
    // NEW: BACK to its row, EXIT to the main screen.
    openNewWaypoint();
    press(2);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 0);
    openNewWaypoint();
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);

    // VIEW: BACK only; the knob moves, nothing is edited.
    loadEditor(wpt("HOME", 48, 16, waypointTypeWaypoint), 0);
    wptEditMode = wptModeView;
    openWaypointEditor();
    frame();
    EXPECT_GT(captionPixels(1), 0);
    EXPECT_EQ(captionPixels(2), 0);
    std::string before = wptEditName;
    for (uint8_t row = 0; row < 6; row++) {
        press(6);
        EXPECT_EQ(editMode, 0);
        press(3);
        press(4);
        EXPECT_EQ(stepMultiplier, 1);
        EXPECT_EQ(currentPage, waypointEditPage);
        press(7);
    }
    EXPECT_EQ(std::string(wptEditName), before);
    EXPECT_FALSE(fs::exists("SDCARD/WAYPOINT.EWD"));
    press(2);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 2);

    // MARK: SAVE only; BACK does nothing.
    wptEditMode = wptModeMark;
    openWaypointEditor();
    frame();
    EXPECT_EQ(captionPixels(1), 0);
    EXPECT_GT(captionPixels(2), 0);
    press(2);
    EXPECT_EQ(currentPage, waypointEditPage);
    // A mode no editor has shows the waypoint and saves nothing.
    wptEditMode = wptModeDelete;
    frame();
    EXPECT_EQ(captionPixels(2), 0);
    wptEditMode = 200;
    press(3);
    EXPECT_EQ(currentPage, waypointEditPage);
}

TEST_F(WaypointSetup, SaveShowsDoneOrFileError) {
    unitSettings.positionFormat = 0;
    openNewWaypoint();
    // A failed write: FILE ERROR, nothing on the card, and back to the editor as it was.
    cardFailWritesAfter(10);
    press(3);
    ASSERT_EQ(currentPage, fileErrorPage);
    frame();
    EXPECT_STREQ(pageRows[0], "FILE ERROR");
    EXPECT_NE(frameBuffer[130 * screenWidth + 80], colourBlack);  // the message picture at (60, 115)
    EXPECT_FALSE(fs::exists("SDCARD/WAYPOINT.EWD"));
    press(5);
    EXPECT_EQ(currentPage, waypointEditPage);
    EXPECT_STREQ(wptEditName, "WPT   ");
    // Without a card: the notice, then the editor again.
    sdCardMounted = 0;
    press(3);
    EXPECT_EQ(currentPage, insertCardPage);
    press(6);
    EXPECT_EQ(currentPage, waypointEditPage);
    sdCardMounted = 1;
    // Then it goes: DONE, WAYPOINT SETUP at NEW, and GOTO/NEAREST lists it at once.
    cardFailWritesAfter(-1);
    press(3);
    ASSERT_EQ(currentPage, messagePage);
    press(7);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(fileName(0), "WPT");
    returnPage = mainScreenPage;
    openGotoNearest();
    ASSERT_EQ(nearestCount, 1);
    EXPECT_EQ(nearestSource[0], sourceUser);
    EXPECT_EQ(nearestDistanceKm[0], 0u);
    closeUserWaypoints();

    // MARK from a quick menu: the menu closes; SAVE ends on the main screen.
    currentPage = mainScreenPage;
    overlayCountdown = overlayOpenTime;
    here(48.2f, 16.4f);
    prepareMarkWaypoint();
    EXPECT_EQ(overlayCountdown, 0);
    EXPECT_EQ(currentPage, waypointEditPage);
    EXPECT_EQ(wptEditMode, wptModeMark);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_STREQ(wptEditLatText, "N48\xB0" "12.000");
    press(3);
    ASSERT_EQ(currentPage, messagePage);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(file().size(), 96u);
    EXPECT_EQ(fileName(1), "WPT");
    sdCardMounted = 0;
    prepareMarkWaypoint();
    EXPECT_EQ(currentPage, insertCardPage);
    press(7);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(WaypointSetup, TheListWindowFollowsTheSelection) {
    struct Case {
        int32_t entries;
        std::vector<uint8_t> keys;
        int32_t entry, top;
    } cases[] = {
        {10, {4}, 9, 0},
        {25, {4}, 11, 1},
        {25, {4, 4}, 22, 12},
        {25, {4, 4, 4}, 24, 14},
        {25, {4, 4, 4, 5}, 13, 3},
        {25, {4, 4, 4, 5, 5}, 2, 0},
        {25, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 11, 1},
        {25, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8}, 10, 0},
        {25, {8}, 0, 0},
        {3, {7, 7, 7, 7}, 2, 0},
        {300, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 299, 289},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, " << c.keys.size() << " keys");
        writeUserFile(numberedWaypoints(c.entries));
        openList(1);
        ASSERT_EQ(currentPage, waypointListPage);
        for (uint8_t k : c.keys) press(k);
        frame();
        EXPECT_EQ(wptListEntry, c.entry);
        EXPECT_EQ(wptListTop, c.top);
        EXPECT_EQ(redRows(), (std::vector<int32_t>{c.entry - c.top}));
        char name[waypointNameTextSize];
        waypointNameText(pageList[c.entry - c.top], name);
        EXPECT_EQ(std::string(name), numbered(c.entry < 10 ? "U0" : "U", c.entry));
        EXPECT_EQ(userWindowIndex[c.entry - c.top], c.entry);
        press(2);
    }
}

TEST_F(WaypointSetup, EditRowFifteenOfTwenty) {
    writeUserFile(numberedWaypoints(20));
    std::vector<uint8_t> before = file();
    openList(1);
    press(7, 15);
    frame();
    EXPECT_EQ(wptListTop, 5);
    press(6);
    ASSERT_EQ(currentPage, waypointEditPage);
    EXPECT_EQ(wptEditMode, wptModeEdit);
    EXPECT_EQ(wptEditFileIndex, 15);
    EXPECT_STREQ(wptEditName, "U15   ");
    EXPECT_EQ(userWaypointRecords, 0u);  // the file is closed while editing
    selectedRow = 1;
    press(6);
    press(6, 2);
    press(7);  // U15 -> U16 ... the third character
    press(6, 4);
    EXPECT_STREQ(wptEditName, "U16   ");
    press(3);
    ASSERT_EQ(currentPage, messagePage);
    press(6);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 1);
    std::vector<uint8_t> after = file();
    ASSERT_EQ(after.size(), before.size());
    for (int32_t i = 0; i < 20; i++) {
        bool same = std::equal(after.begin() + i * 48, after.begin() + i * 48 + 48, before.begin() + i * 48);
        EXPECT_EQ(same, i != 15) << i;
    }
    EXPECT_EQ(fileName(15), "U16");
}

TEST_F(WaypointSetup, HiddenTypesKeepTheirPlaces) {
    auto mixed = [] {
        writeUserFile({wpt("A", 48, 16, 0), wpt("X", 48, 16, 7), wpt("B", 48, 16, 0), wpt("Y", 48, 16, 40),
                       wpt("C", 48, 16, 0)});
    };
    // VIEW of the third waypoint shown: the fifth record.
    mixed();
    openList(2);
    frame();
    EXPECT_EQ(pageListCount, 3);
    press(7, 2);
    press(6);
    ASSERT_EQ(currentPage, waypointEditPage);
    EXPECT_EQ(wptEditMode, wptModeView);
    EXPECT_EQ(wptEditFileIndex, 4);
    EXPECT_STREQ(wptEditName, "C     ");
    press(2);
    EXPECT_EQ(selectedRow, 2);

    // DELETE of the second: the third record goes, the hidden ones stay.
    openList(3);
    press(7);
    press(6);
    ASSERT_EQ(currentPage, messagePage);
    press(6);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(file().size(), 4u * 48);
    EXPECT_EQ(fileName(0), "A");
    EXPECT_EQ(fileName(1), "X");
    EXPECT_EQ(fileName(2), "Y");
    EXPECT_EQ(fileName(3), "C");

    // A DELETE the card refuses: FILE ERROR, back to WAYPOINT SETUP, the file as it was.
    std::vector<uint8_t> before = file();
    openList(3);
    cardFailRename(true);
    press(6);
    cardFailRename(false);
    ASSERT_EQ(currentPage, fileErrorPage);
    press(1);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(file(), before);
}

TEST_F(WaypointSetup, ListKeysWithoutEntriesAndLeaving) {
    writeUserFile(numberedWaypoints(3));
    openList(2);
    frame();
    int32_t count = 0;  // the count "3" at (220, 10)
    for (int32_t y = 10; y < 26; y++)
        for (int32_t x = 205; x < 236; x++) count += frameBuffer[y * screenWidth + x] == colourWhite;
    EXPECT_GT(count, 10);
    EXPECT_GT(captionPixels(3), 0);                                 // PG DN
    // Nothing to show: the keys do nothing.
    closeUserWaypoints();
    currentPage = waypointListPage;
    for (uint8_t k : {4, 5, 6, 7, 8}) {
        press(k);
        EXPECT_EQ(currentPage, waypointListPage) << (int)k;
        EXPECT_EQ(wptListEntry, 0);
    }
    EXPECT_TRUE(redRows().empty());
    press(2);
    EXPECT_EQ(currentPage, waypointSetupPage);
    EXPECT_EQ(selectedRow, 2);
    // A selection set from outside is brought back into the list.
    openList(1);
    wptListEntry = 1000;
    frame();
    EXPECT_EQ(wptListEntry, 2);
    EXPECT_EQ(redRows(), (std::vector<int32_t>{2}));
    // Without the card the rows go and a push asks for it.
    sdCardMounted = 0;
    press(6);
    EXPECT_EQ(currentPage, insertCardPage);
    press(6);
    EXPECT_EQ(currentPage, waypointListPage);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(userWaypointRecords, 0u);
}

// The pictures in docs/screens are what the pages draw now (EFIS_WRITE_SCREENS=1 draws them again).
TEST_F(WaypointSetup, PicturesOfTheReadme) {
    struct Shot {
        const char* file;
        void (*prepare)();
    } shots[] = {
        {"waypoint-setup", [] {
             unitSettings.speedUnit = 2;
             unitSettings.waypointAlertDistance = 5;
             openWaypointSetup();
             selectedRow = 5;
             stepMultiplier = 10;
         }},
        {"waypoint-new", [] {
             unitSettings.positionFormat = 0;
             openNewWaypoint();
             selectedRow = 3;
             editMode = 1;
             editCursor = 5;
         }},
        {"waypoint-list", [] {
             unitSettings.speedUnit = 2;
             auto place = [](const char* name, double lat, double lon, uint8_t type, const char* desc) {
                 WaypointRecord r = wpt(name, lat, lon, type);
                 r.descLength = (uint8_t)std::strlen(desc);
                 std::memset(r.description, 0, sizeof r.description);
                 std::memcpy(r.description, desc, r.descLength);
                 return r;
             };
             writeUserFile({place("HOME", 48.230, 16.570, 0, "HOME BASE HANGAR 3"),
                            place("STRIP", 48.010, 16.955, 4, "FARM STRIP 09/27 GRASS"),
                            place("LAKE", 47.850, 16.700, 3, "NEUSIEDL LAKE NORTH SHORE"),
                            place("HELI", 48.205, 16.380, 8, "HOSPITAL HELIPAD"),
                            place("TOWER", 48.317, 16.250, 0, "RADIO MAST 320FT"),
                            place("CAMP", 47.720, 16.120, 0, "FLY-IN CAMPSITE")});
             here(48.12f, 16.8f);
             openWaypointList(wptModeEdit);
             keyCode = 7;
             currentPage();
             keyCode = 7;
             currentPage();
         }},
        {"file-error", [] { showFileError(waypointEditPage); }},
    };
    for (const Shot& s : shots) {
        SetUp();
        s.prepare();
        frame();
        expectScreen(s.file);
    }
}

}  // namespace
