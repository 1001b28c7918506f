// The active leg's arithmetic: distance, bearing and cross-track error on the sphere against
// the WGS84 ellipsoid, the magnetic bearing with any variation, sunrise and sunset, and how a
// go-to starts, runs each frame and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fake_platform.h"
#include "host/unit.h"
#include "nav/clock.h"
#include "nav/gps_state.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "records/alarm_words.h"
#include "records/records.h"

namespace {

// Reference figures from the geodesic on the WGS84 ellipsoid (GeographicLib's inverse problem).
// The unit measures on a sphere of radius 6372.8 km, which keeps within 0.6 % of the ellipsoid's
// distance and, away from the antipode, within 0.2 degree of its initial bearing.
struct Leg {
    const char* name;
    float lat1, lon1, lat2, lon2;
    double km, bearing;  // ellipsoid; bearing < 0: not compared (near the antipode it is ill-defined)
};
const Leg legs[] = {
    {"Vienna-Salzburg", 48.1103f, 16.5697f, 47.7933f, 13.0043f, 268.614, 263.787},
    {"Los Angeles-New York", 33.9425f, -118.4081f, 40.6398f, -73.7789f, 3982.949, 65.912},
    {"Sydney-Auckland", -33.9461f, 151.1772f, -37.0081f, 174.7917f, 2164.157, 105.801},
    {"Nadi-Apia, over 180", -17.7554f, 177.4434f, -13.83f, -172.008f, 1210.450, 70.475},
    {"Accra-Lagos, over 0", 5.6052f, -0.1668f, 6.5774f, 3.3212f, 400.789, 74.260},
    {"from the zero meridian", 10.0f, 0.0f, 10.0f, 20.0f, 2192.448, 88.246},
    {"along the equator", 0.0f, 0.0f, 0.0f, 1.0f, 111.319, 90.000},
    {"due north", 10.0f, 10.0f, 20.0f, 10.0f, 1106.511, 0.000},
    {"due south", 20.0f, 10.0f, 10.0f, 10.0f, 1106.511, 180.000},
    {"one kilometre", 51.5f, -0.12f, 51.509f, -0.12f, 1.001, 0.000},
    {"Wellington-Salamanca, nearly antipodal", -41.32f, 174.81f, 40.96f, -5.50f, 19959.679, -1},
};

TEST(GreatCircle, DistanceAndBearingAgainstTheEllipsoid) {
    for (const Leg& l : legs) {
        SCOPED_TRACE(l.name);
        double km = greatCircleDistanceKm(l.lat1, l.lon1, l.lat2, l.lon2);
        EXPECT_NEAR(km, l.km, l.km * 0.006);
        if (l.bearing < 0) continue;
        double b = initialBearingDegrees(l.lat1, l.lon1, l.lat2, l.lon2);
        double off = std::fabs(b - l.bearing);
        EXPECT_LT(std::fmin(off, 360.0 - off), 0.2) << b;
        EXPECT_EQ(initialBearing(l.lat1, l.lon1, l.lat2, l.lon2), (int16_t)std::trunc(b));
    }
}

TEST(GreatCircle, WholeDegreesAndKilometres) {
    // One degree of latitude on the sphere; the leg's kilometres in each distance unit.
    EXPECT_NEAR(greatCircleDistanceKm(0.5f, 0.5f, 1.5f, 0.5f), 111.22, 0.01);
    struct {
        float lat1, lon1, lat2, lon2;
        int16_t bearing;
    } cases[] = {
        {10, 10, 20, 10, 0},     {10, 10, 10, 20, 89},  // east along a parallel starts north of east
        {20, 10, 10, 10, 180},   {10, 0, 10, 20, 88},   // on the zero meridian: still the formula
        {0, 0, 0, 1, 90},        {0, 0, 0, -1, 270},    {0, 0, 0, 0, 0},  {0, 0, -1, 0, 180},
        {45, 179.5f, 45, -179.5f, 89},  // the short way, over 180
    };
    for (const auto& c : cases)
        EXPECT_EQ(initialBearing(c.lat1, c.lon1, c.lat2, c.lon2), c.bearing)
            << c.lat1 << "," << c.lon1 << " to " << c.lat2 << "," << c.lon2;
}

TEST(GreatCircle, AntipodeAndNotANumber) {
    // The haversine term rounds a hair above 1 at the antipode: half the circumference, not NaN.
    const double half = 3.14159265358979 * earthRadiusKm;
    EXPECT_NEAR(greatCircleDistanceKm(0, 0, 0, 180), half, 0.01);
    EXPECT_NEAR(greatCircleDistanceKm(33.3f, 44.4f, -33.3f, -135.6f), half, 0.5);
    for (float lat = -89.9f; lat < 90; lat += 7.3f)
        EXPECT_TRUE(std::isfinite(greatCircleDistanceKm(lat, 10, -lat, -170))) << lat;
    EXPECT_TRUE(std::isnan(greatCircleDistanceKm(NAN, 0, 1, 1)));
    EXPECT_EQ(initialBearing(NAN, 0, 1, 1), 0);
    EXPECT_EQ(initialBearing(10, INFINITY, 1, 1), 0);
}

TEST(Wrap, AnyNumberOfTurns) {
    struct {
        int64_t value;
        int32_t expected;
    } cases[] = {{0, 0}, {359, 359}, {360, 0}, {-1, 359}, {-360, 0}, {725, 5}, {-725, 355},
                 {32767, 7}, {-32768, 352}, {INT64_MIN, 352}, {INT64_MAX, 7}};
    for (const auto& c : cases) EXPECT_EQ(wrapDegrees(c.value, 0, 360), c.expected) << c.value;
    EXPECT_EQ(wrapDegrees(5, 10, 20), 25);  // other ranges start at their low end
    EXPECT_EQ(toUpperAscii('k'), 'K');
    EXPECT_EQ(toUpperAscii('K'), 'K');
    EXPECT_EQ(toUpperAscii('{'), '{');
    EXPECT_EQ(toUpperAscii(0xE4), 0xE4);
}

class LegTest : public ::testing::Test {
  protected:
    void SetUp() override {
        applySettingsDefaults();
        gpsPositionValid = 1;
        autoMagVar = 0;
        alarmFlags = alarmAcknowledged = 0;
        navActive = routeActive = 0;
    }
    static WaypointRecord waypoint(const char* name, double lat, double lon) {
        WaypointRecord w{};
        w.latitude = (int32_t)std::lround(lat * waypointUnitsPerDegree);
        w.longitude = (int32_t)std::lround(lon * waypointUnitsPerDegree);
        w.nameLength = (uint8_t)std::strlen(name);
        std::memcpy(w.name, name, w.nameLength > 6 ? 6 : w.nameLength);
        return w;
    }
    static void at(float lat, float lon) {
        gpsLatitude = lat;
        gpsLongitude = lon;
    }
};

// A position offset from the course by a known distance (the ellipsoid's perpendicular from a
// point along the geodesic): the sphere's cross-track error keeps within 5 % of it plus 0.1 nm,
// positive to the left of the course.
TEST_F(LegTest, CrossTrackAgainstTheEllipsoid) {
    struct {
        const char* name;
        float olat, olon, dlat, dlon, plat, plon;
        double nm;  // left of course positive
    } cases[] = {
        {"Vienna-Salzburg, halfway, 2 left", 48.1103f, 16.5697f, 47.7933f, 13.0043f, 47.932614f, 14.788054f, 2.0},
        {"Vienna-Salzburg, a fifth, 5 right", 48.1103f, 16.5697f, 47.7933f, 13.0043f, 48.138479f, 15.838629f, -5.0},
        {"Los Angeles-New York, 10 left", 33.9425f, -118.4081f, 40.6398f, -73.7789f, 37.881750f, -106.071661f, 10.0},
        {"Sydney-Auckland, 3 right", -33.9461f, 151.1772f, -37.0081f, 174.7917f, -36.635295f, 167.527440f, -3.0},
        {"Nadi-Apia over 180, 1 left", -17.7554f, 177.4434f, -13.83f, -172.008f, -15.841433f, -177.237565f, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        originLatitude = c.olat, originLongitude = c.olon;
        destLatitude = c.dlat, destLongitude = c.dlon;
        at(c.plat, c.plon);
        updateNavigation();
        EXPECT_NEAR(crossTrackError / 10.0, c.nm, std::fabs(c.nm) * 0.05 + 0.1);
        EXPECT_EQ(distanceKm, (uint32_t)greatCircleDistanceKm(c.plat, c.plon, c.dlat, c.dlon));
    }
    // On the course itself, anywhere along it, the needle is centred.
    originLatitude = 0, originLongitude = 10, destLatitude = 20, destLongitude = 10;  // a meridian
    for (float lat : {0.0f, 5.0f, 12.5f, 19.9f}) {
        at(lat, 10.0f);
        updateNavigation();
        EXPECT_EQ(crossTrackError, 0) << lat;
    }
    originLatitude = 0, originLongitude = 0, destLatitude = 0, destLongitude = 10;  // the equator
    at(0, 5);
    updateNavigation();
    EXPECT_EQ(crossTrackError, 0);
    EXPECT_EQ(distanceKm, 556u);
    at(0.1f, 5);  // north of an eastbound course: left
    updateNavigation();
    EXPECT_NEAR(crossTrackError, 60, 1);
    // A position that is not a number leaves the last figures.
    at(NAN, 5);
    updateNavigation();
    EXPECT_EQ(distanceKm, 556u);
    EXPECT_NEAR(crossTrackError, 60, 1);
}

TEST_F(LegTest, MagneticBearingWithAnyVariation) {
    unitSettings.magVarMode = 1;  // MANUAL
    destLatitude = 10, destLongitude = 10;
    struct {
        float lat, lon;
        int16_t variation;
        int16_t trueBearing, magnetic;
    } cases[] = {
        {0, 9.9652f, 5, 0, 355},     // a hair east of north, 5 east
        {0, 9.6f, 5, 2, 357},     // the Part's case
        {0, 9.6f, 2, 2, 0},       // equal to the variation: 0, never 360
        {0, 9.6f, -10, 2, 12},
        {0, 9.6f, 32767, 2, 355},   // a recalled image may hold any int16
        {0, 9.6f, -32768, 2, 10},
    };
    for (const auto& c : cases) {
        at(c.lat, c.lon);
        unitSettings.manualMagVar = c.variation;
        stepNavigation();
        EXPECT_EQ(bearingToWaypoint, c.trueBearing) << c.variation;
        EXPECT_EQ(magBearingToWaypoint, c.magnetic) << c.variation;
    }
    // AUTO with a valid position takes the automatic variation, which nothing sets: none.
    unitSettings.magVarMode = 0;
    unitSettings.manualMagVar = 5;
    stepNavigation();
    EXPECT_EQ(magBearingToWaypoint, 2);
    gpsPositionValid = 0;  // without a fix the manual one stands
    stepNavigation();
    EXPECT_EQ(magBearingToWaypoint, 357);
}

TEST_F(LegTest, StartAndCancel) {
    at(47.0f, 15.0f);
    routeActive = 1;
    alarmFlags = alarmWaypointReached | alarmOat;
    alarmAcknowledged = alarmWaypointReached;
    std::memset(activeWaypointName, 'X', sizeof activeWaypointName);
    WaypointRecord w = waypoint("LOWW", 48.1103, 16.5697);
    startLeg(w);
    EXPECT_STREQ(activeWaypointName, "LOWW");
    EXPECT_NEAR(destLatitude, 48.1103, 1e-5);
    EXPECT_NEAR(destLongitude, 16.5697, 1e-5);
    EXPECT_EQ(originLatitude, 47.0f);
    EXPECT_EQ(originLongitude, 15.0f);
    EXPECT_EQ(navActive, 1);
    EXPECT_EQ(routeActive, 0);
    EXPECT_EQ(alarmFlags, alarmOat);  // only the waypoint bit goes
    EXPECT_EQ(alarmAcknowledged, 0u);

    // A file's name length can say anything: six characters at most, always terminated, and a
    // zero byte ends it early.
    struct {
        uint8_t length;
        const char bytes[6];
        const char* shown;
    } names[] = {{200, {'K', 'O', 'S', 'H', 'K', 'O'}, "KOSHKO"}, {2, {'E', 'D', 'D', 'F', 0, 0}, "ED"},
                 {6, {'A', 0, 'B', 'C', 0, 0}, "A"}, {0, {'Z', 'Z', 0, 0, 0, 0}, ""}};
    for (const auto& n : names) {
        w.nameLength = n.length;
        std::memcpy(w.name, n.bytes, 6);
        startLeg(w);
        EXPECT_STREQ(activeWaypointName, n.shown);
        EXPECT_EQ(activeWaypointName[6], 0);
    }

    alarmFlags = alarmAcknowledged = alarmWaypointReached;
    cancelLeg();
    EXPECT_EQ(navActive, 0);
    EXPECT_EQ(alarmFlags | alarmAcknowledged, 0u);
}

TEST_F(LegTest, FrameLoopSteersOnlyWhileALegIsActive) {
    FakePlatform host;
    at(48.0f, 16.0f);
    startLeg(waypoint("LOWW", 48.1103, 16.5697));
    runFrame();
    EXPECT_EQ(bearingToWaypoint, 73);
    EXPECT_EQ(distanceKm, 44u);
    at(48.0f, 17.0f);  // flown past it to the east
    runFrame();
    EXPECT_EQ(bearingToWaypoint, 291);
    cancelLeg();
    at(48.0f, 15.0f);
    runFrame();  // no leg: the figures keep their last values
    EXPECT_EQ(bearingToWaypoint, 291);
    EXPECT_EQ(distanceKm, 34u);
}

// Published sunrise and sunset times, which the almanac method meets within a few minutes.
TEST_F(LegTest, SunriseAndSunset) {
    struct {
        const char* place;
        uint16_t year;
        uint8_t month, day;
        float lat, lon;
        int16_t utcOffset;  // minutes
        uint8_t rising;
        double hours;       // local time of day
    } cases[] = {
        {"Wayne NJ, the almanac's example (UT)", 1990, 6, 25, 40.9f, -74.3f, 0, 1, 9 + 26 / 60.0},
        {"London, midsummer (UT)", 2024, 6, 21, 51.5074f, -0.1278f, 0, 1, 3 + 43 / 60.0},
        {"London, midsummer (UT)", 2024, 6, 21, 51.5074f, -0.1278f, 0, 0, 20 + 21 / 60.0},
        {"Sydney, midsummer (UTC+11)", 2024, 12, 21, -33.8688f, 151.2093f, 660, 1, 5 + 42 / 60.0},
        {"Sydney, midsummer (UTC+11)", 2024, 12, 21, -33.8688f, 151.2093f, 660, 0, 20 + 5 / 60.0},
        {"Delhi, equinox (UTC+5:30)", 2024, 3, 20, 28.6f, 77.2f, 330, 1, 6 + 25 / 60.0},
        {"Delhi, equinox (UTC+5:30)", 2024, 3, 20, 28.6f, 77.2f, 330, 0, 18 + 32 / 60.0},
        {"Anchorage, July (UTC-8)", 2024, 7, 1, 61.2f, -149.9f, -480, 0, 23 + 41 / 60.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + (c.rising ? " sunrise" : " sunset"));
        utcDateTime = DateTime{0, 0, 12, c.day, c.month, c.year};
        at(c.lat, c.lon);
        unitSettings.utcOffset = c.utcOffset;
        computeSunEvent(c.rising);
        EXPECT_NEAR(sunEventTime, c.hours, 5 / 60.0);
        EXPECT_GE(sunEventTime, 0.0f);
        EXPECT_LT(sunEventTime, 24.0f);
    }
    // Beyond the polar circle the sun neither rises nor sets at the solstices; at the pole
    // itself, and at a position that is not a number, there is no event either.
    unitSettings.utcOffset = 60;
    struct {
        uint8_t month;
        float lat, lon;
    } none[] = {{6, 69.65f, 18.96f}, {12, 69.65f, 18.96f}, {12, -77.85f, 166.67f}, {3, 90.0f, 0}, {3, NAN, 0}};
    for (const auto& n : none) {
        utcDateTime = DateTime{0, 0, 12, 21, n.month, 2024};
        at(n.lat, n.lon);
        for (uint8_t rising : {0, 1}) {
            sunEventTime = 7;
            computeSunEvent(rising);
            EXPECT_TRUE(std::isnan(sunEventTime)) << n.lat << " month " << (int)n.month;
        }
    }
}

}  // namespace
