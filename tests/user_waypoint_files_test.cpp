// The pilot's own waypoint file as SAVE and DELETE leave it: the position texts both ways, the
// bytes of a NEW, an EDIT and a MARK waypoint, deletes, every way a write can fail (the file then
// byte for byte as it was), the scratch copy an interruption leaves, and files no unit wrote.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "nav/position_text.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_edit_page.h"
#include "platform/card_files.h"
#include "waypoint_fixture.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes recordBytes(const WaypointRecord& record) {
    Bytes bytes(waypointRecordSize);
    encodeWaypointRecord(record, bytes.data());
    return bytes;
}

Bytes fileOf(const std::vector<WaypointRecord>& records) {
    Bytes out;
    for (const WaypointRecord& r : records) {
        Bytes b = recordBytes(r);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// ---- Position texts ----

TEST(PositionText, BothWaysInEachFormat) {
    struct Case {
        uint8_t format;
        bool longitude;
        int32_t value;
        const char* text;
    } cases[] = {
        {0, false, -(45 * 180000 + 91500), "S45\xB0" "30.500"},
        {0, true, -(16 * 180000 + 48 * 3000), "W016\xB0" "48.000"},
        {0, false, 0, "N00\xB0" "00.000"},
        {0, true, 179 * 180000 + 59 * 3000 + 2997, "E179\xB0" "59.999"},
        {1, false, 48 * 180000 + 7 * 3000 + 12 * 50, "N48\xB0" "07'12.00"},
        {1, false, 48 * 180000 + 7 * 3000, "N48\xB0" "07'00.00"},
        {1, true, -(122 * 180000 + 30 * 3000 + 1), "W122\xB0" "30'00.02"},
        {2, false, 8190000, "N45.50000\xB0"},
        {2, true, -3024000, "W016.80000\xB0"},
        {2, false, -latitudeLimit, "S90.00000\xB0"},
        {2, true, longitudeLimit, "E180.00000\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[positionTextSize];
        formatPosition(c.value, c.longitude, c.format, out);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(parsePosition(c.text, c.longitude, c.format), c.value);
        EXPECT_EQ(std::strlen(out), positionTextLength(c.longitude, c.format) + (c.format == 2 ? 1u : 0u));
    }
}

TEST(PositionText, RoundTripsDriftOnceAndThenHold) {
    // Format 2 shows 1e-5 degree (1.8 units), format 0 a thousandth of a minute (3 units): a
    // position read back from its text moves by less than that once, and then stays.
    const int32_t maxDrift[3] = {1, 1, 1};
    for (uint8_t format = 0; format < 3; format++) {
        for (bool longitude : {false, true}) {
            int32_t limit = longitude ? longitudeLimit : latitudeLimit;
            for (int32_t value : {1, 2, 4, 5, 7, 179999, 180001, 3024001, 8661599, 8661601, limit - 1, limit}) {
                for (int32_t sign : {1, -1}) {
                    int32_t v = sign * value;
                    SCOPED_TRACE(::testing::Message() << "format " << (int)format << (longitude ? " lon " : " lat ") << v);
                    char first[positionTextSize], second[positionTextSize];
                    formatPosition(v, longitude, format, first);
                    int32_t back = parsePosition(first, longitude, format);
                    EXPECT_LE(std::abs(back - v), maxDrift[format]);
                    formatPosition(back, longitude, format, second);
                    EXPECT_EQ(parsePosition(second, longitude, format), back);
                    // The same text again, but for the hemisphere of a position that became 0.
                    if (back != 0) {
                        EXPECT_STREQ(second, first);
                    }
                }
            }
        }
    }
    // Format 2's drift, value by value: 2 units read 1e-5 degree, which is 1 unit again.
    char out[positionTextSize];
    formatPosition(2, false, 2, out);
    EXPECT_STREQ(out, "N00.00001\xB0");
    EXPECT_EQ(parsePosition(out, false, 2), 1);
}

TEST(PositionText, MinutesThatRoundToSixtyCarry) {
    char out[positionTextSize];
    formatPosition(179999, false, 0, out);  // 0 degrees 59.9997 minutes
    EXPECT_STREQ(out, "N01\xB0" "00.000");
    formatPosition(89 * 180000 + 179999, false, 0, out);
    EXPECT_STREQ(out, "N90\xB0" "00.000");
}

TEST(PositionText, AnyValueAndAnyTextStayBounded) {
    char out[positionTextSize];
    for (uint8_t format = 0; format < 4; format++) {
        for (bool longitude : {false, true}) {
            int32_t limit = longitude ? longitudeLimit : latitudeLimit;
            for (int32_t v : {INT32_MIN, INT32_MAX, limit + 1, -limit - 1}) {
                formatPosition(v, longitude, format, out);
                EXPECT_EQ(parsePosition(out, longitude, format), v < 0 ? -limit : limit) << out;
            }
        }
    }
    // Texts are read at their places: what is no digit counts 0, a short text ends in zeros, and
    // a field without a terminator is read no further than its size.
    EXPECT_EQ(parsePosition("", false, 0), 0);
    EXPECT_EQ(parsePosition(nullptr, true, 1), 0);
    EXPECT_EQ(parsePosition("S4", false, 2), -40 * 180000);
    EXPECT_EQ(parsePosition("Nxx\xB0zz.abc", false, 0), 0);
    EXPECT_EQ(parsePosition("N99\xB0" "99.999", false, 0), 99 * 180000 + 99999 * 3);
    char full[positionTextSize];
    std::memset(full, '9', sizeof full);
    EXPECT_EQ(parsePosition(full, true, 2), (int32_t)(99999999LL * 9 / 5));
    // The degrees the digits reach: 999 of a longitude.
    EXPECT_EQ(parsePosition("E999.99999\xB0", true, 2), (int32_t)(99999999LL * 9 / 5));
}

TEST(PositionText, CursorPlaces) {
    EXPECT_EQ(positionTextLength(false, 0), 10);
    EXPECT_EQ(positionTextLength(true, 1), 13);
    EXPECT_EQ(positionTextLength(true, 2), 10);
    EXPECT_EQ(positionCursorSkips(false, 0), (1 << 3 | 1 << 6));
    EXPECT_EQ(positionCursorSkips(true, 1), (1 << 4 | 1 << 7 | 1 << 10));
    EXPECT_EQ(positionCursorSkips(false, 2), 1 << 3);
    // A recalled POSITION FORMAT beyond the three reads as the default.
    applySettingsDefaults();
    unitSettings.positionFormat = 7;
    EXPECT_EQ(positionFormatIndex(), 2);
}

// ---- The file ----

class UserFile : public WaypointCard {
  protected:
    void SetUp() override {
        WaypointCard::SetUp();
        cardFailWritesAfter(-1);
        cardFailRename(false);
        unitSettings.positionFormat = 0;
    }
    void TearDown() override {
        cardFailWritesAfter(-1);
        cardFailRename(false);
        WaypointCard::TearDown();
    }
    // The editor holding a waypoint as the pilot entered it.
    static void enter(uint8_t mode, uint8_t type, const char* name, const char* desc, const char* lat, const char* lon,
                      int32_t elevation, int32_t fileIndex = -1) {
        wptEditMode = mode;
        wptEditType = type;
        std::snprintf(wptEditName, sizeof wptEditName, "%-6s", name);
        std::snprintf(wptEditDesc, sizeof wptEditDesc, "%-27s", desc);
        std::snprintf(wptEditLatText, sizeof wptEditLatText, "%s", lat);
        std::snprintf(wptEditLonText, sizeof wptEditLonText, "%s", lon);
        wptEditElevation = elevation;
        wptEditFileIndex = fileIndex;
    }
    static Bytes file() { return bytesOf("SDCARD/WAYPOINT.EWD"); }
    static bool exists(const char* path) { return fs::exists(path); }
};

WaypointRecord expected(int32_t lat, int32_t lon, int32_t elevation, uint8_t type, const char* name, const char* desc) {
    WaypointRecord r{};
    r.latitude = lat;
    r.longitude = lon;
    r.elevation = elevation;
    r.type = type;
    r.nameLength = (uint8_t)std::strlen(name);
    std::memcpy(r.name, name, r.nameLength);
    r.descLength = (uint8_t)std::strlen(desc);
    std::memcpy(r.description, desc, r.descLength);
    return r;
}

TEST_F(UserFile, TheBytesOfNewMarkAndEdit) {
    // NEW on a card without the file makes it: the name's trailing spaces gone and their bytes 0,
    // 100 m stored as 328 ft + 1000.
    unitSettings.altitudeUnit = 1;
    enter(wptModeNew, waypointTypeSeaplaneBase, "AB", "LAKE", "S45\xB0" "30.500", "E016\xB0" "48.000", 100);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    WaypointRecord first = expected(-(45 * 180000 + 91500), 16 * 180000 + 144000, 1328, 3, "AB", "LAKE");
    Bytes one = recordBytes(first);
    EXPECT_EQ(file(), one);
    EXPECT_EQ(one[13], 2);  // nameLength
    EXPECT_EQ(Bytes(one.begin() + 14, one.begin() + 20), (Bytes{'A', 'B', 0, 0, 0, 0}));
    EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));

    // MARK goes after it.
    unitSettings.altitudeUnit = 0;
    enter(wptModeMark, 0, "WPT", "WAYPOINT", "N48\xB0" "07.200", "W000\xB0" "00.003", -1000);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    WaypointRecord second = expected(48 * 180000 + 7200 * 3, -9, 0, 0, "WPT", "WAYPOINT");
    EXPECT_EQ(file(), fileOf({first, second}));

    // EDIT writes over the record it loaded and nothing else; a space inside a name stays.
    enter(wptModeEdit, 1, "A B", "FIELD 2", "N01\xB0" "00.000", "E002\xB0" "00.000", 1500, 0);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    WaypointRecord edited = expected(180000, 360000, 2500, 1, "A B", "FIELD 2");
    EXPECT_EQ(file(), fileOf({edited, second}));

    // EDIT of a record the file no longer holds, or with none loaded, writes nothing.
    enter(wptModeEdit, 1, "GONE", "", "N01\xB0" "00.000", "E002\xB0" "00.000", 0, 2);
    EXPECT_EQ(saveUserWaypoint(), CardResult::notFound);
    wptEditFileIndex = -1;
    EXPECT_EQ(saveUserWaypoint(), CardResult::notFound);
    wptEditMode = wptModeView;
    EXPECT_NE(saveUserWaypoint(), CardResult::ok);
    EXPECT_EQ(file(), fileOf({edited, second}));
}

TEST_F(UserFile, SaveKeepsToTheGlobeAndTheFieldsToTheirSizes) {
    // The digits reach 99 and 999 degrees; the record keeps to 90 and 180.
    unitSettings.positionFormat = 2;
    enter(wptModeNew, 0, "FAR", "", "S99.99999\xB0", "E999.99999\xB0", 0);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    WaypointRecord r;
    decodeWaypointRecord(file().data(), r);
    EXPECT_EQ(r.latitude, -latitudeLimit);
    EXPECT_EQ(r.longitude, longitudeLimit);
    EXPECT_EQ(r.descLength, 0);

    // An editor set from outside: a name without its terminator is read no further than its six
    // characters, a type beyond the table is stored as WAYPOINT, the elevation kept to its range.
    fs::remove("SDCARD/WAYPOINT.EWD");
    enter(wptModeNew, 200, "", "", "N00\xB0" "00.000", "E000\xB0" "00.000", INT32_MIN);
    std::memset(wptEditName, 'Z', sizeof wptEditName);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    decodeWaypointRecord(file().data(), r);
    EXPECT_EQ(r.nameLength, 6);
    EXPECT_EQ(std::string(r.name, 6), "ZZZZZZ");
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.elevation, 0);  // -1000 ft
}

