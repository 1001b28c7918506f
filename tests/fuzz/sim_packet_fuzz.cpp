// libFuzzer target: FlightGear lines through the flight-simulator link, with the sender settings
// chosen by the first byte; the receiver's sentences go on through the GPS framing and decoders.
// Any GPS state out of its range stops the program (nmea_fuzz_input.h).
#include <cstddef>
#include <cstdint>

#include "../fake_platform.h"
#include "host/sim_link.h"
#include "nmea_fuzz_input.h"
#include "records/fuel_arrangement.h"

namespace {

FakePlatform* panel;

void setPanel(const char* name, int32_t position) { panel->setControl(name, position); }
void toGpsInput(const char* bytes, size_t count, void*) {
    nmeaReceiveBytes(reinterpret_cast<const uint8_t*>(bytes), (int32_t)count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FakePlatform host;
    panel = &host;
    if (size < 1) return 0;
    applySettingsDefaults();
    applyCalibrationDefaults();
    uint8_t choice = data[0];
    unitSettings.engineTempUnit = choice & 1;
    unitSettings.fuelUnit = (choice >> 1) % 6;
    unitSettings.tank1Mode = (choice >> 4) % 3;
    unitSettings.chtProbe = (choice & 0x80) ? 3 : 0;
    unitSettings.mapFilter = (choice >> 5) % 3;
    deriveFuelArrangement();
    simLinkReset();
    const SimLinkHost link{setPanel, toGpsInput, nullptr};
    // The rest as one datagram, then line by line as a stream of packets.
    const char* text = reinterpret_cast<const char*>(data + 1);
    size_t length = size - 1;
    simLinkReceive(link, "fuzz", text, length, 0);
    size_t start = 0;
    int64_t ms = 0;
    for (size_t i = 0; i < length; i++) {
        if (text[i] != '\n') continue;
        simLinkReceive(link, (ms / 1000) % 2 ? "other" : "fuzz", text + start, i + 1 - start, ms += 700);
        start = i + 1;
        decodePendingSentences();
        nmeaFuzzCheckState();
    }
    simLinkPoll(ms + simLinkSilenceMs);
    decodePendingSentences();
    nmeaFuzzCheckState();
    return 0;
}
