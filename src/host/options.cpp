/*
 * Turns the command line into a HostOptions, checks it, and later moves the process into the card
 * folder. parseHostOptions first stores the starting folder in baseDir. It then walks argv once:
 * each option that takes a value consumes the next argument, and numeric options go through
 * parseBounded. After the walk it rejects combinations that conflict. enterCardFolder must run
 * after parsing, because --record and --play paths are made absolute against baseDir before the
 * folder changes.
 */
#include "host/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/sim_link.h"

const char* hostUsage =
    "usage: efis-sim [--card DIR] [--fps N] [--scale N] [--gps-port DEVICE] "
    "[--encoder-port DEVICE [--encoder-baud N]] [--sim-listen ADDR:PORT] [--reset-window] [--developer] "
    "[--record FILE [--force]] [--play FILE] [--headless --script FILE] [--help]\n";

const char* hostHelp =
    "usage: efis-sim [OPTIONS]\n"
    "  --card DIR          folder that holds the memory card folder SDCARD (default: the current folder)\n"
    "  --fps N             frame-rate cap in frames per second, 0 uncapped (default 60)\n"
    "  --scale N           shows the unit N times larger, 1 to 4 (default: the remembered scale, else 1)\n"
    "  --gps-port DEVICE   serial device of the GPS receiver (default: the last connected, else /dev/ttyUSB0)\n"
    "  --encoder-port DEVICE  serial device (or, headless, file) the altitude encoder's lines are written to\n"
    "  --encoder-baud N    the encoder port's rate (default: the rate of the protocol set, 1200 to 9600)\n"
    "  --sim-listen ADDR:PORT  listens for FlightGear there (the window's default 127.0.0.1:5500; 0.0.0.0 any computer)\n"
    "  --reset-window      forgets the remembered scale, window position, GPS port and sensor-panel tab\n"
    "  --developer         shows the developer buttons (navigation-data diagnostics, icon bytes) beside Memo1\n"
    "  --record FILE       records the session into FILE, a script the headless host replays\n"
    "  --force             lets --record replace an existing file\n"
    "  --play FILE         plays the script FILE (a recording or a lesson) in the window from the start\n"
    "  --headless          runs the unit without a window, driven by the script of --script\n"
    "  --script FILE       the script the headless host runs\n"
    "  --help              shows this list and exits\n";

// A whole number within [low, high]; false for anything else (empty, trailing text, out of range).
static bool parseBounded(const std::string& text, long low, long high, int32_t& out) {
    // Without this check an empty text would parse as 0, because strtol leaves end at the
    // terminator; "--fps ''" would then mean uncapped.
    if (text.empty()) return false;
    char* end = nullptr;
    // Cleared so that a stale ERANGE from an earlier call cannot reject a good number; strtol sets
    // ERANGE on overflow.
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // A nonzero *end means trailing text, as "60fps" stops at 'f'. The range is checked before
    // narrowing, so the cast below cannot overflow. strtol accepts leading spaces and a sign, so "
    // +4" passes for --scale.
    if (*end || errno || v < low || v > high) return false;
    out = (int32_t)v;
    return true;
}

bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error) {
    std::error_code ec;
    // If the folder cannot be read, ec is set and baseDir stays empty, so --record and --play
    // paths stay relative.
    options.baseDir = std::filesystem::current_path(ec).string();
    // Options are read left to right and a repeated option overwrites the earlier one; the flags
    // only ever turn on.
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        // Advancing i makes the outer loop skip the value. Any next argument is taken, so
        // "--script --fps" sets script to "--fps".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](long low, long high, int32_t& out) {
            std::string text;
            if (!value(text)) return false;
            if (parseBounded(text, low, high, out)) return true;
            // Example: "--scale 7" yields "--scale 7: needs a whole number 1 to 4".
            error = arg + " " + text + ": needs a whole number " + std::to_string(low) + " to " + std::to_string(high);
            return false;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--reset-window") {
            options.resetWindow = true;
        } else if (arg == "--script") {
            if (!value(options.script)) return false;
        } else if (arg == "--card") {
            if (!value(options.cardDir)) return false;
        } else if (arg == "--gps-port") {
            if (!value(options.gpsPort)) return false;
            // An explicit "" is refused because an empty port means "not given" and would fall
            // back to the remembered device.
            if (options.gpsPort.empty()) {
                error = "--gps-port needs a device name";
                return false;
            }
        } else if (arg == "--encoder-port") {
            if (!value(options.encoderPort)) return false;
            if (options.encoderPort.empty()) {
                error = "--encoder-port needs a device name";
                return false;
            }
        } else if (arg == "--record" || arg == "--play") {
            std::string& path = arg == "--record" ? options.record : options.play;
            if (!value(path)) return false;
            if (path.empty()) {
                error = arg + " needs a file name";
                return false;
            }
            // Taken where the program was started, before it enters the card folder.
            path = (std::filesystem::path(options.baseDir) / path).lexically_normal().string();
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--sim-listen") {
            if (!value(options.simListen)) return false;
            // The parsed address and port are only used to validate; simListen keeps the text as
            // given.
            char address[16];
            uint16_t port;
            if (!parseSimListen(options.simListen.c_str(), address, sizeof address, port)) {
                error = "--sim-listen " + options.simListen + ": needs ADDR:PORT, an IPv4 address and a port 1 to 65535";
                return false;
            }
        } else if (arg == "--encoder-baud") {
            if (!number(50, maxEncoderBaud, options.encoderBaud)) return false;
        } else if (arg == "--fps") {
            if (!number(0, maxFps, options.fps)) return false;
        } else if (arg == "--scale") {
            if (!number(1, maxScale, options.scale)) return false;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Both paths were normalised against the same baseDir, so "x.rec" and "./x.rec" are caught as
    // the same file.
    if (!options.record.empty() && options.record == options.play) {
        error = "--record " + options.record + ": is the script to play";
        return false;
    }
    // --help is exempt, so "--headless --help" still reaches the help text.
    if (options.headless && options.script.empty() && !options.help) {
        error = "--headless needs --script FILE";
        return false;
    }
    return true;
}

bool enterCardFolder(const HostOptions& options, std::string& error) {
    // With no --card the process stays in the starting folder, baseDir.
    if (options.cardDir.empty()) return true;
    std::error_code ec;
    std::filesystem::current_path(options.cardDir, ec);
    if (ec) {
        error = "cannot use card folder " + options.cardDir + ": " + ec.message();
        return false;
    }
    return true;
}
