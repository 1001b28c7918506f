// The route pages as the pilot drives them: the main menu's cell and ROUTE SETUP, the card notice
// and the messages, the name editor's steps and NEW and EDIT ROUTE NAME, the list and its window,
// VIEW and REMOVE, ADD/INSERT through GOTO/NEAREST and SEARCH, START forward, reverse and empty,
// ACTIVE ROUTE's legs, pages and CANCEL, failed writes, and the pictures of the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nav/active_route_page.h"
#include "nav/goto_nearest_page.h"
#include "nav/leg_progress.h"
#include "nav/nav_database.h"
#include "nav/route_list_page.h"
#include "nav/route_messages.h"
#include "nav/route_name_page.h"
#include "nav/route_position_page.h"
#include "nav/route_setup_page.h"
#include "nav/start_route_page.h"
#include "nav/waypoint_search_page.h"
#include "route_fixture.h"
#include "screen_file.h"
#include "ui/kit/file_error_page.h"
#include "ui/main_menu.h"

namespace {

namespace fs = std::filesystem;

class RoutePages : public RouteCard {
  protected:
    void SetUp() override {
        RouteCard::SetUp();
        buildTrigTables();
        stepMultiplier = 1;
        overlayCountdown = 0;
        routeSetupReturn = nullptr;
        routeWaypointPicked = nullptr;
        here(48.12f, 16.8f);
    }
    // A push on a row of ROUTE SETUP; the page it opens is current, not yet drawn.
    static void pushSetupRow(uint8_t row) {
        openRouteSetup();
        selectedRow = row;
        frame();
        press(6);
    }
    // On the route list: the knob to the route of that name, then a push.
    static void chooseListed(const std::string& name) {
        std::vector<std::string> order = routeOrder();
        auto at = std::find(order.begin(), order.end(), name);
        ASSERT_NE(at, order.end()) << name;
        ASSERT_EQ(currentPage, routeListPage);
        frame();
        press(7, (int32_t)(at - order.begin()));
        press(6);
    }
    // Records 0.1 degree of latitude apart, named R00, R01, ...
    static std::vector<WaypointRecord> chain(int32_t n) {
        std::vector<WaypointRecord> records;
        for (int32_t i = 0; i < n; i++)
            records.push_back(routePoint(numbered(i < 10 ? "R0" : "R", i).c_str(), 48.0 + 0.1 * i, 16.0));
        return records;
    }
    static bool has(const char* text) {
        for (int32_t i = 0; i < pageRowCount; i++)
            if (std::string(pageRows[i]) == text) return true;
        return false;
    }
};

TEST_F(RoutePages, MainMenuCellTwoOpensRouteSetup) {
    currentPage = mainMenuPage;
    frame();
    press(7, 2);
    EXPECT_EQ(selectedRow, 2);
    frame();
    EXPECT_EQ(frameBuffer[48 * screenWidth + 2 * 128 + 4], colourRed);  // the marks round cell 2
    stepMultiplier = 10;
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(stepMultiplier, 1);
    frame();
    ASSERT_EQ(pageRowCount, 6);
    const char* rows[] = {"NEW ROUTE", "ADD/INSERT WAYPOINT TO ROUTE", "REMOVE WAYPOINT FROM ROUTE", "VIEW ROUTE",
                          "EDIT ROUTE NAME", "DELETE ROUTE"};
    for (int32_t i = 0; i < 6; i++) EXPECT_STREQ(pageRows[i], rows[i]);
    press(8);
    EXPECT_EQ(selectedRow, 5);
    press(7);
    EXPECT_EQ(selectedRow, 0);
    waypointPageMode = waypointModeView;  // an operation left unfinished ends with the page
    press(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 2);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
    openRouteSetup();
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(RoutePages, CardNoticeAndNoRoutes) {
    // Every row needs the card.
    for (uint8_t row = 0; row < 6; row++) {
        SCOPED_TRACE(row);
        sdCardMounted = 0;
        pushSetupRow(row);
        EXPECT_EQ(currentPage, insertCardPage);
        press(6);
        EXPECT_EQ(currentPage, routeSetupPage);
    }
    sdCardMounted = 1;
    // No route file on the card: NO ROUTES ON SD CARD, back on the operation's row.
    writeRoute("NOTES.TXT", {wpt("A", 1, 1)});
    for (uint8_t row = 1; row < 6; row++) {
        SCOPED_TRACE(row);
        pushSetupRow(row);
        EXPECT_EQ(currentPage, noRoutesPage);
        frame();
        EXPECT_TRUE(has("NO ROUTES"));
        EXPECT_TRUE(has("ON SD CARD"));
        press(3);
        EXPECT_EQ(currentPage, routeSetupPage);
        EXPECT_EQ(selectedRow, row);
    }
    // Soft key 3 of the main screen: the same message, back to the main screen; without a card
    // the card notice.
    currentPage = mainScreenPage;
    press(3);
    EXPECT_EQ(currentPage, noRoutesPage);
    press(6);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
    sdCardMounted = 0;
    press(3);
    EXPECT_EQ(currentPage, insertCardPage);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(RoutePages, NameEditorSteps) {
    struct Step {
        uint8_t from;
        int32_t direction;
        uint8_t to;
    } steps[] = {
        {' ', +1, '!'}, {'!', +1, '#'}, {'#', -1, '!'}, {')', +1, '+'}, {'+', -1, ')'}, {',', +1, '-'},
        {'-', +1, '0'}, {'0', -1, '-'}, {'9', +1, ';'}, {';', -1, '9'}, {';', +1, '='}, {'=', +1, '@'},
        {'@', -1, '='}, {'[', +1, ']'}, {']', -1, '['}, {'{', +1, '}'}, {'}', -1, '{'}, {'}', +1, ' '},
        {'~', +1, ' '}, {' ', -1, '~'}, {'A', +1, 'B'}, {'a', -1, '`'}, {200, +1, ' '}, {10, -1, '~'},
        {0, +1, ' '}, {127, -1, '~'},
    };
    for (const Step& s : steps)
        EXPECT_EQ(stepRouteNameChar(s.from, s.direction), s.to) << (int)s.from << " " << s.direction;
    // Round and round both ways: never a character a name refuses.
    for (int32_t direction : {+1, -1}) {
        uint8_t c = ' ';
        for (int32_t i = 0; i < 300; i++) {
            c = stepRouteNameChar(c, direction);
            ASSERT_FALSE(routeNameCharRefused(c)) << (int)c;
        }
    }

    // On the page the knob steps the character at the cursor.
    pushSetupRow(0);
    ASSERT_EQ(currentPage, newRouteNamePage);
    EXPECT_STREQ(routeNameEdit, "ROUTE000");
    press(8);
    EXPECT_STREQ(routeNameEdit, "QOUTE000");
    press(6, 4);
    press(7, 3);  // E to H
    press(8);
    EXPECT_STREQ(routeNameEdit, "QOUTG000");
}

TEST_F(RoutePages, EditRouteNameStartsFromTheFileName) {
    struct Start {
        const char* file;
        const char* name;
    } starts[] = {{"ROUTE1.ERT", "ROUTE100"}, {"SALZBURG.ERT", "SALZBURG"}, {"VERYLONGNAME.ERT", "VERYLONG"},
                  {"AB.CD.ERT", "AB000000"}, {"ABCDEF.ert", "ABCDEF00"}, {".ERT", "00000000"},
                  {"NO DOT", "NO DOT00"}};
    for (const Start& s : starts) {
        char name[routeNameLength + 1];
        routeNameFromFile(s.file, name);
        EXPECT_STREQ(name, s.name) << s.file;
    }
}

TEST_F(RoutePages, NewRoute) {
    // Pushes through the eight characters: the eighth finishes; DONE lands on NEW ROUTE, row 0.
    pushSetupRow(0);
    frame();
    EXPECT_TRUE(has("TO ENTER A NEW ROUTE NAME"));
    EXPECT_GT(captionPixels(2), 0);  // SAVE
    press(6, 7);
    EXPECT_EQ(selectedRow, 7);
    press(6);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_TRUE(onCard("ROUTE000.ERT"));
    EXPECT_TRUE(route("ROUTE000.ERT").empty());
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 0);

    // SAVE onto a route of that name (in other case): DONE, the route whole.
    fs::remove("SDCARD/ROUTE000.ERT");
    writeRoute("Route000.ert", {wpt("A", 1, 1)});
    pushSetupRow(0);
    press(3);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(route("Route000.ert"), fileOf({wpt("A", 1, 1)}));
    EXPECT_FALSE(onCard("ROUTE000.ERT"));

    // Something else of that name: FILE ERROR, back on row 0.
    fs::remove("SDCARD/Route000.ert");
    fs::create_directory("SDCARD/ROUTE000.ERT");
    pushSetupRow(0);
    press(3);
    EXPECT_EQ(currentPage, fileErrorPage);
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 0);

    // BACK keeps nothing; EXIT neither.
    pushSetupRow(0);
    press(7);
    press(2);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_FALSE(onCard("SOUTE000.ERT"));
    pushSetupRow(0);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(RoutePages, EditRouteName) {
    writeRoute("ROUTE1.ERT", {wpt("A", 1, 1)});
    pushSetupRow(4);
    ASSERT_EQ(currentPage, routeListPage);
    frame();
    EXPECT_TRUE(has("SELECT A ROUTE TO EDIT"));
    press(6);
    ASSERT_EQ(currentPage, editRouteNamePage);
    EXPECT_STREQ(routeNameEdit, "ROUTE100");
    EXPECT_STREQ(routeOldFileName, "ROUTE1.ERT");
    frame();
    EXPECT_TRUE(has("TO EDIT THE ROUTE NAME"));
    press(3);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_FALSE(onCard("ROUTE1.ERT"));
    EXPECT_EQ(route("ROUTE100.ERT"), fileOf({wpt("A", 1, 1)}));
    press(1);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 4);

    // Onto another route's name in other case: FILE ERROR, both as they were.
    writeRoute("other000.ERT", {wpt("B", 2, 2)});
    pushSetupRow(4);
    chooseListed("ROUTE100.ERT");
    ASSERT_EQ(currentPage, editRouteNamePage);
    std::memcpy(routeNameEdit, "OTHER000", routeNameLength);
    press(3);
    EXPECT_EQ(currentPage, fileErrorPage);
    EXPECT_EQ(route("ROUTE100.ERT"), fileOf({wpt("A", 1, 1)}));
    EXPECT_EQ(route("other000.ERT"), fileOf({wpt("B", 2, 2)}));
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 4);

