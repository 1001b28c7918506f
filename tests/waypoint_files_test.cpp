// The waypoint files and what is read from them: the record and database formats byte for byte,
// the nearest list and the search on small databases made here, truncated and corrupt files,
// and the user file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "nav/gps_state.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_record.h"
#include "navdata_writer.h"
#include "records/records.h"
#include "test_dir.h"
#include "waypoint_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(WaypointRecordFormat, ByteForByte) {
    WaypointRecord r{};
    r.latitude = -(45 * 180000 + 91500);  // S 45 degrees 30.5 minutes
    r.longitude = 0x01020304;
    r.elevation = 1328;                   // 328 ft
    r.type = waypointTypeSeaplaneBase;
    r.nameLength = 2;
    std::memcpy(r.name, "AB\0\0\0\0", 6);
    r.descLength = 27;
    std::memcpy(r.description, "ABCDEFGHIJKLMNOPQRSTUVWXYZ!", 27);
    uint8_t bytes[waypointRecordSize];
    encodeWaypointRecord(r, bytes);
    const uint8_t expected[waypointRecordSize] = {
        0xF4, 0x01, 0x83, 0xFF,  // -8191500
        0x04, 0x03, 0x02, 0x01,  0x30, 0x05, 0x00, 0x00, 3, 2, 'A', 'B', 0, 0, 0, 0, 27,
        'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T',
        'U', 'V', 'W', 'X', 'Y', 'Z', '!'};
    EXPECT_EQ(0, std::memcmp(bytes, expected, sizeof bytes));
    WaypointRecord back;
    decodeWaypointRecord(expected, back);
    EXPECT_EQ(0, std::memcmp(&back, &r, sizeof r));
    char name[waypointNameTextSize], desc[waypointDescTextSize];
    waypointNameText(back, name);
    waypointDescText(back, desc);
    EXPECT_STREQ(name, "AB");
    EXPECT_STREQ(desc, "ABCDEFGHIJKLMNOPQRSTUVWXYZ!");
    back.descLength = 255;  // lengths from a file are bounded
    waypointDescText(back, desc);
    EXPECT_EQ(std::strlen(desc), 27u);
}

TEST(WaypointRecordFormat, ShownTypes) {
    applySettingsDefaults();
    struct {
        uint8_t* setting;
        std::vector<uint8_t> types;
    } groups[] = {{&unitSettings.showWaypoints, {0}},
                  {&unitSettings.showAirports, {1, 2, 4, 5, 6}},
                  {&unitSettings.showSeaplaneBases, {3}},
                  {&unitSettings.showHeliports, {8}}};
    for (auto& g : groups) {
        for (uint8_t t : g.types) EXPECT_EQ(waypointTypeShown(t), 1) << (int)t;
        *g.setting = 0;
        for (uint8_t t : g.types) EXPECT_EQ(waypointTypeShown(t), 0) << (int)t;
        *g.setting = 1;
    }
    for (uint8_t t : {7, 9, 15, 25, 26, 255}) EXPECT_EQ(waypointTypeShown(t), 0) << (int)t;
    EXPECT_STREQ(waypointTypeText(25), "OTHER NAV");
    EXPECT_STREQ(waypointTypeText(26), "?");
}

