// Receivers of several constellations: which talkers are read, the constellation of each used
// entry and satellite, the used list of an epoch of several GSA sentences, the satellite table
// composed from each talker's own, and the queues that keep a whole epoch written at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gps_fixture.h"
#include "nav/nmea.h"
#include "nav/nmea_link.h"

namespace {

const std::string rmcFields = "RMC,143748.77,A,4806.3731,N,00138.6217,W,0.00,266.5,121007,2.6,W,A";

// The used list as "G19 R67 E5 C12".
std::string usedList() {
    static const char letters[gnssCount + 1] = "GREC";
    std::string out;
    for (int32_t i = 0; i < usedPrnSlots && usedPrn[i] != 0; i++) {
        char entry[8];
        std::snprintf(entry, sizeof entry, "%s%c%d", out.empty() ? "" : " ",
                      usedSystem[i] < gnssCount ? letters[usedSystem[i]] : '?', usedPrn[i]);
        out += entry;
    }
    return out;
}

// Feeds the bodies as one receive event, then one frame's decoding.
void epoch(const std::vector<std::string>& bodies) {
    std::string bytes;
    for (const std::string& body : bodies) bytes += nmeaLine(body);
    feed(bytes);
    decodePendingSentences();
}

TEST(Talkers, WhichAreReadAndWhatTheyMean) {
    const struct {
        const char* talker;
        bool read;
        int table;        // the GSV's table, -1 none
        const char* used; // the GSA "05,70" as used entries
        uint8_t system;   // of the GSV's satellite PRN 70
    } cases[] = {
        {"GP", true, tableGps, "G5 G70", gnssGps},
        {"GL", true, tableGlonass, "R5 R70", gnssGlonass},
        {"GA", true, tableGalileo, "E5 E70", gnssGalileo},
        {"GB", true, tableBeidou, "C5 C70", gnssBeidou},
        {"BD", true, tableBeidou, "C5 C70", gnssBeidou},
        {"GN", true, tableCombined, "G5 R70", gnssGlonass},  // by PRN: 65..96 GLONASS
        {"GQ", false, -1, "", 0},
        {"PG", false, -1, "", 0},
        {"gp", false, -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.talker);
        resetGps();
        std::string t = c.talker;
        epoch({t + rmcFields, t + "GGA,143748.77,4806.3731,N,00138.6217,W,1,10,1.1,42.2,M,48.5,M,,",
               t + "GSA,A,3,05,70,,,,,,,,,,,1.7,1.1,1.2", t + "GSV,1,1,01,70,45,120,40"});
        EXPECT_EQ(gpsDataReceived, 1);
        EXPECT_EQ(gpsLatitude != 0, c.read);
        EXPECT_EQ(gpsAltitudeMetres == 42, c.read);
        EXPECT_EQ(gpsFixMode == 3, c.read);
        EXPECT_EQ(usedList(), c.used);
        EXPECT_EQ(satellitesInView, c.read ? 1 : 0);
        for (int32_t k = 0; k < satelliteTableCount; k++) EXPECT_EQ(talkerInView[k], k == c.table ? 1 : 0) << k;
        if (c.read) {
            EXPECT_EQ(satellites[0].system, c.system);
        }
    }
}

// A GN GSA of NMEA 4.10 names its constellation after VDOP (1 GPS .. 4 BeiDou); without one, or
// with another, the PRN tells.
TEST(UsedList, SystemIdOfCombinedGsa) {
    const struct {
        const char* tail;
        const char* used;
    } cases[] = {
        {"1.5,0.9,1.2,1", "G5 G70"}, {"1.5,0.9,1.2,2", "R5 R70"}, {"1.5,0.9,1.2,3", "E5 E70"},
        {"1.5,0.9,1.2,4", "C5 C70"}, {"1.5,0.9,1.2,5", "G5 R70"}, {"1.5,0.9,1.2,", "G5 R70"},
        {"1.5,0.9,1.2", "G5 R70"},   {"1.5,0.9,1.2,x", "G5 R70"},
    };
    for (const auto& c : cases) {
        resetGps();
        decodeGsa((std::string("GNGSA,A,3,05,70,,,,,,,,,,,") + c.tail).c_str(), 1);
        EXPECT_EQ(usedList(), c.used) << c.tail;
    }
}

// The first GSA after an RMC or GGA starts the list and sets fix and DOPs; the further ones of
// the epoch add their PRNs and may raise the fix. Marked as they arrive, so an epoch written at
// once and decoded in one frame comes out the same as one decoded sentence by sentence.
TEST(UsedList, EpochOfSeveralGsa) {
    const std::string gpsGsa = "GNGSA,A,3,19,27,,,,,,,,,,,2.1,1.8,0.9";
    const std::string glonassGsa2D = "GNGSA,A,2,67,84,83,75,,,,,,,,,3.0,2.5,1.5";
    const struct {
        const char* what;
        std::vector<std::string> first, second;  // two receive events
        const char* used;
        uint8_t fix;
        float pdop;
    } cases[] = {
        {"two GN GSA: the second adds and does not lower the fix", {"GN" + rmcFields, gpsGsa, glonassGsa2D}, {},
         "G19 G27 R67 R84 R83 R75", 3, 2.1f},
        {"a second GSA raises the fix", {"GN" + rmcFields, "GNGSA,A,2,67,84,,,,,,,,,,,3.0,2.5,1.5", gpsGsa}, {},
         "R67 R84 G19 G27", 3, 3.0f},
        {"the next epoch starts afresh and may lower the fix",
         {"GN" + rmcFields, gpsGsa, glonassGsa2D},
         {"GN" + rmcFields, "GNGSA,A,2,19,,,,,,,,,,,,4.0,3.0,2.0"},
         "G19",
         2,
         4.0f},
        {"a GL GSA alone", {"GL" + rmcFields, "GLGSA,A,2,67,84,83,75,,,,,,,,,2.5,2.3,1.0"}, {}, "R67 R84 R83 R75", 2,
         2.5f},
        {"GGA starts an epoch too", {gpsGsa, "GPGGA,143748.77,,,,,1,10,1.1,42.2,M,,M,,", glonassGsa2D}, {},
         "R67 R84 R83 R75", 2, 3.0f},
        {"GSA before RMC: the first after power-on starts the list",
         {gpsGsa, glonassGsa2D, "GN" + rmcFields}, {}, "G19 G27 R67 R84 R83 R75", 3, 2.1f},
        {"GSA before RMC, epoch after epoch",
         {gpsGsa, glonassGsa2D, "GN" + rmcFields},
         {"GNGSA,A,2,05,,,,,,,,,,,,4.0,3.0,2.0", "GNGSA,A,2,70,,,,,,,,,,,,4.0,3.0,2.0", "GN" + rmcFields},
         "G5 R70",
         2,
         4.0f},
        {"two epochs in one receive event",
         {"GN" + rmcFields, gpsGsa, glonassGsa2D, "GN" + rmcFields, "GNGSA,A,2,05,,,,,,,,,,,,4.0,3.0,2.0"}, {},
         "G5", 2, 4.0f},
        {"twelve at most in all",
         {"GP" + rmcFields, "GPGSA,A,3,1,2,3,4,5,6,7,8,,,,,1,1,1", "GLGSA,A,3,65,66,67,68,69,70,71,72,,,,,1,1,1"}, {},
         "G1 G2 G3 G4 G5 G6 G7 G8 R65 R66 R67 R68", 3, 1.0f},
        {"a GSA repeated within an epoch adds nothing", {"GP" + rmcFields, "GPGSA,A,3,1,2,,,,,,,,,,,1,1,1",
                                                         "GPGSA,A,3,2,1,3,,,,,,,,,,1,1,1"},
         {}, "G1 G2 G3", 3, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool oneByOne : {false, true}) {
            resetGps();
            for (const auto* event : {&c.first, &c.second}) {
                if (oneByOne) {
                    for (const std::string& body : *event) epoch({body});
                } else if (!event->empty()) {
                    epoch(*event);
                }
            }
            EXPECT_EQ(usedList(), c.used) << (oneByOne ? "one by one" : "at once");
            EXPECT_EQ(gpsFixMode, c.fix);
            EXPECT_EQ(gpsPositionValid, c.fix >= 2 ? 1 : 0);
            EXPECT_FLOAT_EQ(pdop, c.pdop);
        }
    }
}

// A sentence "GPGSV,n,m,count,..." of one message holding the PRNs given, each with an SNR.
std::string gsv(const char* talker, int count, int message, std::vector<std::pair<int, int>> prnSnr) {
    char text[nmeaMailboxSize];
    int n = std::snprintf(text, sizeof text, "%sGSV,9,%d,%d", talker, message, count);
    for (auto [prn, snr] : prnSnr) {
        if (snr) n += std::snprintf(text + n, sizeof text - (size_t)n, ",%d,30,100,%d", prn, snr);
        else n += std::snprintf(text + n, sizeof text - (size_t)n, ",%d,30,100,", prn);
    }
    return text;
}

std::string prns() {
    std::string out;
    for (const SatelliteInfo& s : satellites) {
        if (s.prn == 0) continue;
        char entry[8];
        std::snprintf(entry, sizeof entry, "%s%c%d", out.empty() ? "" : " ", "GREC"[s.system & 3], s.prn);
        out += entry;
    }
    return out;
}

TEST(SatelliteTable, ComposedFromEachTalkersTable) {
    resetGps();
    // One table in use: as it stands, untracked satellites in their places.
    epoch({gsv("GP", 6, 1, {{1, 0}, {2, 40}, {3, 0}, {4, 35}}), gsv("GP", 6, 2, {{5, 30}, {6, 0}})});
    EXPECT_EQ(satellitesInView, 6);
    EXPECT_EQ(prns(), "G1 G2 G3 G4 G5 G6");
    // A second table: tracked first (GPS, GLONASS, Galileo, BeiDou, GN), then the others.
    epoch({gsv("GL", 3, 1, {{70, 0}, {71, 25}, {72, 20}}), gsv("GB", 2, 1, {{12, 0}, {14, 33}}),
           gsv("GA", 1, 1, {{5, 0}}), gsv("GN", 1, 1, {{66, 10}})});
    EXPECT_EQ(satellitesInView, 13);
    EXPECT_EQ(prns(), "G2 G4 G5 R71 R72 C14 R66 G1 G3 G6 R70 E5 C12");
    // More than 16: cut at 16, the count stays the sum.
    epoch({gsv("GA", 8, 1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}), gsv("GA", 8, 2, {{7, 0}, {8, 0}, {9, 0}, {10, 0}})});
    EXPECT_EQ(satellitesInView, 20);
    EXPECT_EQ(prns(), "G2 G4 G5 R71 R72 C14 R66 G1 G3 G6 R70 E1 E2 E3 E4 E7");
    // A talker that reports none leaves the others; back to one table in use, it stands alone.
    epoch({"GLGSV,1,1,00", "GAGSV,1,1,00", "GBGSV,1,1,00", "GNGSV,1,1,00"});
    EXPECT_EQ(satellitesInView, 6);
    EXPECT_EQ(prns(), "G1 G2 G3 G4 G5 G6");
    // The count is the sum, at most 255.
    epoch({"GPGSV,1,1,200", "GLGSV,1,1,100"});
    EXPECT_EQ(satellitesInView, 255);
    // Connect and power-on empty the tables.
    clearSatelliteTables();
    epoch({gsv("GL", 1, 1, {{80, 20}})});
    EXPECT_EQ(satellitesInView, 1);
    EXPECT_EQ(prns(), "R80");
    talkerInView[tableGps] = 3;
    gpsPowerOn();
    EXPECT_EQ(satellitesInView, 0);
    for (uint8_t n : talkerInView) EXPECT_EQ(n, 0);
}

