// Route files as the route pages leave them: adds, inserts and removes byte for byte with the
// total distance, every way a write can fail (the route then byte for byte as it was), NEW onto a
// route that is there, renames, the list of route files and its window, deletes and the legs a
// route starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "route_fixture.h"

namespace {

namespace fs = std::filesystem;

using RouteFile = RouteCard;

const WaypointRecord a = routePoint("AAA", 0.5, 0.5), b = routePoint("BBB", 1.5, 0.5, 0), c = routePoint("CCC", 1.5, 1.5),
                     d = routePoint("DDD", 2.0, 2.0, 0);

TEST_F(RouteFile, AddInsertAndRemoveByteForByte) {
    struct Case {
        const char* name;
        std::vector<WaypointRecord> before;
        size_t strayBytes;
        std::function<CardResult()> change;
        std::vector<WaypointRecord> after;
    } cases[] = {
        {"the first waypoint of an empty route", {}, 0, [] { return writeFirstRouteWaypoint(); }, {d}},
        {"the first waypoint over a partial record", {}, 20, [] { return writeFirstRouteWaypoint(); }, {d}},
        {"insert after the first", {a, b, c}, 0, [] { return insertRouteWaypoint(0); }, {a, d, b, c}},
        {"insert after the last appends", {a, b, c}, 0, [] { return insertRouteWaypoint(2); }, {a, b, c, d}},
        {"insert into a route with stray bytes", {a, b}, 30, [] { return insertRouteWaypoint(1); }, {a, b, d}},
        {"remove the first", {a, b, c}, 0, [] { return removeRouteWaypoint(0); }, {b, c}},
        {"remove the middle", {a, b, c}, 0, [] { return removeRouteWaypoint(1); }, {a, c}},
        {"remove the last", {a, b, c}, 0, [] { return removeRouteWaypoint(2); }, {a, b}},
        {"remove the only one", {a}, 0, [] { return removeRouteWaypoint(0); }, {}},
        {"remove from a route with stray bytes", {a, b}, 47, [] { return removeRouteWaypoint(0); }, {b}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        writeRoute("MY ROUTE.ERT", t.before, t.strayBytes);
        edit("MY ROUTE.ERT");
        newRouteWaypoint = d;
        EXPECT_EQ(t.change(), CardResult::ok);
        EXPECT_EQ(route("MY ROUTE.ERT"), fileOf(t.after));
        EXPECT_FALSE(onCard("TEMP.ERT"));
        ASSERT_TRUE(loadRoute(routePath));
        EXPECT_EQ(routeWaypointCount, (int32_t)t.after.size());
    }
    // Records beyond the route are no place to change.
    writeRoute("MY ROUTE.ERT", {a, b});
    EXPECT_EQ(insertRouteWaypoint(2), CardResult::notFound);
    EXPECT_EQ(removeRouteWaypoint(-1), CardResult::notFound);
    EXPECT_EQ(removeRouteWaypoint(2), CardResult::notFound);
    EXPECT_EQ(route("MY ROUTE.ERT"), fileOf({a, b}));
}

TEST_F(RouteFile, LoadCountsWholeRecordsAndSumsTruncatedLegs) {
    // One degree of latitude is 111.22 km, then one of longitude at 1.5 N 111.16 km, then about 78.6.
    writeRoute("R.ERT", {a, b, c, d}, 47);
    ASSERT_TRUE(loadRoute("SDCARD\\R.ERT"));
    EXPECT_EQ(routeWaypointCount, 4);
    EXPECT_EQ(routeTotalKm, legKm(a, b) + legKm(b, c) + legKm(c, d));
    EXPECT_EQ(legKm(a, b), 111u);
    EXPECT_EQ(legKm(b, c), 111u);
    EXPECT_EQ(legKm(c, d), 78u);
    loadRouteWindow(2, 11);
    ASSERT_EQ(pageListCount, 2);
    EXPECT_EQ(std::string(pageList[0].name, 3), "CCC");
    EXPECT_EQ(pageList[1].type, 0);  // the source, as stored
    EXPECT_EQ(routeWindowTop, 2);
    // A file found in another case; one that is not there counts nothing.
    EXPECT_TRUE(loadRoute("SDCARD\\r.ert"));
    EXPECT_FALSE(loadRoute("SDCARD\\NONE.ERT"));
    EXPECT_EQ(routeWaypointCount, 0);
    EXPECT_EQ(routeTotalKm, 0u);
    loadRouteWindow(0, 11);
    EXPECT_EQ(pageListCount, 0);
}

TEST_F(RouteFile, EveryFailedWriteLeavesTheRouteAsItWas) {
    struct Change {
        const char* name;
        std::vector<WaypointRecord> before;
        int64_t written;  // bytes the new copy takes
        std::function<CardResult()> run;
    } changes[] = {
        {"the first waypoint", {}, 48, [] { return writeFirstRouteWaypoint(); }},
        {"an insert", {a, b, c}, 192, [] { return insertRouteWaypoint(1); }},
        {"a remove", {a, b, c}, 96, [] { return removeRouteWaypoint(0); }},
    };
    struct Failure {
        const char* name;
        std::function<void(const Change&)> arrange;
        std::function<void()> undo;
    } failures[] = {
        {"a folder named TEMP.ERT", [](const Change&) { fs::create_directory("SDCARD/TEMP.ERT"); },
         [] { fs::remove("SDCARD/TEMP.ERT"); }},
        {"a folder named temp.ert", [](const Change&) { fs::create_directory("SDCARD/temp.ert"); },
         [] { fs::remove("SDCARD/temp.ert"); }},
        {"writes fail at once", [](const Change&) { cardFailWritesAfter(0); }, [] { cardFailWritesAfter(-1); }},
        {"writes fail after 10 bytes", [](const Change&) { cardFailWritesAfter(10); }, [] { cardFailWritesAfter(-1); }},
        {"writes fail one byte short", [](const Change& c) { cardFailWritesAfter(c.written - 1); },
         [] { cardFailWritesAfter(-1); }},
        {"the rename fails", [](const Change&) { cardFailRename(true); }, [] { cardFailRename(false); }},
    };
    for (const Change& change : changes) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(change.name) + ", " + failure.name);
            writeRoute("R.ERT", change.before);
            edit("R.ERT");
            newRouteWaypoint = d;
            failure.arrange(change);
            EXPECT_NE(change.run(), CardResult::ok);
            failure.undo();  // the folder goes only here: the unit left it alone
            EXPECT_EQ(route("R.ERT"), fileOf(change.before));
            EXPECT_FALSE(onCard("TEMP.ERT"));
        }
        // A TEMP.ERT left by an interruption may be the only copy of a route: kept byte for byte.
        SCOPED_TRACE(std::string(change.name) + ", a TEMP.ERT on the card");
        writeRoute("R.ERT", change.before);
        writeRoute("Temp.ert", {c, b});
        edit("R.ERT");
        EXPECT_EQ(change.run(), CardResult::exists);
        EXPECT_EQ(route("R.ERT"), fileOf(change.before));
        EXPECT_EQ(route("Temp.ert"), fileOf({c, b}));
        // The scratch route itself cannot be changed in place either; renamed, it can.
        edit("Temp.ert");
        EXPECT_NE(change.run(), CardResult::ok);
        EXPECT_EQ(route("Temp.ert"), fileOf({c, b}));
        fs::remove("SDCARD/Temp.ert");
    }
    // A route that went away is not made again.
    edit("GONE.ERT");
    EXPECT_EQ(writeFirstRouteWaypoint(), CardResult::notFound);
    EXPECT_FALSE(onCard("GONE.ERT"));
}

