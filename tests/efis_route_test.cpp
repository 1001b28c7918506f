// The route tool, run as a pilot runs it: GPX plans imported onto a card (points found in the
// user file, in the database, the nearest of two of one name, beyond 5 km, unnamed), route names,
// routes already on the card, export and import again giving the same bytes, the sample card's
// route from the example plan, and malformed input that changes nothing on the card.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nav/leg_progress.h"
#include "route_fixture.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// The tool is found in the build tree, at a path fixed at compile time.
const std::string tool = EFIS_BINARY_DIR "/efis-route";

// A GPX 1.1 file around the routes given.
std::string gpx(const std::string& routes) {
    // Wraps the given <rte> elements in a GPX 1.1 root with its namespace, the form import
    // expects.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           routes + "</gpx>\n";
}

// Seven decimals, as the export writes them; 96 characters hold the tag with two such numbers.
std::string rtept(double lat, double lon, const std::string& inner = "") {
    char head[96];
    std::snprintf(head, sizeof head, "<rtept lat=\"%.7f\" lon=\"%.7f\">", lat, lon);
    return std::string(head) + inner + "</rtept>\n";
}

// An empty name leaves out <name> altogether, so the tool has to choose the file name itself.
std::string rte(const std::string& name, const std::string& points) {
    return "<rte>" + (name.empty() ? std::string() : "<name>" + name + "</name>") + "\n" + points + "</rte>\n";
}

class EfisRoute : public RouteCard {
  protected:
    static fs::path work() { return fs::path(testDir()) / "route-tool"; }
    static std::string path(const char* name) { return (work() / name).string(); }
    // The card's root is the current folder, with SDCARD below it; that is why the tests name
    // files as "SDCARD/...".
    static std::string card() { return fs::current_path().string(); }
    static void writeText(const char* name, const std::string& text) {
        fs::create_directories(work());
        std::ofstream(work() / name, std::ios::binary) << text;
    }
    static ToolRun run(const std::string& args) { return runTool(tool, args, work()); }
    // extra follows the quoted card path directly, so it must begin with a space, as " --replace"
    // does.
    static ToolRun import(const char* plan, const std::string& extra = "") {
        return run("import \"" + path(plan) + "\" \"" + card() + "\"" + extra);
    }
    // Every file under the card folder with its bytes.
    static std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(fs::current_path()))
            files[fs::relative(e.path()).string()] = e.is_regular_file() ? readText(e.path()) : "<folder>";
        return files;
    }
    static WaypointRecord user(const char* name, double lat, double lon) {
        // A record of the waypoint type, as the user file holds it.
        return wpt(name, lat, lon, waypointTypeWaypoint);
    }
};

// In a route file, the type byte records where the point came from: 1 for the database and 0 for
// the user file, as the counts in ImportFindsEachPointInItsFile pair them.
WaypointRecord as(WaypointRecord r, uint8_t source) {
    r.type = source;
    return r;
}

// A user waypoint as import adds it.
WaypointRecord added(const char* name, double lat, double lon, int32_t feet, const char* desc) {
    WaypointRecord r{};
    // The same rounding to units that import applies, so the bytes compare exactly.
    r.latitude = (int32_t)std::lround(lat * waypointUnitsPerDegree);
    r.longitude = (int32_t)std::lround(lon * waypointUnitsPerDegree);
    r.elevation = feet + elevationOffsetFeet;
    r.nameLength = (uint8_t)std::strlen(name);
    std::memcpy(r.name, name, r.nameLength);
    r.descLength = (uint8_t)std::strlen(desc);
    std::memcpy(r.description, desc, r.descLength);
    return r;
}