    // The route went meanwhile: nothing changes, the editor stays.
    pushSetupRow(4);
    chooseListed("ROUTE100.ERT");
    fs::remove("SDCARD/ROUTE100.ERT");
    press(3);
    EXPECT_EQ(currentPage, editRouteNamePage);
    EXPECT_EQ(routeOrder(), std::vector<std::string>{"other000.ERT"});
    press(2);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 4);
}

TEST_F(RoutePages, TheListAndItsKeys) {
    for (int32_t i = 0; i < 12; i++) writeRoute((numbered("ROUTE", i) + ".ERT").c_str(), {wpt("A", 1, 1)});
    std::vector<std::string> order = routeOrder();
    pushSetupRow(3);
    ASSERT_EQ(currentPage, routeListPage);
    frame();
    EXPECT_EQ(pageRowCount, 1 + 8);
    EXPECT_GT(captionPixels(1), 0);  // BACK
    press(7, 9);
    EXPECT_EQ(routeListIndex, 9);
    EXPECT_EQ(selectedRow, 7);
    EXPECT_EQ(routeNames[0], order[2]);
    EXPECT_EQ(routeNames[7], order[9]);
    frame();
    EXPECT_EQ(redRows(104), std::vector<int32_t>{7});
    press(7, 5);
    EXPECT_EQ(routeListIndex, 11);
    press(8, 20);
    EXPECT_EQ(routeListIndex, 0);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(routeNames[0], order[0]);

    // A slot the card emptied since the scan takes no push.
    routeNames[0][0] = 0;
    press(6);
    EXPECT_EQ(currentPage, routeListPage);
    press(2);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 3);

    // The START list: no BACK; EXIT to the main screen, the operation done.
    currentPage = mainScreenPage;
    press(3);
    ASSERT_EQ(currentPage, routeListPage);
    EXPECT_EQ(waypointPageMode, waypointModeStart);
    frame();
    EXPECT_TRUE(has("SELECT A ROUTE TO START"));
    EXPECT_EQ(captionPixels(1), 0);
    press(2);
    EXPECT_EQ(currentPage, routeListPage);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
}

