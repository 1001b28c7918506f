// efis-gps-sim: a GPS receiver without a receiver. Flies a route from a card, a GPX plan, a leg
// or a circuit and writes the NMEA 0183 a receiver sends, all at once to a file or standard
// output, or in real time on a pseudo-terminal that the simulator opens as its GPS port.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "../common/tool_usage.h"
#include "../common/whole_file.h"
#include "host/gps_sim.h"
#include "host/sim_plans.h"
#include "nav/date_time.h"
#include "platform/card_files.h"

namespace {

// Printed to standard output for --help or -h, and to standard error when there are no arguments
// at all; every other mistake on the command line is reported through usageError.
const char* usage =
    "usage: efis-gps-sim PLAN [OPTIONS]\n"
    "  PLAN, one of:\n"
    "    --route CARD_FOLDER ROUTE.ERT   a route file of a card (CARD_FOLDER/SDCARD/ROUTE.ERT)\n"
    "    --gpx PLAN.gpx                  a GPX 1.1 file: its first <rte>, else its first <trk>\n"
    "    --from LAT,LON --to LAT,LON     one leg\n"
    "    --circuit LAT,LON,RADIUS_NM     round and round a point (right turns)\n"
    "    --at LAT,LON                    a fixed position\n"
    "  OPTIONS:\n"
    "    --speed KT (100)  --alt FT (3000)  --climb FPM (500)\n"
    "    --start YYYY-MM-DDTHH:MM:SSZ   (2026-01-01T00:00:00Z; with --pty the present time)\n"
    "    --rate 1|5 (epochs a second)  --glonass (talker GN, GPS and GLONASS skies)\n"
    "    --fault fix-lost@T+S | 2d@T+S | silent@T+S   (from second T for S seconds; repeatable)\n"
    "    --bad-checksums P  --cut P      a share 0..1 of sentences with a wrong checksum, cut short\n"
    "    --seconds N       stop after N seconds (a circuit or a fixed position needs it for --output)\n"
    "    --output FILE     write the whole flight to FILE (else standard output)\n"
    "    --pty LINK        make a pseudo-terminal, link LINK to it, send in real time\n"
    "    --speedup N       with --pty: N times faster than real time\n"
    "  A route or leg ends at its last point. Exit 2: a wrong command line; 1: a file that fails.\n";

// Status 2 marks a wrong command line, as the usage text promises; fail below gives 1 for a file
// or output that fails.
int usageError(const std::string& what) {
    std::fprintf(stderr, "efis-gps-sim: %s\n", what.c_str());
    return 2;
}

int fail(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "efis-gps-sim: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

// Numbers separated by commas, all of them finite.
bool numbers(const std::string& text, std::vector<double>& out, size_t count) {
    // Reads exactly count values with strtod, each but the last followed by a comma. With count 2,
    // "51.5,-0.1" gives {51.5, -0.1}, while "51.5" and "51.5,-0.1,3" fail. strtod skips leading
    // white space, so " 51.5, -0.1" passes too. On failure, out may hold the values read so far.
    out.clear();
    const char* p = text.c_str();
    for (size_t i = 0; i < count; i++) {
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // end == p means strtod read nothing; strtod does parse "inf" and "nan", so isfinite is
        // what turns them away.
        if (end == p || !std::isfinite(v)) return false;
        out.push_back(v);
        p = end;
        if (i + 1 < count) {
            if (*p != ',') return false;
            p++;
        }
    }
    // The whole text must be used: any character after the last number fails.
    return *p == 0;
}

bool parseStart(const std::string& text, int64_t& seconds) {
    int y, mo, d, h, mi, s;
    char z = 0, extra = 0;
    // The two trailing %c take the Z and anything after it. Exactly seven conversions means the
    // text ends one character after the seconds, and that character must be Z.
    // "2026-01-01T00:00:00Z" passes, "...00Zx" (eight) and "...00" (six) fail. The widths only cap
    // each part, so "2026-1-1T0:0:0Z" also passes.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &y, &mo, &d, &h, &mi, &s, &z, &extra) != 7 || z != 'Z')
        return false;
    // Years before 2000 fail here; the other checks of the date, and its conversion to seconds,
    // are left to calendarToSeconds.
    return y >= 2000 && calendarToSeconds(y, mo, d, h, mi, s, seconds);
}

// Where writeOut sends the flight, chosen by which field is set: writer for --output, fd for
// --pty, else standard output. failed is set by writeOut and stops fly at the next epoch.
struct FileSink {
    CardWriter* writer = nullptr;  // --output
    int fd = -1;                   // --pty master
    bool failed = false;
};

// Given to gpsSimAdvance as its output callback, with the FileSink as context.
void writeOut(const char* bytes, size_t count, void* context) {
    FileSink& sink = *static_cast<FileSink*>(context);
    if (sink.writer) {
        if (cardWrite(*sink.writer, bytes, count) != CardResult::ok) sink.failed = true;
    } else if (sink.fd >= 0) {
        // A receiver does not wait for its listener: what the line cannot take is lost.
        while (count > 0) {
            // The master is non-blocking, so a full line makes write return -1 at once and the
            // rest is dropped instead of stalling the epochs. A short write goes on from where it
            // stopped. Errors here never set failed, so the flight keeps going.
            ssize_t n = write(sink.fd, bytes, count);
            if (n <= 0) break;
            bytes += n;
            count -= (size_t)n;
        }
    } else if (std::fwrite(bytes, 1, count, stdout) != count) {
        // A short fwrite, such as on a closed pipe, ends the flight through failed.
        sink.failed = true;
    }
}

// Set only by onSignal for SIGINT and SIGTERM. volatile sig_atomic_t lets fly's loop see the
// handler's write; the loop checks it once per epoch.
volatile sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

// The epochs of the flight, one after another: all at once, or paced for a pseudo-terminal.
// Ends at a plan's last point, after seconds (when above 0), on a failed write or a signal.
void fly(double seconds, FileSink& sink, double speedup) {
    // epoch is the step in milliseconds that each gpsSimAdvance call moves the simulation. limit
    // is --seconds in milliseconds, or -1 for no limit.
    int32_t epoch = gpsSimEpochMs();
    int64_t limit = seconds > 0 ? (int64_t)std::llround(seconds * 1000) : -1;
    // The first call comes before any wait, so output begins as soon as the flight starts.
    gpsSimAdvance(0, writeOut, &sink);
    // t is the simulated time after the next advance. Say the epoch were 200 ms with --seconds 1:
    // advances happen at 200, 400, 600, 800 and 1000, and t = 1200 > 1000 ends the loop.
    for (int64_t t = epoch; !sink.failed && !stopRequested; t += epoch) {
        if (gpsSimFinished || (limit >= 0 && t > limit)) break;
        if (speedup > 0) {
            // speedup 0 (file or standard output) means no pacing. With a 1000 ms epoch and
            // --speedup 4, wait is 0.25 s, so ts is {0, 250000000}.
            double wait = epoch / 1000.0 / speedup;
            timespec ts{(time_t)wait, (long)((wait - (time_t)wait) * 1e9)};
            nanosleep(&ts, nullptr);
        }
        gpsSimAdvance(epoch, writeOut, &sink);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments without the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h")
        return toolUsage(args.empty() ? "" : args[0], usage, "");
    GpsSimOptions options;
    std::string plan, routeFolder, routeName, gpxPath, output, pty;
    std::vector<double> from, to, circuit, at;
    double seconds = 0, speedup = 1;
    // Faults are kept in seconds until the simulator has started. They are added after the
    // gpsSimStart call, in milliseconds.
    struct FaultArg {
        GpsSimFault fault;
        double from, length;
    };
    std::vector<FaultArg> faults;
    bool startGiven = false;
    // A plan's own options may repeat (--from and --to both claim "leg"), but a second, different
    // plan is refused; --at after --circuit fails.
    auto setPlan = [&](const std::string& name) {
        if (!plan.empty() && plan != name) return false;
        plan = name;
        return true;
    };
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& a = args[i];
        // value is the next word, or empty when a is the last one.
        bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : "";
        std::vector<double> v;
        // --glonass takes no value, so it is handled before the check that a value follows.
        if (a == "--glonass") {
            options.glonass = 1;
            continue;
        }
        // --route takes two values; i + 2 >= size means fewer than two follow.
        if (a == "--route") {
            if (i + 2 >= args.size() || !setPlan("route")) return usageError("--route: needs CARD_FOLDER ROUTE.ERT, and one plan");
            routeFolder = args[i + 1], routeName = args[i + 2];
            i += 2;
            continue;
        }
        // Every other option needs a value. A last word starting with -- is said to lack one; any
        // other last word is unknown. A stray word in the middle takes the next word as its value
        // and is then reported unknown below.
        if (!hasValue) return usageError(a + ": " + (a.rfind("--", 0) == 0 ? "needs a value" : "unknown; see --help"));
        i++;
        if (a == "--gpx") {
            if (!setPlan("gpx")) return usageError("--gpx: one plan only");
            gpxPath = value;
        } else if (a == "--from" || a == "--to") {
            if (!setPlan("leg")) return usageError(a + ": one plan only");
            // The option's own name picks whether from or to receives the pair.
            if (!numbers(value, a == "--from" ? from : to, 2)) return usageError(a + ": needs LAT,LON");
        } else if (a == "--circuit") {
            if (!setPlan("circuit")) return usageError("--circuit: one plan only");
            if (!numbers(value, circuit, 3)) return usageError("--circuit: needs LAT,LON,RADIUS_NM");
        } else if (a == "--at") {
            if (!setPlan("fixed")) return usageError("--at: one plan only");
            if (!numbers(value, at, 2)) return usageError("--at: needs LAT,LON");
        } else if (a == "--speed" || a == "--alt" || a == "--climb" || a == "--rate" || a == "--bad-checksums" ||
                   a == "--cut" || a == "--seconds" || a == "--speedup") {
            if (!numbers(value, v, 1)) return usageError(a + ": needs a number");
            if (a == "--speed") options.speedKnots = v[0];
            else if (a == "--alt") options.altitudeFeet = v[0];
            else if (a == "--climb") options.climbFpm = v[0];
            else if (a == "--rate") options.epochsPerSecond = v[0] == 1 ? 1 : v[0] == 5 ? 5 : 0;
            else if (a == "--bad-checksums") options.badChecksumShare = v[0];
            else if (a == "--cut") options.cutShare = v[0];
            else if (a == "--seconds") {
                // The upper bound keeps the milliseconds that fly computes from seconds well
                // inside int64_t.
                if (!(v[0] > 0 && v[0] <= 1e8)) return usageError("--seconds: must be above 0");
                seconds = v[0];
            } else {
                if (!(v[0] > 0 && v[0] <= 1e6)) return usageError("--speedup: must be above 0");
                speedup = v[0];
            }
        } else if (a == "--start") {
            // parseStart writes straight into options.startUtc. startGiven keeps a pseudo-terminal
            // run from replacing that time with the present one.
            if (!parseStart(value, options.startUtc)) return usageError("--start: needs YYYY-MM-DDTHH:MM:SSZ within 2000..2099");
            startGiven = true;
        } else if (a == "--fault") {
            // For "fix-lost@30+10", atSign is 8 and plus is 11, so the name is "fix-lost", T is
            // "30" and S is "10". The first '+' after '@' ends T, so T itself cannot carry a '+'.
            size_t atSign = value.find('@'), plus = value.find('+', atSign == std::string::npos ? 0 : atSign);
            std::string name = value.substr(0, atSign);
            FaultArg f{};
            if (name == "fix-lost") f.fault = GpsSimFault::fixLost;
            else if (name == "2d") f.fault = GpsSimFault::fix2d;
            else if (name == "silent") f.fault = GpsSimFault::silent;
            else return usageError("--fault: needs fix-lost@T+S, 2d@T+S or silent@T+S");
            std::vector<double> t, s;
            // The || chain stops at the first failure, so t[0] and s[0] are read only after
            // numbers has filled them.
            if (atSign == std::string::npos || plus == std::string::npos ||
                !numbers(value.substr(atSign + 1, plus - atSign - 1), t, 1) || !numbers(value.substr(plus + 1), s, 1) ||
                t[0] < 0 || s[0] <= 0)
                return usageError("--fault: needs fix-lost@T+S, 2d@T+S or silent@T+S with T >= 0 and S > 0");
            f.from = t[0], f.length = s[0];
            faults.push_back(f);
        } else if (a == "--output") {
            output = value;
        } else if (a == "--pty") {
            pty = value;
        } else {
            return usageError(a + ": unknown; see --help");
        }
    }
    // Checks that need the whole command line, made after the loop because options may come in any
    // order.
    if (plan.empty()) return usageError("no plan: give --route, --gpx, --from and --to, --circuit or --at");
    if (plan == "leg" && (from.empty() || to.empty())) return usageError("--from and --to go together");
    if (!output.empty() && !pty.empty()) return usageError("--output and --pty: one output only");
    // In real time the receiver tells the time of day; written to a file, the fixed start keeps
    // every run the same.
    if (!pty.empty() && !startGiven) options.startUtc = (int64_t)std::time(nullptr);
    // Judged before any plan starts, so a bad option reports no file.
    if (const char* error = gpsSimCheckOptions(options)) return usageError(error);
    // A circuit or a fixed position has no last point, so only --seconds or a signal ends it. A
    // file needs --seconds; standard output and a pseudo-terminal can run until a signal.
    bool endless = plan == "circuit" || plan == "fixed";
    if (endless && !output.empty() && seconds <= 0) return usageError("--output: a circuit or a fixed position needs --seconds");

    // The plan.
    std::vector<GpsSimPoint> points;
    const char* error = nullptr;
    std::string subject;
    if (plan == "route") {
        subject = routeFolder + "/SDCARD/" + routeName;
        FILE* f = hostOpen(subject.c_str());
        if (!f) return fail(subject, std::string("cannot open: ") + cardErrorText(cardLastResult));
        // The file is closed whatever readRoutePoints returns, before its error is reported at the
        // shared check below.
        error = readRoutePoints(f, points);
        std::fclose(f);
    } else if (plan == "gpx") {
        subject = gpxPath;
        std::string text, reason;
        if (!readWholeFile(gpxPath.c_str(), text, gpxFileLimit, "larger than 64 MiB", reason)) return fail(gpxPath, reason);
        char why[160];
        error = readGpxPoints(text.data(), text.size(), points, why, sizeof why);
        if (error) return fail(gpxPath, error);
    } else if (plan == "leg") {
        subject = "--from/--to";
        points = {GpsSimPoint{from[0], from[1], 0, 0}, GpsSimPoint{to[0], to[1], 0, 0}};
    }
    // Reports a route whose points cannot be read; a GPX error has already returned above.
    if (error) return fail(subject, error);
    if (plan == "circuit") {
        subject = "--circuit";
        error = gpsSimStartCircuit(circuit[0], circuit[1], circuit[2], options);
    } else if (plan == "fixed") {
        subject = "--at";
        error = gpsSimStartFixed(at[0], at[1], options);
    } else {
        // Route, GPX and leg all fly the same list of points.
        error = gpsSimStartPlan(points.data(), (int32_t)points.size(), options);
    }
    // A route or GPX file that the simulator refuses is the file's fault and exits 1. A leg,
    // circuit or fixed position came from the command line and exits 2.
    if (error) return plan == "route" || plan == "gpx" ? fail(subject, error) : usageError(subject + ": " + error);
    for (const FaultArg& f : faults)
        gpsSimAddFault(f.fault, (int64_t)std::llround(f.from * 1000), (int64_t)std::llround(f.length * 1000));

    // Installed before any output, so Ctrl-C or SIGTERM ends fly at an epoch boundary and lets
    // each output close in its own way below.
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    FileSink sink;
    if (!output.empty()) {
        // The writer lives only in this block; sink.writer points at it just while fly runs.
        CardWriter writer;
        if (hostWriteBegin(writer, output.c_str()) != CardResult::ok) return fail(output, cardErrorText(writer.result));
        sink.writer = &writer;
        // Speedup 0 writes the whole flight without pacing.
        fly(seconds, sink, 0);
        // A failed write or a signal aborts the writer instead of committing it. The result is
        // taken before cardWriteAbort touches the writer.
        if (sink.failed || stopRequested) {
            CardResult why = writer.result;
            cardWriteAbort(writer);
            return fail(output, stopRequested ? "stopped; nothing written" : cardErrorText(why));
        }
        if (cardWriteCommit(writer) != CardResult::ok) return fail(output, cardErrorText(writer.result));
        return 0;
    }
    if (!pty.empty()) {
        // With SIGPIPE ignored, a write the line refuses comes back to writeOut as an error, which
        // it drops, instead of ending the process.
        signal(SIGPIPE, SIG_IGN);
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        // The POSIX sequence for a new pseudo-terminal: open the master, grant it, then unlock its
        // slave.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return fail(pty, "cannot make a pseudo-terminal");
        const char* slaveName = ptsname(master);
        // Held open so that the line stays up between listeners; raw, so that bytes pass as sent.
        int slave = slaveName ? open(slaveName, O_RDWR | O_NOCTTY) : -1;
        if (slave < 0) return fail(pty, "cannot open the pseudo-terminal");
        termios raw;
        if (tcgetattr(slave, &raw) == 0) {
            // cfmakeraw turns off echo, line editing and the translation of line ends, so the NMEA
            // bytes reach a listener unchanged.
            cfmakeraw(&raw);
            tcsetattr(slave, TCSANOW, &raw);
        }
        // The master is made non-blocking for writeOut's drop-what-does-not-fit loop.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        // symlink fails when LINK already exists, and errno then tells why.
        if (symlink(slaveName, pty.c_str()) != 0)
            return fail(pty, std::string("cannot make the link: ") + std::strerror(errno));
        std::fprintf(stderr, "efis-gps-sim: sending on %s (%s)\n", pty.c_str(), slaveName);
        sink.fd = master;
        // speedup defaults to 1, real time.
        fly(seconds, sink, speedup);
        // fly also returns after a signal, so the link is removed on Ctrl-C as well.
        unlink(pty.c_str());
        close(slave);
        close(master);
        return 0;
    }
    fly(seconds, sink, 0);
    std::fflush(stdout);
    // A run ended by a signal exits 0 even when its last write failed.
    if (sink.failed && !stopRequested) return fail("standard output", "cannot write");
    return 0;
}