TEST(NavDatabaseFormat, HeaderBandsAndRecordsInBandOrder) {
    std::vector<WaypointRecord> records = {wpt("EAST", 10, 20.5), wpt("WEST", 10, -0.5), wpt("W2", 10, -0.2),
                                           wpt("DATE", 10, 180.0), wpt("FAR", 10, -179.9)};
    std::vector<uint8_t> db = buildNavDatabase(records);
    ASSERT_EQ(db.size(), 3384u + 5 * 52);
    EXPECT_EQ(0, std::memcmp(db.data(), "NAVIDATA\0\0\0\0", 12));
    auto u32 = [&](size_t at) { return (uint32_t)(db[at] | db[at + 1] << 8 | db[at + 2] << 16 | (uint32_t)db[at + 3] << 24); };
    EXPECT_EQ(db[410] | db[411] << 8, 5);
    EXPECT_EQ(u32(464), 5u);
    EXPECT_EQ(u32(468), 3384u);
    EXPECT_EQ(u32(472), 496u);
    // trunc(-179.9) = -179: band 1; -0.5 and -0.2 truncate to 0 like 0.5: band 180; 180.0: band 360.
    struct {
        int32_t band;
        uint32_t count, first;
    } bands[] = {{0, 0, 0}, {1, 1, 0}, {180, 2, 1}, {200, 1, 3}, {360, 1, 4}};
    for (const auto& b : bands) {
        EXPECT_EQ(u32(496 + 8 * b.band), b.count) << b.band;
        EXPECT_EQ(u32(500 + 8 * b.band), b.first) << b.band;
    }
    const char* order[5] = {"FAR", "WEST", "W2", "EAST", "DATE"};  // the given order within a band
    for (int32_t i = 0; i < 5; i++) {
        WaypointRecord r;
        decodeWaypointRecord(&db[3384 + 52 * i], r);
        EXPECT_EQ(std::string(r.name, r.nameLength), order[i]);
        EXPECT_EQ(0, db[3384 + 52 * i + 48] | db[3384 + 52 * i + 51]);
    }
}

class NearestList : public WaypointCard {};

TEST_F(NearestList, SortedInsertionKeepsTheFirstHundred) {
    clearNearestList();
    // Equal distances keep the order of arrival; the 101st and anything pushed past 100 go.
    insertNearest(5, 100, sourceDatabase);
    insertNearest(5, 200, sourceUser);
    insertNearest(3, 300, sourceDatabase);
    insertNearest(5, 400, sourceDatabase);
    ASSERT_EQ(nearestCount, 4);
    EXPECT_EQ(std::vector<int32_t>(nearestFileOffset, nearestFileOffset + 4), (std::vector<int32_t>{300, 100, 200, 400}));
    for (int32_t i = 0; i < 96; i++) insertNearest(10, 1000 + i, sourceDatabase);
    ASSERT_EQ(nearestCount, 100);
    insertNearest(10, 5000, sourceDatabase);  // would be 101st
    EXPECT_EQ(nearestFileOffset[99], 1095);
    insertNearest(4, 6000, sourceUser);       // pushes the last one out
    EXPECT_EQ(nearestCount, 100);
    EXPECT_EQ(nearestFileOffset[1], 6000);
    EXPECT_EQ(nearestSource[1], sourceUser);
    EXPECT_EQ(nearestFileOffset[99], 1094);
    nearestCount = 250;  // whatever sets it, the arrays are never passed
    insertNearest(1, 7000, sourceDatabase);
    EXPECT_EQ(nearestCount, 100);
}

TEST_F(NearestList, NearestFirstFromBothFiles) {
    // Database records 1, 3 and 5 km north, user waypoints 2 and 3 km north; equal distances put
    // the database first.
    writeDatabase({wpt("D1", 10.009, 10), wpt("D3", 10.027, 10), wpt("D5", 10.045, 10)});
    writeUserFile({wpt("U2", 10.018, 10), wpt("U3", 10.027, 10)});
    here(10, 10);
    openNavDatabase();
    openUserWaypoints();
    EXPECT_EQ(navDatabaseValid, 1);
    EXPECT_EQ(userWaypointCount, 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{"D1", "U2", "D3", "U3", "D5"}));
    EXPECT_EQ(std::vector<uint32_t>(nearestDistanceKm, nearestDistanceKm + 5), (std::vector<uint32_t>{1, 2, 3, 3, 5}));
    EXPECT_EQ(std::vector<uint8_t>(nearestSource, nearestSource + 5), (std::vector<uint8_t>{1, 0, 1, 0, 1}));
    // The page copies carry their source in the type byte.
    loadNearestWindow(1);
    ASSERT_EQ(pageListCount, 4);
    EXPECT_EQ(std::string(pageList[0].name, 2), "U2");
    EXPECT_EQ(pageList[0].type, sourceUser);
    EXPECT_EQ(pageList[1].type, sourceDatabase);
}

