/*
 * Builds the altitude encoder's output line for the selected protocol and keeps the line, its
 * length and its baud rate in globals. The tick builds the line in one slow block and sends it in
 * the next. buildEncoderLine reports the pressure altitude rounded to the resolution step, or the
 * test altitude unrounded while the test page is showing. encoderLineText renders the same bytes
 * for the text window, with STX and ETX shown as markers and the trailing CR dropped.
 */
#include "links/altitude_encoder.h"

#include <cstdio>
#include <cstring>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "records/records.h"

// While currentPage is encoderTestHandler, this value stands in for both the reported and the
// indicated altitude.
int32_t encoderTestAltitude;
char encoderLine[encoderLineSize];
uint8_t encoderLineLength;
int32_t encoderLineBaud;
PageHandler encoderTestHandler;

static constexpr uint8_t protocolGarminAt = 0, protocolMagellan = 1, protocolNorthstar = 2,
                         protocolTrimble = 3, protocolQel = 4, protocolMicroair = 5;
static constexpr char stx = 0x02, etx = 0x03;

int32_t encoderStepFeet(uint8_t resolution) {
    static constexpr int32_t steps[] = {1, 10, 25, 100};
    // A resolution beyond the table falls back to a 1 ft step.
    return resolution < sizeof steps / sizeof steps[0] ? steps[resolution] : 1;
}

// Rounds half away from zero: 1237 ft at step 25 becomes 1237 + 12 = 1249, and 1249 / 25 * 25 =
// 1225.
int32_t roundEncoderAltitude(int32_t feet, int32_t step) {
    if (step <= 0) return feet;
    // 64 bits, so that the half step added at the ends of int32 cannot overflow.
    int64_t a = feet;
    int64_t half = step / 2;
    a = a > 0 ? a + half : a - half;
    a = a / step * step;
    return a > INT32_MAX ? INT32_MAX : a < INT32_MIN ? INT32_MIN : (int32_t)a;
}

int32_t encoderBaudOf(uint8_t protocol) {
    static constexpr int32_t rates[] = {1200, 1200, 2400, 9600, 9600, 9600};
    // An unknown protocol gives baud 0.
    return protocol < sizeof rates / sizeof rates[0] ? rates[protocol] : 0;
}

// The sum of the bytes so far, modulo 256, as two hex digits and a CR.
static int appendChecksum(char* line, int length) {
    // A failed snprintf (negative length) or a full buffer leaves the line without a checksum.
    if (length < 0 || length >= encoderLineSize) return length;
    uint32_t sum = 0;
    for (int i = 0; i < length; i++) sum += (uint8_t)line[i];
    int n = std::snprintf(line + length, encoderLineSize - (size_t)length, "%02X\r", (unsigned)(sum & 0xFF));
    return n < 0 ? length : length + n;
}

void buildEncoderLine() {
    // A null handler never matches, so the unit is not in test mode when no test page is set.
    bool testing = encoderTestHandler != nullptr && currentPage == encoderTestHandler;
    long reported = testing ? encoderTestAltitude
                            : roundEncoderAltitude(pressureAltitudeFt, encoderStepFeet(unitSettings.altEncoderResolution));
    long indicated = testing ? encoderTestAltitude : altitudeFeet;
    char* line = encoderLine;
    const size_t size = encoderLineSize;
    int n = 0;
    switch (unitSettings.altEncoderProtocol) {
    case protocolGarminAt:
        n = appendChecksum(line, std::snprintf(line, size, "#AL %+06ldT+25", reported));
        break;
    case protocolMagellan:
        n = appendChecksum(line, std::snprintf(line, size, "$QEL%+06ldT+25", reported));
        break;
    case protocolNorthstar:
    case protocolTrimble: n = std::snprintf(line, size, "ALT %05ld\r", reported); break;
    case protocolQel:
        // The standard pressure 1013250 thousandths of a millibar, in millibars, whatever the setting.
        n = appendChecksum(line, std::snprintf(line, size, "ALT%+06ldC%+06ldL%04d%+05dX", reported, indicated,
                                               1013250 / 1000, 0));
        break;
    case protocolMicroair: n = std::snprintf(line, size, "%ca=%05ld%c", stx, reported, etx); break;
    // An unknown protocol leaves an empty line, so the port gets nothing.
    default: n = 0; break;
    }
    // snprintf returns the untruncated length, so the length is clamped to the bytes actually
    // stored.
    if (n < 0) n = 0;
    if (n > encoderLineSize - 1) n = encoderLineSize - 1;
    line[n] = 0;
    encoderLineLength = (uint8_t)n;
    encoderLineBaud = encoderBaudOf(unitSettings.altEncoderProtocol);
}

void encoderLineText(char* out, uint32_t size) {
    if (size == 0) return;
    uint32_t o = 0;
    uint8_t length = encoderLineLength < encoderLineSize ? encoderLineLength : encoderLineSize - 1;
    if (length > 0 && encoderLine[length - 1] == '\r') length--;
    for (uint8_t i = 0; i < length; i++) {
        const char* part = encoderLine[i] == stx ? "<STX>" : encoderLine[i] == etx ? "<ETX>" : nullptr;
        char one[2] = {encoderLine[i], 0};
        if (!part) part = one;
        size_t partLength = std::strlen(part);
        // Stops before a part that would not fit with the terminator, so a marker is never cut in
        // half.
        if (o + partLength + 1 > size) break;
        std::memcpy(out + o, part, partLength);
        o += (uint32_t)partLength;
    }
    out[o] = 0;
}
