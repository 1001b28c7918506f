// The headless host's card commands: what they do to the card, how they fail, and that the
// failure switches reach the card-file library and are cleared by the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "platform/card_files.h"
#include "test_dir.h"

namespace {

namespace fs = std::filesystem;

// Script and host files live in the test's folder, the card in its card/ folder.
class HeadlessCard : public ::testing::Test {
  protected:
    // Starts each test with an empty card/SDCARD and makes card/ the process's working directory.
    // The tests' relative "SDCARD/..." paths then point at the card, while host files sit one
    // level up in the test folder.
    void SetUp() override {
        fs::remove_all(card());
        fs::create_directories(card() / "SDCARD");
        fs::current_path(card());
        write("host.bin", "record one");
        write("other.bin", "record two");
    }
    static fs::path card() { return fs::path(testDir()) / "card"; }
    // Writes a host-side file, the kind a script's put copies from and expect compares against.
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(fs::path(testDir()) / name, std::ios::binary) << text;
    }
    // Runs the text as a script whose host files resolve in the test folder. The cases below
    // expect 0 when every line held, 1 when a check or card action failed, and 2 for a malformed
    // line.
    static int32_t run(const std::string& text) {
        std::string path = testDir() + "/card.script";
        std::ofstream(path) << text;
        return runHeadlessScript(path.c_str(), testDir().c_str());
    }
    // A missing file reads as empty.
    static std::string cardText(const std::string& name) {
        std::ifstream f(card() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

// Names go on the card exactly as typed: WAYPOINT.EWD and Waypoint.ewd are two files, and a third
// spelling reads as missing. A quoted name keeps its space, and # starts a comment. mkdir makes
// INFOPAGE on the way to OLD, a second mkdir of it succeeds, and remove takes an empty folder.
TEST_F(HeadlessCard, CommandsWriteExactlyTheNamesGiven) {
    fs::create_directory("SDCARD/Checklst");
    EXPECT_EQ(run("card put host.bin SDCARD\\WAYPOINT.EWD\n"
                  "card put other.bin SDCARD\\Waypoint.ewd\n"  // a second name: the test's hand may
                  "card expect SDCARD\\WAYPOINT.EWD host.bin\n"
                  "card expect SDCARD\\Waypoint.ewd other.bin\n"
                  "card expect SDCARD\\waypoint.ewd missing\n"
                  "card put host.bin \"SDCARD\\MY ROUTE.ERT\"   # a route name may hold spaces\n"
                  "card expect \"SDCARD\\MY ROUTE.ERT\" host.bin\n"
                  "card mkdir SDCARD\\INFOPAGE\\OLD\n"
                  "card mkdir SDCARD\\INFOPAGE\n"  // already there: nothing to do
                  "card put other.bin SDCARD\\INFOPAGE\\OLD\\A.MIF\n"
                  "card remove SDCARD\\Waypoint.ewd\n"
                  "card remove SDCARD\\Checklst\n"
                  "card expect SDCARD\\Checklst missing\n"),
              0);
    EXPECT_EQ(cardText("SDCARD/WAYPOINT.EWD"), "record one");
    // Removing Waypoint.ewd took only that name and left WAYPOINT.EWD.
    EXPECT_FALSE(fs::exists("SDCARD/Waypoint.ewd"));
    EXPECT_EQ(cardText("SDCARD/MY ROUTE.ERT"), "record one");
    EXPECT_EQ(cardText("SDCARD/INFOPAGE/OLD/A.MIF"), "record two");
}

// Each line runs as its own script. Code 1 means the card differs or the action cannot be done: a
// missing source, a missing parent, a folder where a file is named, or a folder that is not empty.
// Code 2 means the line is malformed, including any path that is absolute, starts with a backslash
// or climbs with "..".
TEST_F(HeadlessCard, FailedChecksAndMalformedLines) {
    write("empty.bin", "");
    write("longer.bin", "record one and more");
    fs::create_directory("SDCARD/FOLDER");
    struct Case {
        const char* line;
        int32_t code;
    } cases[] = {
        // The card differs from what the script expects, or the test's hand cannot act.
        {"card expect SDCARD\\HOST.BIN host.bin\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard expect SDCARD\\HOST.BIN other.bin\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard expect SDCARD\\HOST.BIN longer.bin\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard expect SDCARD\\HOST.BIN empty.bin\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard expect SDCARD\\HOST.BIN missing\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard expect SDCARD\\HOST.BIN nosuch.bin\n", 1},
        {"card expect SDCARD\\FOLDER host.bin\n", 1},
        {"card put nosuch.bin SDCARD\\X.BIN\n", 1},
        {"card put host.bin SDCARD\\NOFOLDER\\X.BIN\n", 1},
        {"card put host.bin SDCARD\\FOLDER\n", 1},
        {"card remove SDCARD\\NOSUCH.BIN\n", 1},
        {"card put host.bin SDCARD\\FOLDER\\X.BIN\ncard remove SDCARD\\FOLDER\n", 1},
        {"card put host.bin SDCARD\\HOST.BIN\ncard mkdir SDCARD\\HOST.BIN\\SUB\n", 1},
        // Malformed lines.
        {"card\n", 2},
        {"card frobnicate SDCARD\\X\n", 2},
        {"card put host.bin\n", 2},
        {"card put host.bin SDCARD\\X SDCARD\\Y\n", 2},
        {"card put host.bin /tmp/X.BIN\n", 2},
        {"card put host.bin \\SDCARD\\X.BIN\n", 2},
        {"card put host.bin SDCARD\\..\\..\\X.BIN\n", 2},
        {"card put host.bin \"SDCARD\\MY ROUTE.ERT\n", 2},
        {"card put host.bin \"\"\n", 2},
        {"card remove\n", 2},
        {"card mkdir\n", 2},
        {"card mkdir SDCARD\\A SDCARD\\B\n", 2},
        {"card expect SDCARD\\X.BIN\n", 2},
        {"card expect ..\\X.BIN missing\n", 2},
        {"card fail-writes-after\n", 2},
        {"card fail-writes-after -5\n", 2},
        {"card fail-writes-after lots\n", 2},
        {"card fail-writes-after 5 6\n", 2},
        {"card fail-rename maybe\n", 2},
        {"card fail-rename\n", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.code) << c.line;
    // None of the refused paths left a file outside the card.
    EXPECT_FALSE(fs::exists(fs::path(testDir()) / "X.BIN"));
    EXPECT_FALSE(fs::exists("/tmp/X.BIN"));
}

// Switches set by one run stay in force in the card library after it returns, until the next run
// clears them.
TEST_F(HeadlessCard, SwitchesReachTheLibraryUntilTheNextRun) {
    const char bytes[] = "0123456789";
    ASSERT_EQ(run("card fail-writes-after 4\ncard fail-rename on\nexpect cardWriteLimit 4\nexpect cardRenameFails 1\n"), 0);
    // With the limit at 4, all four bytes are written, then the rename fails.
    EXPECT_EQ(cardReplace("SDCARD\\A.BIN", bytes, 4), CardResult::renameFailed);
    // The next replace cannot write even one byte, so the limit also counts bytes written before
    // it, and the total stays at 4.
    EXPECT_EQ(cardReplace("SDCARD\\A.BIN", bytes, 1), CardResult::writeFailed);
    EXPECT_EQ(cardBytesWritten, 4);
    // -1 and 0 are the values the two switches read when off.
    ASSERT_EQ(run("expect cardWriteLimit -1\nexpect cardRenameFails 0\n"), 0);  // a new run starts clear
    EXPECT_EQ(cardReplace("SDCARD\\A.BIN", bytes, 10), CardResult::ok);
    // Each switch's off form undoes it within the same run, so B.BIN is replaced whole.
    ASSERT_EQ(run("card fail-writes-after 0\ncard fail-writes-after off\ncard fail-rename on\ncard fail-rename off\n"), 0);
    EXPECT_EQ(cardReplace("SDCARD\\B.BIN", bytes, 10), CardResult::ok);
    EXPECT_FALSE(fs::exists("SDCARD/A.BIN.TMP"));
}

// The picture changes the snapshot. A copy stored as Splash.mif must give the same bytes as
// SPLASH.MIF, so the unit finds the file whatever its case on the card.
TEST_F(HeadlessCard, UnitReadsAPictureStoredInAnotherCase) {
    fs::copy_file(EFIS_SOURCE_DIR "/card/SDCARD/SPLASH.MIF", fs::path(testDir()) / "splash.mif");
    const char* splash = "power on\nframes 1\nsnap splash.png\n";
    auto snap = [] {
        std::ifstream f(fs::path(testDir()) / "splash.png", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(f), {}};
    };
    ASSERT_EQ(run(splash), 0);
    std::string withoutPicture = snap();
    ASSERT_EQ(run(std::string("card put splash.mif SDCARD\\SPLASH.MIF\n") + splash), 0);
    std::string exact = snap();
    EXPECT_NE(exact, withoutPicture);
    ASSERT_EQ(run(std::string("card remove SDCARD\\SPLASH.MIF\ncard put splash.mif SDCARD\\Splash.mif\n") + splash), 0);
    EXPECT_EQ(snap(), exact);
}

}  // namespace
