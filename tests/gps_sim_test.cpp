// The simulated receiver: its sentences read back by the unit's own framing and decoders, the
// fields at their edges (minutes rounding to a degree, the hemisphere of a tiny negative, a track
// rounding to 360, midnight), the flight's geometry (on the great circle, speed x time apart,
// turns at 3 degrees a second), its faults and the GPX and route readers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "gps_fixture.h"
#include "host/gps_sim.h"
#include "host/nmea_writer.h"
#include "host/sim_plans.h"
#include "nav/navigation.h"
#include "nav/nmea.h"

namespace {

// Sink for the simulator's output: gpsSimAdvance hands each chunk here along with the std::string
// given as context, so one string gathers every byte of a run in order.
void collect(const char* bytes, size_t count, void* context) { static_cast<std::string*>(context)->append(bytes, count); }

// The lines of a stream, each with its CR LF.
std::vector<std::string> sentencesOf(const std::string& bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    // Each piece runs up to and including the next CR LF. A tail with no CR LF becomes the last
    // piece, so output that was cut short still yields pieces to check. For example, "$A*00\r\n$B"
    // gives "$A*00\r\n" and "$B".
    while (at < bytes.size()) {
        size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        else end += 2;
        out.push_back(bytes.substr(at, end - at));
        at = end;
    }
    return out;
}

// True only for a whole sentence: '$' first, then the last '*' followed by exactly two hex digits
// and CR LF, so '*' sits five bytes from the end. The two digits must also equal the unit's own
// nmeaChecksum of the text. A cut or corrupted sentence fails at least one of these.
bool checksumGood(const std::string& s) {
    size_t star = s.rfind('*');
    if (s.empty() || s[0] != '$' || star == std::string::npos || star + 5 != s.size()) return false;
    // strtoul reads the two digits as hex, so "*4A" gives 74. That number is compared with what
    // nmeaChecksum computes for the same string.
    return std::strtoul(s.substr(star + 1, 2).c_str(), nullptr, 16) == nmeaChecksum(s.c_str()) &&
           s.compare(s.size() - 2, 2, "\r\n") == 0;
}

// In the GPS list four entries end in 1, and in the GLONASS list two do. These match the 4 and 6
// satellites used that the decode test expects; 5 and 5 + 3 entries match its 5 and 8 in view.
NmeaSatellite gpsSky[] = {{5, 60, 45, 40, 1}, {12, 35, 120, 33, 1}, {17, 8, 300, 22, 0},
                          {24, 75, 200, 44, 1}, {29, 20, 10, 28, 1}};
NmeaSatellite glonassSky[] = {{66, 50, 90, 38, 1}, {75, 15, 250, 27, 1}, {81, 5, 330, 0, 0}};

// One position to write and read back. glonass picks the GN talker and adds the GLONASS sky to the
// GPS one.
struct DecodeCase {
    double lat, lon, knots, track, metres;
    bool glonass;
};

// Each case is written as a full epoch, fed to the unit's framing and decoded. Every decoded value
// must equal the case after the same rounding the sentences impose.
TEST(NmeaWriter, TheUnitReadsBackWhatWasWritten) {
    const DecodeCase cases[] = {
        {47.45, 8.56, 100, 90, 914.4, false},
        {-33.9461, 151.1772, 250.4, 359.96, 6.0, true},    // south, east; a track of 360.0 is 0.0
        {64.13, -21.94, 0, 0, -12.5, false},               // north, west, at rest below the sea
        {0.000001, -0.00001, 45, 180, 0, true},            // a hair west of Greenwich
        {89.99999, 179.999999, 500, 12.3, 11000, false},   // the pole, the antimeridian from the east
        {-89.5, -179.999999, 1.05, 271.55, 3000, true},    // ... and from the west
        {47.99999999, 8.99999999, 120, 45, 500, false},    // minutes that round to the next degree
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << "," << c.lon);
        // Decoder state is reset for each case, so every value checked comes from this case's
        // sentences alone.
        resetGps();
        unitSettings.rtcSource = 1;
        // The time is a base plus 3723000 ms, which is 1 h 2 min 3 s, matching the hour, minute
        // and second checked below. Fix mode 3 is the gpsFixMode expected.
        NmeaFix fix{c.lat, c.lon, c.metres, c.knots, c.track, 1767225600000LL + 3723000, 3, gpsSky, 5,
                    c.glonass ? glonassSky : nullptr, c.glonass ? 3 : 0};
        NmeaEpoch epoch;
        writeNmeaEpoch(fix, epoch);
        // Each sentence is fed and decoded before the next, so the checks see the state after the
        // epoch's last sentence.
        for (int32_t i = 0; i < epoch.count; i++) {
            EXPECT_TRUE(checksumGood(epoch.sentence[i])) << epoch.sentence[i];
            feed(epoch.sentence[i]);
            decodePendingSentences();  // the window's frames take each sentence as it completes
        }
        // Characters 1 to 5 are talker and type: GN when a GLONASS sky is given, GP otherwise.
        EXPECT_EQ(std::string(epoch.sentence[0]).substr(1, 5), c.glonass ? "GNRMC" : "GPRMC");
        EXPECT_NEAR(gpsLatitude, c.lat, 2e-5);
        // The difference is wrapped into -180..180. A longitude read as 180 for -179.999999 then
        // counts as 0.000001 apart, not 359.999999.
        double dLon = std::remainder(gpsLongitude - c.lon, 360.0);
        EXPECT_NEAR(dLon, 0, 2e-5);
        // Knots travel with a tenth's precision, then convert at 1.15077945 mph per knot and
        // truncate. For example, 250.4 kt gives 288.155 and so 288.
        EXPECT_EQ(gpsSpeedMph, (uint16_t)(std::round(c.knots * 10) / 10 * 1.15077945));
        // The track is rounded to a tenth and wrapped: 359.96 rounds to 360.0 and reads as 0.
        EXPECT_EQ(gpsTrackTrue, (int16_t)std::fmod(std::round(c.track * 10) / 10, 360.0));
        // Altitude is rounded to a tenth, then truncated toward zero: -12.5 reads as -12 and 914.4
        // as 914.
        EXPECT_EQ(gpsAltitudeMetres, (int32_t)(std::round(c.metres * 10) / 10));
        EXPECT_EQ(gpsFixMode, 3);
        // Used counts the sky entries ending in 1 (4 GPS plus 2 GLONASS). In view counts all
        // entries.
        EXPECT_EQ(satellitesUsed, c.glonass ? 6 : 4);
        EXPECT_EQ(satellitesInView, c.glonass ? 8 : 5);
        EXPECT_EQ(utcDateTime.hour, 1);
        EXPECT_EQ(utcDateTime.minute, 2);
        EXPECT_EQ(utcDateTime.second, 3);
        EXPECT_EQ(utcDateTime.year, 2026);
    }
}