TEST_F(RoutePages, ViewAndRemove) {
    unitSettings.speedUnit = 1;  // km
    std::vector<WaypointRecord> records = chain(20);
    writeRoute("LONG.ERT", records);
    pushSetupRow(3);
    press(6);
    ASSERT_EQ(currentPage, routePositionPage);
    frame();
    EXPECT_EQ(routeWaypointCount, 20);
    EXPECT_EQ(routeTotalKm, 19 * legKm(records[0], records[1]));
    ASSERT_EQ(pageRowCount, 11);
    EXPECT_STREQ(pageRows[0], "R00 R00 FIELD");
    EXPECT_STREQ(pageRows[1], "R01 R01 FIELD 11 km");
    EXPECT_EQ(redRows(), std::vector<int32_t>{0});

    struct Move {
        uint8_t key;
        int32_t times;
        int32_t entry, top;
    } moves[] = {{7, 12, 12, 2}, {4, 1, 19, 9}, {7, 1, 19, 9}, {5, 1, 8, 0}, {8, 10, 0, 0}, {5, 1, 0, 0}, {4, 1, 11, 1}};
    for (const Move& m : moves) {
        press(m.key, m.times);
        EXPECT_EQ(routeEntry, m.entry) << (int)m.key;
        EXPECT_EQ(routeWindowTop, m.top) << (int)m.key;
    }
    frame();
    EXPECT_STREQ(pageRows[0], "R01 R01 FIELD");
    EXPECT_EQ(redRows(), std::vector<int32_t>{10});
    press(6);  // VIEW changes nothing
    EXPECT_EQ(currentPage, routePositionPage);
    EXPECT_EQ(route("LONG.ERT"), fileOf(records));
    press(2);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 3);

    // REMOVE the fourth waypoint.
    pushSetupRow(2);
    press(6);
    ASSERT_EQ(currentPage, routePositionPage);
    press(7, 3);
    press(6);
    EXPECT_EQ(currentPage, messagePage);
    records.erase(records.begin() + 3);
    EXPECT_EQ(route("LONG.ERT"), fileOf(records));
    EXPECT_FALSE(onCard("TEMP.ERT"));
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 2);

    // A remove the card refuses: FILE ERROR, the route as it was.
    pushSetupRow(2);
    press(6);
    cardFailWritesAfter(100);
    press(6);
    EXPECT_EQ(currentPage, fileErrorPage);
    cardFailWritesAfter(-1);
    EXPECT_EQ(route("LONG.ERT"), fileOf(records));
    EXPECT_FALSE(onCard("TEMP.ERT"));
    press(6);
    EXPECT_EQ(selectedRow, 2);

    // An empty route: NO WAYPOINTS IN ROUTE for VIEW and REMOVE.
    writeRoute("LONG.ERT", {});
    for (uint8_t row : {2, 3}) {
        pushSetupRow(row);
        press(6);
        EXPECT_EQ(currentPage, noWaypointsPage);
        frame();
        EXPECT_TRUE(has("NO WAYPOINTS"));
        EXPECT_TRUE(has("IN ROUTE"));
        press(6);
        EXPECT_EQ(currentPage, routeSetupPage);
        EXPECT_EQ(selectedRow, row);
    }
}

