// The navigation database tool, run as a pilot runs it: OurAirports' CSV and the JSON form of the
// same columns, rows it cannot use, input it cannot read, and databases the unit then reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "airports_input.h"
#include "tool_run.h"
#include "waypoint_fixture.h"

namespace {

namespace fs = std::filesystem;

// The tool is found in the build tree, at a path fixed at compile time.
const std::string tool = EFIS_BINARY_DIR "/efis-navdata";

class EfisNavdata : public WaypointCard {
  protected:
    static fs::path work() { return fs::path(testDir()) / "navdata"; }
    // The full path of a file in the work folder, as a string for command lines.
    static std::string path(const char* name) { return (work() / name).string(); }
    static void writeText(const char* name, const std::string& text) {
        fs::create_directories(work());
        std::ofstream(work() / name, std::ios::binary) << text;
    }
    // Every run gets the work folder as runTool's third argument.
    static ToolRun run(const std::string& args) { return runTool(tool, args, work()); }
    // The database at the card's place, as the unit lists it around a position.
    static std::vector<std::string> listedAround(float lat, float lon) {
        // Sets the position first, because openNavDatabase and names() then list the fields around
        // it, nearest first.
        here(lat, lon);
        openNavDatabase();
        return names();
    }
    static WaypointRecord record(int32_t nearestIndex) {
        WaypointRecord r{};
        // nearestFileOffset holds the byte offsets that the last listedAround found. Call this
        // only after listedAround, with an index below the number of names it returned.
        readNavRecord(nearestFileOffset[nearestIndex], r);
        return r;
    }
};

// OurAirports' columns in their order; quoted fields hold commas, doubled quotes and a line break.
const char* airportsCsv =
    "\"id\",\"ident\",\"type\",\"name\",\"latitude_deg\",\"longitude_deg\",\"elevation_ft\",\"continent\","
    "\"iso_country\",\"iso_region\",\"municipality\",\"scheduled_service\",\"gps_code\",\"iata_code\","
    "\"local_code\",\"home_link\",\"wikipedia_link\",\"keywords\"\r\n"
    "1,\"LOWW\",\"large_airport\",\"Vienna International Airport\",48.110298,16.5697,600,\"EU\",\"AT\",\"AT-3\","
    "\"Schwechat\",\"yes\",\"LOWW\",\"VIE\",,,,\"Wien, Schwechat\"\r\n"
    "2,\"LOAN\",\"medium_airport\",\"Wiener Neustadt \"\"Ost\"\"\",47.843299,16.260099,896,\"EU\",\"AT\",\"AT-3\",,,"
    "\"LOAN\",,,,,\r\n"
    "3,\"AT-0001\",\"small_airport\",\"Flugplatz Stockerau, a field\nwith a long name in two lines\",48.41,16.19,,"
    "\"EU\",\"AT\",,,,\"LOXS\",,,,,\r\n"
    "4,\"AT-0002\",\"heliport\",\"AKH Helipad\",48.2206,16.3469,650,\"EU\",\"AT\",,,,,,,,,\r\n"
    "5,\"LOWZ\",\"seaplane_base\",\"Zell am See \xC3\x9C" "ber dem Wasser\",47.2928,12.7875,2470,\"EU\",\"AT\",,,,,,,,,\r\n"
    "6,\"BIEG\",\"medium_airport\",\"Egilssta\xC3\xB0ir Airport\",65.2833,-14.4014,76,\"EU\",\"IS\",,,,\"BIEG\",,,,,\r\n"
    "7,\"XX-0003\",\"closed\",\"Old Field\",48.0,16.0,500,\"EU\",\"AT\",,,,,,,,,\r\n"
    "8,\"LOXX\",\"spaceport\",\"Nowhere\",48.0,16.0,500,\"EU\",\"AT\",,,,,,,,,\r\n"
    "9,\"LONOPOS\",\"small_airport\",\"No Position\",,16.0,500,\"EU\",\"AT\",,,,,,,,,\r\n"
    "10,\"LOBAD\",\"small_airport\",\"Bad Position\",91.5,16.0,500,\"EU\",\"AT\",,,,,,,,,\r\n"
    "11,\"BALL\",\"balloonport\",\"Ballonhafen\",48.3,16.4,\"1e3\",\"EU\",\"AT\",,,,,,,,,\r\n";

// The same airports as a JSON array of objects, numbers and strings mixed as converters write them.
const char* airportsJson = R"([
  {"id": "1", "ident": "LOWW", "type": "large_airport", "name": "Vienna International Airport",
   "latitude_deg": "48.110298", "longitude_deg": 16.5697, "elevation_ft": 600, "iso_country": "AT", "gps_code": "LOWW",
   "keywords": ["Wien", "Schwechat"], "extra": {"nested": [1, 2, {"x": null}]}},
  {"ident": "LOAN", "type": "medium_airport", "name": "Wiener Neustadt \"Ost\"", "latitude_deg": 47.843299,
   "longitude_deg": 16.260099, "elevation_ft": "896", "iso_country": "AT", "gps_code": "LOAN"},
  {"ident": "AT-0001", "type": "small_airport", "name": "Flugplatz Stockerau, a field\nwith a long name in two lines",
   "latitude_deg": 48.41, "longitude_deg": 16.19, "elevation_ft": null, "iso_country": "AT", "gps_code": "LOXS"},
  {"ident": "AT-0002", "type": "heliport", "name": "AKH Helipad", "latitude_deg": 48.2206, "longitude_deg": 16.3469,
   "elevation_ft": 650, "iso_country": "AT", "gps_code": ""},
  {"ident": "LOWZ", "type": "seaplane_base", "name": "Zell am See \u00dcber dem Wasser", "latitude_deg": 47.2928,
   "longitude_deg": 12.7875, "elevation_ft": 2470, "iso_country": "AT"},
  {"ident": "BIEG", "type": "medium_airport", "name": "Egilssta\u00f0ir Airport", "latitude_deg": 65.2833,
   "longitude_deg": -14.4014, "elevation_ft": 76, "iso_country": "IS", "gps_code": "BIEG"},
  {"ident": "XX-0003", "type": "closed", "name": "Old Field", "latitude_deg": 48.0, "longitude_deg": 16.0},
  {"ident": "LOXX", "type": "spaceport", "name": "Nowhere", "latitude_deg": 48.0, "longitude_deg": 16.0},
  {"ident": "LONOPOS", "type": "small_airport", "name": "No Position", "longitude_deg": 16.0},
  {"ident": "LOBAD", "type": "small_airport", "name": "Bad Position", "latitude_deg": 91.5, "longitude_deg": 16.0},
  {"ident": "BALL", "type": "balloonport", "name": "Ballonhafen", "latitude_deg": 48.3, "longitude_deg": 16.4,
   "elevation_ft": 1e3, "iso_country": "AT"}
]
)";