// Each formatter is called directly into a 32-byte buffer, at values where rounding, sign or range
// decides the text.
TEST(NmeaWriter, FieldsAtTheirEdges) {
    struct Case {
        double value;
        void (*format)(double, char*, size_t);
        const char* want;
    };
    // Positions print degrees, minutes to four places and a hemisphere letter. A tiny negative
    // keeps its W even when its minutes round to 0.0000, and -0.00001 degrees is 0.0006 minutes.
    // 190.5 wraps to 169.5 W, printed as 169 degrees 30 minutes, and latitude -95 is held at 90 S.
    // Tracks wrap into 0..360 with one place: 720.25 becomes 0.25 and shows 0.3, while NaN and
    // -0.04 show 0.0.
    const Case cases[] = {
        {47.99999999, formatNmeaLatitude, "4800.0000,N"},  // 59.99995' is the next degree
        {-0.00001, formatNmeaLongitude, "00000.0006,W"},
        {-0.0000001, formatNmeaLongitude, "00000.0000,W"},
        {180.0, formatNmeaLongitude, "18000.0000,E"},
        {-180.0, formatNmeaLongitude, "18000.0000,W"},
        {190.5, formatNmeaLongitude, "16930.0000,W"},
        {90.0, formatNmeaLatitude, "9000.0000,N"},
        {-95.0, formatNmeaLatitude, "9000.0000,S"},
        {359.96, formatNmeaTrack, "0.0"},
        {-0.04, formatNmeaTrack, "0.0"},
        {720.25, formatNmeaTrack, "0.3"},
        {NAN, formatNmeaTrack, "0.0"},
    };
    for (const Case& c : cases) {
        char text[32];
        c.format(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.want) << c.value;
    }
}

