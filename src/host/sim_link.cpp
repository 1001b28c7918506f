#include "host/sim_link.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ems/fuel_flow.h"
#include "ems/fuel_tanks.h"
#include "ems/interpolation.h"
#include "ems/sender_curves.h"
#include "ems/thermocouples.h"
#include "host/controls.h"
#include "host/nmea_writer.h"
#include "nav/date_time.h"
#include "platform/platform.h"
#include "records/fuel_arrangement.h"
#include "records/numeric.h"
#include "records/records.h"

uint8_t simLinkActive;
char simLinkSender[simSenderMax];
int64_t simLinkLastMs;
int32_t simLinkRate;
uint32_t simLinkPackets;
uint32_t simLinkIgnored;
uint8_t simLinkLost;
const char* simLinkLastError;

namespace {

constexpr double knotsToMph = 1.150779;
constexpr double feetToMetres = 0.3048;
constexpr double inHgToMillibars = 33.8639;
constexpr double gallonToLitres = 3.785412;
constexpr double slipPixelsPerBall = 30.0;  // slip reading of one ball width off centre
constexpr int32_t longestNumber = 24;       // characters of a number field, "%.6f" of any sane value fits

int64_t rateWindowStartMs;  // host time the present rate window began, ms
int32_t rateWindowPackets;  // packets taken in it
int64_t lastEpochUtc = -1;  // the packet time of the last NMEA epoch sent, seconds

// The receiver's sky while the simulator flies: eight satellites, all in the solution, so the
// GPS page shows a 3D fix with them.
const NmeaSatellite simSky[] = {{2, 62, 45, 46, 1},   {5, 35, 120, 41, 1}, {12, 71, 300, 48, 1}, {15, 24, 210, 38, 1},
                                {18, 48, 80, 44, 1},  {21, 15, 170, 35, 1}, {25, 55, 260, 45, 1}, {29, 30, 340, 40, 1}};

// A plain decimal number: optional sign, digits, optional fraction. No exponent, no NaN or
// infinity, no locale: the protocol file writes fixed formats.
bool parseNumber(const char* s, size_t n, double& out) {
    while (n > 0 && *s == ' ') s++, n--;
    while (n > 0 && s[n - 1] == ' ') n--;
    if (n == 0 || n > (size_t)longestNumber) return false;
    size_t i = 0;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
    double value = 0, scale = 1;
    bool digits = false, fraction = false;
    for (; i < n; i++) {
        char c = s[i];
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (fraction) value += (c - '0') * (scale /= 10);
            else value = value * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (!digits) return false;
    out = negative ? -value : value;
    return std::isfinite(out);
}

bool parseDigits(const char* s, int32_t count, int32_t& out) {
    out = 0;
    for (int32_t i = 0; i < count; i++) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SS" (FlightGear's /sim/time/gmt) in 1901..2099.
bool parseUtc(const char* s, size_t n, int64_t& seconds) {
    while (n > 0 && *s == ' ') s++, n--;
    while (n > 0 && s[n - 1] == ' ') n--;
    if (n != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
    int32_t y, mo, d, h, mi, sec;
    if (!parseDigits(s, 4, y) || !parseDigits(s + 5, 2, mo) || !parseDigits(s + 8, 2, d) ||
        !parseDigits(s + 11, 2, h) || !parseDigits(s + 14, 2, mi) || !parseDigits(s + 17, 2, sec))
        return false;
    return calendarToSeconds(y, mo, d, h, mi, sec, seconds);
}

// A double as a whole number that any int32 control range can clamp (the value is finite).
int64_t whole(double v) {
    if (v > 4e9) return (int64_t)4e9;
    if (v < -4e9) return (int64_t)-4e9;
    return (int64_t)std::llround(v);
}

int32_t clampTo(const char* control, int64_t position) {
    const HostControl* c = findHostControl(control);
    return c ? clampToControl(*c, position) : 0;
}

// Moves a scroll bar as the pilot would: its handler runs when the position really changes, or
// with everySample for an input that samples a sensor (the compass filter averages its samples).
void movePanel(const SimLinkHost& host, const char* name, int64_t position, bool everySample = false) {
    const HostControl* c = findHostControl(name);
    if (!c || !host.setControl) return;
    int32_t p = clampToControl(*c, position);
    if (!everySample && platform && platform->readControl(name) == p) return;
    host.setControl(name, p);
    if (c->onChange) c->onChange();
}

// The input in lo..hi whose converted value comes nearest the target (the first of equals): the
// inverse of a conversion through a table, which needs no rising or falling order.
template <typename Forward>
int32_t nearestInput(int32_t lo, int32_t hi, double target, Forward forward) {
    int32_t best = lo;
    double bestError = INFINITY;
    for (int32_t x = lo; x <= hi; x++) {
        double error = std::fabs(forward(x) - target);
        if (error < bestError) {
            best = x;
            bestError = error;
        }
    }
    return best;
}

// The thermocouple channel's reading in tenths of a degree C, as the engine processing makes it.
int32_t thermocoupleTenths(uint8_t channel, int32_t reading) {
    uint8_t probe = channel < egtCount() ? unitSettings.egtProbe : unitSettings.chtProbe;
    int32_t hot = reading + cjcTemperature;
    int32_t v = thermocoupleMicrovolts(hot, thermocoupleK) - thermocoupleMicrovolts(cjcTemperature, thermocoupleK);
    return roundTenth(thermocoupleTemperature(v, probe));
}

constexpr uint8_t probeNtc = 3;

const char* tcControls[thermocoupleChannels] = {"ScrollBar12", "ScrollBar13", "ScrollBar14", "ScrollBar15",
                                                "ScrollBar16", "ScrollBar17", "ScrollBar18", "ScrollBar19",
                                                "ScrollBar20", "ScrollBar21", "ScrollBar22", "ScrollBar23"};

void sendEpoch(const SimLinkHost& host, const SimPacket& p) {
    if (!host.sendNmea || p.utcSeconds == lastEpochUtc) return;  // one epoch a second of simulation time
    lastEpochUtc = p.utcSeconds;
    NmeaFix fix{};
    fix.latitude = std::fmax(-90.0, std::fmin(90.0, p.latitude));
    fix.longitude = std::fmax(-1e6, std::fmin(1e6, p.longitude));  // the writer wraps it
    fix.altitudeMetres = std::fmax(-1e5, std::fmin(1e6, p.gpsAltitude * feetToMetres));
    fix.speedKnots = std::fmax(0.0, std::fmin(1e5, p.groundSpeed));
    fix.trackTrue = std::fmax(-1e6, std::fmin(1e6, p.track));
    fix.utcMillis = p.utcSeconds * 1000;
    fix.fixMode = 3;
    fix.gps = simSky;
    fix.gpsCount = (int32_t)(sizeof simSky / sizeof simSky[0]);
    NmeaEpoch epoch;
    writeNmeaEpoch(fix, epoch);
    for (int32_t i = 0; i < epoch.count; i++)
        host.sendNmea(epoch.sentence[i], std::strlen(epoch.sentence[i]), host.nmeaContext);
}

}  // namespace

const char* parseSimPacket(const char* bytes, size_t count, SimPacket& out) {
    if (!bytes) return "empty";
    if (count > simPacketMax) return "longer than 1500 bytes";
    while (count > 0 && (bytes[count - 1] == '\n' || bytes[count - 1] == '\r')) count--;
    if (count == 0) return "empty";
    double v[simPacketFields - 1];
    int32_t field = 0;
    size_t start = 0;
    for (size_t i = 0; i <= count; i++) {
        if (i < count && bytes[i] != ',') continue;
        if (field >= simPacketFields) return "too many fields";
        const char* text = bytes + start;
        size_t length = i - start;
        if (field < simPacketFields - 1) {
            if (!parseNumber(text, length, v[field])) return "a field is not a number";
        } else if (!parseUtc(text, length, out.utcSeconds)) {
            return "the time is not YYYY-MM-DDTHH:MM:SS";
        }
        field++;
        start = i + 1;
    }
    if (field < simPacketFields) return "too few fields";
    double* to[simPacketFields - 1] = {&out.pitch,        &out.roll,        &out.heading,  &out.slip,     &out.turnRate,
                                       &out.loadFactor,   &out.airspeed,    &out.altitude, &out.verticalSpeed,
                                       &out.oat,          &out.rpm,         &out.manifold, &out.egt,      &out.cht,
                                       &out.fuelFlow,     &out.tank[0],     &out.tank[1],  &out.volts,    &out.latitude,
                                       &out.longitude,    &out.gpsAltitude, &out.groundSpeed, &out.track};
    for (int32_t i = 0; i < simPacketFields - 1; i++) *to[i] = v[i];
    return nullptr;
}

int32_t rpmToPulses(double rpm) {
    // RPM = pulses x 100 / PULSES/REV; above 50000 the input counts tens of pulses.
    int64_t r = whole(std::fmax(0.0, std::fmin(rpm, 1e6)));
    int64_t pulses = (r * unitSettings.rpm1PulsesPerRev + 99) / 100;
    if (pulses > 50000) pulses = 50000 + (pulses - 50000 + 9) / 10;
    return clampTo("ScrollBar24", pulses);
}

int32_t manifoldToCounts(double inHg) {
    // millibars = (counts + offset + 175) x 100 / 167
    int64_t mb = whole(std::fmax(0.0, std::fmin(inHg, 1e4)) * inHgToMillibars);
    // The FAST and SLOW filters settle one count below a steady input.
    int64_t settle = unitSettings.mapFilter == 0 ? 0 : 1;
    return clampTo("ScrollBar33", (mb * 167 + 99) / 100 - 175 - calibration.mapCalOffset + settle);
}

int32_t oatToCounts(double celsius) {
    // degrees C = counts x 0.1612 - 273 + offset, truncated: the least count that reaches it.
    int64_t c = whole(std::fmax(-300.0, std::fmin(celsius, 1000.0)));
    int64_t kelvin = c + 273 - calibration.oatCalOffset;
    return clampTo("ScrollBar11", kelvin <= 0 ? 0 : (kelvin * 10000 + 1611) / 1612);
}

int32_t voltsToCounts(double volts) {
    // hundredths of a volt = counts x 0.8862 x factor / 100
    uint32_t factor = calibration.voltsCalFactor;
    if (factor == 0) return clampTo("ScrollBar10", 0);
    double v = std::fmax(0.0, std::fmin(volts, 1e4));
    return clampTo("ScrollBar10", whole(v * 100.0 * 1000000.0 / (8862.0 * factor)));
}

int32_t flowToPulses(double gallonsPerHour) {
    // tenths per hour = flowPerPeriod / flowPeriod x pulses / K'
    uint32_t k = pulsesPerVolumeUnit(1);
    uint32_t period = flowPeriod > 0 && flowPeriod < 100000 ? flowPeriod : flowPeriodPowerOn;
    uint64_t perPeriod = flowPerPeriod / period;
    if (k == 0 || perPeriod == 0) return clampTo("ScrollBar29", 0);
    double tenths = std::fmax(0.0, std::fmin(gallonsPerHour, 1e4)) * 10.0 * (fuelInGallons() ? 1.0 : gallonToLitres);
    return clampTo("ScrollBar29", whole(tenths * k / (double)perPeriod));
}

int32_t temperatureToThermocouple(uint8_t channel, double fahrenheit) {
    if (channel >= thermocoupleChannels) return 0;
    double celsius = (std::fmax(-1000.0, std::fmin(fahrenheit, 1e4)) - 32.0) * 5.0 / 9.0;
    const HostControl* c = findHostControl(tcControls[channel]);
    return nearestInput(c->minimum, c->maximum, celsius,
                        [channel](int32_t x) { return thermocoupleTenths(channel, x); });
}

int32_t tankToCounts(uint8_t tank, double gallons) {
    uint8_t mode = tank == 1 ? unitSettings.tank1Mode : unitSettings.tank2Mode;
    if (mode != tankSender) return -1;
    int16_t curve[6];
    std::memcpy(curve, tank == 1 ? unitSettings.tank1Calibration : unitSettings.tank2Calibration, sizeof curve);
    int32_t size = tankSize(tank);
    double level = std::fmax(0.0, std::fmin(gallons, 1e5)) * (fuelInGallons() ? 1.0 : gallonToLitres);
    if (fuelLevelsInTenths()) level *= 10;
    // Above tankSenderFailed a sender reads as an open circuit.
    return nearestInput(0, tankSenderFailed, level,
                        [&curve, size](int32_t x) { return (double)senderLevel(x, curve, size); });
}

const char* const simLinkControls[] = {
    "ScrollBar1",  "ScrollBar2",  "ScrollBar3",  "ScrollBar4",  "ScrollBar6",  "ScrollBar5",  "ScrollBar7",
    "ScrollBar8",  "ScrollBar9",  "ScrollBar11", "ScrollBar24", "ScrollBar33", "ScrollBar10", "ScrollBar12",
    "ScrollBar13", "ScrollBar14", "ScrollBar15", "ScrollBar16", "ScrollBar17", "ScrollBar18", "ScrollBar19",
    "ScrollBar20", "ScrollBar21", "ScrollBar22", "ScrollBar23", "ScrollBar27", "ScrollBar28", "ScrollBar29",
    "ScrollBar30", "ScrollBar32"};
const int32_t simLinkControlCount = (int32_t)(sizeof simLinkControls / sizeof simLinkControls[0]);

void applySimPacket(const SimLinkHost& host, const SimPacket& p) {
    // OAT first: the altitude step reads it for the density altitude.
    movePanel(host, "ScrollBar11", oatToCounts(p.oat));
    // Attitude and air data, in the scroll bars' own units.
    double heading = std::fmod(std::fmax(-1e6, std::fmin(p.heading, 1e6)), 360.0);
    int64_t wholeHeading = whole(heading < 0 ? heading + 360.0 : heading);
    movePanel(host, "ScrollBar1", whole(p.pitch));
    // FlightGear's roll is positive right wing down; the unit's bank is positive where its horizon
    // turns clockwise, which is a left bank, so the sign flips (or a right turn shows a left bank).
    movePanel(host, "ScrollBar2", whole(-p.roll));
    movePanel(host, "ScrollBar3", whole(p.slip * slipPixelsPerBall));
    movePanel(host, "ScrollBar4", whole(p.turnRate * 10));  // tenths of a degree per second
    movePanel(host, "ScrollBar6", whole(p.loadFactor * 10));
    movePanel(host, "ScrollBar5", wholeHeading == 360 ? 0 : wholeHeading, true);
    movePanel(host, "ScrollBar7", whole(p.altitude));
    movePanel(host, "ScrollBar8", whole(p.airspeed * knotsToMph));
    movePanel(host, "ScrollBar9", whole(p.verticalSpeed));

    // Engine: the raw readings the unit's sensors would deliver.
    movePanel(host, "ScrollBar24", rpmToPulses(p.rpm));
    movePanel(host, "ScrollBar33", manifoldToCounts(p.manifold));
    movePanel(host, "ScrollBar10", voltsToCounts(p.volts));
    // Every EGT channel reads the engine's EGT, every CHT channel its CHT: one search for each.
    uint8_t egt = egtCount(), end = (uint8_t)(egt + chtCount());
    int32_t egtReading = egt > 0 ? temperatureToThermocouple(0, p.egt) : 0;
    int32_t chtReading = end > egt ? temperatureToThermocouple(egt, p.cht) : 0;
    for (uint8_t i = 0; i < end && i < thermocoupleChannels; i++)
        movePanel(host, tcControls[i], i < egt ? egtReading : chtReading);
    if (unitSettings.chtProbe == probeNtc && chtCount() > 0) {
        // NTC probes read Input 3 (first CHT) and Input 4 (the others).
        double celsius = (std::fmax(-1000.0, std::fmin(p.cht, 1e4)) - 32.0) * 5.0 / 9.0;
        int32_t counts = nearestInput(0, 4095, celsius, [](int32_t x) { return lookupCurve(ntcProbeCurve(), x); });
        movePanel(host, "ScrollBar27", counts);
        if (chtCount() > 1) movePanel(host, "ScrollBar28", counts);
    }
    if (unitSettings.fuelFlowMode == 0) movePanel(host, "ScrollBar29", flowToPulses(p.fuelFlow));
    const char* tankControls[2] = {"ScrollBar30", "ScrollBar32"};
    for (uint8_t t = 0; t < 2; t++) {
        int32_t counts = tankToCounts((uint8_t)(t + 1), p.tank[t]);
        if (counts >= 0) movePanel(host, tankControls[t], counts);
    }

    sendEpoch(host, p);
}

void simLinkReset() {
    simLinkActive = 0;
    simLinkSender[0] = 0;
    simLinkLastMs = 0;
    simLinkRate = 0;
    simLinkPackets = 0;
    simLinkIgnored = 0;
    simLinkLost = 0;
    simLinkLastError = nullptr;
    rateWindowStartMs = 0;
    rateWindowPackets = 0;
    lastEpochUtc = -1;
}

bool simLinkReceive(const SimLinkHost& host, const char* sender, const char* bytes, size_t count, int64_t nowMs) {
    simLinkPoll(nowMs);
    if (!sender) sender = "";
    if (simLinkActive && std::strncmp(sender, simLinkSender, simSenderMax - 1) != 0) {
        simLinkIgnored++;
        simLinkLastError = "a second sender";
        return false;
    }
    SimPacket packet;
    const char* error = parseSimPacket(bytes, count, packet);
    if (error) {
        simLinkIgnored++;
        simLinkLastError = error;
        return false;
    }
    if (!simLinkActive) {
        std::snprintf(simLinkSender, sizeof simLinkSender, "%s", sender);
        rateWindowStartMs = nowMs;
        rateWindowPackets = 0;
    }
    simLinkActive = 1;
    simLinkLost = 0;
    simLinkLastMs = nowMs;
    simLinkPackets++;
    rateWindowPackets++;
    applySimPacket(host, packet);
    return true;
}

bool simLinkPoll(int64_t nowMs) {
    if (!simLinkActive) return false;
    int64_t span = nowMs - rateWindowStartMs;
    if (span >= 1000) {
        simLinkRate = (int32_t)((rateWindowPackets * 1000 + span / 2) / span);
        rateWindowStartMs = nowMs;
        rateWindowPackets = 0;
    } else if (span < 0) {
        rateWindowStartMs = nowMs;  // a clock set back starts the window again
    }
    if (nowMs - simLinkLastMs < simLinkSilenceMs) return false;
    simLinkActive = 0;
    simLinkLost = 1;
    simLinkRate = 0;
    return true;
}

void simLinkStatus(char* out, size_t size) {
    if (!out || size == 0) return;
    if (simLinkActive && simLinkRate > 0) std::snprintf(out, size, "FlightGear %d Hz", (int)simLinkRate);
    else if (simLinkActive) std::snprintf(out, size, "FlightGear");  // its first second
    else if (simLinkLost) std::snprintf(out, size, "FlightGear link lost");
    else out[0] = 0;
}

bool parseSimListen(const char* text, char* address, size_t addressSize, uint16_t& port) {
    if (!text || !address || addressSize < 16) return false;
    const char* colon = std::strrchr(text, ':');
    if (!colon || colon - text > 15) return false;
    // Four numbers 0..255 with three dots.
    int32_t parts = 0, value = -1;
    for (const char* c = text; c <= colon; c++) {
        if (*c >= '0' && *c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (*c - '0');
            if (value > 255) return false;
        } else if ((*c == '.' || c == colon) && value >= 0) {
            parts++;
            value = -1;
        } else {
            return false;
        }
    }
    if (parts != 4) return false;
    size_t digits = std::strlen(colon + 1);
    int32_t p = 0;
    if (digits == 0 || digits > 5 || !parseDigits(colon + 1, (int32_t)digits, p) || p < 1 || p > 65535) return false;
    std::memcpy(address, text, (size_t)(colon - text));
    address[colon - text] = 0;
    port = (uint16_t)p;
    return true;
}
