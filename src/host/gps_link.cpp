#include "host/gps_link.h"

#include "nav/gps_state.h"
#include "nav/nmea_link.h"
#include "platform/platform.h"

static uint8_t rxBuffer[serialReadChunk]; // one read's bytes; static to keep 10 kB off the stack
constexpr int32_t maxReadsPerEvent = 100; // bounds one event; a busy line is served by the next

void ComPort1RxChar() {
    for (int32_t reads = 0; reads < maxReadsPerEvent; reads++) {
        int32_t n = platform->serialRead(rxBuffer, serialReadChunk);
        if (n <= 0) break;
        if (n > serialReadChunk) n = serialReadChunk;
        nmeaReceiveBytes(rxBuffer, n);
        if (n < serialReadChunk) break; // a short read: nothing more waited
    }
}

void Button5Click() {
    if (platform->serialConnected()) return;
    clearSatelliteTables();
    setGpsPortBaud(gpsBaudRateValue());
    platform->serialOpen();
}

void Button12Click() {
    if (platform->serialConnected()) platform->serialClose();
}

