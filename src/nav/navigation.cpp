#include "nav/navigation.h"

#include <cmath>
#include <cstring>

#include "nav/clock.h"
#include "nav/gps_state.h"
#include "nav/leg_progress.h"
#include "nav/nav_database.h"
#include "nav/route_file.h"
#include "nav/user_waypoints.h"
#include "records/alarm_words.h"
#include "records/records.h"
#include "ui/kit/page.h"

// No leg is active from program start; power-on clears navActive again.
uint8_t navActive;
uint8_t routeActive;
float originLatitude;
float originLongitude;
float destLatitude;
float destLongitude;
int16_t bearingToWaypoint;
int16_t magBearingToWaypoint;
int32_t crossTrackError;
float sunEventTime;

static constexpr double pi = 3.14159265358979323846;
static constexpr double radiansPerDegree = pi / 180.0;

int32_t wrapDegrees(int64_t value, int32_t low, int32_t range) {
    if (range <= 0) return (int32_t)value;
    // Remainders first, so that no value or low end can overflow.
    int64_t r = (value % range - low % range) % range;
    if (r < 0) r += range;
    return (int32_t)(low + r);
}

float greatCircleDistanceKm(float lat1, float lon1, float lat2, float lon2) {
    double p1 = lat1 * radiansPerDegree, p2 = lat2 * radiansPerDegree;
    double sinHalfLat = std::sin((p2 - p1) / 2), sinHalfLon = std::sin((lon2 - lon1) * radiansPerDegree / 2);
    double a = sinHalfLat * sinHalfLat + std::cos(p1) * std::cos(p2) * sinHalfLon * sinHalfLon;
    // Rounding can leave a a hair outside 0..1 near the antipode; NaN stays NaN.
    if (a > 1.0) a = 1.0;
    if (a < 0.0) a = 0.0;
    return (float)(2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * earthRadiusKm);
}

double initialBearingDegrees(float lat1, float lon1, float lat2, float lon2) {
    double p1 = lat1 * radiansPerDegree, p2 = lat2 * radiansPerDegree;
    double dLon = ((double)lon2 - lon1) * radiansPerDegree;
    double theta = std::atan2(std::sin(dLon) * std::cos(p2),
                              std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dLon));
    double degrees = std::fmod(theta / radiansPerDegree + 360.0, 360.0);
    // fmod of a tiny negative angle plus 360 can round to exactly 360.
    if (!std::isfinite(degrees) || degrees >= 360.0 || degrees < 0.0) return 0.0;
    return degrees;
}

int16_t initialBearing(float lat1, float lon1, float lat2, float lon2) {
    return (int16_t)std::trunc(initialBearingDegrees(lat1, lon1, lat2, lon2));
}

uint8_t toUpperAscii(uint8_t c) { return c >= 'a' && c <= 'z' ? (uint8_t)(c - 'a' + 'A') : c; }

uint32_t distanceFromPresentKm(const WaypointRecord& record) {
    float d = greatCircleDistanceKm(gpsLatitude, gpsLongitude, (float)((double)record.latitude / waypointUnitsPerDegree),
                                    (float)((double)record.longitude / waypointUnitsPerDegree));
    // Even a corrupt position lies within half the circumference; only NaN is left out.
    return std::isfinite(d) ? (uint32_t)d : UINT32_MAX;
}

void startLeg(const WaypointRecord& waypoint) {
    char name[waypointNameTextSize];
    waypointNameText(waypoint, name);
    std::memset(activeWaypointName, 0, sizeof activeWaypointName);
    std::memcpy(activeWaypointName, name, std::strlen(name));
    destLatitude = (float)((double)waypoint.latitude / waypointUnitsPerDegree);
    destLongitude = (float)((double)waypoint.longitude / waypointUnitsPerDegree);
    originLatitude = gpsLatitude;
    originLongitude = gpsLongitude;
    clearAlarm(alarmWaypointReached);
    navActive = 1;
    routeActive = 0;
}

void cancelLeg() {
    navActive = 0;
    clearAlarm(alarmWaypointReached);
}

