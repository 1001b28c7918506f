// The simulated receiver's tool, run as a pilot runs it: a three-leg GPX plan flown to its end and
// read back by the unit's framing and decoders, the sample card's route, a circuit for a given
// time, and bad input: one line, the exit code, nothing written and no output file left.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "gps_fixture.h"
#include "host/gps_sim.h"
#include "host/nmea_writer.h"
#include "test_dir.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// The tool's path is fixed at compile time: EFIS_BINARY_DIR is a string literal pasted in front of
// the name.
const std::string tool = EFIS_BINARY_DIR "/efis-gps-sim";

// Every file these tests write lives in this one folder under the test directory. The path is
// rebuilt on each call, so there is no order in which it must first be set up.
fs::path work() { return fs::path(testDir()) / "gps-sim-tool"; }

// Creates the folder on every call, so whichever test runs first need not have made it. Binary
// mode keeps the text's line ends as written. The full path comes back as a string, ready to be
// quoted into a command line.
std::string writeFile(const char* name, const std::string& text) {
    fs::create_directories(work());
    std::ofstream(work() / name, std::ios::binary) << text;
    return (work() / name).string();
}

// The argument text goes to runTool as one string, so callers quote any path that may hold spaces.
// Every run gets the same folder below work().
ToolRun run(const std::string& args) { return runTool(tool, args, work() / "run"); }

// A plan with four points and three legs: north from the first point, then east, then south-west
// to a point near the start. Only the first point has an elevation, 500 m. Its latitude 47.45 is
// 47° plus 0.45 × 60 = 27.0000 minutes, and its longitude 8.56 is 8° plus 33.6000 minutes. These
// are the "4727.0000,N" and "00833.6000,E" that the first RMC must carry.
const char* threeLegs =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    "<rte><name>THREE</name>\n"
    "<rtept lat=\"47.4500\" lon=\"8.5600\"><ele>500</ele></rtept>\n"
    "<rtept lat=\"47.6000\" lon=\"8.5600\"/>\n"
    "<rtept lat=\"47.6000\" lon=\"8.8000\"/>\n"
    "<rtept lat=\"47.4500\" lon=\"8.7000\"/>\n"
    "</rte></gpx>\n";

// Each sentence of the text through the unit's framing and decoders, as the frames take them.
int32_t readBack(const std::string& text, int32_t& badChecksums) {
    // Clears the decoder, so each call reads its text from a blank state and the globals checked
    // afterwards come only from this text.
    resetGps();
    unitSettings.rtcSource = 1;
    int32_t sentences = 0;
    badChecksums = 0;
    size_t at = 0;
    // Walks the text one CRLF-ended sentence at a time. If text is left over without a final CRLF,
    // the expectation fails and that tail is never fed.
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos) break;
        // Each piece keeps its "\r\n", as a frame would. For example, at = 0 and end = 70 give a
        // 72-character sentence.
        std::string s = text.substr(at, end + 2 - at);
        size_t star = s.rfind('*');
        // The hex digits after the last '*' are compared with the unit's own checksum of the
        // sentence. A sentence with no '*' counts as bad too.
        if (star == std::string::npos || std::strtoul(s.c_str() + star + 1, nullptr, 16) != nmeaChecksum(s.c_str()))
            badChecksums++;
        // Sentences with bad checksums are still fed, so the decoder meets them as it would on the
        // wire. Decoding straight after each feed handles them one at a time.
        feed(s);
        decodePendingSentences();
        sentences++;
        at = end + 2;
    }
    // The count includes the sentences with bad checksums.
    return sentences;
}

