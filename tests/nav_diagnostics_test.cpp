// The developer buttons over a small database copy made here: the header lines, the band walk,
// In Long's verdicts and nearest list, Internal Memory, Search, Icons, and a truncated copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "host/nav_diagnostics.h"
#include "nav/gps_state.h"
#include "nav/nav_database.h"
#include "nav/nearest_list.h"
#include "navdata_writer.h"
#include "records/records.h"
#include "test_dir.h"
#include "waypoint_fixture.h"

namespace {

// Each test starts from an empty card, default settings and an empty nearest list. The database
// copy is written under SDCARD/NAVIDATA, where the buttons read it, and host collects the Memo1
// lines they print.
class Diagnostics : public ::testing::Test {
  protected:
    FakePlatform host;
    // Holds the bytes last written, so that field and headerLines can read the header back to
    // build expected values.
    std::vector<uint8_t> copy;
    void SetUp() override {
        enterEmptyCard();
        applySettingsDefaults();
        clearNearestList();
        std::filesystem::create_directories("SDCARD/NAVIDATA");
    }
    // keep cuts the built bytes before they are written. The default SIZE_MAX, or any keep at or
    // past the size, writes them whole.
    void writeCopy(const std::vector<WaypointRecord>& records, size_t keep = SIZE_MAX) {
        copy = buildNavDatabase(records);
        if (keep < copy.size()) copy.resize(keep);
        std::ofstream("SDCARD/NAVIDATA/NAVIDATA.EWD", std::ios::binary).write((const char*)copy.data(), (std::streamsize)copy.size());
    }
    uint32_t field(size_t at) const {
        // Reads a little-endian 32-bit value at byte offset at; for example, bytes 0x10,0x02,0,0
        // give 528. The top byte is cast first so its high bit does not shift into int's sign.
        return copy[at] | copy[at + 1] << 8 | copy[at + 2] << 16 | (uint32_t)copy[at + 3] << 24;
    }
    // These are the first six Memo1 lines expected: two fixed values, the 16-bit value at bytes
    // 410-411, 496, the band table offset at 472, and the counts at 464 and 468.
    std::vector<std::string> headerLines() const {
        return {"78", "0", std::to_string(copy[410] | copy[411] << 8), "496", std::to_string(field(472)),
                "Num Waypoint:" + std::to_string(field(464)) + ", FP:" + std::to_string(field(468))};
    }
    size_t countStarting(const char* prefix) const {
        size_t n = 0;
        // rfind with position 0 matches only at the start, so this counts the lines that begin
        // with prefix.
        for (const std::string& l : host.memo1) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

const std::vector<WaypointRecord> threeFields = {wpt("AAA", 47.0, 13.2), wpt("BBB", 47.5, 14.5), wpt("CCC", 40.0, -3.5)};

TEST_F(Diagnostics, AllPrintsTheHeaderBandsAndRecords) {
    writeCopy(threeFields);
    Button6Click();
    ASSERT_GE(host.memo1.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(host.memo1.begin(), host.memo1.begin() + 6), headerLines());
    EXPECT_EQ(countStarting("Longitude:"), 360u);
    // Six header lines come first, then one line for each of the 360 longitude bands, then one
    // line for each of the three records.
    EXPECT_EQ(host.memo1.size(), 6u + 360u + 3u);
    // Names in fixed widths, zero bytes as spaces, then the position texts.
    EXPECT_EQ(countStarting("AAA   AAA FIELD"), 1u);
    for (const std::string& l : host.memo1) {
        if (l.rfind("AAA", 0) == 0) {
            EXPECT_EQ(l.back(), ',');
        }
    }
}

TEST_F(Diagnostics, SearchCountsUpToTheResultRows) {
    writeCopy(threeFields);
    Button9Click();
    EXPECT_EQ(searchResultCount, 3);
    // Search prints only the header; three records stay under the limit, while 25 records cap the
    // count at searchResultMax.
    EXPECT_EQ(host.memo1, headerLines());
    std::vector<WaypointRecord> many;
    for (int n = 0; n < 25; n++) many.push_back(wpt(numbered("W", n).c_str(), 47.0, 13.0 + n * 0.01));
    writeCopy(many);
    Button9Click();
    EXPECT_EQ(searchResultCount, searchResultMax);
}

TEST_F(Diagnostics, InLongGivesVerdictsAndFillsTheNearestList) {
    // The position is 47.5/13.0. NEAR is accepted, NORTH is rejected, NAVAID with type 9 is
    // skipped, and FAR gives none of the three verdict lines.
    writeCopy({wpt("NEAR", 47.6, 13.1), wpt("NORTH", 52.5, 13.5), wpt("NAVAID", 47.6, 13.2, 9), wpt("FAR", 47.0, 20.0)});
    gpsLatitude = 47.5f;
    gpsLongitude = 13.0f;
    Button7Click();
    EXPECT_EQ(countStarting("Tile Number"), 5u);
    EXPECT_EQ(countStarting("Accepted - "), 1u);
    EXPECT_EQ(countStarting("Rejected - "), 1u);  // exactly five degrees north
    EXPECT_EQ(countStarting("Skipped - "), 1u);   // a type the scan does not test
    for (const std::string& l : host.memo1) {
        if (l.rfind("Rejected - ", 0) == 0 || l.rfind("Skipped - ", 0) == 0) {
            // Rejected and skipped lines end in " 0".
            EXPECT_EQ(l.substr(l.size() - 2), " 0") << l;
        }
        if (l.rfind("Accepted - ", 0) == 0) {
            EXPECT_NE(l.find("NEAR"), std::string::npos) << l;
        }
    }
    ASSERT_EQ(nearestCount, 1);
    EXPECT_EQ(nearestSource[0], sourceDatabase);
    // Internal Memory starts Memo1 afresh: the entry, then the count.
    Button8Click();
    ASSERT_EQ(host.memo1.size(), 2u);
    EXPECT_EQ(host.memo1[0].rfind("NEAR NEAR FIELD ", 0), 0u) << host.memo1[0];
    EXPECT_EQ(host.memo1[1], "1");
}

TEST_F(Diagnostics, InLongBandsWrapPastTheDateLine) {
    writeCopy(threeFields);
    gpsLatitude = 10.0f;
    gpsLongitude = 179.5f;
    Button7Click();
    std::vector<std::string> bands;
    // The band number is the third line after each "Tile Number". The i + 3 bound keeps that read
    // inside Memo1.
    for (size_t i = 0; i + 3 < host.memo1.size(); i++)
        if (host.memo1[i] == "Tile Number") bands.push_back(host.memo1[i + 3]);
    // Bands go outward from the current one, so at 179.5 they run 359, 360, 358, then wrap past
    // 360 to 1, then 357.
    EXPECT_EQ(bands, (std::vector<std::string>{"359", "360", "358", "1", "357"}));
    // A position that is not a number scans nothing.
    host.memo1.clear();
    gpsLongitude = NAN;
    Button7Click();
    EXPECT_TRUE(host.memo1.empty());
}

TEST_F(Diagnostics, AMissingOrTruncatedCopy) {
    Button6Click();
    Button7Click();
    Button9Click();
    EXPECT_TRUE(host.memo1.empty());
    // With an empty nearest list, Internal Memory prints only the count.
    Button8Click();
    EXPECT_EQ(host.memo1, std::vector<std::string>{"0"});
    // The copy cut in its last record: the walk prints the whole records only.
    writeCopy(threeFields);
    // The first write fills copy so that copy.size() is the full length. Cutting 30 bytes lands
    // inside the last record, which leaves two record lines.
    writeCopy(threeFields, copy.size() - 30);
    host.memo1.clear();
    Button6Click();
    EXPECT_EQ(host.memo1.size(), 6u + 360u + 2u);
    // A copy cut inside its band table stops at the first short read.
    writeCopy(threeFields, field(472) + 8 * 100 + 3);
    host.memo1.clear();
    Button6Click();
    EXPECT_EQ(countStarting("Longitude:"), 100u);
}

TEST_F(Diagnostics, IconsListsTheBytesTenALine) {
    const struct {
        size_t length;
        size_t valueLines;
        const char* last;
    } cases[] = {{25, 3, "5"}, {20, 2, "0"}, {0, 0, "0"}, {100005, 10001, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string bytes(c.length, '\x7f');
        std::ofstream("icon.MIF", std::ios::binary) << bytes;
        host.memo1.clear();
        BitBtn1Click();
        ASSERT_EQ(host.memo1.size(), c.valueLines + 1);
        EXPECT_EQ(host.memo1.back(), c.last);
        if (c.valueLines > 0) {
            // Values past the end of the file show as 0x00.
            const std::string& lastValues = host.memo1[c.valueLines - 1];
            EXPECT_EQ(lastValues.rfind("0x7f,", 0), 0u);
            if (c.length % 10 != 0) {
                // When the length is not a multiple of ten, the last value line is padded out to
                // ten with 0x00.
                EXPECT_EQ(lastValues.substr(lastValues.size() - 5), "0x00,");
            }
        }
    }
    std::filesystem::remove("icon.MIF");
    host.memo1.clear();
    BitBtn1Click();
    // With no icon file, nothing is printed.
    EXPECT_TRUE(host.memo1.empty());
}

}  // namespace