TEST_F(EfisRoute, ImportFindsEachPointInItsFile) {
    WaypointRecord loww = wpt("LOWW", 48.1103, 16.5697), lowl = wpt("LOWL", 48.2332, 14.1875),
                   dbHome = wpt("HOME", 48.21, 16.70), home = user("HOME", 48.2, 16.7), farm = user("Farm", 48.3, 16.1);
    writeDatabase({loww, lowl, dbHome});
    writeUserFile({home, farm});
    Bytes userBefore = bytesOf("SDCARD/WAYPOINT.EWD");
    // "&amp;" must be decoded, so the route name is "Trip & back". Cut to eight characters and
    // upper-cased, that is the file "TRIP & B.ERT".
    writeText("plan.gpx",
              gpx(rte("Trip &amp; back",
                      rtept(48.12, 16.58, "<ele>183</ele><name>LOWW</name>") +              // the database, 1 km off
                          rtept(48.2, 16.7, "<name> home </name>") +                      // the user's first
                          rtept(48.3, 16.1, "<name>farm</name><desc>ignored</desc>") +    // in small letters
                          rtept(48.2332, 14.1875, "<name>lowl</name>") +
                          rtept(47.5, 15.5, "<ele>1000.2</ele><name>NewPoint</name><cmt>Kn\xC3\xB6" "del</cmt>") +
                          rtept(47.6, 15.6, "<desc>a barn with a red roof by the river bend</desc>") +
                          rtept(47.5, 15.5, "<name>NEWPOI</name>"))));  // the point added just before
    ToolRun r = import("plan.gpx");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(lines(r.out), 1) << r.out;
    // Of the seven points, LOWW and LOWL come from the database. HOME, Farm and the second NEWPOI
    // come from the user file. NEWPOI and the unnamed point are added.
    EXPECT_NE(r.out.find("SDCARD/TRIP & B.ERT: 7 waypoints: 2 from NAVIDATA.EWD, 3 from WAYPOINT.EWD, 2 added to "
                         "WAYPOINT.EWD"),
              std::string::npos)
        << r.out;
    // "NewPoint" is cut to six characters. 1000.2 m is 3281.5 ft, stored as 3281. The <cmt>
    // becomes the description, with the non-ASCII letter shown as '?'. The unnamed sixth point is
    // called WP006, and its <desc> is cut to 27 characters.
    WaypointRecord newPoint = added("NEWPOI", 47.5, 15.5, 3281, "Kn?del"),
                   unnamed = added("WP006", 47.6, 15.6, 0, "a barn with a red roof by t");
    EXPECT_EQ(route("TRIP & B.ERT"), fileOf({as(loww, 1), as(home, 0), as(farm, 0), as(lowl, 1), newPoint, unnamed,
                                             newPoint}));
    // The two new records are appended after the user file's old bytes, which stay unchanged;
    // NEWPOI is added only once.
    Bytes userAfter = userBefore;
    Bytes more = fileOf({newPoint, unnamed});
    userAfter.insert(userAfter.end(), more.begin(), more.end());
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), userAfter);
    // No scratch file may be left on the card.
    EXPECT_FALSE(onCard("TEMP.EWD"));

    // The unit flies it.
    std::strcpy(activeRoutePath, "SDCARD\\TRIP & B.ERT");
    activeLegIndex = 4;
    ASSERT_TRUE(activateLeg());
    EXPECT_STREQ(activeWaypointName, "NEWPOI");
}

TEST_F(EfisRoute, TheNearestOfTwoNamesAndBeyondFiveKm) {
    // Two TWINs 3 and 1 km from the point, a FAR 6 km off; the user file is missing.
    writeDatabase({wpt("TWIN", 47.027, 15.0), wpt("TWIN", 47.009, 15.0), wpt("FAR", 47.054, 15.0)});
    writeText("plan.gpx", gpx(rte("", rtept(47.0, 15.0, "<name>twin</name>") + rtept(47.0, 15.0, "<name>FAR</name>")) +
                              rte("", rtept(47.0, 15.0, "<name>FAR</name>"))));
    // ROUTE000 is taken, so the two unnamed routes become ROUTE001 and ROUTE002.
    writeRoute("ROUTE000.ERT", {});
    ToolRun r = import("plan.gpx");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out), 2) << r.out;
    WaypointRecord far = added("FAR", 47.0, 15.0, 0, "");
    // Routes without a name take the first free ROUTEnnn, one after the other.
    EXPECT_EQ(route("ROUTE001.ERT"), fileOf({as(wpt("TWIN", 47.009, 15.0), 1), far}));
    EXPECT_EQ(route("ROUTE002.ERT"), fileOf({far}));
    EXPECT_TRUE(route("ROUTE000.ERT").empty());
    // With no user file to begin with, the file holds only the one added FAR.
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), fileOf({far}));
}