TEST_F(RoutePages, AddThroughGotoNearestAndSearch) {
    WaypointRecord home = wpt("HOME", 48.2, 16.7, waypointTypeWaypoint), loww = wpt("LOWW", 48.11, 16.57),
                   lzib = wpt("LZIB", 48.17, 17.21), loan = wpt("LOAN", 47.84, 16.26);
    writeDatabase({loww, lzib, loan});
    writeUserFile({home});
    writeRoute("NEW.ERT", {});
    auto asRouted = [](WaypointRecord r, uint8_t source) {
        r.type = source;
        return r;
    };

    // The first waypoint of an empty route goes in at once.
    pushSetupRow(1);
    press(6);
    ASSERT_EQ(currentPage, gotoNearestPage);
    EXPECT_EQ(waypointPageMode, waypointModeAddInsert);
    frame();
    EXPECT_EQ(nearestCount, 4);
    press(6);  // HOME, the nearest
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(route("NEW.ERT"), fileOf({asRouted(home, 0)}));
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 1);

    // Then a waypoint of the list, after the one highlighted on the route.
    pushSetupRow(1);
    press(6);
    press(7);  // LOWW
    press(6);
    ASSERT_EQ(currentPage, routePositionPage);
    EXPECT_EQ(std::string(newRouteWaypoint.name, 4), "LOWW");
    frame();
    EXPECT_STREQ(pageRows[0], "HOME HOME FIELD");
    press(6);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(route("NEW.ERT"), fileOf({asRouted(home, 0), asRouted(loww, 1)}));

    // And one found by SEARCH, after the last.
    pushSetupRow(1);
    press(6);
    press(3);
    ASSERT_EQ(currentPage, waypointSearchPage);
    press(7, 'L' - 'A');
    frame();  // the search runs
    press(3);
    ASSERT_EQ(searchResultCount, 3);
    int32_t at = 0;
    while (at < 3 && std::string(pageList[at].name, 4) != "LZIB") at++;
    ASSERT_LT(at, 3);
    press(7, at);
    press(6);
    ASSERT_EQ(currentPage, routePositionPage);
    press(7);
    press(6);
    EXPECT_EQ(route("NEW.ERT"), fileOf({asRouted(home, 0), asRouted(loww, 1), asRouted(lzib, 1)}));

    // BACK from the waypoints goes to ROUTE SETUP; EXIT ends the route edit.
    pushSetupRow(1);
    press(6);
    press(2);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 1);
    pushSetupRow(1);
    press(6);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(waypointPageMode, waypointModeNone);

    // An insert or a first waypoint the card refuses: FILE ERROR, the route as it was.
    Bytes before = route("NEW.ERT");
    pushSetupRow(1);
    press(6);
    press(6);
    ASSERT_EQ(currentPage, routePositionPage);
    cardFailRename(true);
    press(6);
    EXPECT_EQ(currentPage, fileErrorPage);
    EXPECT_EQ(route("NEW.ERT"), before);
    writeRoute("NEW.ERT", {});
    pushSetupRow(1);
    press(6);
    press(6);
    EXPECT_EQ(currentPage, fileErrorPage);
    cardFailRename(false);
    EXPECT_TRUE(route("NEW.ERT").empty());
    EXPECT_FALSE(onCard("TEMP.ERT"));
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 1);
}

