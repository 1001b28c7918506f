// The altitude encoder output: the rounding of every resolution, the six line formats byte for
// byte with their checksums, the test page's altitude, the one-period lag of the slow block and
// what reaches the text window and the port, recalled settings out of range, and the pressure
// altitude the encoder reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "airdata/sensor_readings.h"
#include "efis/encoder_test.h"
#include "fake_platform.h"
#include "host/tick.h"
#include "links/altitude_encoder.h"
#include "records/records.h"
#include "records/working_state.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// The text window's lines and the port's bytes as the slow block hands them over.
struct EncoderPlatform : FakePlatform {
    std::vector<std::string> memo2;
    std::vector<std::string> sent;
    std::vector<int32_t> rates;
    void appendLine(TextWindow window, const char* line) override {
        if (window == TextWindow::Memo2) memo2.emplace_back(line);
    }
    void encoderSend(const uint8_t* bytes, int32_t count, int32_t baud) override {
        sent.emplace_back((const char*)bytes, (size_t)count);
        rates.push_back(baud);
    }
};

class Encoder : public ::testing::Test {
  protected:
    EncoderPlatform host;  // installs the top pages and the main screen
    void SetUp() override {
        applySettingsDefaults();
        altitudeFeet = 0;
        pressureAltitudeFt = 0;
        baroSetting = 1013250;
        encoderLine[0] = 0;
        encoderLineLength = 0;
    }
    static std::string line() { return std::string(encoderLine, encoderLineLength); }
    static std::string build(uint8_t protocol, int32_t feet, uint8_t resolution = 0) {
        unitSettings.altEncoderProtocol = protocol;
        unitSettings.altEncoderResolution = resolution;
        pressureAltitudeFt = feet;
        altitudeFeet = feet;
        buildEncoderLine();
        return line();
    }
};

TEST(EncoderRounding, NearestStepHalvesAwayFromZero) {
    struct Case {
        int32_t feet, step, reported;
    } cases[] = {
        {12, 25, 0},     {13, 25, 25},    {-12, 25, 0},   {-13, 25, -25},   {149, 100, 100}, {150, 100, 200},
        {-150, 100, -200}, {4, 10, 0},    {5, 10, 10},    {-5, 10, -10},    {1234, 1, 1234}, {0, 100, 0},
        {INT32_MAX, 100, INT32_MAX / 100 * 100}, {INT32_MIN, 100, INT32_MIN / 100 * 100},
    };
    for (const Case& c : cases) EXPECT_EQ(roundEncoderAltitude(c.feet, c.step), c.reported) << c.feet << " at " << c.step;
    // Resolutions 0..3, and anything a recalled image holds above them means 1 ft.
    const int32_t steps[] = {1, 10, 25, 100, 1, 1};
    const uint8_t resolutions[] = {0, 1, 2, 3, 7, 255};
    for (int i = 0; i < 6; i++) EXPECT_EQ(encoderStepFeet(resolutions[i]), steps[i]);
}

TEST_F(Encoder, EveryProtocolByteForByte) {
    struct Case {
        uint8_t protocol;
        int32_t feet;
        const char* line;
    } cases[] = {
        {0, 0, "#AL +00000T+25D1\r"},
        {0, -100, "#AL -00100T+25D4\r"},
        {0, 1234, "#AL +01234T+25DB\r"},
        {1, 0, "$QEL+00000T+2507\r"},
        {1, -100, "$QEL-00100T+250A\r"},
        {1, 1234, "$QEL+01234T+2511\r"},
        {2, 0, "ALT 00000\r"},
        {2, -100, "ALT -0100\r"},
        {2, 1234, "ALT 01234\r"},
        {3, -100, "ALT -0100\r"},
        {4, 0, "ALT+00000C+00000L1013+0000XAE\r"},
        {4, -100, "ALT-00100C-00100L1013+0000XB4\r"},
        {4, 1234, "ALT+01234C+01234L1013+0000XC2\r"},
        {5, 0, "\x02" "a=00000\x03"},
        {5, -100, "\x02" "a=-0100\x03"},
        {5, 1234, "\x02" "a=01234\x03"},
    };
    for (const Case& c : cases) EXPECT_EQ(build(c.protocol, c.feet), c.line) << "protocol " << (int)c.protocol;
    // Protocol 4's second altitude is the panel's, the first the rounded pressure altitude.
    unitSettings.altEncoderResolution = 3;
    pressureAltitudeFt = 1249;
    altitudeFeet = 1251;
    unitSettings.altEncoderProtocol = 4;
    buildEncoderLine();
    EXPECT_EQ(line().substr(0, 27), "ALT+01200C+01251L1013+0000X");
    // Rounding to 0 never prints a negative zero.
    EXPECT_EQ(build(0, -12, 2), "#AL +00000T+25D1\r");
}

