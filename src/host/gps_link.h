// The GPS serial port of the host: the receive event hands the port's bytes to the NMEA framing;
// "&GPS Connect" and "&Disconnect" open and close the port.
#pragma once
#include <cstdint>

constexpr int32_t serialReadChunk = 10000; // most bytes taken from the port in one read

// The receive event: takes what waits on the port, at most serialReadChunk bytes a read, until
// nothing waits, and frames it.
void ComPort1RxChar();
// "&GPS Connect": if the port is closed, empties the satellite tables (the receiver may be
// another) and opens the port at GPS BAUD RATE (the host reports a port it cannot open).
void Button5Click();
// "&Disconnect": closes the port if it is open.
void Button12Click();