TEST_F(NearestList, ScanWindowAndShownTypes) {
    here(45.5, 179.5);  // near the date line: bands 359, 360, 358, 1 (over 180) and 357
    std::vector<WaypointRecord> records = {
        wpt("IN1", 45.5, 179.9),   wpt("IN2", 45.5, 177.1),  wpt("IN3", 45.5, -179.5), wpt("IN4", 45.5, 180.0),
        wpt("OUT1", 45.5, 176.9),  // three degrees west
        wpt("OUT2", 45.5, -178.5), // band 2: beyond the two bands east
        wpt("EDGE", 40.5, 179.5),  // exactly 5 degrees south: outside
        wpt("NEAR5", 40.500006, 179.5),  // a unit inside
        wpt("INT", 45.5, 179.6, 7),      // an intersection is never listed
        wpt("HELI", 45.5, 179.7, waypointTypeHeliport),
        wpt("SEA", 45.5, 179.8, waypointTypeSeaplaneBase),
    };
    writeDatabase(records);
    openNavDatabase();
    EXPECT_EQ(sorted(names()), (std::vector<std::string>{"HELI", "IN1", "IN2", "IN3", "IN4", "NEAR5", "SEA"}));
    unitSettings.showHeliports = 0;
    unitSettings.showSeaplaneBases = 0;
    openNavDatabase();
    EXPECT_EQ(sorted(names()), (std::vector<std::string>{"IN1", "IN2", "IN3", "IN4", "NEAR5"}));
    unitSettings.showAirports = 0;
    openNavDatabase();
    EXPECT_EQ(nearestCount, 0);
}

TEST_F(NearestList, OnlyTheNearestHundred) {
    std::vector<WaypointRecord> records;
    // 150 records within 5 degrees, given far ones first.
    for (int32_t i = 149; i >= 0; i--) records.push_back(wpt(numbered("R", i).c_str(), 20 + 0.02 * (i + 1), 30));
    writeDatabase(records);
    here(20, 30);
    openNavDatabase();
    ASSERT_EQ(nearestCount, 100);
    std::vector<std::string> n = names();
    EXPECT_EQ(n.front(), "R0");
    EXPECT_EQ(n.back(), "R99");
    for (int32_t i = 1; i < 100; i++) EXPECT_LT(nearestDistanceKm[i - 1], nearestDistanceKm[i]);
}

TEST_F(NearestList, NoScanWithoutAPosition) {
    writeDatabase({wpt("DB", 0.01, 0.01)});
    writeUserFile({wpt("USER", 0.02, 0.02)});
    for (auto [lat, lon] : {std::pair<float, float>{NAN, 0}, {0, INFINITY}, {90.5f, 0}, {0, -180.5f}}) {
        here(lat, lon);
        openNavDatabase();
        openUserWaypoints();
        EXPECT_EQ(navDatabaseValid, 1);
        // The user's own waypoints are listed all the same, last when the distance is unknown.
        EXPECT_EQ(names(), (std::vector<std::string>{"USER"})) << lat << "," << lon;
    }
}