TEST_F(RouteFile, NewRouteNeverTruncatesOne) {
    EXPECT_EQ(createRouteFile("ROUTE000"), CardResult::ok);
    EXPECT_TRUE(onCard("ROUTE000.ERT"));
    EXPECT_TRUE(route("ROUTE000.ERT").empty());
    writeRoute("ROUTE000.ERT", {a, b});
    EXPECT_EQ(createRouteFile("ROUTE000"), CardResult::exists);
    EXPECT_EQ(route("ROUTE000.ERT"), fileOf({a, b}));
    // In another case, the same: a card holds one of the two names.
    writeRoute("my rt 1.ert", {c});
    EXPECT_EQ(createRouteFile("MY RT 1 "), CardResult::ok);  // eight characters: "MY RT 1 .ERT" differs
    EXPECT_EQ(createRouteFile("my rt 1."), CardResult::badPath);
    writeRoute("ABCDEFGH.ert", {c});
    EXPECT_EQ(createRouteFile("abcdefgh"), CardResult::exists);
    EXPECT_EQ(route("ABCDEFGH.ert"), fileOf({c}));
    EXPECT_FALSE(onCard("abcdefgh.ERT"));
    // A folder of the name is no route: FILE ERROR, not DONE.
    fs::create_directory("SDCARD/ROUTE001.ERT");
    EXPECT_EQ(createRouteFile("ROUTE001"), CardResult::openFailed);
    EXPECT_EQ(createRouteFile("ROUTE?01"), CardResult::badPath);
    EXPECT_FALSE(onCard("ROUTE?01.ERT"));
}

