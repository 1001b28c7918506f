// The flight log tool, run as a pilot runs it: the CSV of a card's log to standard output and to a
// file, the same text the unit's EXPORT writes, and its errors in one line each.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/pages/flight_log.h"
#include "test_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The tool is found in the build tree, at a path fixed at compile time.
const std::string tool = EFIS_BINARY_DIR "/efis-log";
// Nine columns, and every line ends in CRLF, the header included.
const std::string header =
    "start_utc,flight_time,pilot,alt_max_ft,ias_max_mph,vsi_min_fpm,vsi_max_fpm,hobbs,maintenance_left\r\n";

// exitCode is -1 when the tool did not end by exiting, for example when a signal killed it.
struct ToolRun {
    int exitCode;
    std::string out, err;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string textOf(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void put(const fs::path& path, const Bytes& bytes) {
    // Replaces the file with exactly these bytes.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

class EfisLog : public ::testing::Test {
  protected:
    // Rebuilds the card from nothing. The cases in ErrorsInOneLine call this again, so each one
    // starts from the same two flights.
    void SetUp() override {
        fs::remove_all(work());
        fs::create_directories(work() / "card" / "SDCARD");
        // Relative names like "card" and "flights.csv" resolve here, and the tool's messages show
        // them as given, as in "card/SDCARD/FLTLOG.EFL".
        fs::current_path(work());
        // Two flights with an erased slot between them, as a file written elsewhere may hold.
        const FlightLogEntry a = {1777644180, 3909, 3, 4520, 121, -700, 900, 1234, 50, 49, 30};  // 2026-05-01 14:03:00
        const FlightLogEntry b = {1777713330, 1800, 7, 4520, 121, -700, 900, 1234, 50, 49, 30};  // 2026-05-02 09:15:30
        // An all-0xFF file is an erased log. Flight b goes in slot 2, so slot 1 stays erased
        // between the two flights.
        log.assign(flightLogFileSize, 0xFF);
        encodeFlightLogEntry(a, log.data());
        encodeFlightLogEntry(b, log.data() + 2 * flightLogEntrySize);
        put(efl(), log);
    }
    static fs::path work() { return fs::path(testDir()) / "flight-log"; }
    static fs::path efl() { return work() / "card" / "SDCARD" / "FLTLOG.EFL"; }
    static ToolRun run(const std::string& words) {
        std::string out = (work() / "out.txt").string(), err = (work() / "err.txt").string();
        // Both output streams go to files through the shell. WIFEXITED tells a normal exit from a
        // killed process.
        int status = std::system(("\"" + tool + "\" " + words + " > \"" + out + "\" 2> \"" + err + "\"").c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, textOf(out), textOf(err)};
    }
    Bytes log;
};

// For flight a, 3909 s is 1 h 5 min 9 s, giving "1:05:09"; for flight b, 1800 s gives "0:30:00".
// The entry's 1234 and 50 print as "1234.50", and its 49 and 30 print as "49:30". The erased slot
// gives no line.
const std::string lines = "2026-05-01 14:03:00,1:05:09,3,4520,121,-700,900,1234.50,49:30\r\n"
                          "2026-05-02 09:15:30,0:30:00,7,4520,121,-700,900,1234.50,49:30\r\n";

TEST_F(EfisLog, CsvToStandardOutputAndToAFile) {
    ToolRun r = run("csv card");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, header + lines);
    EXPECT_EQ(r.err, "");

    // The same text as the unit's EXPORT, made from the same file.
    char text[flightLogCsvMax];
    // The unit's own CSV of the same bytes, over every slot, into a buffer of the size
    // flightLogCsvMax gives.
    size_t n = flightLogCsv(log.data(), flightLogSlots, text, sizeof text);
    EXPECT_EQ(r.out, std::string(text, n));

    r = run("csv card flights.csv");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(textOf(work() / "flights.csv"), header + lines);

    // A card written elsewhere, its names in lower case; an erased log gives the header alone.
    fs::rename(work() / "card" / "SDCARD" / "FLTLOG.EFL", work() / "card" / "SDCARD" / "fltlog.efl");
    EXPECT_EQ(run("csv card").out, header + lines);
    // A log of erased slots only gives the header and no flights.
    put(work() / "card" / "SDCARD" / "fltlog.efl", Bytes(flightLogFileSize, 0xFF));
    EXPECT_EQ(run("csv card").out, header);
}

TEST_F(EfisLog, ErrorsInOneLine) {
    // A file that every failing case must leave untouched.
    put(work() / "flights.csv", Bytes{'k', 'e', 'e', 'p'});
    struct Case {
        const char* words;
        void (*prepare)();
        int exitCode;
        std::string err;
    } cases[] = {
        {"csv nowhere flights.csv", [] {}, 1,
         "efis-log: nowhere/SDCARD/FLTLOG.EFL: no flight log on this card (STOP FLIGHT writes it)\n"},
        {"csv card flights.csv", [] { fs::remove(efl()); }, 1,
         "efis-log: card/SDCARD/FLTLOG.EFL: no flight log on this card (STOP FLIGHT writes it)\n"},
        {"csv card flights.csv", [] { put(efl(), Bytes(3199, 0xFF)); }, 1,
         "efis-log: card/SDCARD/FLTLOG.EFL: is 3199 bytes; a flight log is 3200 (100 entries of 32)\n"},
        {"csv card flights.csv", [] { put(efl(), Bytes(6400, 0xFF)); }, 1,
         "efis-log: card/SDCARD/FLTLOG.EFL: is 6400 bytes; a flight log is 3200 (100 entries of 32)\n"},
        {"csv card missing-folder/flights.csv", [] {}, 1, "efis-log: missing-folder/flights.csv: cannot write: "},
        {"csv", [] {}, 2, "efis-log: expected \"csv CARD_FOLDER [OUT.csv]\" (see efis-log --help)\n"},
        {"list card", [] {}, 2, "efis-log: expected \"csv CARD_FOLDER [OUT.csv]\" (see efis-log --help)\n"},
        {"", [] {}, 2, "usage: efis-log csv CARD_FOLDER [OUT.csv]"},
    };
    for (const Case& c : cases) {
        // SetUp clears the whole folder, so the "keep" file is written again before each case.
        SetUp();
        put(work() / "flights.csv", Bytes{'k', 'e', 'e', 'p'});
        c.prepare();
        ToolRun r = run(c.words);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words;
        // Only the start of the message is compared, because "cannot write: " is followed by text
        // from the system.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.words;
        // At most one line, except for the usage cases with exit code 2, whose text may run over
        // several lines.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n') <= 1 || c.exitCode == 2, true) << r.err;
        EXPECT_EQ(r.out, "") << c.words;
        // An earlier export stays as it was.
        EXPECT_EQ(textOf(work() / "flights.csv"), "keep") << c.words;
    }
    // Help goes to standard output and exits with 0, unlike the usage error above.
    ToolRun help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: efis-log csv", 0), 0u);
}

}  // namespace