TEST_F(UserFile, LoadingARecordIntoTheEditor) {
    WaypointRecord r = wpt("ABCDEF", 48.12, 16.8, waypointTypeHeliport);
    r.nameLength = 200;  // the file may say anything
    r.elevation = 1328;
    loadEditor(r, 7);
    EXPECT_EQ(wptEditType, waypointTypeHeliport);
    EXPECT_STREQ(wptEditName, "ABCDEF");
    EXPECT_STREQ(wptEditDesc, "ABCDEF FIELD               ");
    EXPECT_STREQ(wptEditLatText, "N48\xB0" "07.200");
    EXPECT_STREQ(wptEditLonText, "E016\xB0" "48.000");
    EXPECT_EQ(wptEditElevation, 328);
    EXPECT_EQ(wptEditFileIndex, 7);
    unitSettings.altitudeUnit = 1;
    loadEditor(r, 7);
    EXPECT_EQ(wptEditElevation, 99);  // both conversions truncate: 100 m came back as 99
    r.nameLength = 2;
    loadEditor(r, 7);
    EXPECT_STREQ(wptEditName, "AB    ");

    // Elevations no unit wrote: worked in 64 bits and kept to -1000..99999.
    struct Case {
        int32_t stored;
        uint8_t unit;
        int32_t shown;
    } cases[] = {{INT32_MIN, 0, -1000}, {INT32_MIN, 1, -1000}, {INT32_MAX, 0, 99999},
                 {INT32_MAX, 1, 99999}, {0, 0, -1000},         {101000, 1, 30480}};
    for (const Case& c : cases) {
        r.elevation = c.stored;
        unitSettings.altitudeUnit = c.unit;
        loadEditor(r, 0);
        EXPECT_EQ(wptEditElevation, c.shown) << c.stored << " unit " << (int)c.unit;
    }
}