TEST_F(RouteFile, Renames) {
    struct Case {
        const char* name;
        const char* oldName;
        const char* newName;
        CardResult result;
        std::vector<std::string> filesAfter;  // the route files then, sorted
    } cases[] = {
        {"a new name", "ROUTE1.ERT", "SALZBURG", CardResult::ok, {"OTHER.ert", "SALZBURG.ERT"}},
        {"spaces make another name", "ROUTE1.ERT", "OTHER   ", CardResult::ok, {"OTHER   .ERT", "OTHER.ert"}},
        {"a refused character", "ROUTE1.ERT", "ROUTE1.E", CardResult::badPath, {"OTHER.ert", "ROUTE1.ERT"}},
        {"a route that is gone", "NONE.ERT", "SALZBURG", CardResult::notFound, {"OTHER.ert", "ROUTE1.ERT"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        for (const std::string& f : listing()) fs::remove("SDCARD/" + f);
        writeRoute("ROUTE1.ERT", {a, b});
        writeRoute("OTHER.ert", {c});
        copyRouteText(routeOldFileName, sizeof routeOldFileName, t.oldName);
        std::memcpy(routeNameEdit, t.newName, routeNameLength);
        EXPECT_EQ(renameRoute(), t.result);
        EXPECT_EQ(sorted(listing()), t.filesAfter);
    }

    // Onto a name another file holds in any case: FILE ERROR, both as they were.
    auto reset = [] {
        for (const std::string& f : listing()) fs::remove("SDCARD/" + f);
        writeRoute("ROUTE1.ERT", {a, b});
        writeRoute("other123.erT", {c});
        copyRouteText(routeOldFileName, sizeof routeOldFileName, "ROUTE1.ERT");
    };
    reset();
    std::memcpy(routeNameEdit, "OTHER123", routeNameLength);
    EXPECT_EQ(renameRoute(), CardResult::exists);
    EXPECT_EQ(route("ROUTE1.ERT"), fileOf({a, b}));
    EXPECT_EQ(route("other123.erT"), fileOf({c}));
    // The same name: DONE, nothing changes.
    writeRoute("EXACTLY8.ERT", {d});
    copyRouteText(routeOldFileName, sizeof routeOldFileName, "EXACTLY8.ERT");
    std::memcpy(routeNameEdit, "EXACTLY8", routeNameLength);
    EXPECT_EQ(renameRoute(), CardResult::ok);
    EXPECT_EQ(route("EXACTLY8.ERT"), fileOf({d}));
    // A failing rename changes nothing.
    reset();
    cardFailRename(true);
    std::memcpy(routeNameEdit, "NEWNAME1", routeNameLength);
    EXPECT_EQ(renameRoute(), CardResult::renameFailed);
    cardFailRename(false);
    EXPECT_EQ(route("ROUTE1.ERT"), fileOf({a, b}));
    EXPECT_FALSE(onCard("NEWNAME1.ERT"));
    // The active route is found under its new name; another route's rename leaves it.
    reset();
    std::strcpy(activeRoutePath, "SDCARD\\route1.ert");
    routeActive = 1;
    std::memcpy(routeNameEdit, "FLOWN   ", routeNameLength);
    EXPECT_EQ(renameRoute(), CardResult::ok);
    EXPECT_STREQ(activeRoutePath, "SDCARD\\FLOWN   .ERT");
    EXPECT_EQ(routeActive, 1);
    copyRouteText(routeOldFileName, sizeof routeOldFileName, "other123.erT");
    std::memcpy(routeNameEdit, "SOMEONE ", routeNameLength);
    EXPECT_EQ(renameRoute(), CardResult::ok);
    EXPECT_STREQ(activeRoutePath, "SDCARD\\FLOWN   .ERT");
}

TEST_F(RouteFile, TheListCountsRouteFilesOnlyAndShowsItsWindow) {
    // Twelve route files (one in small letters, one with a long name), and what is not one.
    std::vector<std::string> routes;
    for (int32_t i = 0; i < 10; i++) routes.push_back(numbered("R", i) + ".ERT");
    routes.push_back("lower.ert");
    routes.push_back("A ROUTE WITH A VERY LONG NAME INDEED.ERT");
    for (const std::string& r : routes) writeRoute(r.c_str(), {a});
    writeRoute("NOTES.TXT", {a});
    writeRoute("ROUTEERT", {a});
    writeRoute(".ERTX", {a});
    fs::create_directory("SDCARD/FOLDER.ERT");
    ASSERT_TRUE(countRouteFiles());
    EXPECT_EQ(routeFileCount, 12);
    EXPECT_EQ(dirEntryCount, 15);

    std::vector<std::string> order;  // the route files as the card lists them
    for (const std::string& name : listing())
        if (isRouteFileName(name.c_str())) order.push_back(name);
    ASSERT_EQ(order.size(), 12u);
    struct Window {
        int32_t index;
        int32_t first;  // the route in the first row
    } windows[] = {{0, 0}, {7, 0}, {8, 1}, {9, 2}, {11, 4}, {40, 4}};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.index);
        listRouteNames(w.index);
        for (int32_t row = 0; row < routeListRows; row++) {
            size_t at = (size_t)(w.first + row);
            EXPECT_EQ(routeNames[row], at < order.size() ? order[at] : "") << row;
        }
    }
    // Names are kept whole; only the drawn slot is cut.
    listRouteNames(0);
    bool whole = false;
    for (int32_t row = 0; row < routeListRows; row++) whole = whole || std::string(routeNames[row]) == routes.back();
    listRouteNames(11);
    for (int32_t row = 0; row < routeListRows; row++) whole = whole || std::string(routeNames[row]) == routes.back();
    EXPECT_TRUE(whole);

    // A card without its folder has no routes.
    fs::current_path("..");
    EXPECT_FALSE(countRouteFiles());
    EXPECT_EQ(routeFileCount, 0);
    fs::current_path("card");
}

