// The unit's two RS-232 ports, COM1 and COM2, each of which serves one function at a time: the
// altitude encoder output, the transponder, an external GPS, the NMEA output or a UL POWER ECU.
// A setup page that gives its function a port frees that port of the others when it is left.
#pragma once
#include <cstdint>

enum : uint8_t {
    serialEncoder,      // altEncoderOutput: 1 COM1, 2 COM2
    serialTransponder,  // transponderType: 1 and 3 COM1, 2 COM2
    serialGps,          // gpsSource: 1 COM1, 2 COM2
    serialNmea,         // nmeaOutput: 1 COM1, 2 COM2
    serialEcu,          // ecuType UL POWER (2) on ecuPort 0 COM1, 1 COM2
    serialFunctionCount,
};

// The port (1 COM1, 2 COM2) the function is set to use; 0 when it uses none (or a value that
// names no port).
uint8_t serialPortOf(uint8_t function);
// Frees port 1 or 2 for `owner`: every other function set to that port is switched off
// (encoder, NMEA output OFF; transponder NONE; GPS INTERNAL; ECU NONE). Any other port frees nothing.
void freeSerialPort(uint8_t port, uint8_t owner);