TEST_F(RoutePages, DeleteRoute) {
    writeRoute("GONE.ERT", {wpt("A", 1, 1)});
    pushSetupRow(5);
    frame();
    EXPECT_TRUE(has("SELECT A ROUTE TO DELETE"));
    fs::remove("SDCARD/GONE.ERT");  // already gone: nothing changes, the list stays
    press(6);
    EXPECT_EQ(currentPage, routeListPage);
    writeRoute("GONE.ERT", {wpt("A", 1, 1)});
    press(6);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_FALSE(onCard("GONE.ERT"));
    press(6);
    EXPECT_EQ(currentPage, routeSetupPage);
    EXPECT_EQ(selectedRow, 5);
}

TEST_F(RoutePages, StartForwardReverseAndEmpty) {
    WaypointRecord a = routePoint("AAA", 48.0, 16.0), b = routePoint("BBB", 48.5, 16.0), c = routePoint("CCC", 49.0, 16.0);
    writeRoute("FLY.ERT", {a, b, c});
    struct Start {
        const char* name;
        int32_t knob;  // clicks on START ROUTE
        int32_t leg;
        const char* waypoint;
    } starts[] = {{"forward", 0, 0, "AAA"}, {"reverse", 1, 2, "CCC"}, {"forward again", 2, 0, "AAA"}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        routeActive = navActive = 0;
        currentPage = mainScreenPage;
        press(3);
        ASSERT_EQ(currentPage, routeListPage);
        press(6);
        ASSERT_EQ(currentPage, startRoutePage);
        EXPECT_STREQ(activeRoutePath, "SDCARD\\FLY.ERT");
        press(7, s.knob);
        frame();
        EXPECT_TRUE(has(s.knob % 2 ? "REVERSE" : "FORWARD"));
        press(6);
        EXPECT_EQ(currentPage, mainScreenPage);
        EXPECT_EQ(routeActive, 1);
        EXPECT_EQ(navActive, 1);
        EXPECT_EQ(routeLegCount, 3);
        EXPECT_EQ(activeLegIndex, s.leg);
        EXPECT_STREQ(activeWaypointName, s.waypoint);
        EXPECT_EQ(waypointPageMode, waypointModeNone);
    }
    // Flying, soft key 3 opens ACTIVE ROUTE; a direct go-to ends the route.
    press(3);
    EXPECT_EQ(currentPage, activeRoutePage);
    press(1);
    startLeg(b);
    EXPECT_EQ(routeActive, 0);

    // An empty route starts nothing and says so; EXIT starts nothing either.
    writeRoute("FLY.ERT", {});
    navActive = 0;
    press(3);
    press(6);
    press(8);
    press(6);
    EXPECT_EQ(currentPage, noWaypointsPage);
    EXPECT_EQ(routeActive, 0);
    EXPECT_EQ(navActive, 0);
    press(6);
    EXPECT_EQ(currentPage, mainScreenPage);
    writeRoute("FLY.ERT", {a});
    press(3);
    press(6);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(routeActive, 0);
    EXPECT_EQ(waypointPageMode, waypointModeNone);
}

