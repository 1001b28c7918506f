// Logs recorded from six real receivers, replayed through the framer and the decoders, checked
// against what another GPS daemon reported for the same input: position, time, fix mode and the
// satellites in view must agree wherever the unit takes them from the same sentence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gps_fixture.h"
#include "nav/nmea_link.h"

namespace {

// Beside the source tree; EFIS_NMEA_LOGS names another folder (a worktree elsewhere).
const std::string logFolder =
    std::getenv("EFIS_NMEA_LOGS") ? std::getenv("EFIS_NMEA_LOGS") : EFIS_SOURCE_DIR "/../shared/nmea";

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream f(path, std::ios::binary);
    for (std::string line; std::getline(f, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The number after "key": in a report, searched from `from`.
bool jsonNumber(const std::string& json, const std::string& key, double& value, size_t from = 0) {
    size_t at = json.find("\"" + key + "\":", from);
    if (at == std::string::npos) return false;
    value = std::strtod(json.c_str() + at + key.size() + 3, nullptr);
    return true;
}

struct Tally {
    int positions = 0, times = 0, modes = 0, skies = 0;
};

// A sentence of a talker the unit takes (GP, GN, GL, GA, GB, BD) with the name given: "RMC".
bool isSentence(const std::string& line, const char* name) {
    static const char* const talkers[] = {"GP", "GN", "GL", "GA", "GB", "BD"};
    if (line.size() < 7 || line[0] != '$' || line.compare(3, 3, name) != 0) return false;
    for (const char* talker : talkers)
        if (line.compare(1, 2, talker) == 0) return true;
    return false;
}

// What the receiver itself says in the sentences read so far.
struct Epoch {
    std::string fixTime; // time of day of the last RMC with a fix, whose position the unit holds
    int gsaMode = 0;     // the highest GSA fix mode since the last RMC or GGA
    bool gsaSeen = false;
};

void noteSentence(const std::string& line, Epoch& epoch) {
    if (isSentence(line, "RMC") || isSentence(line, "GGA")) epoch.gsaSeen = false;
    if (isSentence(line, "RMC") && line.size() > 14 && line.find(",A,") != std::string::npos)
        epoch.fixTime = line.substr(7, 2) + ":" + line.substr(9, 2) + ":" + line.substr(11, 2);
    if (isSentence(line, "GSA") && line.size() > 9) {
        int mode = line[9] >= '1' && line[9] <= '3' ? line[9] - '0' : 1;
        epoch.gsaMode = epoch.gsaSeen && epoch.gsaMode > mode ? epoch.gsaMode : mode;
        epoch.gsaSeen = true;
    }
}

// The satellites a sky report lists, in its order (each constellation's in the order its
// receiver sent them, GPS first), with gpsd's "used".
struct Listed {
    SatelliteInfo satellite;
    bool used;
};

std::vector<Listed> skyList(const std::string& report) {
    std::vector<Listed> listed;
    for (size_t at = report.find("{\"PRN\":"); at != std::string::npos; at = report.find("{\"PRN\":", at + 1)) {
        double prn, el, az, ss, gnss = 0;
        EXPECT_TRUE(jsonNumber(report, "PRN", prn, at) && jsonNumber(report, "el", el, at) &&
                    jsonNumber(report, "az", az, at) && jsonNumber(report, "ss", ss, at));
        jsonNumber(report, "gnssid", gnss, at);
        // gpsd's GLONASS is 6; its SBAS (1) comes from the GPS talker, as the unit sees it.
        uint8_t system = gnss == 6 ? gnssGlonass : gnss == 2 ? gnssGalileo : gnss == 3 ? gnssBeidou : gnssGps;
        size_t end = report.find('}', at);
        bool used = report.substr(at, end - at).find("\"used\":true") != std::string::npos;
        listed.push_back({{(uint8_t)prn, (uint8_t)el, (uint16_t)az, (uint8_t)ss, system}, used});
    }
    return listed;
}

// Compares one report with the state after the sentence that preceded it.
void checkReport(const std::string& report, const std::string& sentence, const Epoch& epoch, Tally& tally) {
    SCOPED_TRACE(sentence + "\n" + report.substr(0, 160));
    bool tpv = report.find("\"class\":\"TPV\"") != std::string::npos;
    bool sky = report.find("\"class\":\"SKY\"") != std::string::npos;
    double lat, lon, mode;
    size_t time = report.find("\"time\":\"");
    // The daemon's replay shifts the date; the time of day is the receiver's.
    std::string hms = time == std::string::npos ? "" : report.substr(time + 19, 8);
    if (tpv && !epoch.fixTime.empty() && hms == epoch.fixTime && jsonNumber(report, "lat", lat) &&
        jsonNumber(report, "lon", lon)) {
        EXPECT_NEAR(gpsLatitude, lat, 2e-5);
        EXPECT_NEAR(gpsLongitude, lon, 2e-5);
        tally.positions++;
    }
    if (tpv && isSentence(sentence, "RMC") && !hms.empty()) {
        char ours[16];
        std::snprintf(ours, sizeof ours, "%02u:%02u:%02u", utcDateTime.hour, utcDateTime.minute,
                      utcDateTime.second);
        EXPECT_EQ(hms, ours);
        tally.times++;
    }
    if (tpv && isSentence(sentence, "GSA") && jsonNumber(report, "mode", mode)) {
        // gpsd calls a fix 3D whenever GGA carries an altitude; the unit shows the fix the
        // receiver's GSA sentences give (2D for ch-4711's GN epochs).
        int expected = mode == 3 && epoch.gsaMode == 2 ? 2 : (int)mode;
        EXPECT_EQ(gpsFixMode, expected);
        EXPECT_EQ(gpsPositionValid, expected >= 2 ? 1 : 0);
        tally.modes++;
    }
    if (sky && isSentence(sentence, "GSV")) {
        std::vector<Listed> listed = skyList(report);
        ASSERT_EQ(satellitesInView, listed.size());
        // One constellation: the receiver's own order. Several: the tracked ones first, then the
        // others, each group by constellation in the receiver's order, as many as the table holds.
        bool several = false;
        for (const Listed& l : listed) several |= l.satellite.system != listed[0].satellite.system;
        std::vector<Listed> want = several ? std::vector<Listed>{} : listed;
        for (int tracked = 1; several && tracked >= 0; tracked--)
            for (const Listed& l : listed)
                if ((l.satellite.snr > 0) == (tracked == 1)) want.push_back(l);
        if (want.size() > (size_t)satelliteSlots) want.resize(satelliteSlots);
        for (size_t i = 0; i < want.size(); i++) {
            const SatelliteInfo& w = want[i].satellite;
            EXPECT_EQ(satellites[i].prn, w.prn) << "slot " << i;
            EXPECT_EQ(satellites[i].elevation, w.elevation) << "slot " << i;
            EXPECT_EQ(satellites[i].azimuth, w.azimuth) << "slot " << i;
            EXPECT_EQ(satellites[i].snr, w.snr) << "slot " << i;
            EXPECT_EQ(satellites[i].system, w.system) << "slot " << i;
            EXPECT_EQ(satelliteUsed(satellites[i]), want[i].used) << "slot " << i;
        }
        tally.skies++;
    }
}

struct LogCase {
    const char* name;
    Tally atLeast;         // comparisons each kind must reach, so that a log cannot pass unread
    bool positionExpected; // false: the receiver never gives the unit a usable position
    int finalFixMode;
};

// Replays a log line by line with the line ends a receiver sends (CR LF), one frame's decoding
// after each line, and compares with the reports that follow each sentence.
void replay(const LogCase& c) {
    std::string logPath = logFolder + "/" + c.name;
    std::vector<std::string> log = readLines(logPath);
    std::vector<std::string> reports = readLines(logPath + ".chk");
    ASSERT_FALSE(log.empty()) << logPath;
    ASSERT_FALSE(reports.empty()) << logPath << ".chk";
    resetGps();
    Tally tally;
    bool everValid = false;
    size_t k = 0;
    Epoch epoch;
    for (const std::string& line : log) {
        if (line.empty() || line[0] == '#') continue;
        noteSentence(line, epoch);
        feed(line + "\r\n");
        decodePendingSentences();
        SCOPED_TRACE(line);
        ASSERT_LE(std::fabs(gpsLatitude), 90.0f);
        ASSERT_LE(std::fabs(gpsLongitude), 180.0f);
        ASSERT_LE(gpsFixMode, 3);
        ASSERT_TRUE(gpsTrackTrue >= 0 && gpsTrackTrue < 360);
        everValid |= gpsLatitude != 0 || gpsLongitude != 0;
        // The daemon drops what it cannot use; its list names the sentences it kept.
        if (k < reports.size() && reports[k][0] != '{' && endsWith(line, reports[k])) {
            for (k++; k < reports.size() && reports[k][0] == '{'; k++)
                checkReport(reports[k], line, epoch, tally);
        }
    }
    EXPECT_EQ(k, reports.size()) << "the reports were not followed to their end";
    EXPECT_GE(tally.positions, c.atLeast.positions);
    EXPECT_GE(tally.times, c.atLeast.times);
    EXPECT_GE(tally.modes, c.atLeast.modes);
    EXPECT_GE(tally.skies, c.atLeast.skies);
    EXPECT_EQ(everValid, c.positionExpected);
    EXPECT_EQ(gpsFixMode, c.finalFixMode);
}

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class RecordedLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(RecordedLog, AgreesWithTheReferenceReports) {
    if (!std::filesystem::is_directory(logFolder))
        GTEST_SKIP() << "no recorded logs: " << logFolder << " is absent";
    replay(GetParam());
}

// A receiver with a 3D fix; one GSV with a wrong checksum, a proprietary sentence.
// A GGA cut off and glued to the next sentence. Mostly no fix, a truncated GGA.
// A cold start with placeholder positions and bogus dates. Power-up to the first fix.
// GPS and GLONASS from the talkers GP, GL and GN (a 2D fix), then the lock is lost.
const LogCase logs[] = {
    {"com-1289.log", {16, 1, 2, 13}, true, 3},    {"triton400.log", {5, 4, 1, 4}, true, 3},
    {"holux-gm-210.log", {0, 0, 1, 2}, false, 1}, {"tn200.log", {0, 0, 1, 0}, false, 1},
    {"mtk-3301.log", {3, 3, 0, 1}, true, 2},      {"ch-4711.log", {9, 7, 2, 3}, true, 1},
};

// The sky after ch-4711's first epoch, as its first full sky report gives it: 14 GPS and 6
// GLONASS satellites, the two GPS and four GLONASS ones its two GN GSA sentences name in use.
TEST(RecordedLog, FirstEpochOfGpsAndGlonass) {
    if (!std::filesystem::is_directory(logFolder))
        GTEST_SKIP() << "no recorded logs: " << logFolder << " is absent";
    resetGps();
    for (const std::string& line : readLines(logFolder + "/ch-4711.log")) {
        if (line.empty() || line[0] == '#') continue;
        feed(line + "\r\n");
        decodePendingSentences();
        if (line.rfind("$GLGSV,2,2,", 0) == 0) break;
    }
    EXPECT_EQ(satellitesInView, 20);
    EXPECT_EQ(talkerInView[tableGps], 14);
    EXPECT_EQ(talkerInView[tableGlonass], 6);
    std::vector<std::string> used;
    for (int i = 0; i < usedPrnSlots && usedPrn[i] != 0; i++) {
        char entry[8];
        std::snprintf(entry, sizeof entry, "%c%d", usedSystem[i] == gnssGlonass ? 'R' : usedSystem[i] == gnssGps ? 'G' : '?',
                      usedPrn[i]);
        used.push_back(entry);
    }
    EXPECT_EQ(used, (std::vector<std::string>{"G19", "G27", "R67", "R84", "R83", "R75"}));
    EXPECT_EQ(gpsFixMode, 2);
    // The 16 places hold the seven tracked satellites first, GPS before GLONASS.
    const uint8_t tracked[7] = {19, 27, 28, 67, 75, 83, 84};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(satellites[i].prn, tracked[i]) << i;
        EXPECT_EQ(satellites[i].system, i < 3 ? gnssGps : gnssGlonass) << i;
        EXPECT_GT(satellites[i].snr, 0) << i;
    }
    for (int i = 7; i < satelliteSlots; i++) EXPECT_EQ(satellites[i].snr, 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Receivers, RecordedLog, ::testing::ValuesIn(logs), [](const auto& info) {
    std::string name = info.param.name;
    name = name.substr(0, name.find('.'));
    for (char& ch : name)
        if (!std::isalnum((unsigned char)ch)) ch = '_';
    return name;
});

} // namespace
