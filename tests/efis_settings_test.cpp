// The settings tool, run as a pilot runs it: new against what the unit saves, dump, set of every
// kind of field and the unit recalling the result, diff, and every error leaving the file as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/pages/settings_file.h"
#include "records/records.h"
#include "test_dir.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The built tool's path is joined at compile time from EFIS_BINARY_DIR and the tool's name, so
// every test runs the binary of this build through the shell.
const std::string tool = EFIS_BINARY_DIR "/efis-settings";

// What one run of the tool left: the exit code, or -1 when the process did not end by exiting, and
// everything it wrote to standard output and standard error.
struct ToolRun {
    int exitCode;
    std::string out, err;
};

// Reads the whole file as bytes; a file that cannot be opened reads as an empty vector, which the
// comparisons then catch.
Bytes bytesOf(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Creates or truncates the file; the temporary stream closes at the end of the statement, so the
// bytes are on disk before the next run of the tool.
void put(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// Splits on newlines; a final newline adds no empty last line, so back() is the tool's last
// printed line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class EfisSettings : public ::testing::Test {
  protected:
    // Each test starts from an empty work directory, so files from earlier tests cannot leak in.
    // The unit's own save and recall use the relative path SDCARD/TALVOR3.EFS, which is why the
    // current directory moves to the work directory. The defaults file is then written by the tool
    // itself, and the ASSERT stops the test when new fails.
    void SetUp() override {
        fs::remove_all(work());
        fs::create_directories(work() / "SDCARD");
        fs::current_path(work());
        defaults = path("defaults.efs");
        ASSERT_EQ(run("new " + defaults).exitCode, 0);
    }
    static fs::path work() { return fs::path(testDir()) / "settings"; }
    // An absolute path inside the work directory, so it stays right after current_path changes.
    static std::string path(const char* name) { return (work() / name).string(); }
    // The tool with its words, each in single quotes as a shell would pass them.
    static ToolRun run(const std::string& command, const std::vector<std::string>& words = {}) {
        // Both streams go to files that each run overwrites and reads back in full.
        std::string out = path("out.txt"), err = path("err.txt");
        std::string line = "\"" + tool + "\" " + command;
        // Single quotes hand spaces, tabs, double quotes and backslashes to the tool unchanged, as
        // one word each.
        for (const std::string& w : words) line += " '" + w + "'";
        line += " > \"" + out + "\" 2> \"" + err + "\"";
        // std::system returns a wait status; WIFEXITED and WEXITSTATUS turn it into the tool's
        // exit code.
        int status = std::system(line.c_str());
        std::ifstream o(out), e(err);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string{std::istreambuf_iterator<char>(o), {}},
                std::string{std::istreambuf_iterator<char>(e), {}}};
    }
    // The dump's value of one name.
    static std::string dumped(const std::string& dump, const std::string& name) {
        // The prefix is the name with its '=', so "vne" does not match "vnee=..."; the first
        // matching line wins, and "(missing)" stays distinct from an empty value.
        for (const std::string& line : linesOf(dump))
            if (line.compare(0, name.size() + 1, name + "=") == 0) return line.substr(name.size() + 1);
        return "(missing)";
    }
    // Absolute path of the file new wrote in SetUp, fresh in every test.
    std::string defaults;
};

// new writes byte for byte what SAVE writes on a unit at its defaults, and replaces a file only
// when told to.
TEST_F(EfisSettings, NewIsWhatTheUnitSaves) {
    // Zeroing the record first leaves every byte that the defaults do not set at 0, which the
    // byte-for-byte comparison with the tool's file relies on.
    std::memset(&unitSettings, 0, sizeof unitSettings);
    applySettingsDefaults();
    // With the card marked mounted, saving writes the file and lands on the message page.
    sdCardMounted = 1;
    saveSettingsFile();
    ASSERT_EQ(currentPage, messagePage);
    Bytes saved = bytesOf("SDCARD/TALVOR3.EFS");
    // 2018 bytes: the 2016 settings bytes and a 2-byte check value, as the tool's own errors
    // state.
    ASSERT_EQ(saved.size(), 2018u);
    EXPECT_EQ(bytesOf(defaults), saved);

    // Three bytes that nothing would write, so a refused new is seen to leave them in place.
    put(defaults, Bytes{1, 2, 3});
    ToolRun refused = run("new " + defaults);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "efis-settings: " + defaults + ": exists; efis-settings new FILE --force replaces it\n");
    EXPECT_EQ(bytesOf(defaults), (Bytes{1, 2, 3}));
    EXPECT_EQ(run("new " + defaults + " --force").exitCode, 0);
    EXPECT_EQ(bytesOf(defaults), saved);
    // --force is taken before FILE as well as after it.
    EXPECT_EQ(run("new --force " + path("other.efs")).exitCode, 0);
    EXPECT_EQ(bytesOf(path("other.efs")), saved);
}