TEST_F(EfisNavdata, BuildsFromOurAirportsCsv) {
    writeText("airports.csv", airportsCsv);
    // The database goes where listedAround later opens it, so the unit reads exactly what the tool
    // wrote.
    std::string db = (fs::current_path() / "SDCARD" / "NAVIDATA.EWD").string();
    ToolRun r = run("build " + path("airports.csv") + " \"" + db + "\"");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // 11 rows: 7 written, 3 skipped with a message, and 1 closed field skipped without a word.
    EXPECT_NE(r.out.find("7 airports written, 3 rows skipped"), std::string::npos) << r.out;
    // One line each for the rows left out, naming them; the closed field is left out silently.
    EXPECT_EQ(lines(r.err), 3) << r.err;
    // (The third row's name runs over two lines.)
    for (const char* named : {"line 10 (LOXX): type \"spaceport\"", "line 11 (LONOPOS): no valid position",
                              "line 12 (LOBAD): no valid position"})
        EXPECT_NE(r.err.find(named), std::string::npos) << named << "\n" << r.err;
    EXPECT_EQ(r.err.find("XX-0003"), std::string::npos);
    EXPECT_EQ(r.err.rfind("efis-navdata: ", 0), 0u);

    // The unit reads it: the fields around Vienna, nearest first (Zell am See lies more than two
    // degrees west, beyond the bands it looks at).
    EXPECT_EQ(listedAround(48.2f, 16.4f), (std::vector<std::string>{"AT-000", "BALL", "LOWW", "LOXS", "LOAN"}));
    EXPECT_EQ(navDatabaseValid, 1);
    // Positions are 180000 units per degree: 48.110298 × 180000 = 8659853.6, stored as 8659854.
    // Elevations are stored 1000 above the feet: 600 ft becomes 1600, and a field with no
    // elevation becomes 1000. BALL's "1e3" becomes 2000.
    struct {
        const char* name;
        uint8_t type;
        int32_t latitude, longitude, elevation;
        const char* desc;
    } expected[] = {
        {"AT-000", waypointTypeHeliport, 8679708, 2942442, 1650, "AKH Helipad"},  // ident cut to six: no gps code
        {"BALL", waypointTypeAirfield, 8694000, 2952000, 2000, "Ballonhafen"},
        {"LOWW", waypointTypeMajorAirport, 8659854, 2982546, 1600, "Vienna International Airpor"},  // cut to 27
        {"LOXS", waypointTypeAirfield, 8713800, 2914200, 1000, "Flugplatz Stockerau, a fiel"},      // gps code; no elevation
        {"LOAN", waypointTypeAirport, 8611794, 2926818, 1896, "Wiener Neustadt \"Ost\""},
    };
    // The five records come in the order listedAround returned them, nearest first.
    for (int32_t i = 0; i < 5; i++) {
        SCOPED_TRACE(expected[i].name);
        WaypointRecord w = record(i);
        EXPECT_EQ(w.type, expected[i].type);
        EXPECT_EQ(w.latitude, expected[i].latitude);
        EXPECT_EQ(w.longitude, expected[i].longitude);
        EXPECT_EQ(w.elevation, expected[i].elevation);
        char desc[waypointDescTextSize];
        waypointDescText(w, desc);
        EXPECT_STREQ(desc, expected[i].desc);
    }
    // Letters with accents as their base letters.
    struct {
        float lat, lon;
        const char* name;
        int32_t latitude, longitude, elevation;
        const char* desc;
    } abroad[] = {{47.3f, 12.8f, "LOWZ", 8512704, 2301750, 3470, "Zell am See Uber dem Wasser"},
                  {65.0f, -14.0f, "BIEG", 11750994, -2592252, 1076, "Egilsstadir Airport"}};
    // Each of these fields is the only one listed around its own position, so record(0) reads it.
    for (const auto& a : abroad) {
        EXPECT_EQ(listedAround(a.lat, a.lon), (std::vector<std::string>{a.name}));
        WaypointRecord w = record(0);
        EXPECT_EQ(w.latitude, a.latitude);
        EXPECT_EQ(w.longitude, a.longitude);
        EXPECT_EQ(w.elevation, a.elevation);
        char desc[waypointDescTextSize];
        waypointDescText(w, desc);
        EXPECT_STREQ(desc, a.desc);
    }
    closeNavDatabase();

    // The JSON form of the same airports gives the same file, byte for byte.
    writeText("airports.json", airportsJson);
    // The JSON has no physical lines, so its messages number entries instead: LONOPOS is the 9th
    // entry.
    r = run("build " + path("airports.json") + " " + path("json.EWD"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.err), 3) << r.err;
    EXPECT_NE(r.err.find("entry 9 (LONOPOS): no valid position"), std::string::npos) << r.err;
    // Both builds must give identical files.
    EXPECT_EQ(readText(path("json.EWD")), readText(db));
}

