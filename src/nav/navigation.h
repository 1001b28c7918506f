// Navigation state of the active leg (a direct go-to or a route leg): what the flight screens
// show of the way to the waypoint, the great-circle arithmetic behind it, and the sunrise and
// sunset of the GPS page. The leg pages start a leg; the per-frame update fills the bearings,
// the distance and the cross-track error while it is active.
#pragma once
#include <cstdint>

#include "nav/waypoint_record.h"

extern uint8_t navActive;              // 1 while a go-to or route leg is active
extern uint8_t routeActive;            // 1 while a route is being flown; a direct go-to clears it
extern float originLatitude;           // start of the leg, degrees
extern float originLongitude;
extern float destLatitude;             // the waypoint, degrees
extern float destLongitude;
extern int16_t bearingToWaypoint;      // true bearing to the waypoint, degrees 0..359
extern int16_t magBearingToWaypoint;   // magnetic bearing to the waypoint, degrees 0..359
extern int32_t crossTrackError;        // tenths of a nautical mile, positive left of the course
extern float sunEventTime;             // last sunrise or sunset computed, local hours 0..24; NaN: none that day

constexpr double earthRadiusKm = 6372.797560856;  // the sphere every distance is measured on

// value reduced into low .. low + range - 1 (range > 0): any number of turns comes off, so a
// recalled variation of any size still gives a bearing 0..359.
int32_t wrapDegrees(int64_t value, int32_t low, int32_t range);
// Haversine distance on the sphere, km. The haversine term is kept within 0..1 so that points
// near the antipode give half the circumference, not NaN; a NaN position gives NaN.
float greatCircleDistanceKm(float lat1, float lon1, float lat2, float lon2);
// Initial great-circle bearing from point 1 to point 2, true degrees 0 <= b < 360 (0 for a
// position that is not a number).
double initialBearingDegrees(float lat1, float lon1, float lat2, float lon2);
// The same in whole degrees 0..359 (truncated).
int16_t initialBearing(float lat1, float lon1, float lat2, float lon2);
// 'a'..'z' to 'A'..'Z'; every other byte unchanged.
uint8_t toUpperAscii(uint8_t c);

// Whole km from the present GPS position to a record's position; UINT32_MAX when either is not a
// number, so that such an entry sorts last.
uint32_t distanceFromPresentKm(const WaypointRecord& record);

// Starts a leg to the record as a direct go-to: its name (at most six characters, terminated),
// its position as the destination, the present position as the origin; the waypoint-reached
// alarm is cleared in both words, navActive becomes 1 and routeActive 0. A route leg calls it too
// and then sets routeActive again.
void startLeg(const WaypointRecord& waypoint);
// Ends the leg: navActive 0 and the waypoint-reached alarm cleared in both words.
void cancelLeg();

// Frame-loop step while navActive is 1: the true and magnetic bearings to the waypoint, then the
// navigation update.
void stepNavigation();
// Distance and cross-track error from the present position.
void updateNavigation();
// Sunrise (rising 1) or sunset (any other value) for today's UTC date at the present position,
// local time of day in hours 0 <= t < 24 with the UTC offset's minutes; NaN when the sun does
// not rise or set that day.
void computeSunEvent(uint8_t rising);

// Power-on: no leg, no route flown, no navigation file open.
void navigationPowerOn();