TEST_F(UserFile, NewWaypointsGoAfterTheLastWholeRecord) {
    // 100 bytes: two records and four stray bytes, which a record written after them would leave
    // every later record misaligned; the new one goes over them.
    WaypointRecord a = wpt("A", 1, 1), b = wpt("B", 2, 2);
    writeUserFile({a, b}, 4);
    enter(wptModeNew, 0, "C", "", "N03\xB0" "00.000", "E003\xB0" "00.000", 0);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    Bytes after = file();
    ASSERT_EQ(after.size(), 144u);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 96), fileOf({a, b}));
    WaypointRecord c;
    decodeWaypointRecord(after.data() + 96, c);
    EXPECT_EQ(std::string(c.name, c.nameLength), "C");

    // An EDIT keeps every byte but its record's, stray ones too.
    writeUserFile({a, b}, 4);
    Bytes before = file();
    enter(wptModeEdit, 0, "BB", "", "N02\xB0" "00.000", "E002\xB0" "00.000", 0, 1);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    after = file();
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 48), Bytes(before.begin(), before.begin() + 48));
    EXPECT_EQ(Bytes(after.begin() + 96, after.end()), Bytes(before.begin() + 96, before.end()));
}

TEST_F(UserFile, DeleteTheFirstMiddleOrLast) {
    WaypointRecord a = wpt("A", 1, 1), b = wpt("B", 2, 2), c = wpt("C", 3, 3);
    struct Case {
        int32_t index;
        std::vector<WaypointRecord> left;
    } cases[] = {{0, {b, c}}, {1, {a, c}}, {2, {a, b}}};
    for (const Case& k : cases) {
        writeUserFile({a, b, c});
        ASSERT_EQ(deleteUserWaypoint(k.index), CardResult::ok) << k.index;
        EXPECT_EQ(file(), fileOf(k.left)) << k.index;
        EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));
    }
    // Beyond the whole records, or below 0: nothing changes.
    writeUserFile({a, b, c}, 20);
    Bytes before = file();
    EXPECT_EQ(deleteUserWaypoint(3), CardResult::notFound);
    EXPECT_EQ(deleteUserWaypoint(-1), CardResult::notFound);
    EXPECT_EQ(file(), before);
    // The last one leaves an empty file; a missing file has nothing to delete.
    writeUserFile({a});
    ASSERT_EQ(deleteUserWaypoint(0), CardResult::ok);
    EXPECT_TRUE(exists("SDCARD/WAYPOINT.EWD"));
    EXPECT_TRUE(file().empty());
    fs::remove("SDCARD/WAYPOINT.EWD");
    EXPECT_EQ(deleteUserWaypoint(0), CardResult::notFound);
    EXPECT_FALSE(exists("SDCARD/WAYPOINT.EWD"));
}