TEST_F(EfisSettings, DumpOfTheDefaults) {
    ToolRun dump = run("dump " + defaults);
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    std::vector<std::string> lines = linesOf(dump.out);
    // The defaults give over 400 lines, one per field, plus the check value line.
    ASSERT_GT(lines.size(), 400u);
    EXPECT_EQ(lines.front(), "firmwareVersion=306");
    std::string lastPoints = "genericChannels[3].calibration.points=0,0,100,4095";
    // The last field's points: the four set values, then 38 zeros, 42 values in all.
    for (int i = 0; i < 38; i++) lastPoints += ",0";
    // The second last line is the last field, because the check value line always comes last.
    EXPECT_EQ(lines[lines.size() - 2], lastPoints);
    EXPECT_EQ(lines.back(), "check value: right (88 13)");
    // One line per field, each name once, in the order of the record.
    std::set<std::string> names;
    // i + 1 stops before the check value line, which has no '='.
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        size_t equals = lines[i].find('=');
        ASSERT_NE(equals, std::string::npos) << lines[i];
        EXPECT_TRUE(names.insert(lines[i].substr(0, equals)).second) << lines[i];
    }
    struct Expect {
        const char* name;
        const char* value;
    } fields[] = {
        {"bankZero", "0"},
        {"oatDisplayMin", "-50"},
        {"vne", "220"},
        {"voltsLabel", "\"BAT \""},
        {"rpm1FullScale", "6000"},
        {"aircraftRegistration", "\"REG NO  \""},
        {"pressureChannels[1].label", "\"OILP\""},
        {"temperatureChannels[0].label", "\"OILT\""},
        {"temperatureChannels[2].calOffset", "0"},
        {"currentChannels[0].displayMin", "-50"},
        {"tank1Calibration", "809,680,520,427,356,251"},
        {"fuelPressureChannel.label", "\"FP  \""},
        {"infoFilePath", "\"\""},
        {"gForceReserved", "100,-100,-70,70"},
        {"genericChannels[2].unitLabel", "\"%  \""},
    };
    for (const Expect& f : fields) EXPECT_EQ(dumped(dump.out, f.name), f.value) << f.name;
    // The order of the lines follows the record: vne's line must come before vno's.
    EXPECT_LT(std::find(lines.begin(), lines.end(), "vne=220"), std::find(lines.begin(), lines.end(), "vno=180"));
}