TEST_F(EfisRoute, RouteNamesAndRoutesOnTheCard) {
    writeDatabase({wpt("LOWW", 48.1103, 16.5697)});
    // Route names are upper-cased. Characters a file name cannot hold are removed, letters outside
    // ASCII are dropped, and dots and spaces at the ends are stripped. The result is cut to eight
    // characters. "***" leaves nothing, so it falls back to the first free ROUTEnnn.
    struct Name {
        const char* given;
        const char* file;
    } names[] = {{"Salzburg", "SALZBURG.ERT"},      {"My: Route*?", "MY ROUTE.ERT"},
                 {"Z\xC3\xBCrich-Kloten", "ZRICH-KL.ERT"}, {"  a.b.c  ", "ABC.ERT"},
                 {"***", "ROUTE000.ERT"},           {"x<y>z|\"q\"/", "XYZQ.ERT"}};
    for (const Name& n : names) {
        SCOPED_TRACE(n.given);
        // Clears the routes of the previous name, so routeOrder holds only this one.
        for (const std::string& f : routeOrder()) fs::remove("SDCARD/" + f);
        std::string escaped;
        // Escapes the characters that would break the XML, so the tool sees the name as given.
        for (const char* c = n.given; *c; c++) escaped += *c == '<' ? "&lt;" : *c == '>' ? "&gt;" : *c == '"' ? "&quot;" : std::string(1, *c);
        writeText("plan.gpx", gpx(rte(escaped, rtept(48.11, 16.57, "<name>LOWW</name>"))));
        ToolRun r = import("plan.gpx");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(routeOrder(), std::vector<std::string>{n.file});
    }

    // A route of that name in other case is kept without --replace, replaced with it.
    for (const std::string& f : routeOrder()) fs::remove("SDCARD/" + f);
    // An existing route whose file name is in lower case.
    writeRoute("salzburg.ert", {wpt("OLD", 1, 1)});
    writeText("plan.gpx", gpx(rte("Salzburg", rtept(48.11, 16.57, "<name>LOWW</name>"))));
    ToolRun r = import("plan.gpx");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("SDCARD/SALZBURG.ERT: a route of that name is on the card; --replace replaces it"),
              std::string::npos)
        << r.err;
    // Without --replace, the old route stays as it was.
    EXPECT_EQ(route("salzburg.ert"), fileOf({wpt("OLD", 1, 1)}));
    r = import("plan.gpx", " --replace");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // --replace keeps the file's existing name rather than writing a second file in upper case.
    EXPECT_EQ(routeOrder(), std::vector<std::string>{"salzburg.ert"});
    EXPECT_EQ(route("salzburg.ert"), fileOf({as(wpt("LOWW", 48.1103, 16.5697), 1)}));
    // The replacement is written without leaving its temporary file behind.
    EXPECT_FALSE(onCard("salzburg.ert.TMP"));
}

