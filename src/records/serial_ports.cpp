/*
 * Works out which COM port each serial function occupies from its own unit setting, and switches
 * off the functions that clash with a port's new owner. serialPortOf reads the settings directly,
 * and freeSerialPort runs every function through it, clearing the setting of each other function
 * found on the requested port.
 */
#include "records/serial_ports.h"

#include "records/records.h"

// Only this ecuType puts the ECU on a port; any other type uses none.
static constexpr uint8_t ecuUlPower = 2;

// A setting of 1 or 2 names COM1 or COM2; anything else no port.
static uint8_t portOfSetting(uint8_t value) { return value == 1 || value == 2 ? value : 0; }

uint8_t serialPortOf(uint8_t function) {
    switch (function) {
    case serialEncoder: return portOfSetting(unitSettings.altEncoderOutput);
    case serialTransponder:
        // Types 1 and 3 are transponders on COM1, type 2 on COM2.
        switch (unitSettings.transponderType) {
        case 1:
        case 3: return 1;
        case 2: return 2;
        default: return 0;
        }
    case serialGps: return portOfSetting(unitSettings.gpsSource);
    case serialNmea: return portOfSetting(unitSettings.nmeaOutput);
    case serialEcu:
        if (unitSettings.ecuType != ecuUlPower) return 0;
        // ecuPort counts from 0, so 0 gives COM1 (1), 1 gives COM2 (2), and anything else gives no
        // port.
        return unitSettings.ecuPort == 0 ? 1 : unitSettings.ecuPort == 1 ? 2 : 0;
    default: return 0;
    }
}

void freeSerialPort(uint8_t port, uint8_t owner) {
    if (port != 1 && port != 2) return;
    for (uint8_t function = 0; function < serialFunctionCount; function++) {
        // The owner keeps its port, and a function on the other port or on none is left alone.
        if (function == owner || serialPortOf(function) != port) continue;
        switch (function) {
        case serialEncoder: unitSettings.altEncoderOutput = 0; break;
        case serialTransponder: unitSettings.transponderType = 0; break;
        case serialGps: unitSettings.gpsSource = 0; break;
        case serialNmea: unitSettings.nmeaOutput = 0; break;
        case serialEcu: unitSettings.ecuType = 0; break;
        default: break;
        }
    }
}