TEST_F(RoutePages, ActiveRouteLegsPagesAndCancel) {
    std::vector<WaypointRecord> records = chain(20);
    writeRoute("LONG.ERT", records);
    std::strcpy(activeRoutePath, "SDCARD\\LONG.ERT");
    activeLegIndex = 0;
    ASSERT_TRUE(activateLeg());
    currentPage = mainScreenPage;
    press(3);
    ASSERT_EQ(currentPage, activeRoutePage);
    frame();
    EXPECT_TRUE(has("ACTIVE ROUTE : SDCARD\\LONG.ERT"));
    EXPECT_TRUE(has("ACTIVE WAYPOINT : R00"));
    EXPECT_EQ(pageRowCount, 2 + 7);
    EXPECT_EQ(redRows(120), std::vector<int32_t>{0});

    struct Move {
        uint8_t key;
        int32_t times;
        int32_t entry, top;
    } moves[] = {{7, 8, 8, 2}, {4, 1, 15, 9}, {4, 1, 19, 13}, {5, 1, 12, 6}, {8, 1, 11, 5}};
    for (const Move& m : moves) {
        press(m.key, m.times);
        EXPECT_EQ(routeEntry, m.entry) << (int)m.key;
        EXPECT_EQ(routeWindowTop, m.top) << (int)m.key;
    }
    press(6);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(activeLegIndex, 11);
    EXPECT_STREQ(activeWaypointName, "R11");
    EXPECT_FLOAT_EQ(destLatitude, 49.1f);
    EXPECT_EQ(routeActive, 1);

    // Soft key 3 turns the direction over for the next START; CANCEL ends the route and its leg.
    press(3);
    EXPECT_EQ(routeEntry, 0);
    press(3);
    EXPECT_EQ(routeForward, 0);
    frame();
    press(2);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(routeActive, 0);
    EXPECT_EQ(navActive, 0);

    // A route emptied since it started shows no rows and takes no push; EXIT leaves the leg.
    writeRoute("LONG.ERT", {});
    routeActive = navActive = 1;
    press(3);
    frame();
    EXPECT_EQ(pageRowCount, 2);
    press(6);
    EXPECT_EQ(currentPage, activeRoutePage);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
    EXPECT_EQ(routeActive, 1);
    EXPECT_EQ(navActive, 1);
}

