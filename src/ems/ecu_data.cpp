/*
 * Holds the ECU link records and flags, and decides from unitSettings where the engine status
 * comes from and whether the engine, MAP and thermocouple data count as missing.
 */
#include "ems/ecu_data.h"

#include "platform/host_flags.h"
#include "records/records.h"

EcuLaneData ecuLaneA;
EcuLaneData ecuLaneB;
EcuRelayData ecuRelayData;
uint8_t ulPowerDataValid;
uint8_t ulPowerLinkOk;
uint8_t ecuLinkAlive;
uint8_t laneAValid;
uint8_t laneBValid;
uint8_t ulPowerThrottle;
int16_t ulPowerEcuTemperature;
int16_t ulPowerStaticPressure;
uint8_t ulPowerSerialVersion;

// Only ecuType 1 together with ecuConnect 1 makes the ECU the source.
bool ecuIsSource() { return unitSettings.ecuType == 1 && unitSettings.ecuConnect == 1; }

const EcuLaneData& selectedEcuLane() { return unitSettings.ecuLane == 1 ? ecuLaneB : ecuLaneA; }

EcuStatus ecuStatusInUse() {
    EcuStatus s{};
    if (ecuIsSource()) {
        const EcuLaneData& lane = selectedEcuLane();
        // faultWords is left empty in the braces and copied by the loop, since a member array
        // cannot be assigned as a whole.
        s = {lane.statusWord, lane.engineHours, lane.ecuHours, {}, lane.ambientPressure, lane.throttle};
        for (int i = 0; i < 4; i++) s.faultWords[i] = lane.faultWords[i];
    } else {
        s = {ecuRelayData.statusWord, ecuRelayData.engineHours, ecuRelayData.ecuHours, {},
             ecuRelayData.ambientPressure, ecuRelayData.throttle};
        for (int i = 0; i < 4; i++) s.faultWords[i] = ecuRelayData.faultWords[i];
    }
    return s;
}

enum : uint8_t { ecuUlPower = 2 };

// ecuType 2 follows ulPowerLinkOk; every other type follows telmConnected.
bool engineDataAbsent() { return unitSettings.ecuType == ecuUlPower ? ulPowerLinkOk == 0 : telmConnected == 0; }

bool mapDataAbsent() {
    // With ecuType 2 the link decides only while ulPowerDataValid is 1; otherwise telmConnected
    // decides, even for that type.
    if (unitSettings.ecuType == ecuUlPower && ulPowerDataValid == 1) return ulPowerLinkOk == 0;
    return telmConnected == 0;
}

bool engineSourceAbsent() { return unitSettings.ecuType == ecuUlPower ? ulPowerDataValid == 0 : telmConnected == 0; }