// Runs f with the card folder read-only, as a card with its lock switched on: as another user
// when the tests run as root, whom permissions do not stop.
void onReadOnlyCard(const std::function<void()>& f) {
    ASSERT_EQ(chmod("SDCARD", 0555), 0);
    bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    f();
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    chmod("SDCARD", 0755);
}

TEST_F(UserFile, EveryFailedWriteLeavesTheFileAsItWas) {
    WaypointRecord a = wpt("A", 1, 1), b = wpt("B", 2, 2), c = wpt("C", 3, 3);
    struct Change {
        const char* name;
        std::function<CardResult()> run;
    } changes[] = {
        {"NEW", [] {
             enter(wptModeNew, 0, "N", "", "N04\xB0" "00.000", "E004\xB0" "00.000", 0);
             return saveUserWaypoint();
         }},
        {"EDIT", [] {
             enter(wptModeEdit, 0, "E", "", "N04\xB0" "00.000", "E004\xB0" "00.000", 0, 1);
             return saveUserWaypoint();
         }},
        {"DELETE", [] { return deleteUserWaypoint(0); }},
    };
    struct Failure {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    } failures[] = {
        {"a folder named TEMP.EWD", [] { fs::create_directory("SDCARD/TEMP.EWD"); },
         [] { fs::remove("SDCARD/TEMP.EWD"); }},
        {"writes fail at once", [] { cardFailWritesAfter(0); }, [] { cardFailWritesAfter(-1); }},
        {"writes fail after 10 bytes", [] { cardFailWritesAfter(10); }, [] { cardFailWritesAfter(-1); }},
        {"writes fail after 47 bytes", [] { cardFailWritesAfter(47); }, [] { cardFailWritesAfter(-1); }},
        {"writes fail after 100 bytes", [] { cardFailWritesAfter(100); }, [] { cardFailWritesAfter(-1); }},
        {"the rename fails", [] { cardFailRename(true); }, [] { cardFailRename(false); }},
    };
    for (const Change& change : changes) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(change.name) + ", " + failure.name);
            writeUserFile({a, b, c}, 5);
            Bytes before = file();
            failure.arrange();
            EXPECT_NE(change.run(), CardResult::ok);
            failure.undo();  // the folder goes only here: the unit left it alone
            EXPECT_EQ(file(), before);
            EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));
        }
        SCOPED_TRACE(std::string(change.name) + ", a read-only card");
        writeUserFile({a, b, c}, 5);
        Bytes before = file();
        onReadOnlyCard([&] { EXPECT_NE(change.run(), CardResult::ok); });
        EXPECT_EQ(file(), before);
        EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));
    }
    // The first NEW on a card that takes nothing leaves no file at all.
    fs::remove("SDCARD/WAYPOINT.EWD");
    cardFailWritesAfter(20);
    EXPECT_EQ(changes[0].run(), CardResult::writeFailed);
    cardFailWritesAfter(-1);
    EXPECT_FALSE(exists("SDCARD/WAYPOINT.EWD"));
    EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));
    // A folder where the file should be is never replaced.
    fs::create_directory("SDCARD/WAYPOINT.EWD");
    EXPECT_NE(changes[0].run(), CardResult::ok);
    EXPECT_TRUE(fs::is_directory("SDCARD/WAYPOINT.EWD"));
}

