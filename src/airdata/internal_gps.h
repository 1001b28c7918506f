// The unit's internal GPS receiver, which the simulator's GPS panel drives: its position and
// velocity records and their conversion into the GPS state.
#pragma once
#include <cstdint>

// The internal receiver's records (little-endian int32 fields, in the receiver's order).
struct PositionRecord {
    int32_t lon;       // 1e-7 degree
    int32_t lat;       // 1e-7 degree
    int32_t height;    // above the ellipsoid, mm (not used)
    int32_t heightMsl; // above mean sea level, mm
    uint32_t hAcc;     // mm
    uint32_t vAcc;     // mm
};
struct VelocityRecord {
    int32_t velDown;        // cm/s (not used)
    int32_t speed3d;        // cm/s (not used)
    int32_t groundSpeedCms; // cm/s
    int32_t headingE5;      // degrees x 100000
};
extern PositionRecord internalPosition;
extern VelocityRecord internalVelocity;

void updateInternalPosition();
void updateInternalVelocity();

// The simulated fix of the sensor panel, from the raw control positions:
// latitude -90000..90000 and longitude -180000..180000 in thousandths of a degree,
// fix 0..3, ground speed 0..12000 cm/s, track 0..36000000 in 1/100000 degree.
void convertSimulatedLatitude(int32_t position);
void convertSimulatedLongitude(int32_t position);
void convertSimulatedFix(int32_t position);
void convertSimulatedGroundSpeed(int32_t position);
void convertSimulatedTrack(int32_t position);

