// The GPS page, layout 8: each info row's text for the states that change it, the times of day
// of sunrise and sunset, where the sky view writes each satellite, the signal bars' heights and
// colours, the red cross without data, the internal receiver's ERROR, the constellation letters,
// and the README's pictures of the page with a GPS-only receiver, with GPS and GLONASS, and with
// no data.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gps_fixture.h"
#include "layout_fixture.h"
#include "nav/gps_page.h"
#include "nav/navigation.h"
#include "screen_file.h"
#include "ui/main_screen.h"

namespace {

// The log folder comes from EFIS_NMEA_LOGS when that variable is set, and otherwise from a folder
// beside the source tree. When the folder is absent, PicturesOfTheReadme still checks its no-data
// picture and then skips the two that need recorded logs.
const std::string logFolder =
    std::getenv("EFIS_NMEA_LOGS") ? std::getenv("EFIS_NMEA_LOGS") : EFIS_SOURCE_DIR "/../shared/nmea";

// The tests draw the page into globals and read the result back, either as info-row text in
// gpsInfoText or as pixels through the screen helpers. Each test therefore starts from the state
// SetUp builds.
class GpsPage : public ::testing::Test {
  protected:
    // InfoRows and CrossWithoutDataAndTheInternalReceiver call SetUp again before every case.
    // Later cases in the table rely on it restoring what earlier ones changed. For example, "COG
    // without a position" expects M right after a case switched to true heading.
    void SetUp() override {
        buildTrigTables();
        resetGps();
        // With data marked as received, no red cross is drawn unless a case clears this flag. With
        // the internal receiver marked not OK, source 0 shows a red ERROR.
        gpsDataReceived = 1;
        internalGpsOk = 0;
        // The fields run seconds, minutes, hours, day, month, year, as the time case shows by
        // reading {3, 5, 9, ...} as 09:05:03. The default time is midday UTC.
        utcDateTime = DateTime{0, 0, 12, 1, 5, 2026};
    }
    // One info row as the page draws it now.
    static std::string row(int32_t index) {
        // The page is drawn first so that gpsInfoText holds this frame's text. Rows 0 to 11 are:
        // fix, date, time, latitude, longitude, altitude, SOG, COG, satellites, DOPs, sun and
        // magnetic variation.
        drawGpsPage();
        return gpsInfoText[index];
    }
    // Places a satellite in a slot of the table the page shows.
    static void satellite(int32_t slot, uint8_t prn, uint8_t elevation, uint16_t azimuth, uint8_t snr,
                          uint8_t system = gnssGps) {
        // The page draws only the first satellitesInView slots, so each test sets that count
        // itself alongside the slots.
        satellites[slot] = SatelliteInfo{prn, elevation, azimuth, snr, system};
    }
    // Fills the used list from index 0 in the order given. A satellite counts as used only when
    // both its PRN and its system match an entry, which is why GLONASS 19 stays red in SignalBars
    // while GPS 19 is green.
    static void use(std::initializer_list<std::pair<uint8_t, uint8_t>> entries) {
        int32_t i = 0;
        for (auto [prn, system] : entries) {
            usedPrn[i] = prn;
            usedSystem[i++] = system;
        }
    }
};

// Without a valid position, the altitude, SOG, COG and sun rows show dashes and the variation row
// falls back to the manual value. The default mode 3 reads "3D FIX".
void validFix(uint8_t mode = 3) {
    gpsFixMode = mode;
    gpsPositionValid = 1;
}

// Each case sets what a row reads, then names the row and the text it must show.
struct RowCase {
    const char* what;
    // A plain function pointer, so each case's lambda cannot capture anything and can only set
    // globals.
    void (*set)();
    int32_t row;
    const char* text;
};

TEST_F(GpsPage, InfoRows) {
    // Worked example: latitude 45.508333 is 45 degrees plus 0.508333 x 60 = 30.5 minutes, giving
    // 30.500, or 30 minutes 30 seconds in the second format. Out-of-range latitudes are clamped to
    // 90 and NaN shows as 0. Variation 11.3 gives 0.3 x 60 = 18 minutes, while 0.9999 rounds to 60
    // minutes and carries into 1 degree 0. vdop 1.25 is expected as 1.2, not 1.3.
    const RowCase cases[] = {
        {"no fix", [] { gpsFixMode = 1; }, 0, "ACQUIRING"},
        {"panel's fix 0", [] { gpsFixMode = 0; }, 0, "ACQUIRING"},
        {"2D", [] { validFix(2); }, 0, "2D FIX"},
        {"3D", [] { validFix(3); }, 0, "3D FIX"},
        {"a fix mode no receiver sends", [] { gpsFixMode = 9; }, 0, "ACQUIRING"},
        {"date", [] { utcDateTime = DateTime{3, 5, 9, 15, 6, 2023}; }, 1, "15 JUNE 2023"},
        {"October keeps its space", [] { utcDateTime = DateTime{0, 0, 0, 1, 10, 2024}; }, 1, "1 OCT  2024"},
        {"month 0", [] { utcDateTime = DateTime{0, 0, 0, 1, 0, 2024}; }, 1, "1 ??? 2024"},
        {"month 13", [] { utcDateTime = DateTime{0, 0, 0, 1, 13, 2024}; }, 1, "1 ??? 2024"},
        {"month 255", [] { utcDateTime = DateTime{0, 0, 0, 1, 255, 2024}; }, 1, "1 ??? 2024"},
        {"time", [] { utcDateTime = DateTime{3, 5, 9, 15, 6, 2023}; }, 2, "09:05:03"},
        {"latitude d m.mmm", [] { unitSettings.positionFormat = 0; gpsLatitude = 45.508333f; }, 3, "N45\xB0" "30.500"},
        {"latitude d m s.s", [] { unitSettings.positionFormat = 1; gpsLatitude = -45.508333f; }, 3, "S45\xB0" "30'30.00"},
        {"latitude d.dddd", [] { unitSettings.positionFormat = 2; gpsLatitude = 45.508333f; }, 3, "N45.50833\xB0"},
        {"a format beyond the three is the default", [] { unitSettings.positionFormat = 200; gpsLatitude = 1.5f; }, 3,
         "N01.50000\xB0"},
        {"latitude beyond the pole", [] { unitSettings.positionFormat = 0; gpsLatitude = -100.0f; }, 3, "S90\xB0" "00.000"},
        {"latitude of 1e30", [] { unitSettings.positionFormat = 0; gpsLatitude = 1e30f; }, 3, "N90\xB0" "00.000"},
        {"latitude not a number", [] { unitSettings.positionFormat = 0; gpsLatitude = NAN; }, 3, "N00\xB0" "00.000"},
        {"longitude west", [] { unitSettings.positionFormat = 0; gpsLongitude = -0.5f; }, 4, "W000\xB0" "30.000"},
        {"longitude beyond the antimeridian", [] { unitSettings.positionFormat = 0; gpsLongitude = 200.0f; }, 4,
         "E180\xB0" "00.000"},
        {"altitude with a 2D fix", [] { validFix(2); gpsAltitudeFeet = 328; }, 5, "----- ft"},
        {"altitude with a 3D fix", [] { validFix(3); gpsAltitudeFeet = 328; }, 5, "328 ft"},
        {"altitude in metres", [] { validFix(3); unitSettings.altitudeUnit = 1; gpsAltitudeMetres = -12; }, 5, "-12 m"},
        {"altitude unit beyond the two", [] { validFix(3); unitSettings.altitudeUnit = 7; gpsAltitudeFeet = 50; }, 5, "50 ft"},
        {"SOG without a position", [] { gpsFixMode = 1; groundSpeed = 97; }, 6, "--- mph"},
        {"SOG in knots", [] { validFix(); unitSettings.speedUnit = 2; groundSpeed = 120; }, 6, "120 kts"},
        {"SOG in km/h", [] { validFix(); unitSettings.speedUnit = 1; groundSpeed = 0; }, 6, "0 km/h"},
        {"speed unit beyond the three", [] { validFix(); unitSettings.speedUnit = 3; groundSpeed = 5; }, 6, "5 mph"},
        {"COG magnetic", [] { validFix(); gpsTrackTrue = 2; gpsTrackMagnetic = 357; }, 7, "357\xB0M"},
        {"COG true", [] { validFix(); unitSettings.headingMode = 1; gpsTrackTrue = 2; }, 7, "2\xB0T"},
        {"COG without a position", [] { gpsTrackMagnetic = 357; }, 7, "---\xB0M"},
        {"COG true without a position", [] { unitSettings.headingMode = 1; }, 7, "---\xB0T"},
        {"heading mode beyond the two is magnetic", [] { validFix(); unitSettings.headingMode = 5; gpsTrackMagnetic = 90; },
         7, "90\xB0M"},
        {"satellites", [] { satellitesUsed = 10; satellitesInView = 11; }, 8, "10/11"},
        {"DOPs", [] { pdop = 1.7f; hdop = 1.1f; vdop = 1.25f; }, 9, "1.7/1.1/1.2"},
        {"DOPs not numbers", [] { pdop = NAN; hdop = INFINITY; vdop = 0; }, 9, "nan/inf/0.0"},
        {"sun without a position", [] { gpsFixMode = 1; }, 10, "--:--/--:--"},
        {"sun in London at midsummer (published 03:43 and 20:21)",
         [] {
             validFix();
             gpsLatitude = 51.5074f;
             gpsLongitude = -0.1278f;
             utcDateTime = DateTime{0, 0, 12, 21, 6, 2024};
         },
         10, "03:43/20:21"},
        {"midnight sun at Tromso", [] {
             validFix();
             gpsLatitude = 69.65f;
             gpsLongitude = 18.96f;
             utcDateTime = DateTime{0, 0, 12, 21, 6, 2024};
         },
         10, "--:--/--:--"},
        {"manual variation east", [] { unitSettings.magVarMode = 1; unitSettings.manualMagVar = 5; }, 11, "5\xB0 E"},
        {"manual variation west", [] { unitSettings.magVarMode = 1; unitSettings.manualMagVar = -4; }, 11, "4\xB0 W"},
        {"no position: the manual variation", [] { unitSettings.manualMagVar = 0; autoMagVar = 3; }, 11, "0\xB0 E"},
        {"automatic east", [] { validFix(); autoMagVar = 11.3f; }, 11, "11\xB0" "18E"},
        {"automatic west", [] { validFix(); autoMagVar = -2.5f; }, 11, "2\xB0" "30W"},
        {"automatic minutes carried", [] { validFix(); autoMagVar = 0.9999f; }, 11, "1\xB0" "0E"},
        {"automatic not a number", [] { validFix(); autoMagVar = NAN; }, 11, "---"},
        {"variation mode beyond the two is AUTO", [] { validFix(); unitSettings.magVarMode = 3; autoMagVar = 0; }, 11,
         "0\xB0" "0E"},
    };
    // TEST_F runs SetUp only once per test, so it is repeated here to keep each case's global
    // changes away from the next case.
    for (const RowCase& c : cases) {
        SetUp();
        c.set();
        EXPECT_EQ(row(c.row), c.text) << c.what;
    }
}

// The label follows the variation actually shown, not magVarMode alone. With mode 0 it reads MAN
// until a fix makes the automatic value available, then AUTO. Mode 1 reads MAN even with a fix.
TEST_F(GpsPage, MagVarLabelFollowsTheVariationShown) {
    unitSettings.magVarMode = 0;
    drawGpsPage();
    EXPECT_TRUE(textAt(0, 245, "MAG VAR (MAN):", 8, 1, colourLightGrey));
    validFix();
    drawGpsPage();
    EXPECT_TRUE(textAt(0, 245, "MAG VAR (AUTO):", 8, 1, colourLightGrey));
    EXPECT_TRUE(textAt(157, 245, "0\xB0" "0E", 8, 1, colourWhite));
    unitSettings.magVarMode = 1;
    drawGpsPage();
    EXPECT_TRUE(textAt(0, 245, "MAG VAR (MAN):", 8, 1, colourLightGrey));
}

// Hours wrap into a single day, for example -0.5 to 23.5 and -25.75 + 48 = 22.25. Minutes are cut
// off, not rounded, so 23.99999 gives 23:59. Non-finite hours give dashes. The buffer holds the
// five characters HH:MM plus the terminator.
TEST(SunTime, TimesOfDay) {
    struct {
        float hours;
        const char* text;
    } cases[] = {
        {12.5f, "12:30"}, {0.0f, "00:00"},      {23.99999f, "23:59"}, {-0.5f, "23:30"}, {-1.0f, "23:00"},
        {-25.75f, "22:15"}, {24.0f, "00:00"},   {24.25f, "00:15"},    {48.5f, "00:30"}, {-1e-7f, "23:59"},
        {NAN, "--:--"},   {INFINITY, "--:--"}, {-INFINITY, "--:--"}, {1e30f, "00:00"},
    };
    for (const auto& c : cases) {
        char text[6];
        formatSunTime(c.hours, text);
        EXPECT_STREQ(text, c.text) << c.hours;
    }
}

// The sky view is a circle centred at (376, 79) with radius 60, north up and east right. The
// radius shrinks linearly with elevation, so 45 degrees at azimuth 90 lands 30 pixels right.
// Azimuth 65535 wraps to 15, giving x 376 + 15.5 and y 79 - 57.96. Azimuth 359 gives 374, not 375,
// showing fractions are dropped. Elevations above 90 return false.
TEST_F(GpsPage, SkyPositions) {
    struct {
        uint16_t azimuth;
        uint8_t elevation;
        bool drawn;
        int16_t x, y;
    } cases[] = {
        {0, 90, true, 376, 79},    {237, 90, true, 376, 79},  {0, 0, true, 376, 19},    {90, 0, true, 436, 79},
        {450, 0, true, 436, 79},   {180, 0, true, 376, 139},  {270, 0, true, 316, 79},  {359, 0, true, 374, 19},
        {65535, 0, true, 391, 21}, {90, 45, true, 406, 79},   {0, 91, false, 0, 0},     {0, 255, false, 0, 0},
    };
    for (const auto& c : cases) {
        int16_t x = 0, y = 0;
        EXPECT_EQ(skyPosition(c.azimuth, c.elevation, x, y), c.drawn) << c.azimuth << "/" << (int)c.elevation;
        if (!c.drawn) continue;
        EXPECT_EQ(x, c.x) << c.azimuth << "/" << (int)c.elevation;
        EXPECT_EQ(y, c.y) << c.azimuth << "/" << (int)c.elevation;
    }
}

// The sky view writes each PRN at its place, green when used and red when not; PRN 0 and an
// elevation above 90 are not written, and of 14 satellites in view only the first 12.
TEST_F(GpsPage, SkyViewWritesTheFirstTwelve) {
    satellitesInView = 14;
    // Slot i holds PRN i + 1 at elevation 6i and azimuth 25i. Only PRNs 1 and 2 are put in use, so
    // every other written PRN must be red.
    for (int32_t i = 0; i < 14; i++) satellite(i, (uint8_t)(i + 1), (uint8_t)(i * 6), (uint16_t)(i * 25), 30);
    satellite(3, 0, 30, 90, 30);   // an empty slot
    satellite(5, 6, 95, 90, 30);   // above the zenith
    use({{1, gnssGps}, {2, gnssGps}});
    drawGpsPage();
    for (int32_t i = 0; i < 14; i++) {
        const SatelliteInfo& s = satellites[i];
        int16_t x, y;
        // Each expected place comes from skyPosition itself, so this test checks the page against
        // that function. Slot 5, at elevation 95, has no place and is passed over.
        bool placed = skyPosition(s.azimuth, s.elevation, x, y);
        if (!placed) continue;
        char prn[8];
        std::snprintf(prn, sizeof prn, "%d", s.prn);
        // Slots 12 and 13 and the PRN 0 slot must not be written, so textAt is expected to be
        // false there.
        bool shown = i < 12 && s.prn != 0;
        SCOPED_TRACE(i);
        EXPECT_EQ(textAt(x, y, prn, 8, 0, s.prn <= 2 ? colourGreen : colourRed), shown);
    }
}

// Bars 78 x snr / (largest + 5) high, green for a satellite in use; a satellite of the same PRN
// in another constellation is not in use.
TEST_F(GpsPage, SignalBars) {
    // The largest SNR is 45, so heights are 78 x snr / 50 with the fraction dropped: 45 gives 70,
    // 30 gives 46, 20 gives 31 and 0 gives 0. PRN 8 is in use but has no bar.
    satellitesInView = 4;
    satellite(0, 19, 40, 100, 45);
    satellite(1, 27, 40, 100, 30);
    satellite(2, 8, 40, 100, 0);
    satellite(3, 19, 40, 100, 20, gnssGlonass);
    use({{19, gnssGps}, {8, gnssGps}});
    drawGpsPage();
    struct {
        int height;
        uint8_t colour;
    } bars[4] = {{70, colourGreen}, {46, colourRed}, {0, colourGreen}, {31, colourRed}};
    for (int32_t i = 0; i < 4; i++) {
        // Bars start at x 274 and step 17 pixels per slot, each 12 pixels wide.
        int x = 274 + 17 * i;
        SCOPED_TRACE(i);
        // A bar of height h fills rows 243 - h .. 243, twelve pixels wide; height 0 is no bar.
        EXPECT_EQ(countColour(x, 150, x + 11, 243, bars[i].colour), bars[i].height ? 12 * (bars[i].height + 1) : 0);
        // Nothing of the bar's colour may lie above its top row.
        EXPECT_EQ(countColour(x, 150, x + 11, 242 - bars[i].height, bars[i].colour), 0);
    }
    // PRN labels sit four pixels inside their bar and alternate between y 246 for even slots and y
    // 259 for odd ones.
    EXPECT_TRUE(textAt(278, 246, "19", 8, 0, colourWhite));
    EXPECT_TRUE(textAt(295, 259, "27", 8, 0, colourWhite));
    EXPECT_TRUE(textAt(312, 246, "8", 8, 0, colourWhite));
    EXPECT_TRUE(textAt(329, 259, "R19", 8, 0, colourWhite));
    // Twelve bars at most.
    satellitesInView = 14;
    // The used list still names GPS 19 and 8, so slot 11 (PRN 12) is drawn red. Any red right of
    // it would be a thirteenth bar.
    for (int32_t i = 0; i < 14; i++) satellite(i, (uint8_t)(i + 1), 10, 10, 30);
    drawGpsPage();
    EXPECT_GT(countColour(274 + 17 * 11, 200, 285 + 17 * 11, 243, colourRed), 0);
    EXPECT_EQ(countColour(274 + 17 * 12, 161, 479, 242, colourRed), 0);
}

TEST_F(GpsPage, ConstellationLetters) {
    const struct {
        uint8_t system;
        const char* text;
    } cases[] = {{gnssGps, "19"}, {gnssGlonass, "R19"}, {gnssGalileo, "E19"}, {gnssBeidou, "C19"}, {200, "19"}};
    for (const auto& c : cases) {
        char text[8];
        formatPrn(SatelliteInfo{19, 0, 0, 0, c.system}, text);
        EXPECT_STREQ(text, c.text);
    }
    satellitesInView = 1;
    // Elevation 90 puts GLONASS 67 at the sky view's centre, and it is green because PRN and
    // system both match the used entry.
    satellite(0, 67, 90, 0, 40, gnssGlonass);
    use({{67, gnssGlonass}});
    drawGpsPage();
    EXPECT_TRUE(textAt(376, 79, "R67", 8, 0, colourGreen));
    EXPECT_TRUE(textAt(278, 246, "R67", 8, 0, colourWhite));
}

TEST_F(GpsPage, CrossWithoutDataAndTheInternalReceiver) {
    const struct {
        uint8_t dataReceived, gpsSource, internalOk;
        bool cross;
        const char* health;  // at (479, 20); nullptr: nothing there
        uint8_t colour;
    } cases[] = {
        {0, 0, 0, true, "ERROR", colourRed},      {1, 0, 0, false, "ERROR", colourRed},
        {1, 0, 1, false, "OK", colourWhite},      {1, 1, 0, false, nullptr, 0},
        {0, 2, 0, true, nullptr, 0},              {1, 77, 0, false, "ERROR", colourRed},
    };
    for (const auto& c : cases) {
        SetUp();
        gpsDataReceived = c.dataReceived;
        unitSettings.gpsSource = c.gpsSource;
        internalGpsOk = c.internalOk;
        drawGpsPage();
        SCOPED_TRACE(testing::Message() << (int)c.dataReceived << " " << (int)c.gpsSource << " " << (int)c.internalOk);
        // Samples the four corners and the centre of the page area, each of which the cross must
        // cover.
        for (auto [x, y] : {std::pair{50, 50}, {429, 221}, {50, 221}, {429, 50}, {239, 135}})
            EXPECT_EQ(pixelAt(x, y) == colourRed, c.cross) << x << "," << y;
        if (c.health) EXPECT_TRUE(textAt(479, 20, c.health, 8, 2, c.colour));
        else EXPECT_EQ(countNot(440, 20, 479, 30, colourBlack), 0);
    }
}

TEST_F(GpsPage, LayoutEightOfTheMainScreen) {
    installTopPages();
    displayPage = 8;
    // No overlay countdown and no key, so the frame draws page 8 itself.
    overlayCountdown = 0;
    keyCode = 0;
    mainScreenPage();
    EXPECT_TRUE(textAt(120, 0, "GPS INFORMATION", 10, 0, colourLightGrey));
    EXPECT_TRUE(textAt(375, 0, "SKYVIEW", 10, 0, colourLightGrey));
    EXPECT_TRUE(textAt(375, 150, "SIGNAL QUALITY", 10, 0, colourLightGrey));
}

// Feeds a recorded log line by line, one frame's decoding after each, up to and including the
// first line that begins with `last` (the whole log without one); false when the log is absent.
bool replayLog(const char* name, const char* last = nullptr) {
    // The file is read in binary so a trailing carriage return stays and is stripped by hand.
    // Blank lines and lines starting with # are skipped. Each remaining line is fed with CRLF and
    // decoded before the next, and rfind at 0 tests whether the line starts with `last`.
    std::ifstream f(logFolder + "/" + name, std::ios::binary);
    if (!f) return false;
    for (std::string line; std::getline(f, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        feed(line + "\r\n");
        decodePendingSentences();
        if (last && line.rfind(last, 0) == 0) break;
    }
    return true;
}

// The README's pictures: a GPS-only receiver with a 3D fix, a receiver of GPS and GLONASS after its
// first epoch, and the page before any data.
TEST_F(GpsPage, PicturesOfTheReadme) {
    // The no-data picture is checked before the log folder is tested, so it runs even where logs
    // are absent.
    gpsDataReceived = 0;
    drawGpsPage();
    expectScreen("layout-gps-no-data");
    if (!std::filesystem::is_directory(logFolder)) GTEST_SKIP() << "no recorded logs: " << logFolder << " is absent";
    // The GPS state is reset between logs so that one picture carries nothing from the other.
    // Source 1 also keeps the internal receiver's health text out of the pictures.
    resetGps();
    unitSettings.gpsSource = 1;
    ASSERT_TRUE(replayLog("com-1289.log"));
    drawGpsPage();
    expectScreen("layout-gps");
    resetGps();
    unitSettings.gpsSource = 1;
    // Replay stops at the second page of the first GLONASS satellites-in-view group, so the first
    // epoch's GLONASS satellites are all known.
    ASSERT_TRUE(replayLog("ch-4711.log", "$GLGSV,2,2,"));
    drawGpsPage();
    int16_t x, y;
    ASSERT_TRUE(skyPosition(50, 72, x, y));  // GLONASS 67, tracked and used
    EXPECT_TRUE(textAt(x, y, "R67", 8, 0, colourGreen));
    expectScreen("layout-gps-glonass");
}

}  // namespace
