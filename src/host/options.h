// Command-line options shared by both hosts.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t defaultFps = 60;  // frames per second of the window's frame loop unless --fps says
constexpr int32_t maxFps = 10000;
constexpr int32_t maxScale = 4;     // largest --scale
constexpr int32_t maxEncoderBaud = 4000000;  // largest --encoder-baud

struct HostOptions {
    bool headless = false;
    bool help = false;           // --help: print the options and stop
    bool resetWindow = false;
    bool developer = false;      // --developer: the window shows its navigation-data diagnostics buttons    // --reset-window: forget the window's remembered settings
    std::string script;          // --script FILE
    std::string cardDir;         // --card DIR: the folder that holds SDCARD
    int32_t fps = defaultFps;    // --fps N: frame-rate cap, 0 uncapped
    int32_t scale = 0;           // --scale N (1..maxScale); 0 when not given: the remembered one, else 1
    std::string gpsPort;         // --gps-port DEVICE; empty when not given: the remembered one, else the default
    std::string encoderPort;     // --encoder-port DEVICE: where the altitude encoder's lines go; empty: nowhere
    int32_t encoderBaud = 0;     // --encoder-baud N: the encoder port's rate; 0: the rate of the protocol set
    std::string record;          // --record FILE: the session is recorded there (an absolute path)
    bool force = false;          // --force: --record may replace an existing file
    std::string play;            // --play FILE: the window plays this script from the start (absolute)
    std::string simListen;       // --sim-listen ADDR:PORT: the flight-simulator link listens there; empty: not given
    std::string baseDir;         // where the program was started: relative script paths resolve here
};

constexpr const char* defaultGpsPort = "/dev/ttyUSB0";

// Parses argv; on a bad option writes a one-line reason naming it into error and returns false.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
// Changes into the card folder when one was given; false with a reason when it cannot.
bool enterCardFolder(const HostOptions& options, std::string& error);
extern const char* hostUsage;  // one line
extern const char* hostHelp;   // the usage and one line per option