TEST_F(EfisRoute, ExportThenImportGivesTheSameBytes) {
    // The name and description hold XML's special characters, and the point lies south and east so
    // both signs are exercised.
    WaypointRecord loww = wpt("LOWW", 48.1103, 16.5697), odd = user("A&B<C", -33.9, 151.2);
    loww.elevation = 1600;  // 600 ft
    odd.elevation = 0;      // -1000 ft
    std::memset(odd.description, 0, sizeof odd.description);
    // 22 bytes, ending in a control byte and a byte above ASCII.
    std::memcpy(odd.description, "Tom's \"bay\" & <dock>\x01\xFF", 22);
    odd.descLength = 22;
    writeDatabase({loww});
    writeUserFile({odd});
    std::vector<WaypointRecord> records = {as(loww, 1), as(odd, 0), as(loww, 1)};
    writeRoute("HARBOUR.ERT", records);
    ToolRun r = run("export SDCARD/HARBOUR.ERT \"" + path("harbour.gpx") + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string text = readText(path("harbour.gpx"));
    for (const char* piece : {"<name>HARBOUR</name>", "<rtept lat=\"48.1103000\" lon=\"16.5697000\">",
                              "<ele>182.88</ele>", "<rtept lat=\"-33.9000000\" lon=\"151.2000000\">",
                              "<ele>-304.8</ele>", "<name>A&amp;B&lt;C</name>",
                              "<desc>Tom&apos;s &quot;bay&quot; &amp; &lt;dock&gt;?" "?</desc>"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

    // Removing the route makes import write it afresh. The user file must not change, because the
    // odd point is found there by name, not added again.
    fs::remove("SDCARD/HARBOUR.ERT");
    Bytes user = bytesOf("SDCARD/WAYPOINT.EWD");
    r = import("harbour.gpx");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(route("HARBOUR.ERT"), fileOf(records));
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), user);
}

TEST_F(EfisRoute, TheExamplePlanMakesTheSampleCardsRoute) {
    // The sample card's database, so the example plan's points are all found in it.
    fs::copy_file(EFIS_SOURCE_DIR "/card/SDCARD/NAVIDATA.EWD", "SDCARD/NAVIDATA.EWD");
    ToolRun r = run("import " EFIS_SOURCE_DIR "/docs/examples/plan.gpx \"" + card() + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(route("SALZBURG.ERT"), bytesOf(EFIS_SOURCE_DIR "/card/SDCARD/SALZBURG.ERT"));
    // Every point is found in the database, so no user file is created.
    EXPECT_FALSE(onCard("WAYPOINT.EWD"));
    // The unit's own loader must accept the route import wrote.
    ASSERT_TRUE(loadRoute("SDCARD\\SALZBURG.ERT"));
    EXPECT_EQ(routeWaypointCount, 3);
}

TEST_F(EfisRoute, MalformedInputChangesNothing) {
    writeDatabase({wpt("LOWW", 48.1103, 16.5697)});
    writeUserFile({user("HOME", 48.2, 16.7)});
    writeRoute("OLD.ERT", {wpt("OLD", 1, 1)});
    const std::string good = rte("Good", rtept(48.11, 16.57, "<name>NEWONE</name>"));
    struct Case {
        const char* name;
        std::string plan;
        std::function<void()> arrange;
        std::function<void()> undo;
        const char* file;  // the file the line names (its end)
        const char* says;
    } cases[] = {
        {"not XML", "hello", nullptr, nullptr, "plan.gpx", "not XML: line 1"},
        {"cut short", gpx(good).substr(0, 150), nullptr, nullptr, "plan.gpx", "not XML"},
        {"an empty file", "", nullptr, nullptr, "plan.gpx", "not XML"},
        {"GPX 1.0", "<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">" + good + "</gpx>", nullptr,
         nullptr, "plan.gpx", "not a GPX 1.1 file"},
        {"another root", "<kml>" + good + "</kml>", nullptr, nullptr, "plan.gpx", "not a GPX 1.1 file"},
        {"no route", gpx("<wpt lat=\"1\" lon=\"1\"/>"), nullptr, nullptr, "plan.gpx", "no route (<rte>)"},
        {"a route without points", gpx(good + rte("Empty", "")), nullptr, nullptr, "plan.gpx",
         "the route \"Empty\" has no points"},
        {"a latitude not a number", gpx(rte("X", "<rtept lat=\"abc\" lon=\"1\"/>")), nullptr, nullptr, "plan.gpx",
         "latitude (lat) is not a number"},
        {"no latitude", gpx(rte("X", "<rtept lon=\"1\"/>")), nullptr, nullptr, "plan.gpx", "latitude (lat) is not a number"},
        {"a latitude beyond 90", gpx(rte("X", rtept(90.5, 1))), nullptr, nullptr, "plan.gpx", "beyond 90 degrees"},
        {"a longitude beyond 180", gpx(rte("X", rtept(1, -180.5))), nullptr, nullptr, "plan.gpx", "beyond 180 degrees"},
        {"a longitude too large", gpx(rte("X", "<rtept lat=\"1\" lon=\"1e999\"/>")), nullptr, nullptr, "plan.gpx",
         "longitude (lon) is not a number"},
        {"an elevation not a number", gpx(rte("X", rtept(1, 1, "<ele>high</ele>"))), nullptr, nullptr, "plan.gpx",
         "elevation (<ele>) is not a number"},
        {"two routes with one file name", gpx(good + rte("good", rtept(1, 1))), nullptr, nullptr, "plan.gpx",
         "would both be"},
        {"the scratch name", gpx(rte("Temp", rtept(1, 1))), nullptr, nullptr, "plan.gpx", "TEMP.ERT is the unit's"},
        {"a route on the card", gpx(rte("old", rtept(1, 1))), nullptr, nullptr, "SDCARD/OLD.ERT",
         "a route of that name is on the card"},
        {"a folder of the route's name", gpx(good), [] { fs::create_directory("SDCARD/GOOD.ERT"); },
         [] { fs::remove("SDCARD/GOOD.ERT"); }, "SDCARD/GOOD.ERT", "cannot be written"},
        {"no SDCARD folder", gpx(good), [] { fs::rename("SDCARD", "ELSEWHERE"); },
         [] { fs::rename("ELSEWHERE", "SDCARD"); }, "/SDCARD", "no SDCARD folder"},
        {"a database with a bad header", gpx(good),
         [] { fs::copy_file("SDCARD/NAVIDATA.EWD", "../NAVIDATA.KEEP"); writeBytes("SDCARD/NAVIDATA.EWD", Bytes(500, 0)); },
         [] { fs::remove("SDCARD/NAVIDATA.EWD"); fs::rename("../NAVIDATA.KEEP", "SDCARD/NAVIDATA.EWD"); },
         "SDCARD/NAVIDATA.EWD", "not a navigation database"},
        {"a waypoint file of part records", gpx(good),
         [] { std::ofstream("SDCARD/WAYPOINT.EWD", std::ios::binary | std::ios::app) << "xyz"; },
         [] { writeUserFile({user("HOME", 48.2, 16.7)}); }, "SDCARD/WAYPOINT.EWD", "not whole 48-byte records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText("plan.gpx", c.plan);
        // The case's changes are made before the snapshot, so the run is judged against the card
        // as the case set it up.
        if (c.arrange) c.arrange();
        std::map<std::string, std::string> before = snapshot();
        ToolRun r = import("plan.gpx");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind("efis-route: ", 0), 0u) << r.err;
        // "efis-route: " is 12 characters, so the search for ": " starts past that prefix. For
        // "efis-route: /w/plan.gpx: not XML", head is "efis-route: /w/plan.gpx".
        std::string head = r.err.substr(0, r.err.find(": ", 12));
        EXPECT_EQ(head.substr(head.size() - std::strlen(c.file)), c.file) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // A failed import leaves every file and folder on the card as it was.
        EXPECT_EQ(snapshot(), before);
        // Restores the card for the next case.
        if (c.undo) c.undo();
    }

    // Export: a file that is no route, an empty route, no file.
    writeBytes("SDCARD/PART.ERT", Bytes(47, 1));
    writeRoute("EMPTY.ERT", {});
    struct Export {
        const char* file;
        const char* says;
    } exports[] = {{"SDCARD/PART.ERT", "not whole 48-byte records"},
                   {"SDCARD/EMPTY.ERT", "the route has no waypoints"},
                   {"SDCARD/NONE.ERT", "cannot open"}};
    for (const Export& e : exports) {
        SCOPED_TRACE(e.file);
        ToolRun r = run(std::string("export ") + e.file + " \"" + path("out.gpx") + "\"");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind(std::string("efis-route: ") + e.file + ": ", 0), 0u) << r.err;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(e.says), std::string::npos) << r.err;
        // A failed export writes no GPX file.
        EXPECT_FALSE(fs::exists(path("out.gpx")));
    }
}

TEST_F(EfisRoute, Usage) {
    ToolRun r = run("");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage: efis-route import"), std::string::npos);
    r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("efis-route export ROUTE.ERT PLAN.gpx"), std::string::npos);
    // A missing argument, an unknown option or an unknown command each exit with 2 and give one
    // line of error.
    for (const char* args : {"import only.gpx", "export a", "import a b --force", "convert a b"}) {
        r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(lines(r.err), 1) << r.err;
    }
}

}  // namespace
