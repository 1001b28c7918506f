// The airdata state that the headless host can print.
#include "airdata/airdata.h"
#include "airdata/internal_gps.h"
#include "platform/state_registry.h"

// Each airdata global is registered under its own name, so the headless host prints a value by
// that string; a new global becomes printable only once it has a line here.
void registerAirdataState() {
    registerValue("altitudeFeet", altitudeFeet);
    registerValue("altitude", altitude);
    registerValue("densityAltitude", densityAltitude);
    registerValue("verticalSpeedFpm", verticalSpeedFpm);
    registerValue("verticalSpeed", verticalSpeed);
    registerValue("airspeedInput", airspeedInput);
    registerValue("indicatedAirspeedMph", indicatedAirspeedMph);
    registerValue("indicatedAirspeed", indicatedAirspeed);
    registerValue("trueAirspeedMph", trueAirspeedMph);
    registerValue("trueAirspeed", trueAirspeed);
    registerValue("glideRatio", glideRatio);
    registerValue("staticPressure", staticPressure);
    // gForce is the only float registered here; the rest are integers.
    registerValue("gForce", gForce);
    registerValue("gNegativeLatch", gNegativeLatch);
    registerValue("gPositiveLatch", gPositiveLatch);
    registerValue("oatRaw", oatRaw);
    registerValue("oatCelsius", oatCelsius);
    registerValue("oat", oat);
    registerValue("pitchAngle", pitchAngle);
    registerValue("bankAngle", bankAngle);
    registerValue("slipValue", slipValue);
    registerValue("turnRate", turnRate);
    registerValue("simPitch", simPitch);
    registerValue("simBank", simBank);
    registerValue("simSlip", simSlip);
    registerValue("simTurnRate", simTurnRate);
    registerValue("magneticHeading", magneticHeading);
    registerValue("trueHeading", trueHeading);
    registerValue("flightActive", flightActive);
    // Only five record fields are registered: position longitude, latitude and MSL height, and
    // velocity ground speed and heading; height, the accuracies, velDown and speed3d are left out.
    REGISTER_FIELD(internalPosition, lon);
    REGISTER_FIELD(internalPosition, lat);
    REGISTER_FIELD(internalPosition, heightMsl);
    REGISTER_FIELD(internalVelocity, groundSpeedCms);
    REGISTER_FIELD(internalVelocity, headingE5);
}