TEST_F(Encoder, TheChecksumIsTheByteSumOfTheLineBeforeIt) {
    for (uint8_t protocol : {0, 1, 4}) {
        std::string l = build(protocol, 30800);
        ASSERT_GE(l.size(), 3u);
        unsigned sum = 0;
        for (size_t i = 0; i + 3 < l.size(); i++) sum += (uint8_t)l[i];
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", sum & 0xFF);
        EXPECT_EQ(l.substr(l.size() - 3), std::string(hex) + "\r") << l;
    }
}

TEST_F(Encoder, TheTestPageSendsItsAltitudeUnrounded) {
    currentPage = encoderTestPage;
    encoderTestAltitude = -900;
    altitudeFeet = 4321;
    pressureAltitudeFt = 4321;
    unitSettings.altEncoderResolution = 3;
    unitSettings.altEncoderProtocol = 4;
    buildEncoderLine();
    EXPECT_EQ(line(), "ALT-00900C-00900L1013+0000XC4\r");
    unitSettings.altEncoderProtocol = 0;
    buildEncoderLine();
    EXPECT_EQ(line().substr(0, 14), "#AL -00900T+25");
    // Off the page the pressure altitude, rounded, again.
    currentPage = mainScreenPage;
    buildEncoderLine();
    EXPECT_EQ(line().substr(0, 14), "#AL +04300T+25");
}

TEST_F(Encoder, RecalledProtocolOutOfRangeBuildsAnEmptyLine) {
    EXPECT_EQ(build(9, 1234), "");
    EXPECT_EQ(build(255, 1234), "");
    // Resolution 7 is 1 ft: nothing rounded, nothing divided by 0.
    EXPECT_EQ(build(2, 1234, 7), "ALT 01234\r");
}

TEST_F(Encoder, EachSlowBlockSendsTheLineBuiltOnePeriodBefore) {
    unitSettings.altEncoderOutput = 1;
    altitudeFeet = 1234;
    slowBlock();
    // The first line shown is the empty one left from the start; an empty line sends no bytes.
    ASSERT_EQ(host.memo2.size(), 1u);
    EXPECT_EQ(host.memo2[0], "");
    EXPECT_TRUE(host.sent.empty());
    unitSettings.altEncoderProtocol = 5;  // takes effect in the line built next
    slowBlock();
    ASSERT_EQ(host.memo2.size(), 2u);
    EXPECT_EQ(host.memo2[1], "#AL +01234T+25DB");  // without its CR
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], "#AL +01234T+25DB\r");
    EXPECT_EQ(host.rates[0], 1200);
    slowBlock();
    EXPECT_EQ(host.memo2[2], "<STX>a=01234<ETX>");
    EXPECT_EQ(host.sent[1], "\x02" "a=01234\x03");
    EXPECT_EQ(host.rates[1], 9600);
    // Output OFF or on COM2: nothing is built or shown.
    for (uint8_t output : {0, 2}) {
        unitSettings.altEncoderOutput = output;
        encoderLineLength = 0;
        for (int i = 0; i < 3; i++) slowBlock();
        EXPECT_EQ(host.memo2.size(), 3u);
        EXPECT_EQ(encoderLineLength, 0);
    }
}

TEST_F(Encoder, PressureAltitudeFollowsThePanelAndTheSetting) {
    EXPECT_EQ(pressureAltitudeOf(1234, 1013250), 1234);
    EXPECT_EQ(pressureAltitudeOf(-2000, 1013250), -2000);
    // About 27 ft a millibar near sea level: 1030 mb set reads 455 ft above the pressure altitude.
    EXPECT_EQ(pressureAltitudeOf(1234, 1030000), 779);
    EXPECT_EQ(pressureAltitudeOf(1000, 1000000), 1363);
    // A setting of 0 or below (a recalled image) leaves the indicated altitude.
    EXPECT_EQ(pressureAltitudeOf(500, 0), 500);
    EXPECT_EQ(pressureAltitudeOf(500, -5), 500);
    altitudeFeet = 3000;
    baroSetting = 1030000;
    updatePressureAltitude();
    EXPECT_EQ(pressureAltitudeFt, pressureAltitudeOf(3000, 1030000));
}

}  // namespace