TEST_F(UserFile, TheScratchCopyAnInterruptionLeaves) {
    WaypointRecord a = wpt("A", 1, 1), b = wpt("B", 2, 2);
    // Only the copy: the old file had gone, the copy was complete; it becomes the file.
    writeBytes("SDCARD/TEMP.EWD", fileOf({a, b}));
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 2u);
    EXPECT_EQ(file(), fileOf({a, b}));
    EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));

    // Both: the copy was never finished; the file stays as it is.
    writeBytes("SDCARD/TEMP.EWD", fileOf({b}));
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 2u);
    EXPECT_EQ(file(), fileOf({a, b}));
    EXPECT_FALSE(exists("SDCARD/TEMP.EWD"));

    // A save or a delete puts things in order first, so the copy is never written over.
    closeUserWaypoints();
    fs::rename("SDCARD/WAYPOINT.EWD", "SDCARD/TEMP.EWD");
    enter(wptModeNew, 0, "C", "", "N03\xB0" "00.000", "E003\xB0" "00.000", 0);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    EXPECT_EQ(file().size(), 144u);
    fs::rename("SDCARD/WAYPOINT.EWD", "SDCARD/TEMP.EWD");
    ASSERT_EQ(deleteUserWaypoint(2), CardResult::ok);
    EXPECT_EQ(file(), fileOf({a, b}));

    // A folder of that name is no copy: left alone, and the file read as it is.
    fs::create_directory("SDCARD/TEMP.EWD");
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 2u);
    EXPECT_TRUE(fs::is_directory("SDCARD/TEMP.EWD"));
    fs::remove("SDCARD/WAYPOINT.EWD");
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 0u);
    EXPECT_TRUE(fs::is_directory("SDCARD/TEMP.EWD"));
    EXPECT_FALSE(exists("SDCARD/WAYPOINT.EWD"));
}

