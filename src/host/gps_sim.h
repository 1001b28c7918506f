// The simulated GPS receiver: flies a plan of points leg by leg on great circles, turning at each
// point at the standard rate, or a circuit around a point, or stays at a fixed position, and
// sends each epoch's NMEA sentences (nmea_writer.h) to a sink, with the faults a real receiver
// shows. It runs on the time it is given (the unit's ticks, or a tool's epochs), never on the
// wall clock, so that a flight is the same on every run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/nmea_writer.h"

constexpr int32_t gpsSimPointsMax = 10000;     // points of a plan flown at most
constexpr double standardTurnDegPerSec = 3.0;  // rate of the turn at a point
constexpr int32_t gpsSimFaultsMax = 8;         // fault spans held at once

struct GpsSimPoint {
    double latitude;      // degrees, -90..90
    double longitude;     // degrees, -180..180
    uint8_t hasAltitude;  // 1: altitudeFeet is the altitude to reach on the leg to this point
    double altitudeFeet;
};

struct GpsSimOptions {
    double speedKnots = 100;          // ground speed, > 0 (a fixed position is at rest)
    double altitudeFeet = 3000;       // altitude where the plan's points give none
    double climbFpm = 500;            // rate of every climb and descent, > 0
    int64_t startUtc = 1767225600;    // the first epoch's instant, seconds since 1970 (2026-01-01)
    int32_t epochsPerSecond = 1;      // 1 or 5
    uint8_t glonass = 0;              // 1: a GPS and GLONASS receiver, talker GN
    double badChecksumShare = 0;      // share 0..1 of sentences sent with a wrong checksum
    double cutShare = 0;              // share 0..1 of sentences cut short
};

enum class GpsSimFault : uint8_t { fixLost, fix2d, silent };

enum class GpsSimMode : uint8_t { off, plan, circuit, fixed };

// The receiver's state, for status lines and scripts.
extern GpsSimMode gpsSimMode;
extern uint8_t gpsSimPaused;       // 1: the aircraft holds its place, the receiver still sends
extern uint8_t gpsSimFinished;     // 1: the plan's last point is reached; the aircraft rests there
extern int64_t gpsSimClockMs;      // receiver time since the start, ms (runs on while paused)
extern int64_t gpsSimFlightMs;     // flight time since the start, ms
extern double gpsSimLatitude;      // the aircraft at the last epoch, degrees
extern double gpsSimLongitude;
extern double gpsSimAltitudeFeet;
extern double gpsSimTrack;         // true track, degrees 0..360
extern double gpsSimSpeedKnots;    // ground speed at the last epoch
extern uint8_t gpsSimFixMode;      // fix mode sent at the last epoch: 1 none, 2 2D, 3 3D
extern int32_t gpsSimLeg;          // plan: index of the point flown to, 1..count-1
extern int32_t gpsSimPointCount;   // plan: its points

// Starting replaces what flew before. Each returns nullptr when flying, else the reason (nothing
// changed): a plan needs 2..gpsSimPointsMax points in range with two different points in a row
// somewhere (repeated points are flown as one), no leg between antipodes; options in range.
const char* gpsSimStartPlan(const GpsSimPoint* points, int32_t count, const GpsSimOptions& options);
const char* gpsSimStartCircuit(double latitude, double longitude, double radiusNm, const GpsSimOptions& options);
const char* gpsSimStartFixed(double latitude, double longitude, const GpsSimOptions& options);
// The reason options are refused, nullptr when they are good.
const char* gpsSimCheckOptions(const GpsSimOptions& options);
void gpsSimStop();
void gpsSimPause(bool paused);
// A fault from receiver time fromMs for lengthMs; the oldest gives way when all places are held.
void gpsSimAddFault(GpsSimFault fault, int64_t fromMs, int64_t lengthMs);

// The receiver's state in one line for a host's status bar ("Sim GPS N47.40048 E8.55026 3000 ft
// 110 kt circuit"); empty while it is off. Always terminated within size.
void gpsSimStatusText(char* out, size_t size);

// Where the sentences go: bytes and their count, in order.
using GpsSimSink = void (*)(const char* bytes, size_t count, void* context);
// Advances the receiver by ms and sends every epoch that falls due, the first at time 0.
void gpsSimAdvance(int64_t ms, GpsSimSink sink, void* context);
// Milliseconds between epochs.
int32_t gpsSimEpochMs();

// Geometry shared with the tests: the point distanceKm from a start along an initial bearing on
// the unit's sphere.
void gpsSimDestination(double latitude, double longitude, double bearingDeg, double distanceKm, double& outLat,
                       double& outLon);
