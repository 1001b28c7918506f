// End to end through the scripted host: power on, frames, a key, a snapshot, power off.
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "png_reader.h"
#include "test_dir.h"
#include "ui/kit/page.h"

namespace {

// Writes a script into the test folder and returns its path.
std::string writeScript(const std::string& name, const std::string& text) {
    std::string path = testDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// An unreadable file yields no bytes.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Headless, ScriptRunsTheUnitAndSnapsTheFrame) {
    std::string dir = testDir();
    std::string script = writeScript("efis_e2e.script",
                                     "# a whole session\n"
                                     "clock 2026-05-01T12:00:00Z\n"
                                     "power on\n"
                                     "key soft1\n"
                                     "frames 5000\n"
                                     "expect powerOffRequest 0\n"
                                     "key soft3\n"
                                     "frames 1\n"
                                     "expect keyCode 0\n"
                                     "snap efis_e2e.png\n"
                                     "tick 12\n"
                                     "expect tickCount 12\n"
                                     "power off\n"
                                     "frames 3\n"
                                     "expect unitRunning 0\n");
    // 0 means every expect in the script held.
    ASSERT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), 0);
    IndexedPng png;
    ASSERT_TRUE(readIndexedPng(dir + "/efis_e2e.png", png));
    // The snapshot is the 480 by 272 screen, one palette index per pixel.
    EXPECT_EQ(png.width, 480);
    EXPECT_EQ(png.height, 272);
    ASSERT_EQ(png.pixels.size(), 480u * 272u);
    // Each of the 256 PNG palette entries must equal the unit's palette with its top byte dropped.
    for (int i = 0; i < 256; i++) ASSERT_EQ(png.palette[i], paletteRgb[i] & 0xFFFFFF);
    EXPECT_EQ(png.pixels[0], 15);  // the corner of the EFIS layout's ground-speed box
}

// Running the same script twice must give byte-identical snapshots. More than 1000 bytes shows a
// real picture was written.
TEST(Headless, SameScriptSameBytes) {
    std::string dir = testDir();
    std::string script = writeScript("efis_twice.script", "power on\nframes 6000\nkey push\nframes 2\nsnap efis_twice.png\n");
    ASSERT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), 0);
    std::vector<uint8_t> first = fileBytes(dir + "/efis_twice.png");
    ASSERT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), 0);
    EXPECT_EQ(fileBytes(dir + "/efis_twice.png"), first);
    EXPECT_GT(first.size(), 1000u);
}

// 1 means an expect failed in a well-formed script. 2 means an unknown command, a bad argument, an
// out-of-range value or index, or a page that is not a setup page. A script of comments and blank
// lines, or a valid print, gives 0. usedPrn holds 12 elements, rpm1Label takes seven characters,
// and pageRows ends at index 63.
TEST(Headless, FailuresAndMalformedLines) {
    std::string dir = testDir();
    struct Case {
        const char* text;
        int32_t code;
    } cases[] = {
        {"expect keyCode 3\n", 1},
        {"frobnicate\n", 2},
        {"frames many\n", 2},
        {"key soft9\n", 2},
        {"clock 2026-13-01T00:00:00Z\n", 2},
        {"print noSuchThing\n", 2},
        {"power\n", 2},
        {"# only a comment\n\n", 0},
        {"setting\n", 2},
        {"setting unitSettings.vne\n", 2},
        {"setting noSuchThing 1\n", 2},
        {"setting unitSettings.vne 70000\n", 2},
        {"setting unitSettings.vne -5\n", 2},
        {"setting usedPrn 1,2\n", 2},
        {"setting usedPrn[12] 1\n", 2},
        {"setting unitSettings.rpm1Label TOOLONGX\n", 2},
        {"setting currentPage noSuchPage\n", 2},
        {"press\n", 2},
        {"press soft9\n", 2},
        {"press push 0\n", 2},
        {"press push 2 3\n", 2},
        {"expect currentPage mainMenuPage\n", 1},
        {"print usedPrn[12]\n", 2},
        {"print keyCode displayPage powerOffRequest tickCount\n", 0},
        {"open\n", 2},
        {"open noSuchPage\n", 2},
        {"open mainScreenPage\n", 2},  // a page, but not a setup page
        {"open vsiSetupPage extra\n", 2},
        {"print pageRows pageRowCount pageRows[63]\n", 0},
        {"print pageRows[64]\n", 2},
    };
    for (const Case& c : cases) {
        std::string script = writeScript("efis_bad.script", c.text);
        EXPECT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), c.code) << c.text;
    }
    // A script that cannot be opened also gives 2.
    EXPECT_EQ(runHeadlessScript("/nonexistent/script", dir.c_str()), 2);
}