TEST_F(UserFile, FilesNoUnitWrote) {
    // 100 bytes: a record whose nameLength says 200, one of type 40, a hidden intersection and a
    // partial record; then a user waypoint.
    WaypointRecord longName = wpt("LONG", 1, 1, waypointTypeWaypoint);
    longName.nameLength = 200;
    longName.descLength = 255;
    WaypointRecord odd = wpt("ODD", 2, 2, 40);
    writeUserFile({longName, odd}, 4);
    openUserWaypoints();
    EXPECT_EQ(userWaypointRecords, 2u);
    EXPECT_EQ(userWaypointCount, 1u);
    loadUserWindow(0);
    ASSERT_EQ(pageListCount, 1);
    EXPECT_EQ(userWindowIndex[0], 0);
    char name[waypointNameTextSize];
    waypointNameText(pageList[0], name);
    EXPECT_STREQ(name, "LONG");

    Bytes before = file();
    enter(wptModeEdit, 0, "LONG2", "", "N01\xB0" "00.000", "E001\xB0" "00.000", 0, userWindowIndex[0]);
    ASSERT_EQ(saveUserWaypoint(), CardResult::ok);
    Bytes after = file();
    EXPECT_EQ(Bytes(after.begin() + 48, after.end()), Bytes(before.begin() + 48, before.end()));
    WaypointRecord r;
    decodeWaypointRecord(after.data(), r);
    EXPECT_EQ(r.nameLength, 5);

    // Hidden types take no place in the list: the third waypoint shown is the fifth record.
    std::vector<WaypointRecord> mixed = {wpt("A", 1, 1, 0), wpt("X", 1, 1, 7), wpt("B", 1, 1, 0),
                                         wpt("Y", 1, 1, 40), wpt("C", 1, 1, 0), wpt("H", 1, 1, 8)};
    writeUserFile(mixed);
    unitSettings.showHeliports = 0;
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 3u);
    loadUserWindow(0);
    ASSERT_EQ(pageListCount, 3);
    EXPECT_EQ((std::vector<int32_t>(userWindowIndex, userWindowIndex + 3)), (std::vector<int32_t>{0, 2, 4}));
    unitSettings.showHeliports = 2;  // a recalled image: any value but 0 shows them, as the page says
    openUserWaypoints();
    EXPECT_EQ(userWaypointCount, 4u);
}

}  // namespace
