/*
 * Turns the internal receiver's records into the shared GPS state. Each simulated panel handler
 * clamps and scales a control position into one record field, then calls the matching update,
 * which recomputes the GPS globals from the whole record. A velocity update sets the ground speeds
 * and true track, then the magnetic track, then lets compassFollowsTrack copy the track into the
 * heading.
 */
#include "airdata/internal_gps.h"

#include "airdata/airdata.h"
#include "nav/gps_state.h"
#include "nav/nmea_link.h"
#include "platform/host_flags.h"

PositionRecord internalPosition;
VelocityRecord internalVelocity;

constexpr double feetPerMetre = 3.28083989501;

void updateInternalPosition() {
    gpsLongitude = (float)(internalPosition.lon * 1e-7);
    gpsLatitude = (float)(internalPosition.lat * 1e-7);
    // Whole metres, truncated before the feet conversion: 1999 mm gives 1 m and then 3 ft.
    gpsAltitudeMetres = internalPosition.heightMsl / 1000;
    gpsAltitudeFeet = (int32_t)(gpsAltitudeMetres * feetPerMetre);
    horizontalAccuracyFeet = (int32_t)(internalPosition.hAcc * 3.28084 * 0.001);
    verticalAccuracyFeet = (int32_t)(internalPosition.vAcc * 3.28084 * 0.001);
}

void updateInternalVelocity() {
    double cms = internalVelocity.groundSpeedCms;
    setGroundSpeeds(cms * 0.0223693629, cms * 0.036, cms * 0.0194384449);
    // Below 5 mph with a compass present the track is the true heading; otherwise it is the
    // receiver's heading, degrees x 100000 truncated to whole degrees (12345678 gives 123).
    if (gpsSpeedMph < 5 && compassPresent)
        gpsTrackTrue = (int16_t)wrapTrack(trueHeading);
    else
        gpsTrackTrue = (int16_t)wrapTrack(internalVelocity.headingE5 / 10000 / 10);
    setMagneticTrack();
    compassFollowsTrack();
}

static int32_t clampPosition(int32_t position, int32_t limit) {
    return position < -limit ? -limit : position > limit ? limit : position;
}

// Thousandths of a degree into the record's 1e-7 degree.
void convertSimulatedLatitude(int32_t position) {
    internalPosition.lat = clampPosition(position, 90000) * 10000;
    updateInternalPosition();
}

void convertSimulatedLongitude(int32_t position) {
    internalPosition.lon = clampPosition(position, 180000) * 10000;
    updateInternalPosition();
}

void convertSimulatedFix(int32_t position) {
    // The fix is clamped to 0..3; 2 or 3 marks the position both valid and received.
    gpsFixMode = (uint8_t)(position < 0 ? 0 : position > 3 ? 3 : position);
    gpsPositionValid = gpsFixMode >= 2 ? 1 : 0;
    gpsDataReceived = gpsPositionValid;
}

void convertSimulatedGroundSpeed(int32_t position) {
    internalVelocity.groundSpeedCms = position;
    updateInternalVelocity();
}

void convertSimulatedTrack(int32_t position) {
    internalVelocity.headingE5 = position;
    updateInternalVelocity();
}