TEST(EfisGpsSim, AThreeLegPlanFliesToItsLastPoint) {
    std::string plan = writeFile("three.gpx", threeLegs);
    std::string out = (work() / "three.nmea").string();
    // Starting 30 s before midnight makes the flight cross into the next day. The NMEA goes to the
    // file given, not to standard output.
    ToolRun r = run("--gpx \"" + plan + "\" --speed 150 --alt 2500 --start 2026-06-30T23:59:30Z --output \"" + out + "\"");
    // Stops the test here, before a file that may be missing is read; the tool's error text is
    // shown.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    std::string text = readText(out);
    int32_t bad = 0;
    int32_t sentences = readBack(text, bad);
    EXPECT_EQ(bad, 0);
    // Expects more than 100 sentences, far more than one epoch would give.
    EXPECT_GT(sentences, 100);
    // rfind with position 0 only matches at the start. So this checks that the text does not open
    // with a fix stamped 00:00:00, which shows the --start time was used.
    EXPECT_EQ(text.rfind("$GPRMC,000000.00,A,", 0), std::string::npos);
    // The first sentence is an RMC at 23:59:30, at the first point, at 150.0 knots.
    EXPECT_EQ(text.rfind("$GPRMC,235930.00,A,4727.0000,N,00833.6000,E,150.0,", 0), 0u) << text.substr(0, 80);
    // The last epoch: at the last point, at rest, the next day (the date rolled over at midnight).
    EXPECT_NEAR(gpsLatitude, 47.45, 1e-5);
    EXPECT_NEAR(gpsLongitude, 8.70, 1e-5);
    EXPECT_EQ(gpsSpeedMph, 0);
    EXPECT_EQ(gpsFixMode, 3);
    // June 30 plus the 30 seconds before midnight lands on July 1.
    EXPECT_EQ(utcDateTime.day, 1);
    EXPECT_EQ(utcDateTime.month, 7);
    EXPECT_EQ(gpsAltitudeFeet, 2499);  // down from the first point's 500 m at 500 ft/min
}

// A number after "key": in a line of gpsdecode's JSON; NAN when absent.
double jsonNumber(const std::string& line, const char* key) {
    // Looks for the quoted key followed by a colon, then skips strlen(key) + 3 characters: two
    // quotes and a colon. For "lat" that is 6 characters. strtod skips any spaces before the
    // number. A key that is absent gives NAN, and EXPECT_NEAR fails on it.
    size_t at = line.find(std::string("\"") + key + "\":");
    return at == std::string::npos ? NAN : std::strtod(line.c_str() + at + std::strlen(key) + 3, nullptr);
}

// An output callback that drops every sentence; only the simulator's globals are read here.
void ignore(const char*, size_t, void*) {}

