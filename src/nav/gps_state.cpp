/*
 * Holds the GPS state decoded from the receiver's sentences and the helpers the decoders share to
 * fill it. Ground speeds are clamped, converted to the speed unit, and fed into the saved maximum
 * ground speed. The magnetic track comes from the true track and a variation that is either
 * automatic or manual, and setting it raises gpsTrackFresh for the compass. The per-talker
 * satellite tables are reset at power-on.
 */
#include "nav/gps_state.h"

#include <cmath>
#include <cstring>

#include "records/persistence.h"
#include "records/records.h"

float gpsLatitude;
float gpsLongitude;
uint16_t gpsSpeedMph;
uint16_t groundSpeed;
int16_t gpsTrackTrue;
int16_t gpsTrackMagnetic;
int32_t gpsAltitudeMetres;
int32_t gpsAltitudeFeet;
uint8_t gpsFixMode;
uint8_t gpsPositionValid;
uint8_t satellitesUsed;
uint8_t usedPrn[usedPrnSlots];
uint8_t usedSystem[usedPrnSlots];
float pdop;
float hdop;
float vdop;
uint8_t satellitesInView;
SatelliteInfo satellites[satelliteSlots];
SatelliteInfo talkerSatellites[satelliteTableCount][satelliteSlots];
uint8_t talkerInView[satelliteTableCount];
int32_t horizontalAccuracyFeet;
int32_t verticalAccuracyFeet;
float autoMagVar;

uint8_t gpsTrackFresh;

int32_t wrapTrack(int64_t degrees) {
    // The C++ % operator keeps the sign of the dividend, so -30 gives -30 and the addition turns
    // it into 330; 370 gives 10.
    int64_t t = degrees % 360;
    return (int32_t)(t < 0 ? t + 360 : t);
}

int32_t trackVariation() {
    // The automatic value is used only with a valid position, magVarMode 0 and a plausible model
    // result. Otherwise the manual setting applies. The cast truncates toward zero, so -3.7
    // becomes -3.
    if (gpsPositionValid == 1 && unitSettings.magVarMode == 0 && std::isfinite(autoMagVar) &&
        std::fabs(autoMagVar) < 360.0f)
        return (int32_t)autoMagVar;
    return unitSettings.manualMagVar;
}

static uint16_t clampSpeed(double v) {
    // Written as !(v > 0) so that NaN also yields 0, along with negatives.
    if (!(v > 0)) return 0;
    if (v >= 65535.0) return 65535;
    return (uint16_t)v;
}

void setGroundSpeeds(double mph, double kmh, double kts) {
    gpsSpeedMph = clampSpeed(mph);
    // 1 selects km/h, 2 knots, and any other value mph.
    switch (unitSettings.speedUnit) {
    case 1:
        groundSpeed = clampSpeed(kmh);
        break;
    case 2:
        groundSpeed = clampSpeed(kts);
        break;
    default:
        groundSpeed = gpsSpeedMph;
        break;
    }
    // The record is saved only when a new maximum is reached, not on every fix.
    if (groundSpeed > minMax.maxGroundSpeed) {
        minMax.maxGroundSpeed = groundSpeed;
        saveMinMax();
    }
}

void setMagneticTrack() {
    // Variation is degrees east, so it is subtracted: a true track of 5 with variation 10 gives
    // -5, which wraps to 355.
    gpsTrackMagnetic = (int16_t)wrapTrack((int64_t)gpsTrackTrue - trackVariation());
    gpsTrackFresh = 1;
}

void clearSatelliteTables() {
    for (SatelliteInfo(&table)[satelliteSlots] : talkerSatellites)
        for (SatelliteInfo& s : table) s = SatelliteInfo{};
    std::memset(talkerInView, 0, sizeof talkerInView);
}

bool satelliteUsed(const SatelliteInfo& satellite) {
    // Empty usedPrn entries hold 0 too, so a PRN of 0 would otherwise match them.
    if (satellite.prn == 0) return false;
    for (int32_t i = 0; i < usedPrnSlots; i++)
        if (usedPrn[i] == satellite.prn && usedSystem[i] == satellite.system) return true;
    return false;
}

char constellationLetter(uint8_t system) {
    switch (system) {
    case gnssGlonass: return 'R';
    case gnssGalileo: return 'E';
    case gnssBeidou: return 'C';
    default: return 0;
    }
}

void gpsPowerOn() {
    gpsPositionValid = 0;
    satellitesInView = 0;
    clearSatelliteTables();
}