// The commands of recordings and lessons, and scripts from elsewhere: each error names its line.
TEST(Headless, RecordingAndLessonLines) {
    std::string dir = testDir();
    std::string tooManyBytes;  // one more than a line may carry
    // 4097 pairs, while a serial-hex line may carry 4096 bytes.
    for (int i = 0; i < 4097; i++) tooManyBytes += " 41";
    // Hex bytes must be two-digit pairs, and say trims the spaces around its text. wait-for gives
    // 1 when the name does not reach the value, naming what it got and wanted. A non-printable
    // command is echoed with \x escapes.
    struct Case {
        std::string text;
        int32_t code;
        const char* message;  // on standard error (or, for say, standard output)
    } cases[] = {
        {"serial-hex 24 47 0D 0A\n", 0, ""},
        {"serial-hex\n", 2, ":1: usage: serial-hex HEX..."},
        {"serial-hex 4G\n", 2, ":1: usage: serial-hex"},
        {"serial-hex 247\n", 2, ":1: usage: serial-hex"},
        {"serial-hex" + tooManyBytes + "\n", 2, ":1: usage: serial-hex"},
        {"say  Push the knob.  \n", 0, "say: Push the knob."},
        {"power on\npress soft1 3\nwait-for key soft5\nexpect displayPage 1\n", 0, ""},
        {"power on\npress soft1 3\nwait-for page mainScreenPage\nwait-for displayPage 0\n", 0, ""},
        {"power on\npress soft1 3\nwait-for page gotoNearestPage\n", 1,
         ":3: wait-for currentPage: got 'mainScreenPage', want 'gotoNearestPage'"},
        {"\nwait-for displayPage\n", 2, ":2: usage: wait-for"},
        {"wait-for key soft9\n", 2, ":1: usage: wait-for"},
        {"wait-for noSuchName 1\n", 2, ":1: wait-for: unknown name 'noSuchName'"},
        {"\x01\xfe\x7f junk\n", 2, ":1: unknown command '\\x01\\xfe\\x7f'"},
        {"say " + std::string(70000, 'x') + "\n", 2, "line 1: longer than 65536 characters"},
        {"frames 100000001\n", 2, ":1: usage: frames N"},
    };
    // Standard output and error are captured and joined, so a message is found wherever it went.
    // An empty message matches anything, leaving only the code checked.
    for (const Case& c : cases) {
        std::string script = writeScript("efis_lesson.script", c.text);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int32_t code = runHeadlessScript(script.c_str(), dir.c_str());
        std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.text.substr(0, 60);
        EXPECT_NE(out.find(c.message), std::string::npos) << c.text.substr(0, 60) << " gave " << out.substr(0, 200);
    }
}

// Values set by the script are read back, including what leaving a setup page derives: with
// flow1On cleared, fuelArrangement reads 2. The setting line writes \xB0 as an escape, while the
// expect line carries the raw byte 0xB0 from the C++ string, so both name one label.
TEST(Headless, SettingPressAndPageNames) {
    std::string dir = testDir();
    // press sends the key, then runs one frame. Four presses of plus move the quick menu's
    // selection from 10 to 6. pageRows joins the rows of the page drawn last with " | ".
    std::string script = writeScript("efis_setting.script",
                                     "power on\n"
                                     "press soft1 3\n"  // the splash and both timer notices
                                     "expect currentPage mainScreenPage\n"
                                     // A settings field, then what leaving a setup page derives.
                                     "setting unitSettings.vne 180\n"
                                     "expect unitSettings.vne 180\n"
                                     "expect fuelArrangement 0\n"
                                     "setting unitSettings.flow1On 0\n"
                                     "expect fuelArrangement 2\n"
                                     // A full label without terminator, a byte by its code.
                                     "setting unitSettings.rpm1Label ABCDEFG\n"
                                     "expect unitSettings.rpm1Label ABCDEFG\n"
                                     "setting unitSettings.voltsLabel B\\xB0\n"
                                     "expect unitSettings.voltsLabel B\xB0\n"
                                     // Arrays whole and by element; module state and raw inputs.
                                     "setting usedPrn 1,2,3,4,5,6,7,8,9,10,11,12\n"
                                     "setting usedPrn[3] 40\n"
                                     "expect usedPrn 1,2,3,40,5,6,7,8,9,10,11,12\n"
                                     "expect usedPrn[3] 40\n"
                                     "setting sensorInputs.tcRaw[11] -40\n"
                                     "expect sensorInputs.tcRaw[11] -40\n"
                                     "expect satellites[3].prn 0\n"
                                     // press: the key, then a frame, N times.
                                     "press push\n"
                                     "expect overlayHandler quickMenuOverlay\n"
                                     "expect quickMenuItemCount 11\n"
                                     "expect selectedRow 10\n"
                                     "press plus 4\n"
                                     "expect selectedRow 6\n"  // "+" moves the highlight down the menu
                                     "expect keyCode 0\n"
                                     "setting currentPage mainMenuPage\n"
                                     "frames 1\n"
                                     "expect currentPage mainMenuPage\n"
                                     "press soft1\n"
                                     "expect currentPage mainScreenPage\n"
                                     // A setup page opened as its menu cell would, and its rows as drawn.
                                     "open vsiSetupPage\n"
                                     "frames 1\n"
                                     "expect currentPage vsiSetupPage\n"
                                     "expect pageRowCount 3\n"
                                     "expect pageRows VSI UNIT: ft/min | VSI SCALE: 2000ft/min | VSI CALIBRATION FACTOR: 100%\n"
                                     "expect pageRows[2] VSI CALIBRATION FACTOR: 100%\n"
                                     // Rows spaced wider on the screen match words of one space.
                                     "open gForceCalibrationPage\n"
                                     "frames 1\n"
                                     "expect pageRows[3] Y-AXIS 1G (0.0039)\n"
                                     "setting sensorPitch 12\n"
                                     "expect sensorPitch 12\n"
                                     "press soft1\n"
                                     "expect pageRowCount 5\n"  // the frame that left drew the list
                                     "frames 1\n"
                                     "expect pageRowCount 0\n");  // the main screen has no rows
    // 0 means every expect in the script held.
    EXPECT_EQ(runHeadlessScript(script.c_str(), dir.c_str()), 0);
}

}  // namespace