// Every kind of field set at once; the file keeps a right check value, and the unit recalls it.
TEST_F(EfisSettings, SetEachKindThenDumpAndRecall) {
    std::string file = path("changed.efs");
    fs::copy_file(defaults, file);
    ToolRun set = run("set " + file, {"vne=180", "bankZero=-7", "rpm1FullScale=4294967295", "voltsLabel=MAIN 1",
                                      "aircraftRegistration=\"D-\\\"X\\\\\\x41\"", "tank1Calibration=1, 2,3,4,5,-6",
                                      "genericChannels[2].calibration.points[3]=4000",
                                      "pressureChannels[1].displayMax=-20", "vne=181"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    // A successful set prints nothing on either stream.
    EXPECT_EQ(set.out + set.err, "");
    ToolRun dump = run("dump " + file);
    EXPECT_EQ(dump.exitCode, 0);
    struct Expect {
        const char* name;
        const char* value;
    } fields[] = {
        {"vne", "181"},
        {"bankZero", "-7"},
        {"rpm1FullScale", "4294967295"},
        {"voltsLabel", "\"MAIN 1\""},
        {"aircraftRegistration", "\"D-\\\"X\\\\A\""},
        {"tank1Calibration", "1,2,3,4,5,-6"},
        {"pressureChannels[1].displayMax", "-20"},
        {"vno", "180"},
    };
    for (const Expect& f : fields) EXPECT_EQ(dumped(dump.out, f.name), f.value) << f.name;
    // Index 3 is the fourth value, so the point list reads 0,0,100,4000 and then the untouched
    // zeros.
    EXPECT_EQ(dumped(dump.out, "genericChannels[2].calibration.points").substr(0, 14), "0,0,100,4000,0");
    // set rewrote the check value, so the dump finds it right.
    EXPECT_EQ(linesOf(dump.out).back().substr(0, 19), "check value: right ");

    // The unit takes the file: RECALL on a card that holds it.
    fs::copy_file(file, "SDCARD/TALVOR3.EFS");
    // The same fresh state as before the save, so everything recalled comes from the file.
    std::memset(&unitSettings, 0, sizeof unitSettings);
    applySettingsDefaults();
    sdCardMounted = 1;
    recallSettingsFile();
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(+unitSettings.vne, 181);
    EXPECT_EQ(+unitSettings.bankZero, -7);
    EXPECT_EQ(std::string(unitSettings.aircraftRegistration), "D-\"X\\A");
    // Seven bytes: six characters and the terminator, because the field holds at most six.
    EXPECT_EQ(std::string(unitSettings.voltsLabel, 7), std::string("MAIN 1\0", 7));
    int16_t tank[6];
    std::memcpy(tank, unitSettings.tank1Calibration, sizeof tank);
    // tank[5] is the sixth value, set to -6 above.
    EXPECT_EQ(tank[5], -6);
}

TEST_F(EfisSettings, Diff) {
    std::string changed = path("changed.efs");
    fs::copy_file(defaults, changed);
    // The index form changes one element, and diff still shows the whole array.
    ASSERT_EQ(run("set " + changed, {"vne=180", "voltsLabel=MAIN", "tank2Calibration[0]=800"}).exitCode, 0);
    // A file compared with itself: exit 0 and nothing printed.
    ToolRun same = run("diff " + defaults + " " + defaults);
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, "");
    // Differences exit 1, one line per field in record order, each written as old -> new.
    ToolRun differ = run("diff " + defaults + " " + changed);
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_EQ(differ.out,
              "vne: 220 -> 180\n"
              "voltsLabel: \"BAT \" -> \"MAIN\"\n"
              "tank2Calibration: 809,680,520,427,356,251 -> 800,680,520,427,356,251\n");
    EXPECT_EQ(differ.err, "");

    // A text that differs only behind its terminator is shown to its field's end; a wrong check
    // value is noted, since the unit would refuse that file.
    Bytes hidden = bytesOf(defaults);
    hidden[78 + 5] = 'Q';  // voltsLabel "BAT \0\0\0": a byte after the terminator
    // The check value is left as it was, so this file's check value is also wrong.
    put(path("hidden.efs"), hidden);
    ToolRun behind = run("diff " + defaults + " " + path("hidden.efs"));
    EXPECT_EQ(behind.exitCode, 1);
    // Past the terminator, the bytes are shown as \x00 escapes up to the field's seventh byte.
    EXPECT_EQ(behind.out, "voltsLabel: \"BAT \\x00\\x00\\x00\" -> \"BAT \\x00Q\\x00\"\n");
    // The wrong check value goes to standard error only as a note, and the exit code stays 1.
    EXPECT_NE(behind.err.find("hidden.efs: note: check value WRONG"), std::string::npos) << behind.err;

    put(path("short.efs"), Bytes(2017, 0));
    ToolRun trouble = run("diff " + defaults + " " + path("short.efs"));
    // Exit 2 marks a file that cannot be compared, kept apart from 1 for differences.
    EXPECT_EQ(trouble.exitCode, 2);
    EXPECT_EQ(trouble.err, "efis-settings: " + path("short.efs") +
                               ": is 2017 bytes; a settings file holds 2018 (the 2016 settings bytes and a 2-byte check value)\n");
    EXPECT_EQ(run("diff " + path("missing.efs") + " " + defaults).exitCode, 2);
}

// Every refusal says why in one line, exits 1 and leaves the file byte for byte.
TEST_F(EfisSettings, SetRefusesAndWritesNothing) {
    const Bytes before = bytesOf(defaults);
    // Each case runs against the same defaults file. The last case shows that set is all or
    // nothing: vno=100 is valid, yet it is not written because vne=99999 fails.
    struct Case {
        std::vector<std::string> words;
        const char* reason;
    } cases[] = {
        {{"vnee=180"}, "no setting named 'vnee' (efis-settings dump lists them)"},
        {{"vne=65536"}, "vne: '65536' is outside 0..65535 for a uint16"},
        {{"vne=-1"}, "vne: '-1' is outside 0..65535 for a uint16"},
        {{"bankZero=-32769"}, "bankZero: '-32769' is outside -32768..32767 for an int16"},
        {{"vne=18O"}, "vne: '18O' is not a whole number (0..65535 for a uint16)"},
        {{"vne="}, "vne: '' is not a whole number (0..65535 for a uint16)"},
        {{"voltsLabel=SEVENXX"}, "voltsLabel: the text has 7 characters; the field holds at most 6"},
        {{"voltsLabel=B\tT"}, "voltsLabel: the text may hold only the characters 32..126 (letters, digits, space and punctuation)"},
        {{"voltsLabel=\"\\x01\""}, "voltsLabel: the text may hold only the characters 32..126 (letters, digits, space and punctuation)"},
        {{"voltsLabel=\"\\n\""}, "voltsLabel: a backslash in a quoted text starts \\\", \\\\ or \\xHH"},
        {{"tank1Calibration=1,2,3,4,5"}, "tank1Calibration: 5 values given; the field takes 6, comma-separated"},
        {{"tank1Calibration=1,2,3,4,5,6,7"}, "tank1Calibration: 7 values given; the field takes 6, comma-separated"},
        {{"vne=1,2"}, "vne: 2 values given; the field takes 1"},
        {{"tank1Calibration[6]=1"}, "tank1Calibration[6]: the index runs 0..5"},
        {{"voltsLabel[0]=A"}, "voltsLabel[0]: voltsLabel is a text; set it whole"},
        {{"vne[0]=1"}, "vne[0]: vne is not an array"},
        {{"vne"}, "'vne' is not NAME=VALUE"},
        {{"vno=100", "vne=99999"}, "vne: '99999' is outside 0..65535 for a uint16"},
    };
    for (const Case& c : cases) {
        ToolRun r = run("set " + defaults, c.words);
        EXPECT_EQ(r.exitCode, 1) << c.words[0];
        // The refusals about words all follow the same form: the path, the reason, then "; nothing
        // written".
        EXPECT_EQ(r.err, "efis-settings: " + defaults + ": " + c.reason + "; nothing written\n") << c.words[0];
        EXPECT_EQ(bytesOf(defaults), before) << c.words[0];
    }
    // Files the unit would not take are left alone.
    struct File {
        // Refusals about the file itself carry no "; nothing written" suffix. set takes only a
        // file of exactly 2018 bytes, while dump takes a longer one. Flipping the lowest bit of
        // byte 2017 turns the stored 13 into 12.
        const char* what;
        Bytes bytes;
        const char* reason;
    } files[] = {
        {"one byte short", Bytes(before.begin(), before.end() - 1),
         "is 2017 bytes; a settings file holds 2018 (the 2016 settings bytes and a 2-byte check value)"},
        {"one byte more", [&] { Bytes b = before; b.push_back(0); return b; }(),
         "is 2019 bytes; set changes only files of 2018"},
        {"a wrong check value", [&] { Bytes b = before; b[2017] ^= 1; return b; }(),
         "check value WRONG (file 88 12, computed 88 13); the unit refuses this file, set leaves it alone"},
    };
    for (const File& f : files) {
        // The same bad.efs is rewritten for each case.
        std::string file = path("bad.efs");
        put(file, f.bytes);
        ToolRun r = run("set " + file, {"vne=180"});
        EXPECT_EQ(r.exitCode, 1) << f.what;
        EXPECT_EQ(r.err, "efis-settings: " + file + ": " + f.reason + "\n") << f.what;
        EXPECT_EQ(bytesOf(file), f.bytes) << f.what;
    }
    // A missing file is an error for set, and set does not create it.
    ToolRun missing = run("set " + path("missing.efs"), {"vne=180"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(fs::exists(path("missing.efs")));
}

TEST_F(EfisSettings, DumpOfDamagedFilesAndUsage) {
    Bytes good = bytesOf(defaults);
    Bytes wrong = good;
    // The fields are still dumped, but a wrong check value makes the exit code 1.
    wrong[2016] = 0x12, wrong[2017] = 0x34;
    put(path("wrong.efs"), wrong);
    ToolRun r = run("dump " + path("wrong.efs"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(linesOf(r.out).back(), "check value: WRONG (file 12 34, computed 88 13)");

    Bytes longer = good;
    // Extra bytes after the check value are only noted; the exit code stays 0.
    longer.insert(longer.end(), 10, 0xEE);
    put(path("longer.efs"), longer);
    r = run("dump " + path("longer.efs"));
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> lines = linesOf(r.out);
    EXPECT_EQ(lines[lines.size() - 2], "check value: right (88 13)");
    EXPECT_EQ(lines.back(), "note: 10 more bytes follow the check value; the unit reads only the first 2018");

    // An empty file prints nothing on standard output, only the size error.
    put(path("empty.efs"), {});
    r = run("dump " + path("empty.efs"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "efis-settings: " + path("empty.efs") +
                         ": is 0 bytes; a settings file holds 2018 (the 2016 settings bytes and a 2-byte check value)\n");
    r = run("dump " + path("missing.efs"));
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 is a starts-with test, so whatever follows "cannot open" in the
    // message may vary.
    EXPECT_EQ(r.err.rfind("efis-settings: " + path("missing.efs") + ": cannot open", 0), 0u) << r.err;

    // Usage: --help on standard output; no command, an unknown one or missing words exit 2.
    r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("usage: efis-settings dump FILE", 0), 0u);
    // "set " gets the defaults path appended, making it set FILE with no assignment; "" runs the
    // tool with no command at all.
    for (const char* words : {"", "frob x", "set " /* no assignment */, "dump", "diff a", "new a b"}) {
        r = run(words + (std::strncmp(words, "set", 3) == 0 ? defaults : std::string()));
        EXPECT_EQ(r.exitCode, 2) << words;
        EXPECT_NE(r.err, "") << words;
    }
}

}  // namespace