TEST_F(EfisNavdata, TypesAndCountries) {
    writeText("airports.csv", airportsCsv);
    // Only three types and one country, given in lower case. The rows this drops are dropped by
    // choice, so no message names them.
    ToolRun r = run("build " + path("airports.csv") + " SDCARD/NAVIDATA.EWD --types large_airport,heliport,medium_airport --countries at");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.err), 0) << r.err;  // the rows left out by choice are not named
    EXPECT_EQ(listedAround(48.2f, 16.4f), (std::vector<std::string>{"AT-000", "LOWW", "LOAN"}));
    // Iceland's field was filtered out, so nothing is listed around it.
    EXPECT_EQ(listedAround(65.0f, -14.0f), (std::vector<std::string>{}));

    // Options the tool does not know, or values it cannot use: one line, no file.
    struct {
        const char* args;
        const char* says;
    } bad[] = {{"--types large", "\"large\" is not a type"},
               {"--types closed", "\"closed\" is not a type"},
               {"--countries AUT", "not a two-letter country code"},
               {"--countries", "expected"},
               {"--colour red", "expected"}};
    for (const auto& b : bad) {
        // Each bad option is tried on its own, and no file may be made.
        r = run("build " + path("airports.csv") + " " + path("bad.EWD") + " " + b.args);
        EXPECT_NE(r.exitCode, 0) << b.args;
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(path("bad.EWD")));
    }
}

