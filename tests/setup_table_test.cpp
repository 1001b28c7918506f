// The README's table of setup pages is what the pages' row tables say (EFIS_WRITE_DOCS=1 writes
// it again), and the table tool's errors, run as a developer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Adjacent literals join only if EFIS_BINARY_DIR expands to a string literal, as the build must
// define it.
const std::string tool = EFIS_BINARY_DIR "/efis-setup-table";
const std::string readme = EFIS_SOURCE_DIR "/README.md";
// Under the build folder, and the tool runs there, so that the relative names in its messages
// never leave files in the source tree.
const fs::path work = fs::path(EFIS_BINARY_DIR) / "setup_table_work";

// What the tool left: its exit status and everything it wrote to standard error.
struct ToolRun {
    int exitCode;
    std::string err;
};

// Runs the tool on the words given, each quoted.
ToolRun runTool(std::initializer_list<std::string> words) {
    // The command changes into the build folder first, quotes the tool and every word, sends
    // standard error to a file named after the running test and discards standard output.
    fs::create_directories(work);
    fs::path errFile = work / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    errFile += ".err";
    std::string command = "cd \"" EFIS_BINARY_DIR "\" && \"";
    command.append(tool).append("\"");
    for (const std::string& word : words) command.append(" \"").append(word).append("\"");
    command.append(" 2> \"").append(errFile.string()).append("\" > /dev/null");
    // system returns a wait status; WIFEXITED is false when the shell or tool ended by a signal,
    // and the run then reports -1.
    int status = std::system(command.c_str());
    std::ifstream f(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string{std::istreambuf_iterator<char>(f), {}}};
}

std::string readText(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(f), {}};
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f << text;
}

TEST(SetupTable, ReadmeTableFollowsThePages) {
    // Writing the table first, when EFIS_WRITE_DOCS is set, lets the check that follows run
    // against the fresh table.
    if (std::getenv("EFIS_WRITE_DOCS")) {
        ASSERT_EQ(runTool({readme}).exitCode, 0);
    }
    ToolRun run = runTool({"--check", readme});
    EXPECT_EQ(run.exitCode, 0) << run.err << "(EFIS_WRITE_DOCS=1 ctest -R setup_table writes the table)";
}

// Stale text between the markers fails --check with 1; a write replaces it, keeps the text before
// the begin marker and from the end marker on, and a second --check then passes.
TEST(SetupTable, WritesBetweenTheMarkersOnly) {
    const std::string begin = "<!-- setup-pages:begin (efis-setup-table writes this table) -->\n";
    const std::string end = "<!-- setup-pages:end -->\n";
    fs::path doc = work / "doc.md";
    std::string before = "# Before\n";
    before.append(begin);
    std::string after = end;
    after.append("After\n");
    writeText(doc, before + "stale\n" + after);
    EXPECT_EQ(runTool({"--check", doc.string()}).exitCode, 1);
    ASSERT_EQ(runTool({doc.string()}).exitCode, 0);
    std::string text = readText(doc);
    // rfind from position 0 matches only at the start, so this tests that the file begins with the
    // text before the table followed by the header row.
    EXPECT_EQ(text.rfind(before + "| Page (print name) |", 0), 0u);
    EXPECT_NE(text.find("| ALTITUDE CALIBRATION FACTOR | `calibration.altitudeOffset` |"), std::string::npos);
    EXPECT_NE(text.find("| SERIAL PROTOCOL | `unitSettings.altEncoderProtocol` | GARMIN AT, MAGELLAN"), std::string::npos);
    EXPECT_EQ(text.find("stale"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - after.size()), after);
    EXPECT_EQ(runTool({"--check", doc.string()}).exitCode, 0);
}

// Usage errors exit 2; file errors exit 1 with exactly one line on standard error. Paths are
// relative to the build folder that runTool changes into.
TEST(SetupTable, ErrorsInOneLine) {
    struct Case {
        std::initializer_list<std::string> words;
        int code;
        const char* says;
    } cases[] = {
        {{}, 2, "usage: efis-setup-table"},
        {{"--check"}, 2, "usage: efis-setup-table"},
        {{"a.md", "b.md"}, 2, "usage: efis-setup-table"},
        {{"setup_table_work/missing.md"}, 1, "efis-setup-table: setup_table_work/missing.md: cannot open"},
        {{"setup_table_work/plain.md"}, 1, "efis-setup-table: setup_table_work/plain.md: no table markers"},
    };
    // Only plain.md is written, so the missing.md case finds no file while plain.md gives the
    // no-markers case.
    writeText(work / "plain.md", "# A README without the markers\n");
    for (const Case& c : cases) {
        ToolRun run = runTool(c.words);
        EXPECT_EQ(run.exitCode, c.code) << c.says;
        EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
        if (c.code == 1) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // A refused file stays byte for byte as written.
    EXPECT_EQ(readText(work / "plain.md"), "# A README without the markers\n");
}

}  // namespace