// A valid database of three records in band 190 (longitude 10), and what damage does to it.
TEST_F(NearestList, TruncatedAndCorruptDatabases) {
    const std::vector<uint8_t> good = buildNavDatabase({wpt("A", 10.01, 10), wpt("B", 10.02, 10), wpt("C", 10.03, 10)});
    auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int32_t i = 0; i < 4; i++) b[at + i] = (uint8_t)(v >> (8 * i));
    };
    const size_t band = 496 + 8 * 190;
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&, void (*)(std::vector<uint8_t>&, size_t, uint32_t), size_t);
        uint8_t valid;
        int32_t listed;
    } cases[] = {
        {"as built", [](auto&, auto, size_t) {}, 1, 3},
        {"shorter than its header", [](auto& b, auto, size_t) { b.resize(495); }, 0, 0},
        {"the header alone", [](auto& b, auto, size_t) { b.resize(496); }, 1, 0},
        {"empty", [](auto& b, auto, size_t) { b.clear(); }, 0, 0},
        {"other magic", [](auto& b, auto, size_t) { b[0] = 'M'; }, 0, 0},
        {"bytes 8..11 not zero", [](auto& b, auto, size_t) { b[11] = 1; }, 0, 0},
        {"version 4", [](auto& b, auto, size_t) { b[410] = 4; }, 0, 0},
        {"version 300", [](auto& b, auto, size_t) { b[410] = 44, b[411] = 1; }, 1, 3},
        {"band table past the end", [](auto& b, auto p, size_t) { p(b, 472, 0xFFFFFFF0u); }, 1, 0},
        {"band entry half outside", [](auto& b, auto p, size_t) { p(b, 472, (uint32_t)b.size() - 190 * 8 - 4); }, 1, 0},
        {"count beyond the records", [](auto& b, auto p, size_t at) { p(b, at, 0xFFFFFFFFu); }, 1, 3},
        {"first record beyond the file", [](auto& b, auto p, size_t at) { p(b, at + 4, 0x7FFFFFFFu); }, 1, 0},
        {"record area past the end", [](auto& b, auto p, size_t) { p(b, 468, 0xFFFFFFFFu); }, 1, 0},
        {"last record cut short", [](auto& b, auto, size_t) { b.resize(b.size() - 1); }, 1, 2},
    };
    here(10, 10.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.damage(bytes, put32, band);
        writeBytes("SDCARD/NAVIDATA.EWD", bytes);
        openNavDatabase();
        EXPECT_EQ(navDatabaseValid, c.valid);
        EXPECT_EQ(nearestCount, c.listed);
        searchKey[0] = 'A';  // the search stays within the file too (the sanitizers watch it)
        searchKeyLength = 1;
        searchByName();
        EXPECT_LE(searchResultCount, 9);
        closeNavDatabase();
    }
    fs::remove("SDCARD/NAVIDATA.EWD");
    openNavDatabase();
    EXPECT_EQ(navDatabaseValid, 0);
    EXPECT_EQ(nearestCount, 0);
}

// Records beyond 2 GiB cannot be named by the list's 32-bit offsets: they are left out. The file
// is sparse, so it takes no room on the disk.
TEST_F(NearestList, RecordsPastTwoGigabytesAreSkipped) {
    std::vector<uint8_t> head = buildNavDatabase({});  // the header and an empty band table
    const int64_t recordArea = (int64_t)INT32_MAX - 60;  // record 0 below 2 GiB, records 1 and 2 beyond
    auto put32 = [&](size_t at, uint32_t v) {
        for (int32_t i = 0; i < 4; i++) head[at + i] = (uint8_t)(v >> (8 * i));
    };
    put32(468, (uint32_t)recordArea);
    put32(496 + 8 * 190, 3);
    writeBytes("SDCARD/NAVIDATA.EWD", head);
    if (truncate("SDCARD/NAVIDATA.EWD", (off_t)(recordArea + 3 * 52)) != 0) GTEST_SKIP() << "no 2 GiB file here";
    {
        std::fstream f("SDCARD/NAVIDATA.EWD", std::ios::binary | std::ios::in | std::ios::out);
        const char* names[3] = {"NEAR", "FAR1", "FAR2"};
        for (int32_t i = 0; i < 3; i++) {
            uint8_t rec[52] = {};
            encodeWaypointRecord(wpt(names[i], 10.01 * (i + 1), 10), rec);
            f.seekp(recordArea + 52 * i);
            f.write((const char*)rec, 52);
        }
        if (!f) GTEST_SKIP() << "no sparse file of 2 GiB here";
    }
    here(10, 10.5);
    openNavDatabase();
    EXPECT_EQ(navDatabaseValid, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"NEAR"}));
    closeNavDatabase();
    fs::remove("SDCARD/NAVIDATA.EWD");
}