// gpsd's decoder, independent of the unit's, reads the same flight: each report's time, position
// (1e-6 degree), speed, track and fix mode are those of the plan flown in this process.
TEST(EfisGpsSim, GpsdDecodesThePlan) {
    // std::system runs the check through the shell. A nonzero status means gpsdecode is not on the
    // PATH, and the test is skipped rather than failed.
    if (std::system("command -v gpsdecode > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "gpsdecode (Debian gpsd-clients) is not installed; tools/install-deps installs it";
    std::string plan = writeFile("three-gpsd.gpx", threeLegs);
    std::string out = (work() / "three-gpsd.nmea").string();
    ToolRun r = run("--gpx \"" + plan + "\" --speed 150 --alt 2500 --start 2026-06-30T23:59:30Z --output \"" + out + "\"");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string json = (work() / "three.json").string();
    // gpsdecode reads the NMEA on standard input and writes JSON reports, one per line, to the
    // file.
    ASSERT_EQ(std::system(("gpsdecode < \"" + out + "\" > \"" + json + "\"").c_str()), 0);

    // The same four points as threeLegs. The first one carries the GPX elevation of 500 m in feet
    // (500 / 0.3048 ≈ 1640.4) and a 1 that the other three do not have.
    const GpsSimPoint points[] = {{47.45, 8.56, 1, 500 / 0.3048}, {47.6, 8.56, 0, 0}, {47.6, 8.8, 0, 0}, {47.45, 8.7, 0, 0}};
    GpsSimOptions options;
    options.speedKnots = 150;
    options.altitudeFeet = 2500;
    // The test treats a null result as a plan that started.
    ASSERT_EQ(gpsSimStartPlan(points, 4, options), nullptr);
    int64_t simulated = 0;             // seconds flown here
    // An advance of 0 ms comes before any report is compared; simulated counts seconds from the
    // start epoch.
    gpsSimAdvance(0, ignore, nullptr);
    std::ifstream reports(json);
    int32_t compared = 0;
    for (std::string line; std::getline(reports, line);) {
        // Only time-position-velocity reports are compared; gpsdecode writes other classes of
        // report too.
        if (line.find("\"class\":\"TPV\"") == std::string::npos) continue;
        size_t t = line.find("\"time\":\"");
        ASSERT_NE(t, std::string::npos) << line;
        int y, mo, d, h, mi, sec;
        ASSERT_EQ(std::sscanf(line.c_str() + t + 8, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &sec), 6);
        // Seconds since the start: 23:59:30 is 86370 s after midnight. A report in June counts
        // from that day's midnight; any other month adds a day. For example, 2026-07-01T00:00:05
        // gives 86400 + 5 − 86370 = 35.
        int64_t at = (mo == 6 ? 0 : 86400) + h * 3600 + mi * 60 + sec - (23 * 3600 + 59 * 60 + 30);
        // The simulator only moves forward, so a report earlier than the last one compared would
        // break the step below.
        ASSERT_GE(at, simulated) << line;
        EXPECT_EQ(y, 2026);
        // Advances by the gap in milliseconds, so the simulator stands at the same epoch as the
        // report before its values are compared.
        gpsSimAdvance((at - simulated) * 1000, ignore, nullptr);
        simulated = at;
        EXPECT_EQ(jsonNumber(line, "mode"), 3) << line;
        EXPECT_NEAR(jsonNumber(line, "lat"), gpsSimLatitude, 1e-6) << line;
        EXPECT_NEAR(jsonNumber(line, "lon"), gpsSimLongitude, 1e-6) << line;
        // gpsd reports speed in metres per second: 150 kn × 1852 / 3600 ≈ 77.17 m/s.
        EXPECT_NEAR(jsonNumber(line, "speed"), gpsSimSpeedKnots * 1852 / 3600, 0.03) << line;
        // The track is only compared while moving; at rest it has no meaning to compare.
        if (gpsSimSpeedKnots > 0) {
            // The remainder to 360 makes tracks on either side of north compare close: 359.98
            // against 0.01 differs by 0.03, not by 359.97.
            EXPECT_NEAR(std::remainder(jsonNumber(line, "track") - gpsSimTrack, 360.0), 0, 0.051) << line;
        }
        compared++;
    }
    // The last report must bring the simulator to the end of the plan.
    EXPECT_TRUE(gpsSimFinished);
    EXPECT_GT(compared, 300);
    // Ends the plan this test started.
    gpsSimStop();
}

TEST(EfisGpsSim, TheSampleCardsRouteAndACircuit) {
    // No --output, so the sentences come on standard output. --glonass turns the talker to GN, as
    // the check on the first RMC shows.
    ToolRun r = run("--route \"" EFIS_SOURCE_DIR "/card\" salzburg.ert --speed 400 --glonass --rate 5");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int32_t bad = 0;
    readBack(r.out, bad);
    EXPECT_EQ(bad, 0);
    // The decoder's last position must be the route's last point.
    EXPECT_NEAR(gpsLatitude, 47.7933, 1e-4);  // Salzburg
    EXPECT_NEAR(gpsLongitude, 13.0043, 1e-4);
    // With no --start, the first RMC is stamped 00:00:00.
    EXPECT_EQ(r.out.rfind("$GNRMC,000000.00,A,", 0), 0u);

    // A 60-second circuit with the fix lost from second 10 for 5 seconds, and a 0.1 share of
    // sentences given bad checksums.
    r = run("--circuit 47.45,8.56,5 --speed 100 --alt 3000 --seconds 60 --fault fix-lost@10+5 --bad-checksums 0.1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int32_t rmc = 0, lost = 0;
    // Counts every GPRMC; at++ moves the search past the match just found.
    for (size_t at = 0; (at = r.out.find("$GPRMC,", at)) != std::string::npos; at++) {
        rmc++;
        // "$GPRMC," is 7 characters and "hhmmss.ss" is 9, so offset 16 is the comma before the
        // status. ",V," marks an epoch without a fix, as in "$GPRMC,000010.00,V,".
        lost += r.out.compare(at + 16, 3, ",V,") == 0;
    }
    EXPECT_EQ(rmc, 61);  // seconds 0..60
    // fix-lost@10+5 gives exactly 5 epochs without a fix.
    EXPECT_EQ(lost, 5);
    int32_t sentences = readBack(r.out, bad);
    // The bad checksums must fall between 5% and 20% of all sentences: loose bounds around the 10%
    // asked.
    EXPECT_GT(bad, sentences / 20);
    EXPECT_LT(bad, sentences / 5);
}

TEST(EfisGpsSim, BadInputWritesNothing) {
    // Each file below feeds one case of the table. They are written once, before the table refers
    // to them.
    std::string empty = writeFile("empty.gpx", "<gpx version=\"1.1\"><rte></rte></gpx>");
    std::string broken = writeFile("broken.gpx", "<gpx><rte><rtept lat=\"1\" lon=\"2\"");
    std::string pole = writeFile("pole.gpx", "<gpx><rte><rtept lat=\"91\" lon=\"2\"/><rtept lat=\"1\" lon=\"2\"/></rte></gpx>");
    std::string same = writeFile("same.gpx", "<gpx><rte><rtept lat=\"1\" lon=\"2\"/><rtept lat=\"1\" lon=\"2\"/></rte></gpx>");
    fs::create_directories(work() / "card" / "SDCARD");
    // An empty route file on a card, for the --route case.
    std::ofstream(work() / "card" / "SDCARD" / "NONE.ERT", std::ios::binary) << "";
    std::string many = "<gpx><rte>";
    // 100000 points pass the 10000 limit. The longitude cycles through 0..89, so neighbouring
    // points differ.
    for (int i = 0; i < 100000; i++) many += "<rtept lat=\"1\" lon=\"" + std::to_string(i % 90) + "\"/>";
    std::string hundredThousand = writeFile("many.gpx", many + "</rte></gpx>");
    const std::string card = (work() / "card").string();
    // In this table, faults in a file's content exit with 1, and faults in the arguments exit with
    // 2.
    const struct {
        std::string args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--gpx \"" + (work() / "missing.gpx").string() + "\"", 1, "missing.gpx: cannot open"},
        {"--gpx \"" + empty + "\"", 1, "empty.gpx: line 1: the route has no points"},
        {"--gpx \"" + broken + "\"", 1, "broken.gpx: line 1: a tag is not closed"},
        {"--gpx \"" + pole + "\"", 1, "pole.gpx: line 1: a position beyond the globe"},
        {"--gpx \"" + same + "\"", 1, "same.gpx: the plan has no two different points"},
        {"--gpx \"" + hundredThousand + "\"", 1, "many.gpx: line 1: more than 10000 points"},
        {"--route \"" + card + "\" NONE.ERT", 1, "NONE.ERT: the route has no waypoints"},
        {"--route \"" + card + "\" GONE.ERT", 1, "GONE.ERT: cannot open"},
        {"--from 91,8 --to 47,8", 2, "--from/--to: a point lies beyond the globe"},
        {"--from 47,8 --to 47,8", 2, "the plan has no two different points"},
        {"--from 47,8 --to 48,8 --speed 0", 2, "the speed must be above 0"},
        {"--from 47,8 --to 48,8 --speed -5", 2, "the speed must be above 0"},
        {"--circuit 47,8,0 --seconds 5", 2, "the radius must be above 0"},
        {"--circuit 47,8,-1 --seconds 5", 2, "the radius must be above 0"},
        {"--from 47,8 --to 48,8 --rate 2", 2, "the rate must be 1 or 5"},
        {"--from 47,8 --to 48,8 --start 2026-02-30T00:00:00Z", 2, "--start: needs"},
        {"--from 47,8 --to 48,8 --fault gone@1+2", 2, "--fault: needs"},
        {"--from 47,8 --to 48,8 --bad-checksums 2", 2, "a share of sentences must lie within 0..1"},
        {"--circuit 47,8,5", 2, "--output: a circuit or a fixed position needs --seconds"},
        {"--speed 100", 2, "no plan"},
        {"--from 47,8", 2, "--from and --to go together"},
        {"--gpx a.gpx --circuit 1,2,3", 2, "--circuit: one plan only"},
        {"--frobnicate 3", 2, "--frobnicate: unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out = (work() / "out.nmea").string();
        // Clears the previous case's output, so the check below concerns only this case.
        fs::remove(out);
        // --output is added to every case, so even cases that fail on their arguments must leave
        // no file behind.
        ToolRun r = run(c.args + " --output \"" + out + "\"");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind("efis-gps-sim: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(out));
        // No file with "tmp" in its name may be left in work() after a failed run.
        for (const auto& e : fs::directory_iterator(work())) EXPECT_EQ(e.path().filename().string().find("tmp"), std::string::npos) << e.path();
    }
}

}  // namespace