// Times just before and at midnight: the RMC time and its date field must move together, across a
// year end and after a leap day.
TEST(NmeaWriter, TheDateRollsOverAtMidnight) {
    NmeaFix fix{47, 8, 500, 100, 90, 0, 3, gpsSky, 5, nullptr, 0};
    NmeaEpoch epoch;
    const struct {
        int64_t millis;
        const char* rmc;
    } cases[] = {
        {1798761599800LL, "$GPRMC,235959.80,A,"},  // 2026-12-31
        {1798761600000LL, "$GPRMC,000000.00,A,"},  // 2027-01-01
        {951868800000LL, "$GPRMC,000000.00,A,"},   // 2000-03-01, after 29 February
    };
    // Dates in the RMC's day, month, two-digit-year order. The commas on both sides pin each match
    // to a whole field.
    const char* dates[] = {",311226,", ",010127,", ",010300,"};
    for (int i = 0; i < 3; i++) {
        fix.utcMillis = cases[i].millis;
        writeNmeaEpoch(fix, epoch);
        // rfind at position 0 is a starts-with test on the sentence's head, up to its status
        // field.
        EXPECT_EQ(std::string(epoch.sentence[0]).rfind(cases[i].rmc, 0), 0u) << epoch.sentence[0];
        EXPECT_NE(std::string(epoch.sentence[0]).find(dates[i]), std::string::npos) << epoch.sentence[0];
    }
}

// Fix mode 1 with both skies given: the epoch still carries time, an empty position and the whole
// sky.
TEST(NmeaWriter, WithoutAFixTimeAndSkyGoOn) {
    NmeaFix fix{47, 8, 500, 100, 90, 1767225600000LL, 1, gpsSky, 5, glonassSky, 3};
    NmeaEpoch epoch;
    writeNmeaEpoch(fix, epoch);
    // Five GPS satellites take two GSV sentences and three GLONASS take one, hence seven.
    ASSERT_EQ(epoch.count, 7);  // RMC, GGA, two GSA, two GP GSV, one GL GSV
    // Status V with empty position, speed and track fields, yet the date is still written.
    EXPECT_EQ(std::string(epoch.sentence[0]).substr(0, 30), "$GNRMC,000000.00,V,,,,,,,01012");
    EXPECT_EQ(std::string(epoch.sentence[1]).substr(0, 28), "$GNGGA,000000.00,,,,,0,00,,,");
    // GSA with mode 1, no PRNs in its slots, and 99.9 in the first dilution field.
    EXPECT_EQ(std::string(epoch.sentence[2]).substr(0, 27), "$GNGSA,A,1,,,,,,,,,,,,,99.9");
    // GSV fields are sentence count, this sentence's number, satellites in view, then the first
    // PRN. 05 opens the first sentence, and 29, the fifth entry, opens the second.
    EXPECT_EQ(std::string(epoch.sentence[4]).substr(0, 17), "$GPGSV,2,1,05,05,");
    EXPECT_EQ(std::string(epoch.sentence[5]).substr(0, 17), "$GPGSV,2,2,05,29,");
    EXPECT_EQ(std::string(epoch.sentence[6]).substr(0, 17), "$GLGSV,1,1,03,66,");
    // Reset after writing, so decoding starts from a cleared state.
    resetGps();
    for (int32_t i = 0; i < epoch.count; i++) {
        EXPECT_TRUE(checksumGood(epoch.sentence[i]));
        feed(epoch.sentence[i]);
        decodePendingSentences();
    }
    // The decoder takes mode 1 and marks no valid position, yet still counts all eight satellites
    // in view.
    EXPECT_EQ(gpsFixMode, 1);
    EXPECT_EQ(gpsPositionValid, 0);
    EXPECT_EQ(satellitesInView, 8);
}

