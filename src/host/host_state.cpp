// The host state that the headless host can print, and the lists of every floor.
#include "host/host_state.h"

#include "host/gps_sim.h"
#include "host/sensor_panel.h"
#include "host/sim_link.h"
#include "host/tick.h"
#include "host/unit.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "platform/state_registry.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "ui/kit/page.h"

// Each registerValue pairs a script-visible name, spelled like the variable, with the variable
// itself, so print, expect and setting read and write the live host globals.
void registerHostState() {
    registerValue("keyCode", keyCode);
    // The simulated receiver, for scripts to follow the flight.
    registerValue("gpsSimPaused", gpsSimPaused);
    registerValue("gpsSimFinished", gpsSimFinished);
    registerValue("gpsSimClockMs", gpsSimClockMs);
    registerValue("gpsSimFlightMs", gpsSimFlightMs);
    registerValue("gpsSimLatitude", gpsSimLatitude);
    registerValue("gpsSimLongitude", gpsSimLongitude);
    registerValue("gpsSimAltitudeFeet", gpsSimAltitudeFeet);
    registerValue("gpsSimTrack", gpsSimTrack);
    registerValue("gpsSimSpeedKnots", gpsSimSpeedKnots);
    registerValue("gpsSimFixMode", gpsSimFixMode);
    registerValue("gpsSimLeg", gpsSimLeg);
    registerValue("gpsSimPointCount", gpsSimPointCount);
    registerValue("simLinkActive", simLinkActive);
    registerValue("simLinkRate", simLinkRate);
    registerValue("simLinkPackets", simLinkPackets);
    registerValue("simLinkIgnored", simLinkIgnored);
    registerValue("simLinkLost", simLinkLost);
    registerValue("powerOffRequest", powerOffRequest);
    registerValue("unitRunning", unitRunning);
    registerValue("frameCount", frameCount);
    registerValue("alarmsEnabled", alarmsEnabled);
    registerValue("ahrsPresent", ahrsPresent);
    registerValue("compassPresent", compassPresent);
    registerValue("sdCardMounted", sdCardMounted);
    registerValue("telmConnected", telmConnected);
    registerValue("calibrateEnabled", calibrateEnabled);
    registerValue("altSensorStatus", altSensorStatus);
    registerValue("asiSensorStatus", asiSensorStatus);
    registerValue("tickCount", tickCount);
    registerValue("fastBlink", fastBlink);
    registerValue("slowBlink", slowBlink);
    registerValue("fastBlinkCounter", fastBlinkCounter);
    registerValue("slowTickCounter", slowTickCounter);
    registerValue("slowBlinkCounter", slowBlinkCounter);
    // The raw sensor readings are registered one field at a time, so a script can set a single
    // input without touching the others.
    REGISTER_FIELD(sensorInputs, rpm1Raw);
    REGISTER_FIELD(sensorInputs, rpm2Raw);
    REGISTER_FIELD(sensorInputs, tcRaw);
    REGISTER_FIELD(sensorInputs, flow1Raw);
    REGISTER_FIELD(sensorInputs, flow2Raw);
    REGISTER_FIELD(sensorInputs, injector1Raw);
    REGISTER_FIELD(sensorInputs, injector2Raw);
    REGISTER_FIELD(sensorInputs, analogRaw);
    REGISTER_FIELD(sensorInputs, analogAuxRaw);
    REGISTER_FIELD(sensorInputs, tank1Raw);
    REGISTER_FIELD(sensorInputs, tank2Raw);
    REGISTER_FIELD(sensorInputs, voltsRaw);
    REGISTER_FIELD(sensorInputs, cjcRaw);
    REGISTER_FIELD(sensorInputs, mapRaw);
    REGISTER_FIELD(sensorInputs, fuelPressureRaw);
    REGISTER_FIELD(sensorInputs, currentRaw);
    // Card file state goes last, inside the host list, so it is covered by the same
    // once-per-program guard as the rest.
    registerCardFileState();
}

// tickCount is registered by registerHostState, the first list called, so finding it means every
// list has already run; a second call returns at once instead of registering duplicates.
void registerAllState() {
    if (findState("tickCount")) return;  // once per program
    registerHostState();
    registerGfxState();
    registerRecordsState();
    registerUiKitState();
    registerNavState();
    registerAirdataState();
    registerLinksState();
    registerEmsState();
    registerEfisState();
    registerRecordsPagesState();
    registerUiState();
}

// Writes through the registry first and stops on its error. Only after a successful write does it
// resolve the name again to get the entry's address.
bool writeScriptSetting(const char* name, const char* value, char* error, size_t errorSize) {
    if (!writeState(name, value, error, errorSize)) return false;
    StateEntry e;
    resolveState(name, e);
    const char* at = static_cast<const char*>(e.address);
    const char* settings = reinterpret_cast<const char*>(&unitSettings);
    // A byte-range test on the address: any field inside the unitSettings object, whatever its
    // type, lies in [settings, settings + sizeof unitSettings) and calls deriveFuelArrangement. A
    // write to gpsSimPaused or a sensorInputs field lies outside that range and leaves the derived
    // fuel arrangement untouched.
    if (at >= settings && at < settings + sizeof unitSettings) deriveFuelArrangement();
    return true;
}
