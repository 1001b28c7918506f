// The serial framing: which byte streams leave which sentence in which mailbox.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_platform.h"
#include "gps_fixture.h"
#include "nav/nmea_link.h"

namespace {

// A complete RMC body. The framing cases wrap it with nmeaLine and expect it back in the mailbox
// exactly as written, without the "$", the checksum or the line end.
const std::string rmcBody = "GPRMC,143748.77,A,4806.3731,N,00138.6217,W,0.00,266.5,121007,2.6,W,A";
const std::string ggaBody = "GPGGA,143748.77,4806.3731,N,00138.6217,W,1,10,1.1,42.2,M,48.5,M,,";

// Lowers the two hex digits after the star, so the line must already hold one. The case that uses
// it expects the sentence still accepted, so the checksum compare ignores letter case.
std::string lowerCaseChecksum(std::string line) {
    size_t star = line.find('*');
    for (size_t i = star + 1; i < star + 3; i++)
        line[i] = (char)std::tolower((unsigned char)line[i]);
    return line;
}

// Changes the second checksum digit to '1' if it was '0' and to '0' otherwise, so the digit always
// differs from before; "*3D" becomes "*30".
std::string wrongChecksum(std::string line) {
    size_t digit = line.find('*') + 2;
    line[digit] = line[digit] == '0' ? '1' : '0';
    return line;
}

// Blanks and tabs before the number are skipped and reading stops at the first non-hex character:
// "4G" gives 4 and "G4" gives 0. "FFFFF" comes out as 0xFFFF, and "-1" gives 0, so no sign is
// read.
TEST(ParseHexChecksum, ReadsTheLeadingHexNumber) {
    struct {
        const char* text;
        uint16_t value;
    } cases[] = {{"4B", 0x4B}, {"4b", 0x4B}, {"  \t7f", 0x7F},  {"0A", 0x0A}, {"4G", 4},
                 {"G4", 0},    {"", 0},      {"FFFFF", 0xFFFF}, {"-1", 0}};
    for (auto& c : cases)
        EXPECT_EQ(parseHexChecksum(c.text), c.value) << c.text;
}

// One stream of bytes, and what each mailbox holds after it ("" for nothing posted).
struct FramingCase {
    const char* what;
    std::string bytes;
    std::string rmc, gga;
    uint8_t dataReceived;
};

// body200 is "GPGGA," plus 194 ones, 200 characters, which is still posted; body201 is one longer
// and is dropped. In these cases dataReceived is 1 for any well-framed sentence with a right
// checksum, even one that no mailbox keeps.
TEST(Framing, StreamsIntoMailboxes) {
    std::string body200 = "GPGGA," + std::string(194, '1');
    std::string body201 = body200 + "1";
    const FramingCase cases[] = {
        {"whole RMC", nmeaLine(rmcBody), rmcBody, "", 1},
        {"lower-case checksum digits", lowerCaseChecksum(nmeaLine(rmcBody)), rmcBody, "", 1},
        {"noise and a half sentence before it", "xx$GPR\r\n" + nmeaLine(ggaBody), "", "", 0},
        {"noise before it", "garbage,*12\r\n" + nmeaLine(ggaBody), "", ggaBody, 1},
        {"200-character body", nmeaLine(body200), "", body200, 1},
        {"201-character body", nmeaLine(body201), "", "", 0},
        {"wrong checksum", wrongChecksum(nmeaLine(rmcBody)), "", "", 0},
        {"line feed without carriage return", nmeaLine(rmcBody, "\n"), "", "", 0},
        {"carriage return without line feed", nmeaLine(rmcBody, "\r") + nmeaLine(ggaBody), "", "", 0},
        {"combined talker", nmeaLine("GNRMC" + rmcBody.substr(5)), "GNRMC" + rmcBody.substr(5), "", 1},
        {"foreign talker", nmeaLine("GQRMC" + rmcBody.substr(5)), "", "", 1},
        {"sentence not used", nmeaLine("GPVTG,0.00,T,,M,0.000,N,0.000,K,N"), "", "", 1},
        {"proprietary sentence", nmeaLine("PFST,FOM,6"), "", "", 1},
        {"two GGA before a frame: the first stays", nmeaLine(ggaBody) + nmeaLine("GPGGA,1,2,3"), "", ggaBody,
         1},
        // A "$" inside a body does not start a new sentence: the cut GGA swallows the RMC.
        {"cut sentence glued to the next", "$GPGGA,030130" + nmeaLine(rmcBody), "", "", 0},
        {"one each", nmeaLine(rmcBody) + nmeaLine(ggaBody), rmcBody, ggaBody, 1},
    };
    // resetGps before each stream stops any mailbox, pending flag or framer state carrying over
    // from the case before. After every stream, complete or not, the framer must be back in state
    // 0.
    for (const FramingCase& c : cases) {
        resetGps();
        feed(c.bytes);
        EXPECT_EQ(std::string(rmcSentence), c.rmc) << c.what;
        EXPECT_EQ(rmcPending, c.rmc.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(std::string(ggaSentence), c.gga) << c.what;
        EXPECT_EQ(ggaPending, c.gga.empty() ? 0 : 1) << c.what;
        EXPECT_EQ(gpsDataReceived, c.dataReceived) << c.what;
        EXPECT_EQ(nmeaRxState, 0) << c.what;
    }
}

// Tries every first cut and second cuts in steps of 7, so some of the three feeds are empty. The
// RMC must arrive whole for every split, which needs the framer to keep its state between calls.
TEST(Framing, SentenceSplitAnywhereAcrossReceiveEvents) {
    std::string line = nmeaLine(rmcBody);
    for (size_t cut = 0; cut <= line.size(); cut++) {
        for (size_t cut2 = cut; cut2 <= line.size(); cut2 += 7) {
            resetGps();
            feed(line.substr(0, cut));
            feed(line.substr(cut, cut2 - cut));
            feed(line.substr(cut2));
            ASSERT_EQ(std::string(rmcSentence), rmcBody) << "cut at " << cut << " and " << cut2;
        }
    }
}

// A second GGA that arrives while the first is pending is dropped, not queued. satellitesUsed
// shows which sentence was decoded: 10 from ggaBody, then 3 once the cleared flag lets the same
// short GGA in.
TEST(Framing, MailboxHeldUntilDecodedThenTakesTheNext) {
    resetGps();
    feed(nmeaLine(ggaBody));
    feed(nmeaLine("GPGGA,020000,,,,,0,03,,,M,,M,,"));
    EXPECT_EQ(std::string(ggaSentence), ggaBody);
    decodePendingSentences();
    EXPECT_EQ(ggaPending, 0);
    EXPECT_EQ(satellitesUsed, 10);
    feed(nmeaLine("GPGGA,020000,,,,,0,03,,,M,,M,,"));
    EXPECT_EQ(ggaPending, 1);
    decodePendingSentences();
    EXPECT_EQ(satellitesUsed, 3);
}

// A short sentence after a long one of its type must not be decoded from the long one's bytes.
TEST(Framing, ShortSentenceLeavesNothingOfTheLongerOneBehind) {
    // Latitude is set to a marker after the long RMC is decoded. "GPRMC,1" has 7 characters, so
    // every byte from 7 on must be zero; then the decoder finds no field of the long sentence and
    // leaves the marker as it was.
    resetGps();
    feed(nmeaLine(rmcBody));
    decodePendingSentences();
    ASSERT_NEAR(gpsLatitude, 48.10622, 1e-4);
    gpsLatitude = 1.0f;
    feed(nmeaLine("GPRMC,1"));
    ASSERT_EQ(rmcPending, 1);
    for (int32_t i = 7; i < nmeaMailboxSize; i++)
        ASSERT_EQ(rmcSentence[i], 0) << "byte " << i;
    decodePendingSentences();
    EXPECT_EQ(gpsLatitude, 1.0f);

    // The same check for GSV: the first page lists four of 11 satellites. The cut second page
    // keeps the in-view count at 11 but adds no entry, so slot 4 stays empty.
    feed(nmeaLine("GPGSV,3,1,11,01,06,230,35,05,16,114,43,06,65,063,50,07,72,061,47"));
    decodePendingSentences();
    feed(nmeaLine("GPGSV,3,2"));
    decodePendingSentences();
    EXPECT_EQ(satellitesInView, 11);
    EXPECT_EQ(satellites[4].prn, 0);
}

// A port that holds more than one read takes: the receive event must drain it in reads of at
// most 10,000 bytes, since the host reports many waiting bytes with a single event.
struct QueuePort : FakePlatform {
    // The bytes waiting in the port; each read removes what it returns from the front.
    std::string waiting;
    int32_t largestRead = 0;
    int32_t reads = 0;
    bool open = false;
    int32_t baud = 19200;
    // Hands back at most maxBytes and records the largest request, so the test can see the size of
    // the reads the receive event asks for.
    int32_t serialRead(uint8_t* buffer, int32_t maxBytes) override {
        reads++;
        if (maxBytes > largestRead) largestRead = maxBytes;
        int32_t n = (int32_t)std::min<size_t>(waiting.size(), (size_t)maxBytes);
        std::memcpy(buffer, waiting.data(), (size_t)n);
        waiting.erase(0, (size_t)n);
        return n;
    }
    // Opening always succeeds and only sets the flag that serialConnected reports.
    bool serialOpen() override { return open = true; }
    void serialClose() override { open = false; }
    bool serialConnected() override { return open; }
    void serialSetBaud(int32_t b) override { baud = b; }
};

// 25,000 filler bytes and then the RMC line take three reads: 10,000, 10,000, and the last 5,000
// with the line. The count of three means no read follows the short third one, and the RMC at the
// very end must still be posted.
TEST(ReceiveEvent, DrainsThePortInBoundedReads) {
    resetGps();
    QueuePort port;
    std::string filler(25000, 'x');
    port.waiting = filler + nmeaLine(rmcBody);
    ComPort1RxChar();
    EXPECT_TRUE(port.waiting.empty());
    EXPECT_EQ(port.largestRead, serialReadChunk);
    EXPECT_EQ(port.reads, 3);
    EXPECT_EQ(std::string(rmcSentence), rmcBody);
}

TEST(ReceiveEvent, ConnectAndDisconnectButtons) {
    resetGps();
    QueuePort port;
    // Connect opens at GPS BAUD RATE (default 9600; a value beyond the table is the default) and
    // empties the satellite tables, since another receiver may be on the line.
    for (auto [setting, baud] : {std::pair{3, 9600}, {0, 1200}, {9, 115200}, {10, 9600}, {255, 9600}}) {
        unitSettings.gpsBaudRate = (uint8_t)setting;
        talkerInView[tableGlonass] = 5;
        talkerSatellites[tableGlonass][0].prn = 67;
        Button5Click();
        EXPECT_TRUE(port.open) << setting;
        EXPECT_EQ(port.baud, baud) << setting;
        EXPECT_EQ(gpsPortBaud, baud) << setting;
        EXPECT_EQ(talkerInView[tableGlonass], 0) << setting;
        EXPECT_EQ(talkerSatellites[tableGlonass][0].prn, 0) << setting;
        Button12Click();
    }
    unitSettings.gpsBaudRate = 3;
    Button5Click();
    // The baud is changed behind the open port and a GPS count is planted; the second connect must
    // leave both as they are.
    port.baud = 4800;
    talkerInView[tableGps] = 7;
    Button5Click(); // already connected: nothing changes
    EXPECT_EQ(port.baud, 4800);
    EXPECT_EQ(talkerInView[tableGps], 7);
    Button12Click();
    EXPECT_FALSE(port.open);
    // A second disconnect on a closed port leaves it closed.
    Button12Click();
    EXPECT_FALSE(port.open);
}

} // namespace