TEST_F(EfisNavdata, UnreadableInputLeavesNoFile) {
    // A database already in place, which every failing build must leave as it was.
    writeText("old.EWD", "the old database");
    struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty.csv", "", "empty"},
        {"blank.csv", " \r\n\r\n", "empty"},
        {"columns.csv", "a,b,c\n1,2,3\n", "no \"ident\" column"},
        {"quote.csv", "ident,type,name,latitude_deg,longitude_deg\nX,small_airport,\"open,1,2\n", "never closed"},
        {"picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no \"ident\" column"},
        {"broken.json", "[{\"ident\": \"A\", \"type\": ", "not JSON"},
        {"object.json", "[1, 2]", "entry 1 is not an object"},
        {"trailing.json", "[] x", "more text"},
        {"deep.json", "[{\"a\": " + std::string(200, '[') + std::string(200, ']') + "}]", "nested too deep"},
        {"nothing.json", "[]", "no airports to write"},
        {"closed.csv", "ident,type,name,latitude_deg,longitude_deg\nX,closed,Old,1,1\n", "no airports to write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(c.name, c.text);
        // Every case targets old.EWD, so a failed build is seen not to overwrite an existing
        // database.
        ToolRun r = run("build " + path(c.name) + " " + path("old.EWD"));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        // The message names the input file, followed by ": ".
        EXPECT_NE(r.err.find(std::string("efis-navdata: ") + path(c.name) + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(readText(path("old.EWD")), "the old database");
    }
    ToolRun r = run("build " + path("missing.csv") + " " + path("old.EWD"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("missing.csv: cannot open"), std::string::npos) << r.err;
    // An output folder that is not there: nothing half-written anywhere.
    writeText("airports.csv", airportsCsv);
    r = run("build " + path("airports.csv") + " " + path("nowhere/NAVIDATA.EWD"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    // No arguments exit with 2, --help with 0, and an unknown command with 2.
    EXPECT_EQ(run("").exitCode, 2);
    EXPECT_EQ(run("--help").exitCode, 0);
    EXPECT_EQ(run("convert a b").exitCode, 2);
}

TEST_F(EfisNavdata, ListsDatabasesAndWaypointFiles) {
    writeText("airports.csv", airportsCsv);
    ASSERT_EQ(run("build " + path("airports.csv") + " " + path("db.EWD")).exitCode, 0);
    ToolRun r = run("list " + path("db.EWD"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The first line of the listing reports the header's version, the record count and the
    // offsets, in this order.
    EXPECT_EQ(r.out.rfind("NAVIDATA version 5, 7 records in the header, records at 3384, band table at 496", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("  196    2 LOWW    +48.11030   +16.56970     600  Vienna International Airpor\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("7 records in the bands"), std::string::npos);

    // The user's own waypoint file, which list shows with the same columns as the database.
    writeUserFile({wpt("HOME", 47.5, 15.25, waypointTypeWaypoint), wpt("LAKE", -33.0, -70.5)}, 7);
    r = run("list SDCARD/WAYPOINT.EWD");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("    0    0 HOME    +47.50000   +15.25000       0  HOME FIELD\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    1    1 LAKE    -33.00000   -70.50000       0  LAKE FIELD\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2 records\n"), std::string::npos);

    std::string old = readText(path("db.EWD"));
    // One byte of the copy is changed; the tool must then refuse the file as a version below 5.
    old[410] = 4;
    writeText("old.EWD", old);
    r = run("list " + path("old.EWD"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("version below 5"), std::string::npos) << r.err;
    EXPECT_NE(run("list " + path("missing.EWD")).exitCode, 0);
}

// The unit shows plain ASCII. Accented letters become their base letter, ß becomes "ss" and Æ
// becomes "AE". Characters with no such form, and control bytes, are dropped. A lead byte cut off
// at the end gives nothing, and a lead byte followed by a byte that cannot continue it drops only
// the lead byte, as with "\xC3\x28" giving "(".
TEST(AirportTexts, AccentsAsBaseLetters) {
    struct {
        const char* utf8;
        const char* unit;
    } cases[] = {
        {"Z\xC3\xBCrich", "Zurich"},
        {"Henri Coand\xC4\x83", "Henri Coanda"},
        {"T\xC3\xA2n S\xC6\xA1n Nh\xE1\xBA\xA5t", "Tan Son Nhat"},
        {"Gda\xC5\x84sk Lech Wa\xC5\x82\xC4\x99sa", "Gdansk Lech Walesa"},
        {"Stra\xC3\x9F" "e \xC3\x86r\xC3\xB8", "Strasse AEro"},
        {"Bucure\xC8\x99ti", "Bucuresti"},
        {"\xE6\x88\x90\xE9\x83\xBD Chengdu \xF0\x9F\x9B\xAB", " Chengdu "},
        {"tab\there\x01", "tabhere"},
        {"cut \xC3", "cut "},
        {"bad \xC3\x28 byte", "bad ( byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(unitText(c.utf8), c.unit) << c.utf8;
}

}  // namespace