TEST_F(RoutePages, AnyRouteStateAScriptSets) {
    // Texts filling their fields without a terminator, counts and indexes at their extremes: every
    // page draws and takes every key without reading or writing outside a field.
    std::vector<WaypointRecord> records = chain(3);
    writeRoute("R.ERT", records);
    const PageHandler pages[] = {routeSetupPage,    newRouteNamePage, editRouteNamePage, routeListPage, routePositionPage,
                                 startRoutePage,    activeRoutePage,  noWaypointsPage,   noRoutesPage};
    for (PageHandler page : pages) {
        for (uint8_t mode : {0, 1, 2, 3, 4, 5, 6, 200}) {
            for (uint8_t key = 0; key <= 8; key++) {
                std::memset(routeNameEdit, 0xFF, sizeof routeNameEdit);
                std::memset(routeOldFileName, 'X', sizeof routeOldFileName);
                std::memset(routePath, 'X', sizeof routePath);
                std::memset(routeFileName, 'X', sizeof routeFileName);
                std::memset(activeRoutePath, 'X', sizeof activeRoutePath);
                std::memset(routeNames, 'X', sizeof routeNames);
                std::memset(activeWaypointName, 'W', sizeof activeWaypointName);
                routeEntry = INT32_MIN;
                routeWindowTop = INT32_MAX;
                routeWaypointCount = key % 2 ? INT32_MAX : -7;
                routeFileCount = key % 2 ? -5 : INT32_MAX;
                routeListIndex = INT32_MAX;
                activeLegIndex = INT32_MIN;
                routeTotalKm = UINT32_MAX;
                routeForward = 7;
                pageListCount = 200;
                selectedRow = 250;
                waypointPageMode = mode;
                currentPage = page;
                keyCode = key;
                frame();
                EXPECT_EQ(keyCode, 0);
                closeNavDatabase();
                closeUserWaypoints();
            }
        }
    }
    EXPECT_EQ(route("R.ERT"), fileOf(records));
    EXPECT_FALSE(onCard("TEMP.ERT"));
}

// A route of the sample card's airports, as the pictures show it.
std::vector<WaypointRecord> salzburg() {
    auto airport = [](const char* name, double lat, double lon, int32_t feet, const char* desc) {
        WaypointRecord r = routePoint(name, lat, lon);
        r.elevation = feet + elevationOffsetFeet;
        std::memset(r.description, 0, sizeof r.description);
        r.descLength = (uint8_t)std::strlen(desc);
        std::memcpy(r.description, desc, r.descLength);
        return r;
    };
    return {airport("LOWW", 48.1103, 16.5697, 600, "Vienna International Airpor"),
            airport("LOWL", 48.2332, 14.1875, 980, "Linz-Horsching Airport / Vo"),
            airport("LOWS", 47.7933, 13.0043, 1411, "Salzburg Airport"),
            airport("LOWI", 47.2602, 11.3440, 1907, "Innsbruck Airport")};
}

TEST_F(RoutePages, PicturesOfTheReadme) {
    struct Shot {
        const char* file;
        void (*prepare)();
    } shots[] = {
        {"route-setup", [] {
             openRouteSetup();
             selectedRow = 1;
         }},
        {"route-new", [] {
             openNewRoute();
             std::memcpy(routeNameEdit, "DANUBE 1", routeNameLength);
             selectedRow = 5;
         }},
        {"route-view", [] {
             unitSettings.speedUnit = 2;
             writeRoute("SALZBURG.ERT", salzburg());
             waypointPageMode = waypointModeView;
             edit("SALZBURG.ERT");
             loadRoute(routePath);
             openRoutePosition();
             keyCode = 7;
             currentPage();
         }},
        {"route-start", [] {
             routeForward = 1;
             currentPage = startRoutePage;
         }},
        {"route-active", [] {
             unitSettings.speedUnit = 2;
             writeRoute("SALZBURG.ERT", salzburg());
             std::strcpy(activeRoutePath, "SDCARD\\SALZBURG.ERT");
             activeLegIndex = 1;
             activateLeg();
             openActiveRoute();
             keyCode = 7;
             currentPage();
         }},
    };
    for (const Shot& s : shots) {
        SetUp();
        s.prepare();
        frame();
        expectScreen(s.file);
    }
}

}  // namespace