// Distance of a point from the great circle through a and b, km.
double offCircleKm(double lat, double lon, double la, double loa, double lb, double lob) {
    // Turns a latitude and longitude in degrees into a unit vector on the sphere.
    auto v = [](double la, double lo, double out[3]) {
        la *= M_PI / 180, lo *= M_PI / 180;
        out[0] = std::cos(la) * std::cos(lo), out[1] = std::cos(la) * std::sin(lo), out[2] = std::sin(la);
    };
    double p[3], a[3], b[3];
    v(lat, lon, p), v(la, loa, a), v(lb, lob, b);
    // n = a x b is normal to the plane of the great circle through a and b. Its length is zero
    // when a and b coincide or are antipodal, so the legs passed here are neither.
    double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // p . n / |n| is the sine of p's angle from that plane, and its asin times the earth's radius
    // is the distance. A point on the circle gives 0 km.
    return std::fabs(std::asin((p[0] * n[0] + p[1] * n[1] + p[2] * n[2]) / len)) * earthRadiusKm;
}

// Haversine distance in double precision, km: fixes a second apart differ in the sixth decimal.
double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    const double r = M_PI / 180;
    double a = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
               std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    // 2 asin(sqrt(a)) is the central angle. At 120 kt one second covers about 0.0617 km.
    return 2 * earthRadiusKm * std::asin(std::sqrt(a));
}

// One sample of the simulator's published position, track, speed, altitude and current leg.
struct Fix {
    double lat, lon, track, knots, feet;
    int32_t leg;
};

// The 0 ms advance yields the starting sample before any time passes. Then 1000 ms steps take one
// sample a second until the flight ends or the limit is reached, so the vector holds one more
// sample than seconds flown. The emitted bytes are gathered only to give the advance a sink.
std::vector<Fix> flyAll(int32_t limitSeconds) {
    std::vector<Fix> fixes;
    std::string bytes;
    gpsSimAdvance(0, collect, &bytes);
    fixes.push_back({gpsSimLatitude, gpsSimLongitude, gpsSimTrack, gpsSimSpeedKnots, gpsSimAltitudeFeet, gpsSimLeg});
    for (int32_t t = 0; t < limitSeconds && !gpsSimFinished; t++) {
        gpsSimAdvance(1000, collect, &bytes);
        fixes.push_back({gpsSimLatitude, gpsSimLongitude, gpsSimTrack, gpsSimSpeedKnots, gpsSimAltitudeFeet, gpsSimLeg});
    }
    return fixes;
}

