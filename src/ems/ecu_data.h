// What an engine ECU link delivers. No link of this simulator fills these records: they start at
// zero, the headless host's `setting` writes them, and the channels read them where an ECU is the
// source (ROTAX 912iS connected DIRECT, or UL POWER while its data are valid).
#pragma once
#include <cstdint>

// One lane of a ROTAX 912iS ECU, as its link delivers it.
struct EcuLaneData {
    uint16_t rpm;                // engine speed, RPM
    float fuelFlow;              // litres per hour
    int16_t mapMb;               // manifold pressure, millibars
    uint16_t oilPressure;        // hundredths
    int16_t oilTemperature;      // degrees C
    int16_t coolantTemperature;  // degrees C
    int16_t egtCht[12];          // the twelve EGT/CHT channels, degrees C
    float supplyVolts;           // volts
    uint16_t ambientPressure;    // hPa
    uint32_t statusWord;         // status bits of the lane
    float engineHours;           // hours
    float ecuHours;              // hours
    uint32_t faultWords[4];      // lane A word 1, lane B word 1, lane A word 2, lane B word 2
    uint8_t throttle;            // throttle position, percent
};

// The same values relayed by the engine-data unit.
struct EcuRelayData {
    uint8_t laneFlags;       // bit 0 lane A data present, bit 1 lane B
    uint32_t statusWord;     // status bits
    float engineHours;       // hours
    float ecuHours;          // hours
    uint32_t faultWords[4];  // as in EcuLaneData
    int32_t ambientPressure;  // hPa
    uint8_t throttle;         // throttle position, percent
};

extern EcuLaneData ecuLaneA;
extern EcuLaneData ecuLaneB;
extern EcuRelayData ecuRelayData;
extern uint8_t ulPowerDataValid;  // 1 while a UL POWER link's data are current; it then writes the thermocouples
extern uint8_t ulPowerLinkOk;     // 1 while a UL POWER link receives
extern uint8_t ecuLinkAlive;      // 1 while the ECU link receives
extern uint8_t laneAValid;        // 1 while lane A of a direct ECU link delivers
extern uint8_t laneBValid;        // 1 while lane B delivers
extern uint8_t ulPowerThrottle;   // throttle position a UL POWER link reports, percent
extern int16_t ulPowerEcuTemperature;  // its ECU temperature, in the ECU/AIR TEMP unit
extern int16_t ulPowerStaticPressure;  // the static pressure it reports, millibars
extern uint8_t ulPowerSerialVersion;   // the version of its serial protocol

// ECU TYPE ROTAX 912iS connected DIRECT: the engine channels take the selected lane's values.
bool ecuIsSource();
// The lane ECU LANE selects: B for 1, A for anything else.
const EcuLaneData& selectedEcuLane();

// The status of a ROTAX 912iS ECU as the ECU pages and the engine page read it: the selected lane
// when connected DIRECT, else what the engine-data unit relays.
struct EcuStatus {
    uint32_t statusWord;
    float engineHours;
    float ecuHours;
    uint32_t faultWords[4];   // lane A word 1, lane B word 1, lane A word 2, lane B word 2
    int32_t ambientPressure;  // hPa
    uint8_t throttle;         // percent
};
EcuStatus ecuStatusInUse();

// Whether the engine data a gauge shows are missing, so that it is crossed out: the engine-data
// unit (TELM) is not connected, or with ECU TYPE UL POWER its link does not receive. The MAP
// gauges follow the UL POWER link only while it delivers data; the thermocouples, with UL POWER,
// are missing while its data are not valid.
bool engineDataAbsent();
bool mapDataAbsent();
bool engineSourceAbsent();
