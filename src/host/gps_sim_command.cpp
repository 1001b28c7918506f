/*
 * Parses the words of a gps-sim script line and drives the simulated receiver. stop, pause and
 * resume act at once, and fault adds a span from the current receiver time. route, gpx and circuit
 * read their options, load points from a card file or a GPX file, and start the flight. A
 * malformed line returns 2 with the usage text in error, a refused file or flight returns 1 with a
 * reason, and success returns 0 with error emptied.
 */
#include "host/gps_sim_command.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/gps_sim.h"
#include "host/script_text.h"
#include "host/sim_plans.h"
#include "platform/card_files.h"

namespace {

// The whole text must be one finite number: "", "12x", "inf" and "nan" are refused.
bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == 0 && std::isfinite(out);
}

}  // namespace

int32_t gpsSimCommand(const std::vector<std::string>& w, int64_t clockSeconds, const std::string& baseDir,
                      std::string& error) {
    const char* usage =
        "usage: gps-sim route CARDPATH|gpx FILE|circuit LAT LON RADIUS_NM [speed KT] [alt FT] [climb FPM] "
        "[rate 1|5] [glonass]; gps-sim fault fix-lost|2d|silent SECONDS; gps-sim pause|resume|stop";
    // Set first, so each return of 2 carries the usage.
    error = usage;
    if (w.size() < 2) return 2;
    const std::string& what = w[1];
    // Only with exactly two words; "stop now" falls through to the usage.
    if (w.size() == 2 && (what == "stop" || what == "pause" || what == "resume")) {
        if (what == "stop") gpsSimStop();
        else gpsSimPause(what == "pause");
        return 0;
    }
    if (what == "fault") {
        double seconds;
        if (w.size() != 4 || !parseNumber(w[3], seconds) || seconds <= 0 || seconds > 1e6) return 2;
        GpsSimFault fault;
        if (w[2] == "fix-lost") fault = GpsSimFault::fixLost;
        else if (w[2] == "2d") fault = GpsSimFault::fix2d;
        else if (w[2] == "silent") fault = GpsSimFault::silent;
        else return 2;
        // The fault begins at the current receiver time.
        gpsSimAddFault(fault, gpsSimClockMs, (int64_t)(seconds * 1000));
        return 0;
    }
    // circuit takes three words after its own, route and gpx one.
    size_t first = what == "circuit" ? 5 : 3;  // the first option word
    if ((what != "route" && what != "gpx" && what != "circuit") || w.size() < first) return 2;
    GpsSimOptions options;
    options.startUtc = clockSeconds;
    for (size_t i = first; i < w.size(); i++) {
        double v;
        // glonass stands alone; every other option consumes the next word as its value, and i++
        // skips it.
        if (w[i] == "glonass") options.glonass = 1;
        else if (i + 1 >= w.size() || !parseNumber(w[i + 1], v)) return 2;
        else if (w[i] == "speed") options.speedKnots = v, i++;
        else if (w[i] == "alt") options.altitudeFeet = v, i++;
        else if (w[i] == "climb") options.climbFpm = v, i++;
        else if (w[i] == "rate") options.epochsPerSecond = (int32_t)v, i++;
        else return 2;
    }
    const char* reason = nullptr;
    std::vector<GpsSimPoint> points;
    if (what == "circuit") {
        double lat, lon, radius;
        if (!parseNumber(w[2], lat) || !parseNumber(w[3], lon) || !parseNumber(w[4], radius)) return 2;
        reason = gpsSimStartCircuit(lat, lon, radius, options);
    } else if (what == "route") {
        FILE* f = cardOpen(w[2].c_str());
        if (!f) {
            error = "gps-sim: " + w[2] + ": " + cardErrorText(cardLastResult);
            return 1;
        }
        reason = readRoutePoints(f, points);
        std::fclose(f);
    } else {
        std::vector<uint8_t> bytes;
        // Relative names are joined to baseDir; absolute ones are kept.
        std::string path = w[2].empty() || w[2][0] == '/' ? w[2] : baseDir + "/" + w[2];
        if (const char* e = readBoundedFile(path, bytes, gpxFileLimit, "larger than 64 MiB")) {
            error = "gps-sim: " + path + ": " + e;
            return 1;
        }
        static char gpxReason[160];
        reason = readGpxPoints((const char*)bytes.data(), bytes.size(), points, gpxReason, sizeof gpxReason);
    }
    // A plan starts only when reading its points gave no reason.
    if (!reason && what != "circuit") reason = gpsSimStartPlan(points.data(), (int32_t)points.size(), options);
    if (reason) {
        error = "gps-sim: " + w[2] + ": " + reason;
        return 1;
    }
    error.clear();
    return 0;
}