TEST(GpsSim, APlanFliesOnGreatCirclesAndTurnsAtTheStandardRate) {
    // Three legs: north, then east (a right turn of about 90 degrees), then south-west.
    const GpsSimPoint plan[] = {{47.0, 8.0, 0, 0}, {47.5, 8.0, 1, 4500}, {47.5, 8.0, 0, 0}, {47.5, 8.8, 0, 0},
                                {47.1, 8.3, 0, 0}};  // the repeated point is flown as one
    // 120 kt at a cruise of 3000 ft, climbing at 600 ft/min.
    GpsSimOptions options;
    options.speedKnots = 120;
    options.altitudeFeet = 3000;
    options.climbFpm = 600;
    // A null return means the plan was accepted; any text is the reason for refusal.
    ASSERT_EQ(gpsSimStartPlan(plan, 5, options), nullptr);
    // Five points in, four kept: the repeated 47.5, 8.0 merges with the point before it.
    EXPECT_EQ(gpsSimPointCount, 4);
    std::vector<Fix> fixes = flyAll(20000);
    ASSERT_TRUE(gpsSimFinished);
    // The flight ends exactly on the last point and at rest.
    EXPECT_NEAR(fixes.back().lat, 47.1, 1e-9);
    EXPECT_NEAR(fixes.back().lon, 8.3, 1e-9);
    EXPECT_EQ(fixes.back().knots, 0);
    // 120 x 1.852 / 3600 is about 0.0617 km.
    const double step = 120 * 1.852 / 3600;  // km a second
    int32_t turning = 0;
    // The ends of legs 1 to 3. plan[2] equals plan[1], so leg 2 starts from the merged point.
    const GpsSimPoint* legEnds[][2] = {{&plan[0], &plan[1]}, {&plan[2], &plan[3]}, {&plan[3], &plan[4]}};
    // Walks consecutive samples a, b; the last sample is never used as b.
    for (size_t i = 1; i + 1 < fixes.size(); i++) {
        const Fix& a = fixes[i - 1];
        const Fix& b = fixes[i];
        // remainder wraps the change across north: 359 to 1 gives 2, not 358.
        double turned = std::fabs(std::remainder(b.track - a.track, 360.0));
        // A second in which the track moved counts as turning. It is bounded at 3 degrees and left
        // out of the straight-line checks, since during a turn the aircraft leaves the great
        // circle.
        if (turned > 0.01) {
            turning++;
            EXPECT_LE(turned, 3.0 + 1e-6);  // never faster than the standard rate
            continue;
        }
        double km = distanceKm(a.lat, a.lon, b.lat, b.lon);
        // A straight second covers one step within 0.5%, about 0.3 m.
        EXPECT_NEAR(km, step, step * 0.005) << "second " << i;
        // Leg numbers start at 1, so they index legEnds from 0.
        const GpsSimPoint* const* ends = legEnds[b.leg - 1];
        // Straight samples also lie within 1 m of their leg's great circle.
        EXPECT_LT(offCircleKm(b.lat, b.lon, ends[0]->latitude, ends[0]->longitude, ends[1]->latitude, ends[1]->longitude),
                  0.001);
    }
    // Two turns of about 90 and 135 degrees: (track change) / 3 seconds each, within a second.
    EXPECT_NEAR(turning, (90.0 + 133.0) / 3.0, 4.0);
    // The climb to the first point's 4500 ft at 600 ft/min, then back to 3000.
    EXPECT_NEAR(fixes[60].feet, 3600, 1);
    // fixes[60] is 60 s in, 600 ft above the 3000 ft start. The last sample is back at cruise
    // altitude.
    EXPECT_NEAR(fixes.back().feet, 3000, 1);
}

// Each plan or option here must return a reason instead of starting.
TEST(GpsSim, PlansThatCannotBeFlownAreRefused) {
    GpsSimOptions options;
    const GpsSimPoint same[] = {{47, 8, 0, 0}, {47, 8, 0, 0}};
    EXPECT_STREQ(gpsSimStartPlan(same, 2, options), "the plan has no two different points");
    // These two points are antipodal, so every great circle between them is equally short and no
    // single course exists.
    const GpsSimPoint antipodes[] = {{10, 20, 0, 0}, {-10, -160, 0, 0}};
    EXPECT_NE(gpsSimStartPlan(antipodes, 2, options), nullptr);
    const GpsSimPoint beyond[] = {{91, 8, 0, 0}, {47, 8, 0, 0}};
    EXPECT_STREQ(gpsSimStartPlan(beyond, 2, options), "a point lies beyond the globe");
    const GpsSimPoint good[] = {{47, 8, 0, 0}, {47.1, 8, 0, 0}};
    // Each change is applied to fresh defaults, so only that one option is out of range. Two
    // epochs a second is refused, while a later test flies five.
    const struct {
        void (*change)(GpsSimOptions&);
    } bad[] = {{[](GpsSimOptions& o) { o.speedKnots = 0; }}, {[](GpsSimOptions& o) { o.epochsPerSecond = 2; }},
               {[](GpsSimOptions& o) { o.climbFpm = -5; }}, {[](GpsSimOptions& o) { o.cutShare = 1.5; }}};
    for (const auto& b : bad) {
        GpsSimOptions o;
        b.change(o);
        EXPECT_NE(gpsSimStartPlan(good, 2, o), nullptr);
    }
    // A circuit of radius 0 is refused, and so is one centred at latitude 95.
    EXPECT_NE(gpsSimStartCircuit(47, 8, 0, options), nullptr);
    EXPECT_NE(gpsSimStartCircuit(95, 8, 5, options), nullptr);
}