// A whole epoch written in one receive event: every GSA and GSV waits for the frame's decoding,
// in the order they came. A queue holds 16; the 17th is dropped, the first 16 kept.
TEST(Queues, WholeEpochInOneReceiveEvent) {
    resetGps();
    std::vector<std::string> bodies = {"GN" + rmcFields, "GNGSA,A,3,1,2,3,,,,,,,,,,1.5,0.9,1.2,1",
                                       "GNGSA,A,3,70,71,,,,,,,,,,,1.5,0.9,1.2,2", "GNGSA,A,3,5,,,,,,,,,,,,1.5,0.9,1.2,3"};
    for (int m = 1; m <= 4; m++) bodies.push_back(gsv("GP", 14, m, {{m * 4 - 3, 30}, {m * 4 - 2, 30}, {m * 4 - 1, 0}, {m * 4, 0}}));
    for (int m = 1; m <= 2; m++) bodies.push_back(gsv("GL", 6, m, {{64 + m * 4 - 3, 30}, {64 + m * 4 - 2, 0}, {64 + m * 4 - 1, 0}, {64 + m * 4, 0}}));
    for (int m = 1; m <= 2; m++) bodies.push_back(gsv("GA", 5, m, {{m * 4 - 3, 30}, {m * 4 - 2, 0}, {m * 4 - 1, 0}, {m * 4, 0}}));
    std::string bytes;
    for (const std::string& b : bodies) bytes += nmeaLine(b);
    feed(bytes);
    EXPECT_EQ(gsaQueueLength, 3);
    EXPECT_EQ(gsvQueueLength, 8);
    EXPECT_EQ(gsaPending, 1);
    EXPECT_EQ(gsvPending, 1);
    decodePendingSentences();
    EXPECT_EQ(gsaQueueLength, 0);
    EXPECT_EQ(gsvQueueLength, 0);
    EXPECT_EQ(gsaPending, 0);
    EXPECT_EQ(gsvPending, 0);
    EXPECT_EQ(usedList(), "G1 G2 G3 R70 R71 E5");
    EXPECT_EQ(talkerInView[tableGps], 14);
    EXPECT_EQ(talkerInView[tableGlonass], 6);
    EXPECT_EQ(talkerInView[tableGalileo], 5);
    EXPECT_EQ(satellitesInView, 25);
    EXPECT_EQ(prns(), "G1 G2 G5 G6 G9 G10 G13 G14 R65 R69 E1 E5 G3 G4 G7 G8");

    resetGps();
    bytes.clear();
    for (int i = 1; i <= 17; i++) bytes += nmeaLine("GPGSA,A,3," + std::to_string(i) + ",,,,,,,,,,,1,1,1");
    feed(bytes);
    EXPECT_EQ(gsaQueueLength, nmeaQueueSize);
    EXPECT_EQ(std::string(gsaSentence[15]), "GPGSA,A,3,16,,,,,,,,,,,1,1,1");
    decodePendingSentences();
    EXPECT_EQ(usedList(), "G1 G2 G3 G4 G5 G6 G7 G8 G9 G10 G11 G12");  // one epoch: 12 at most
    // A queue length no frame could leave (a script's setting) is bounded by the queue.
    gsvQueueLength = 200;
    gsvPending = 1;
    decodePendingSentences();
    EXPECT_EQ(gsvQueueLength, 0);
}

}  // namespace
