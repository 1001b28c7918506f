// The command line of both hosts: every option, its range, and what a bad one says.
#include "host/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The outcome of one parse: whether parseHostOptions accepted the line, the options it filled in,
// and the message it gave.
struct Parsed {
    bool ok;
    HostOptions options;
    std::string error;
};

// Puts a program name in front as argv[0], since parseHostOptions reads its arguments the way main
// gets them; the literals stay alive in the vector for the whole call.
Parsed parse(std::vector<const char*> args) {
    args.insert(args.begin(), "efis-sim");
    Parsed p;
    p.ok = parseHostOptions((int)args.size(), const_cast<char**>(args.data()), p.options, p.error);
    return p;
}

// With no arguments the parse succeeds and leaves 60 frames per second, no port and every switch
// off.
TEST(Options, DefaultsWithoutArguments) {
    Parsed p = parse({});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.options.fps, 60);
    EXPECT_EQ(p.options.scale, 0);  // not given: the window's remembered scale
    EXPECT_EQ(p.options.gpsPort, "");
    EXPECT_FALSE(p.options.headless || p.options.help || p.options.resetWindow);
}

// Each case gives the arguments and the value of every field; a field the arguments leave out
// keeps its default (fps 60, scale 0). The ends 0 and 10000 of --fps and 1 and 4 of --scale are
// accepted, and options may come in any order.
TEST(Options, ValidValuesAreTaken) {
    struct Case {
        std::vector<const char*> args;
        int32_t fps, scale;
        std::string gpsPort, card;
        bool reset, help;
    } cases[] = {
        {{"--fps", "0"}, 0, 0, "", "", false, false},
        {{"--fps", "10000"}, 10000, 0, "", "", false, false},
        {{"--scale", "1"}, 60, 1, "", "", false, false},
        {{"--scale", "4", "--fps", "30"}, 30, 4, "", "", false, false},
        {{"--gps-port", "/dev/ttyACM0", "--card", "card"}, 60, 0, "/dev/ttyACM0", "card", false, false},
        {{"--reset-window"}, 60, 0, "", "", true, false},
        {{"--help"}, 60, 0, "", "", false, true},
        {{"-h"}, 60, 0, "", "", false, true},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.args);
        ASSERT_TRUE(p.ok) << c.args[0] << ": " << p.error;
        EXPECT_EQ(p.options.fps, c.fps) << c.args[0];
        EXPECT_EQ(p.options.scale, c.scale) << c.args[0];
        EXPECT_EQ(p.options.gpsPort, c.gpsPort) << c.args[0];
        EXPECT_EQ(p.options.cardDir, c.card) << c.args[0];
        EXPECT_EQ(p.options.resetWindow, c.reset) << c.args[0];
        EXPECT_EQ(p.options.help, c.help) << c.args[0];
    }
    // --headless is tried apart from the table because it is taken only together with --script
    // FILE.
    Parsed headless = parse({"--headless", "--script", "a.script"});
    ASSERT_TRUE(headless.ok);
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(headless.options.script, "a.script");
}

// One line that names the option (and the value) at fault.
TEST(Options, BadOptionsAreNamed) {
    // The whole message is compared. Empty, out-of-range, trailing-text and overflowing values all
    // get the same range message, so "2x" and a twenty-digit --fps fail instead of being cut short
    // or wrapping.
    struct Case {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--scale", "0"}, "--scale 0: needs a whole number 1 to 4"},
        {{"--scale", "5"}, "--scale 5: needs a whole number 1 to 4"},
        {{"--scale", "2x"}, "--scale 2x: needs a whole number 1 to 4"},
        {{"--scale", ""}, "--scale : needs a whole number 1 to 4"},
        {{"--fps", "-1"}, "--fps -1: needs a whole number 0 to 10000"},
        {{"--fps", "10001"}, "--fps 10001: needs a whole number 0 to 10000"},
        {{"--fps", "99999999999999999999"}, "--fps 99999999999999999999: needs a whole number 0 to 10000"},
        {{"--fps"}, "--fps needs a value"},
        {{"--scale"}, "--scale needs a value"},
        {{"--gps-port", ""}, "--gps-port needs a device name"},
        {{"--zoom", "2"}, "unknown option --zoom"},
        {{"scale"}, "unknown option scale"},
        {{"--headless"}, "--headless needs --script FILE"},
    };
    // Each case must fail, give exactly its message, and keep that message on one line.
    for (const Case& c : cases) {
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.args[0];
        EXPECT_EQ(p.error, c.error);
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

// Each option must start a line, after a newline and two spaces, and appear nowhere later. The
// second search starts past that line's option: for "--fps N" found at 100, from 100 + 3 + 7 =
// 110.
TEST(Options, HelpHasALineForEveryOption) {
    const std::string help = hostHelp;
    for (const char* option :
         {"--card DIR", "--fps N", "--scale N", "--gps-port DEVICE", "--reset-window", "--headless", "--script FILE", "--help"}) {
        size_t at = help.find(std::string("\n  ") + option);
        ASSERT_NE(at, std::string::npos) << option;
        EXPECT_EQ(help.find(option, at + 3 + std::string(option).size()), std::string::npos) << option << " twice";
    }
    // The usage ends with its only newline; a usage with none fails too, since npos is not its
    // size minus one.
    EXPECT_EQ(std::string(hostUsage).find('\n'), std::string(hostUsage).size() - 1);  // one line
}

}  // namespace