// 5 nm is 9.26 km, and at 16.5 S a degree of longitude is about 106.6 km. The circle therefore
// spans about 0.087 degrees either side of 179.95 and crosses 180.
TEST(GpsSim, ACircuitKeepsItsRadiusAcrossTheAntimeridian) {
    GpsSimOptions options;
    options.speedKnots = 300;
    ASSERT_EQ(gpsSimStartCircuit(-16.5, 179.95, 5, options), nullptr);
    std::vector<Fix> fixes = flyAll(400);
    for (const Fix& f : fixes) {
        // Every sample stays within 1 m of the radius, however the longitude wraps.
        EXPECT_NEAR(distanceKm(-16.5, 179.95, f.lat, f.lon), 5 * 1.852, 0.001);
        // Longitudes are kept normalised and never pass 180 either way.
        EXPECT_LE(std::fabs(f.lon), 180.0);
    }
    // Stops the circuit so it does not keep running.
    gpsSimStop();
}

// The status line both hosts show: position, altitude, speed, then what flies and the fix.
TEST(GpsSim, StatusTextNamesWhatFlies) {
    GpsSimOptions options;
    options.speedKnots = 110;
    options.altitudeFeet = 3000;
    char text[160];
    // With nothing running, the status text is empty.
    gpsSimStop();
    gpsSimStatusText(text, sizeof text);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(gpsSimStartCircuit(-16.5, -179.95, 3, options), nullptr);
    std::string bytes;
    // A 0 ms advance sets the first position before the status is read.
    gpsSimAdvance(0, collect, &bytes);
    gpsSimStatusText(text, sizeof text);
    // Latitude shows as hemisphere letter and degrees; the line ends with altitude, speed and what
    // flies.
    EXPECT_TRUE(std::string(text).starts_with("Sim GPS S16.")) << text;
    EXPECT_TRUE(std::string(text).ends_with(" 3000 ft 110 kt circuit")) << text;
    // Pausing appends "paused" to the same line.
    gpsSimPause(true);
    gpsSimStatusText(text, sizeof text);
    EXPECT_TRUE(std::string(text).ends_with(" circuit paused")) << text;
    const GpsSimPoint plan[] = {{47, 8, 0, 0}, {47.5, 8, 0, 0}, {47.5, 8.5, 0, 0}};
    // Starting a plan replaces the paused circuit. Three points make two legs, shown as leg 1/2,
    // and positions print with five decimals and no leading zeros.
    ASSERT_EQ(gpsSimStartPlan(plan, 3, options), nullptr);
    gpsSimAdvance(0, collect, &bytes);
    gpsSimStatusText(text, sizeof text);
    EXPECT_STREQ(text, "Sim GPS N47.00000 E8.00000 3000 ft 110 kt leg 1/2");
    // 12 bytes hold 11 characters plus the terminator, so the text stops at "Sim GPS N47".
    char small[12];
    gpsSimStatusText(small, sizeof small);  // cut short, never past the buffer
    EXPECT_STREQ(small, "Sim GPS N47");
    gpsSimStop();
}