void stepNavigation() {
    bearingToWaypoint = initialBearing(gpsLatitude, gpsLongitude, destLatitude, destLongitude);
    // trackVariation bounds an automatic variation that is not a number; wrapDegrees takes any
    // manual one.
    magBearingToWaypoint = (int16_t)wrapDegrees((int64_t)bearingToWaypoint - trackVariation(), 0, 360);
    updateNavigation();
}

void updateNavigation() {
    float d = greatCircleDistanceKm(gpsLatitude, gpsLongitude, destLatitude, destLongitude);
    // A position that is not a number leaves the last values in place.
    if (!std::isfinite(d)) return;
    distanceKm = (uint32_t)d;
    // Kilometres to nautical miles, then one minute of arc per nautical mile.
    double delta = (double)d * 0.5399 * 0.0002908882086657216;
    // The bearings from the waypoint unrounded: whole degrees would move the needle by up to a
    // mile for every hundred miles to go.
    double thetaP = initialBearingDegrees(destLatitude, destLongitude, gpsLatitude, gpsLongitude) * radiansPerDegree;
    double thetaO = initialBearingDegrees(destLatitude, destLongitude, originLatitude, originLongitude) * radiansPerDegree;
    double xte = std::asin(std::sin(delta) * std::sin(thetaP - thetaO)) * 180.0 * 60.0 / pi;
    double tenths = std::trunc(xte * 10.0);
    crossTrackError = std::isfinite(tenths) ? (int32_t)tenths : 0;
}

void computeSunEvent(uint8_t rising) {
    double month = utcDateTime.month, day = utcDateTime.day, year = utcDateTime.year;
    // 1. Day of the year.
    double n1 = std::floor(275.0 * month / 9.0);
    double n2 = std::floor((month + 9.0) / 12.0);
    double n3 = 1.0 + std::floor((year - 4.0 * std::floor(year / 4.0) + 2.0) / 3.0);
    double n = n1 - n2 * n3 + day - 30.0;
    // 2. Approximate time of the event.
    double lngHour = gpsLongitude / 15.0;
    double t = n + ((rising == 1 ? 6.0 : 18.0) - lngHour) / 24.0;
    // 3. The sun's mean anomaly and true longitude.
    double m = 0.9856 * t - 3.289;
    double l = m + 1.916 * std::sin(m * radiansPerDegree) + 0.020 * std::sin(2 * m * radiansPerDegree) + 282.634;
    l = std::fmod(std::fmod(l, 360.0) + 360.0, 360.0);
    // 4. Right ascension in the same quadrant as the longitude, in hours.
    double ra = std::atan(0.91764 * std::tan(l * radiansPerDegree)) / radiansPerDegree;
    ra = std::fmod(std::fmod(ra, 360.0) + 360.0, 360.0);
    ra = ra + 90.0 * std::floor(l / 90.0) - 90.0 * std::floor(ra / 90.0);
    ra /= 15.0;
    // 5-6. Declination and the local hour angle's cosine, for the zenith 90 degrees 50 minutes.
    double sinDec = 0.39782 * std::sin(l * radiansPerDegree);
    double cosDec = std::cos(std::asin(sinDec));
    double lat = gpsLatitude * radiansPerDegree;
    double cosH = (-0.01454 - sinDec * std::sin(lat)) / (cosDec * std::cos(lat));
    // The sun stays up or down all day (or the position is not a number).
    if (!(cosH >= -1.0 && cosH <= 1.0)) {
        sunEventTime = NAN;
        return;
    }
    // 7-8. Hour angle, local mean time, UT.
    double h = std::acos(cosH) / radiansPerDegree;
    if (rising == 1) h = 360.0 - h;
    h /= 15.0;
    double ut = h + ra - 0.06571 * t - 6.622 - lngHour;
    ut = std::fmod(std::fmod(ut, 24.0) + 24.0, 24.0);
    // 9. Local time, the offset's minutes included, as a time of day: Sydney's sunrise comes out
    // at 5.7 hours, not 29.7.
    double local = ut + unitSettings.utcOffset / 60.0;
    local = std::fmod(std::fmod(local, 24.0) + 24.0, 24.0);
    sunEventTime = std::isfinite(local) ? (float)local : NAN;
}

void navigationPowerOn() {
    closeNavDatabase();
    closeUserWaypoints();
    closeRoute();
    navActive = 0;
    routeActive = 0;
    waypointPageMode = waypointModeNone;
}
