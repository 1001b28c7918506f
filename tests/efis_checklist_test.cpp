// efis-checklist, run as a pilot runs it: what make turns a text file into, what it refuses and
// where, and show giving the lines the unit loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "test_dir.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
const std::string tool = EFIS_BINARY_DIR "/efis-checklist";

// Fixture shared by every test here: the work directory and the two file paths are members, so
// each test builds its own input and output under the same place.
class EfisChecklist : public ::testing::Test {
  protected:
    fs::path work = fs::path(testDir()) / "checklist";
    // Wipes and recreates the work directory before each test, so no OUT.ECL survives from an
    // earlier test and the refusal checks can rely on fs::exists(out) being false.
    void SetUp() override {
        fs::remove_all(work);
        fs::create_directories(work);
    }
    fs::path in = work / "in.txt";
    fs::path out = work / "OUT.ECL";
    // Writes the text to in.txt in binary mode, so CR LF pairs and raw bytes reach the tool
    // unchanged. It then runs "make <in> <to>" with both paths quoted so a path with spaces stays
    // one argument.
    ToolRun make(const std::string& text, const fs::path& to) {
        // The temporary ofstream is destroyed at the end of this statement, which flushes and
        // closes in.txt before the tool reads it.
        std::ofstream(in, std::ios::binary) << text;
        return runTool(tool, "make \"" + in.string() + "\" \"" + to.string() + "\"", work / "run");
    }
};

// Tabs advance to the next multiple of 4. For "ab\tc", two columns are used, so the tab adds 2
// spaces; "\td" starts at column 0, so the tab adds 4 spaces. UTF-8 C2 B0 (degree) becomes the
// single byte 0xB0 and E2 82 AC (euro) becomes 0x80.
TEST_F(EfisChecklist, MakeWritesWhatTheUnitShows) {
    const struct {
        const char* what;
        std::string text, bytes;
    } cases[] = {
        {"plain lines", "A\nB\n", "A\nB\n"},
        {"CR LF to LF", "A\r\nB\r\n", "A\nB\n"},
        {"a last line without LF", "A\nB", "A\nB\n"},
        {"degree sign to 0xB0", "Flaps 15\xc2\xb0\n", "Flaps 15\xb0\n"},
        {"euro sign to 0x80", "\xe2\x82\xac" "5\n", "\x80" "5\n"},
        {"tab to the next multiple of 4", "ab\tc\n\td\n", "ab  c\n    d\n"},
        {"trailing spaces dropped", "A   \t\nB \n", "A\nB\n"},
        {"an empty file", "", ""},
        {"sixty characters fit", std::string(60, 'i') + "\n", std::string(60, 'i') + "\n"},
        {"thirty lines fit", std::string(30, '\n'), std::string(30, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the output first means readText sees only what this case's run wrote.
        fs::remove(out);
        ToolRun r = make(c.text, out);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readText(out), c.bytes);
    }
}

TEST_F(EfisChecklist, MakeRefusesNamingTheLine) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"invalid UTF-8", "A\nB\xff\n", "line 2: not UTF-8 text"},
        {"a cut UTF-8 character", "A\n\xc2", "line 2: not UTF-8 text"},
        {"no code in the font", "\xe2\x86\x92 left\n", "line 1: character U+2192 is not in the unit's font"},
        {"a control character", "A\nB\x01\n", "line 2: control character U+0001"},
        {"more than 30 lines", std::string(31, '\n'), "line 31: more than 30 lines"},
        {"more than 60 characters", "A\n" + std::string(61, 'i') + "\n", "line 2: 61 characters, the unit shows 60"},
        {"wider than the screen", std::string(50, 'W') + "\n", "line 1: too wide for the screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(out);
        ToolRun r = make(c.text, out);
        EXPECT_EQ(r.exitCode, 1);
        // rfind with position 0 only matches at the start, so this checks that stderr begins with
        // the tool name, the input path and the reason.
        EXPECT_EQ(r.err.rfind("efis-checklist: " + in.string() + ": " + c.reason, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(out));  // nothing written
    }
    // The output name, not the text, is refused here: an .TXT target fails even for valid input.
    ToolRun r = make("A\n", work / "OUT.TXT");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("must end in ECL"), std::string::npos) << r.err;
}

// show numbers each line right-aligned in two places followed by two spaces, and turns 0xB0 back
// into UTF-8 C2 B0. "Flaps" is 5 characters, so the tab pads 3 spaces to column 8.
TEST_F(EfisChecklist, MakeThenShowGivesTheUnitsLines) {
    ToolRun r = make("PREFLIGHT\r\nFlaps\t0\xc2\xb0\nDoors closed", out);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = runTool(tool, "show \"" + out.string() + "\"", work / "run");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, " 1  PREFLIGHT\n 2  Flaps   0\xc2\xb0\n 3  Doors closed\n");
    // show reads a card's file as the unit does: a long line keeps 60 bytes.
    std::ofstream(out, std::ios::binary) << std::string(70, 'x') << "\r\nB";
    // The CR before LF is dropped too, and the last line "B" without a line end is still listed.
    r = runTool(tool, "show \"" + out.string() + "\"", work / "run");
    EXPECT_EQ(r.out, " 1  " + std::string(60, 'x') + "\n 2  B\n");
}

// Usage errors (no arguments, make with one path) exit with 2; a file that cannot be opened exits
// with 1 and a "cannot open" message after the path.
TEST_F(EfisChecklist, UsageAndMissingFiles) {
    EXPECT_EQ(runTool(tool, "", work / "run").exitCode, 2);
    EXPECT_EQ(runTool(tool, "make only-one", work / "run").exitCode, 2);
    ToolRun r = runTool(tool, "show \"" + (work / "none.ECL").string() + "\"", work / "run");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("efis-checklist: " + (work / "none.ECL").string() + ": cannot open", 0), 0u) << r.err;
}

}  // namespace
