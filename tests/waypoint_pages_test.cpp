// GOTO/NEAREST and SEARCH WAYPOINTS: opening them from the main screen, the list window and its
// highlight, flying to and cancelling a go-to, the route editor's mode, the search keys, and the
// memory-card notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "nav/goto_nearest_page.h"
#include "nav/leg_progress.h"
#include "nav/waypoint_search_page.h"
#include "waypoint_fixture.h"

namespace {

class WaypointPages : public WaypointCard {
  protected:
    // N database records 1.1 km apart going north from the position: P00 nearest.
    static void listOf(int32_t n) {
        std::vector<WaypointRecord> records;
        for (int32_t i = 0; i < n; i++) records.push_back(wpt(numbered(i < 10 ? "P0" : "P", i).c_str(), 10 + 0.01 * (i + 1), 20));
        writeDatabase(records);
        here(10, 20);
    }
    static void frame(uint8_t key = 0) {
        keyCode = key;
        currentPage();
    }
    // Opens GOTO/NEAREST from the main screen and draws its first frame.
    static void openFromMainScreen() {
        currentPage = mainScreenPage;
        frame(2);
        frame();
    }
    static std::string rowName(int32_t row) {
        char name[waypointNameTextSize];
        waypointNameText(pageList[row], name);
        return name;
    }
};

TEST_F(WaypointPages, KeyTwoOpensTheNearestListOrTheCardNotice) {
    listOf(3);
    sdCardMounted = 0;
    waypointPageMode = waypointModeAddInsert;  // a route edit left behind ends here in any case
    currentPage = mainScreenPage;
    frame(2);
    EXPECT_EQ(currentPage, insertCardPage);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
    frame();
    EXPECT_EQ(frameBuffer[170 * screenWidth + 160], colourRed);  // the red box round the words
    EXPECT_EQ(frameBuffer[96 * screenWidth + 200], colourWhite);  // its frame
    frame(7);
    EXPECT_EQ(currentPage, mainScreenPage);

    sdCardMounted = 1;
    openFromMainScreen();
    EXPECT_EQ(currentPage, gotoNearestPage);
    EXPECT_EQ(returnPage, mainScreenPage);
    EXPECT_EQ(nearestCount, 3);
    EXPECT_EQ(pageListCount, 3);
    EXPECT_EQ(rowName(0), "P00");
    EXPECT_EQ(redRows(), (std::vector<int32_t>{0}));

    // The notice goes back where it was sent from, else to the main screen.
    returnPage = gotoNearestPage;
    currentPage = insertCardPage;
    frame(1);
    EXPECT_EQ(currentPage, gotoNearestPage);
    returnPage = nullptr;
    currentPage = insertCardPage;
    frame(8);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(WaypointPages, TheWindowFollowsTheSelection) {
    struct Case {
        int32_t entries;
        std::vector<uint8_t> keys;
        uint8_t selected, top;
    } cases[] = {
        {10, {4}, 9, 0},               // PG DN with ten entries: to the last, window from 0
        {10, {4, 4, 5}, 0, 0},
        {25, {4}, 11, 1},
        {25, {4, 4}, 22, 12},
        {25, {4, 4, 4}, 24, 14},
        {25, {4, 4, 4, 5}, 13, 3},
        {25, {4, 4, 4, 5, 5}, 2, 0},
        {25, {4, 4, 5}, 11, 1},
        {100, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 99, 89},
        {25, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 11, 1},  // from row 10 on the window follows
        {25, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8}, 10, 0},
        {25, {8}, 0, 0},                                  // no wrap at either end
        {3, {7, 7, 7, 7}, 2, 0},
        {1, {4, 5, 7, 8}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, " << c.keys.size() << " keys");
        listOf(c.entries);
        openFromMainScreen();
        for (uint8_t k : c.keys) frame(k);
        frame();
        EXPECT_EQ(selectedRow, c.selected);
        EXPECT_EQ(listTop, c.top);
        // The highlighted row is the selected entry, and the window holds it.
        EXPECT_EQ(redRows(), (std::vector<int32_t>{c.selected - c.top}));
        EXPECT_EQ(rowName(c.selected - c.top), numbered(c.selected < 10 ? "P0" : "P", c.selected));
        EXPECT_EQ(pageListCount, std::min(11, c.entries - c.top));
    }
}

TEST_F(WaypointPages, AnEmptyListTakesNoListKeys) {
    here(10, 20);  // no database, no user file
    openFromMainScreen();
    ASSERT_EQ(nearestCount, 0);
    for (uint8_t k : {4, 5, 6, 7, 8}) {
        frame(k);
        EXPECT_EQ(currentPage, gotoNearestPage) << (int)k;
        EXPECT_EQ(selectedRow, 0);
        EXPECT_EQ(navActive, 0);
    }
    EXPECT_TRUE(redRows().empty());
    frame(3);  // SEARCH still opens
    EXPECT_EQ(currentPage, waypointSearchPage);

    // Rows drawn only while the card is in; meanwhile the list keys do nothing.
    listOf(5);
    openFromMainScreen();
    sdCardMounted = 0;
    frame();
    EXPECT_TRUE(redRows().empty());
    frame(6);
    EXPECT_EQ(navActive, 0);
    EXPECT_EQ(currentPage, gotoNearestPage);
}

TEST_F(WaypointPages, GotoCancelAndExit) {
    listOf(5);
    writeUserFile({wpt("HOME", 10.025, 20, waypointTypeWaypoint)});
    openFromMainScreen();
    EXPECT_EQ(captionPixels(1), 0);  // no CANCEL without a leg
    EXPECT_GT(captionPixels(2), 0);  // SEARCH
    frame(7), frame(7), frame(7);    // P00 P01 HOME P02: the fourth entry
    frame(6);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(navActive, 1);
    EXPECT_EQ(routeActive, 0);
    EXPECT_STREQ(activeWaypointName, "P02");
    EXPECT_NEAR(destLatitude, 10.03, 1e-5);
    EXPECT_EQ(navDatabaseValid, 0);  // both files closed
    EXPECT_EQ(userWaypointCount, 0u);

    // The user's own waypoint, shown as W.
    openFromMainScreen();
    EXPECT_EQ(pageList[2].type, sourceUser);
    EXPECT_GT(captionPixels(1), 0);  // CANCEL while a leg is active
    frame(7), frame(7);
    frame(6);
    EXPECT_STREQ(activeWaypointName, "HOME");

    openFromMainScreen();
    alarmFlags = alarmAcknowledged = alarmWaypointReached;
    frame(2);
    EXPECT_EQ(navActive, 0);
    EXPECT_EQ(alarmFlags | alarmAcknowledged, 0u);
    EXPECT_EQ(currentPage, mainScreenPage);
    openFromMainScreen();
    frame(2);  // no leg: CANCEL does nothing
    EXPECT_EQ(currentPage, gotoNearestPage);
    frame(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(navDatabaseValid, 0);
}

const WaypointRecord* picked;
WaypointRecord pickedCopy;
void pickForRoute(const WaypointRecord& r) {
    pickedCopy = r;
    picked = &pickedCopy;
}
void routeSetupStandIn() {}

TEST_F(WaypointPages, RouteEditorsMode) {
    listOf(5);
    routeSetupReturn = routeSetupStandIn;
    routeWaypointPicked = pickForRoute;
    picked = nullptr;
    openFromMainScreen();
    waypointPageMode = waypointModeAddInsert;  // as the route list opens it
    frame();
    EXPECT_GT(captionPixels(1), 0);  // BACK, without a leg
    frame(7);
    frame(6);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(std::string(picked->name, 3), "P01");
    EXPECT_EQ(picked->type, sourceDatabase);  // the source, as route files keep it
    EXPECT_EQ(navActive, 0);
    EXPECT_EQ(navDatabaseValid, 0);

    currentPage = gotoNearestPage;
    frame(2);
    EXPECT_EQ(currentPage, routeSetupStandIn);
    EXPECT_EQ(selectedRow, 1);
    currentPage = gotoNearestPage;
    frame(1);  // EXIT leaves the route edit for the main screen
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
    routeSetupReturn = nullptr;
    routeWaypointPicked = nullptr;
}

TEST_F(WaypointPages, SearchByLetters) {
    writeDatabase({wpt("LOWW", 48.11, 16.57), wpt("LOWS", 47.79, 13.0), wpt("LOWI", 47.26, 11.34),
                   wpt("LZIB", 48.17, 17.21), wpt("EDDM", 48.35, 11.79)});
    here(48, 16);
    openFromMainScreen();
    frame(3);
    EXPECT_EQ(currentPage, waypointSearchPage);
    EXPECT_STREQ(searchKey, "AAAAAA");
    EXPECT_EQ(searchKeyLength, 1);
    EXPECT_EQ(searchPending, 1);
    frame();  // says SEARCHING... and searches
    EXPECT_EQ(searchPending, 0);
    EXPECT_EQ(searchResultCount, 0);

    for (int32_t i = 0; i < 11; i++) frame(7);  // A -> L
    frame(6);                                   // the second letter
    EXPECT_EQ(searchCursor, 1);
    EXPECT_EQ(searchKeyLength, 2);
    for (int32_t i = 0; i < 14; i++) frame(7);  // A -> O
    frame();
    EXPECT_STREQ(searchKey, "LOAAAA");
    EXPECT_EQ(searchResultCount, 3);
    EXPECT_TRUE(redRows(90).empty());  // nothing chosen while the name is edited

    frame(3);  // to the results: knob moves and wraps
    EXPECT_EQ(searchListMode, 1);
    frame(8);
    EXPECT_EQ(selectedRow, 2);
    frame(7);
    EXPECT_EQ(selectedRow, 0);
    frame(7);
    frame();
    EXPECT_EQ(redRows(90), (std::vector<int32_t>{1}));
    std::string chosen = rowName(1);
    sdCardMounted = 0;  // the results are not shown without the card, nor chosen
    frame(6);
    EXPECT_EQ(navActive, 0);
    EXPECT_EQ(currentPage, waypointSearchPage);
    sdCardMounted = 1;
    frame(6);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(navActive, 1);
    EXPECT_EQ(activeWaypointName, chosen);

    // Back from the search shows the nearest list again from its first entry.
    openFromMainScreen();
    frame(7);
    frame(3);
    frame();
    frame(2);
    EXPECT_EQ(currentPage, gotoNearestPage);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(rowName(0), "LOWW");
}

TEST_F(WaypointPages, SearchKeyCharactersAndEmptyResults) {
    here(48, 16);
    openFromMainScreen();
    frame(3);
    frame();
    // The knob steps through the printable characters: after 125 the space, below the space 126.
    struct {
        char from;
        uint8_t key;
        char to;
    } steps[] = {{'A', 7, 'B'}, {'A', 8, '@'}, {'}', 7, ' '}, {'~', 7, ' '}, {' ', 8, '~'}, {'!', 8, ' '}};
    for (const auto& s : steps) {
        searchKey[0] = s.from;
        searchPending = 0;
        frame(s.key);
        EXPECT_EQ(searchKey[0], s.to) << s.from;
        EXPECT_EQ(searchPending, 1);
    }
    // The cursor goes round after the sixth letter; the key stays six long.
    for (int32_t i = 0; i < 6; i++) frame(6);
    EXPECT_EQ(searchCursor, 0);
    EXPECT_EQ(searchKeyLength, 6);
    // No results: the list keys do nothing.
    frame();
    frame(3);
    for (uint8_t k : {6, 7, 8}) {
        frame(k);
        EXPECT_EQ(currentPage, waypointSearchPage);
        EXPECT_EQ(selectedRow, 0);
    }
    frame(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

}  // namespace