TEST_F(RouteFile, NamesAndPaths) {
    struct Name {
        const char* name;
        bool route;
    } names[] = {{"A.ERT", true}, {"a.ert", true}, {"A.eRt", true}, {".ERT", true}, {"AERT", false},
                 {"A.ERT.TMP", false}, {"A.ER", false}, {"", false}, {"A.ERTS", false}};
    for (const Name& n : names) EXPECT_EQ(isRouteFileName(n.name), n.route) << n.name;
    for (int c = 0; c < 256; c++) {
        bool refused = c < 32 || c > 126 || std::strchr("*/:<>?\\|.\"", c) != nullptr;
        EXPECT_EQ(routeNameCharRefused((uint8_t)c), refused) << c;
    }
    EXPECT_TRUE(sameRoutePath("SDCARD\\Route.ert", "sdcard\\ROUTE.ERT"));
    EXPECT_FALSE(sameRoutePath("SDCARD\\ROUTE.ERT", "SDCARD\\ROUTE1.ERT"));
    char path[routePathSize];
    std::string longest(routeFileNameSize - 1, 'X');
    EXPECT_TRUE(routePathOf(longest.c_str(), path));
    EXPECT_EQ(std::string(path), "SDCARD\\" + longest);
    EXPECT_FALSE(routePathOf((longest + "X").c_str(), path));
}

TEST_F(RouteFile, DeletesAndTheActiveRoute) {
    writeRoute("FLOWN.ERT", {a, b});
    writeRoute("OTHER.ERT", {c});
    std::strcpy(activeRoutePath, "SDCARD\\FLOWN.ERT");
    routeActive = 1;
    startLeg(b);
    routeActive = 1;
    EXPECT_EQ(deleteRoute("OTHER.ERT"), CardResult::ok);
    EXPECT_EQ(routeActive, 1);
    EXPECT_EQ(deleteRoute("OTHER.ERT"), CardResult::notFound);
    // The route flown goes: its leg goes on as a direct go-to.
    EXPECT_EQ(deleteRoute("flown.ert"), CardResult::ok);
    EXPECT_FALSE(onCard("FLOWN.ERT"));
    EXPECT_EQ(routeActive, 0);
    EXPECT_EQ(navActive, 1);
    EXPECT_STREQ(activeWaypointName, "BBB");
    // A folder is never removed as a route.
    fs::create_directory("SDCARD/DIR.ERT");
    EXPECT_EQ(deleteRoute("DIR.ERT"), CardResult::removeFailed);
    EXPECT_TRUE(fs::is_directory("SDCARD/DIR.ERT"));
}

TEST_F(RouteFile, ActivateLegReadsTheRecordWhole) {
    writeRoute("R.ERT", {a, b, c}, 20);
    std::strcpy(activeRoutePath, "SDCARD\\R.ERT");
    here(0.0f, 0.4f);
    activeLegIndex = 1;
    ASSERT_TRUE(activateLeg());
    EXPECT_EQ(navActive, 1);
    EXPECT_EQ(routeActive, 1);
    EXPECT_STREQ(activeWaypointName, "BBB");
    EXPECT_FLOAT_EQ(destLatitude, 1.5f);
    EXPECT_FLOAT_EQ(originLongitude, 0.4f);
    // Beyond the whole records (the stray bytes included), before the first, or no file: nothing starts.
    for (int32_t index : {3, 4, -1, INT32_MAX}) {
        SCOPED_TRACE(index);
        navActive = routeActive = 0;
        activeLegIndex = index;
        EXPECT_FALSE(activateLeg());
        EXPECT_EQ(navActive, 0);
        EXPECT_EQ(routeActive, 0);
    }
    std::strcpy(activeRoutePath, "SDCARD\\NONE.ERT");
    activeLegIndex = 0;
    EXPECT_FALSE(activateLeg());
    EXPECT_EQ(navActive, 0);
}

}  // namespace