TEST_F(NearestList, UserFileOfWholeRecords) {
    writeUserFile({wpt("ONE", 1, 1), wpt("TWO", 2, 2, 7), wpt("THREE", 3, 3)}, 20);  // 20 stray bytes
    here(0, 0);
    clearNearestList();
    openUserWaypoints();
    EXPECT_EQ(userWaypointRecords, 3u);
    EXPECT_EQ(userWaypointCount, 2u);  // the intersection is not shown
    EXPECT_EQ(names(), (std::vector<std::string>{"ONE", "THREE"}));
    EXPECT_EQ(nearestFileOffset[1], 96);
    // The waypoint list's window: the records of shown types from the first-th of them on, types
    // as stored, each with its own place in the file.
    loadUserWindow(1);
    ASSERT_EQ(pageListCount, 1);
    EXPECT_EQ(std::string(pageList[0].name, 5), "THREE");
    EXPECT_EQ(pageList[0].type, waypointTypeAirport);
    EXPECT_EQ(userWindowIndex[0], 2);
    loadUserWindow(2);
    EXPECT_EQ(pageListCount, 0);
    loadUserWindow(-5);
    EXPECT_EQ(pageListCount, 2);
    EXPECT_EQ(userWindowIndex[1], 2);
    std::vector<WaypointRecord> many;
    for (int32_t i = 0; i < 30; i++) many.push_back(wpt(numbered("W", i).c_str(), 1, 1));
    writeUserFile(many);
    openUserWaypoints();
    loadUserWindow(15);
    EXPECT_EQ(pageListCount, 11);
    EXPECT_EQ(std::string(pageList[10].name, 3), "W25");
    // Missing: nothing counted, nothing listed.
    fs::remove("SDCARD/WAYPOINT.EWD");
    clearNearestList();
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 0u);
    EXPECT_EQ(nearestCount, 0);
}

TEST_F(NearestList, SearchByName) {
    // Bands are searched west to east; letters match in either case; short names never match a
    // longer key; hidden types are passed over.
    writeDatabase({wpt("kaxx", 1, 50), wpt("KAB", 1, -50), wpt("Ka", 1, 0), wpt("kA1", 1, 0), wpt("K", 1, 0),
                   wpt("KAH", 1, 0, waypointTypeHeliport), wpt("KAI", 1, 0, 7), wpt("XKA", 1, 0)});
    openNavDatabase();
    unitSettings.showHeliports = 0;
    std::memcpy(searchKey, "kaZZZZ", 7);
    searchKeyLength = 2;
    searchByName();
    ASSERT_EQ(searchResultCount, 4);
    EXPECT_EQ(pageListCount, 4);
    std::vector<std::string> found;
    for (int32_t i = 0; i < searchResultCount; i++) {
        found.push_back(std::string(pageList[i].name, pageList[i].nameLength));
        EXPECT_EQ(pageList[i].type, sourceDatabase);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"KAB", "Ka", "kA1", "kaxx"}));
    searchKeyLength = 3;
    std::memcpy(searchKey, "KA1", 3);
    searchByName();
    EXPECT_EQ(searchResultCount, 1);

    // A tenth match ends the search with nine shown; band 360 is searched too.
    std::vector<WaypointRecord> many;
    for (int32_t i = 0; i < 12; i++) many.push_back(wpt(numbered("KA", i).c_str(), 1, i < 11 ? 5 : 180));
    writeDatabase(many);
    openNavDatabase();
    std::memcpy(searchKey, "KA", 2);
    searchKeyLength = 2;
    searchByName();
    EXPECT_EQ(searchResultCount, 9);
    std::memcpy(searchKey, "KA11", 4);
    searchKeyLength = 4;
    searchByName();
    EXPECT_EQ(searchResultCount, 1);

    // No database: nothing found.
    closeNavDatabase();
    searchByName();
    EXPECT_EQ(searchResultCount, 0);
}

}  // namespace
