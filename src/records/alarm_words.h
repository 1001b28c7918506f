// Alarm words: one bit per alarm condition. A processing step raises its alarm by setting the
// bit in alarmFlags and clears it in both words, so that the next excursion alarms again.
#pragma once
#include <cstdint>

extern uint32_t alarmFlags;         // bits of the alarms now raised
extern uint32_t alarmAcknowledged;  // bits the pilot has acknowledged
extern uint8_t alarmLamp;           // 1 when this frame's alarm check presented an alarm; the host paints its lamp from it

constexpr uint32_t alarmRpm1 = 0x1;            // RPM 1 below its low or above its high alarm
constexpr uint32_t alarmRpm2 = 0x2;            // RPM 2 beyond an alarm limit; no step of this unit raises it
constexpr uint32_t alarmMap = 0x4;             // manifold pressure beyond an alarm limit
constexpr uint32_t alarmOat = 0x8;             // OAT below its low or above its high alarm
constexpr uint32_t alarmVolts = 0x10;          // bus voltage beyond an alarm limit
constexpr uint32_t alarmMainCurrent = 0x20;    // main ammeter beyond an alarm limit
constexpr uint32_t alarmFuelLevel1 = 0x40;     // tank 1 below its low alarm level
constexpr uint32_t alarmFuelLevel2 = 0x80;     // tank 2 below its low alarm level
constexpr uint32_t alarmFuelPressure = 0x100;  // fuel pressure beyond an alarm limit
constexpr uint32_t alarmEgtCht = 0x200;        // an EGT or CHT channel too hot, or its probe open
constexpr uint32_t alarmAnalog = 0x400;        // analog input slot 0; slot s is alarmAnalog << s
// Sensor faults an engine ECU link reports; no such link is simulated, so only a script sets them.
constexpr uint32_t alarmAirTempSensor = 0x4000;
constexpr uint32_t alarmThrottleSensor = 0x8000;
constexpr uint32_t alarmMapSensor = 0x10000;
constexpr uint32_t alarmOilTempSensor = 0x20000;
constexpr uint32_t alarmPosSyncSensor = 0x40000;
constexpr uint32_t alarmAirspeed = 0x80000;    // above Vne, or below Vs1 in flight
constexpr uint32_t alarmWaypointReached = 0x100000;  // the active waypoint reached; a new leg clears it
constexpr uint32_t alarmGForce = 0x400000;     // G beyond its caution or high limit
constexpr uint32_t alarmTurboSensor = 0x800000;  // turbo boost sensor fault, from an ECU link

// The bit of analog input slot 0..3, whatever the slot's mode.
constexpr uint32_t alarmAnalogSlot(uint8_t slot) { return alarmAnalog << (slot & 3); }

inline void raiseAlarm(uint32_t bit) { alarmFlags |= bit; }
inline void clearAlarm(uint32_t bit) {
    alarmFlags &= ~bit;
    alarmAcknowledged &= ~bit;
}
inline void setAlarm(uint32_t bit, bool raised) {
    if (raised) raiseAlarm(bit);
    else clearAlarm(bit);
}