// Faults are scheduled by start and length in ms on the simulator's clock. GLONASS is on so the
// sky sentences can be checked while the fix is lost.
TEST(GpsSim, FaultsOfTheReceiver) {
    const GpsSimPoint plan[] = {{47, 8, 0, 0}, {47.5, 8, 0, 0}};
    GpsSimOptions options;
    options.glonass = 1;
    ASSERT_EQ(gpsSimStartPlan(plan, 2, options), nullptr);
    gpsSimAddFault(GpsSimFault::fixLost, 2000, 2000);  // seconds 2 and 3
    gpsSimAddFault(GpsSimFault::fix2d, 4000, 1000);    // second 4
    gpsSimAddFault(GpsSimFault::silent, 5000, 2000);   // seconds 5 and 6
    std::vector<std::string> epochs;
    // epochs[t] holds exactly the bytes of second t: the 0 ms advance gives second 0, and each
    // 1000 ms advance one more.
    for (int t = 0; t < 8; t++) {
        std::string bytes;
        gpsSimAdvance(t == 0 ? 0 : 1000, collect, &bytes);
        epochs.push_back(bytes);
    }
    // Outside the faults, GSA reports a 3D fix.
    for (int t : {0, 1, 7}) EXPECT_NE(epochs[t].find("$GNGSA,A,3,"), std::string::npos) << t;
    for (int t : {2, 3}) {
        // While the fix is lost, RMC carries status V and GSA mode 1, but GLONASS sky sentences
        // still go out.
        EXPECT_NE(epochs[t].find(",V,"), std::string::npos);
        EXPECT_NE(epochs[t].find("$GNGSA,A,1,"), std::string::npos);
        EXPECT_NE(epochs[t].find("$GLGSV,"), std::string::npos);
    }
    // The 2D fault shows as GSA mode 2.
    EXPECT_NE(epochs[4].find("$GNGSA,A,2,"), std::string::npos);
    // A silent receiver sends nothing at all, not even partial sentences.
    EXPECT_EQ(epochs[5], "");
    EXPECT_EQ(epochs[6], "");

    // Every sentence with a wrong checksum; every sentence cut short.
    options.badChecksumShare = 1;
    // Restarting with a share of 1 corrupts every sentence's checksum over three seconds.
    ASSERT_EQ(gpsSimStartPlan(plan, 2, options), nullptr);
    std::string bytes;
    gpsSimAdvance(3000, collect, &bytes);
    for (const std::string& s : sentencesOf(bytes)) EXPECT_FALSE(checksumGood(s)) << s;
    options.badChecksumShare = 0;
    // With a cut share of 1, no sentence reaches its CR LF, yet bytes still flow.
    options.cutShare = 1;
    ASSERT_EQ(gpsSimStartPlan(plan, 2, options), nullptr);
    bytes.clear();
    gpsSimAdvance(3000, collect, &bytes);
    EXPECT_EQ(bytes.find("\r\n"), std::string::npos);
    EXPECT_GT(bytes.size(), 0u);
    gpsSimStop();
}

// Five epochs a second with GLONASS: every sentence is checked, and the sky the simulator
// generates is counted.
TEST(GpsSim, FivePerSecondAndTheSky) {
    const GpsSimPoint plan[] = {{47, 8, 0, 0}, {47.5, 8, 0, 0}};
    GpsSimOptions options;
    options.epochsPerSecond = 5;
    options.glonass = 1;
    ASSERT_EQ(gpsSimStartPlan(plan, 2, options), nullptr);
    std::string bytes;
    // 999 ms takes in the epochs at 0, 200, 400, 600 and 800 ms but not the one at 1000, hence
    // five RMCs.
    gpsSimAdvance(999, collect, &bytes);
    int32_t rmc = 0, gpGsvInView = -1, glGsvInView = -1;
    for (const std::string& s : sentencesOf(bytes)) {
        EXPECT_TRUE(checksumGood(s)) << s;
        rmc += s.rfind("$GNRMC", 0) == 0;
        // Offset 11 skips "$GPGSV,2,1," to the satellites-in-view field. Each GSV of a system
        // repeats that field, so the last one read stands.
        if (s.rfind("$GPGSV", 0) == 0) gpGsvInView = std::atoi(s.c_str() + 11);
        if (s.rfind("$GLGSV", 0) == 0) glGsvInView = std::atoi(s.c_str() + 11);
    }
    EXPECT_EQ(rmc, 5);
    // GPS shows 8 to 12 satellites and GLONASS 6 to 8.
    EXPECT_GE(gpGsvInView, 8);
    EXPECT_LE(gpGsvInView, 12);
    EXPECT_GE(glGsvInView, 6);
    EXPECT_LE(glGsvInView, 8);
    // The second epoch is stamped 0.20 s after the first.
    EXPECT_NE(bytes.find("$GNRMC,000000.20,"), std::string::npos);
    gpsSimStop();
}

TEST(SimPlans, GpxFiles) {
    // Accepted inputs include quotes of either kind, an XML declaration, comments and prefixed
    // tags. Track segments join into one list, and a route is read in place of a track. Empty
    // input reads as not GPX.
    const struct {
        const char* text;
        size_t points;     // when read
        const char* error; // else the reason's start
    } cases[] = {
        {"<gpx><rte><rtept lat='1' lon='2'><ele>100</ele></rtept><rtept lat=\"3\" lon=\"4\"/></rte></gpx>", 2, nullptr},
        {"<?xml version='1.0'?><!-- a plan --><gpx:gpx xmlns:gpx='x'><gpx:trk><gpx:trkseg><gpx:trkpt lat='1' lon='2'/>"
         "</gpx:trkseg><gpx:trkseg><gpx:trkpt lat='1.5' lon='2'/></gpx:trkseg></gpx:trk></gpx:gpx>",
         2, nullptr},
        {"<gpx><trk><trkpt lat='9' lon='9'/></trk><rte><rtept lat='1' lon='2'/><rtept lat='3' lon='4'/></rte></gpx>", 2,
         nullptr},  // the route comes first
        {"<gpx><rte></rte></gpx>", 0, "line 1: the route has no points"},
        {"<gpx><wpt lat='1' lon='2'/></gpx>", 0, "line 1: no route"},
        {"<gpx><rte>\n<rtept lat='91' lon='2'/></rte></gpx>", 0, "line 2: a position beyond the globe"},
        {"<gpx><rte><rtept lat='x' lon='2'/></rte></gpx>", 0, "line 1: a position that is not a number"},
        {"<gpx><rte><rtept lat='1'/></rte></gpx>", 0, "line 1: a point without lat and lon"},
        {"<gpx><rte><rtept lat='1' lon='2'><ele>high</ele></rtept></rte></gpx>", 0, "line 1: an elevation"},
        {"<kml></kml>", 0, "line 1: not a GPX file"},
        {"<gpx><rte><rtept lat='1' lon='2'", 0, "line 1: a tag is not closed"},
        {"", 0, "line 1: not a GPX file"},
    };
    for (const auto& c : cases) {
        std::vector<GpsSimPoint> points;
        char reason[160];
        // Fills points and returns null, or returns a reason starting with the line where reading
        // stopped.
        const char* error = readGpxPoints(c.text, std::strlen(c.text), points, reason, sizeof reason);
        if (c.error) {
            ASSERT_NE(error, nullptr) << c.text;
            // Only the reason's start is compared, so any text after it may vary.
            EXPECT_EQ(std::string(error).rfind(c.error, 0), 0u) << error;
        } else {
            EXPECT_EQ(error, nullptr) << error;
            EXPECT_EQ(points.size(), c.points) << c.text;
        }
    }
    std::string many = "<gpx><rte>";
    // 100000 points, each with a valid position (longitude i % 90), so only the count can be
    // refused, against the 10000 limit.
    for (int i = 0; i < 100000; i++) many += "<rtept lat='1' lon='" + std::to_string(i % 90) + "'/>";
    many += "</rte></gpx>";
    std::vector<GpsSimPoint> points;
    char reason[160];
    const char* error = readGpxPoints(many.data(), many.size(), points, reason, sizeof reason);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(std::string(error).find("more than 10000 points"), std::string::npos);
}

}  // namespace
