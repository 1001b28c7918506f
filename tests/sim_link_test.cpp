// The flight-simulator link: FlightGear lines through the parser, the panel handlers and the
// engine processing as the unit shows them; the raw-count round trips; the sender and silence
// rules; the GPS path from packets to a 3D fix and a go-to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "airdata/airdata.h"
#include "engine_fixture.h"
#include "ems/engine_speed.h"
#include "fake_platform.h"
#include "gps_fixture.h"
#include "host/sim_link.h"
#include "host/startup_screens.h"
#include "host/unit.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "waypoint_fixture.h"

namespace {

FakePlatform* panel;  // the panel the link moves
std::string nmeaOut;  // the receiver's bytes, not yet on the GPS input

void setPanel(const char* name, int32_t position) { panel->setControl(name, position); }
void keepNmea(const char* bytes, size_t count, void*) { nmeaOut.append(bytes, count); }
const SimLinkHost linkHost{setPanel, keepNmea, nullptr};
// A clock that leaps past each start-up screen's time.
int64_t leapingClock() {
    static int64_t ms;
    return ms += startupScreenMaxMs;
}

// A FlightGear line with its 24 fields.
struct Flight {
    double pitch, roll, heading, slip, turn, g, ias, alt, vs, oat, rpm, map, egt, cht, flow, tank1, tank2, volts;
    double lat, lon, gpsAlt, gs, track;
    const char* utc;
};

std::string line(const Flight& f) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%.2f,%.2f,%.1f,%.3f,%.2f,%.2f,%.1f,%.0f,%.0f,%.1f,%.0f,%.2f,%.0f,%.0f,%.2f,%.2f,%.2f,%.1f,%.6f,%.6f,%.0f,"
                  "%.1f,%.1f,%s\n",
                  f.pitch, f.roll, f.heading, f.slip, f.turn, f.g, f.ias, f.alt, f.vs, f.oat, f.rpm, f.map, f.egt, f.cht,
                  f.flow, f.tank1, f.tank2, f.volts, f.lat, f.lon, f.gpsAlt, f.gs, f.track, f.utc);
    return text;
}

const Flight level{0.5, 0, 90, 0, 0, 1.0, 100, 3500, 0, 8, 2400, 23.5, 1320, 360, 8.5, 20, 18, 14.1,
                   48.2, 16.5, 3520, 104, 92, "2026-06-01T10:00:00"};

class SimLink : public EngineFixture {
  protected:
    FakePlatform host;
    void SetUp() override {
        EngineFixture::SetUp();
        panel = &host;
        nmeaOut.clear();
        simLinkReset();
        pitchZero = 0;
        unitSettings.engineTempUnit = 1;  // degrees F, as the simulator sends them
    }
    bool send(const std::string& text, int64_t ms, const char* sender = "127.0.0.1:40000") {
        return simLinkReceive(linkHost, sender, text.data(), text.size(), ms);
    }
    // The frames' engine processing, enough for every filter to settle.
    void settle() {
        for (int i = 0; i < 200; i++) processEngineChannels();
        copyAttitude();
    }
};

TEST(SimPacketParse, TakesAWholeLineAndIgnoresEveryBadOne) {
    SimPacket p{};
    std::string good = line(level);
    ASSERT_EQ(parseSimPacket(good.data(), good.size(), p), nullptr);
    EXPECT_DOUBLE_EQ(p.pitch, 0.5);
    EXPECT_DOUBLE_EQ(p.heading, 90);
    EXPECT_DOUBLE_EQ(p.manifold, 23.5);
    EXPECT_DOUBLE_EQ(p.latitude, 48.2);
    EXPECT_DOUBLE_EQ(p.track, 92);
    EXPECT_EQ(p.utcSeconds, 1780308000);  // 2026-06-01T10:00:00Z
    std::string crlf = good.substr(0, good.size() - 1) + "\r\n";
    EXPECT_EQ(parseSimPacket(crlf.data(), crlf.size(), p), nullptr);

    std::string body = good.substr(0, good.size() - 1);
    size_t lastComma = body.rfind(',');
    const std::string afterPitch = body.substr(body.find(','));  // every field but the first
    auto withPitch = [&](const char* pitch) { return std::string(pitch).append(afterPitch); };
    auto withTime = [&](const char* utc) { return body.substr(0, lastComma + 1).append(utc); };
    const struct {
        std::string text;
        const char* why;
    } bad[] = {
        {"", "empty"},
        {"\r\n", "empty"},
        {std::string(1501, '1'), "too long"},
        {body.substr(0, lastComma), "23 fields"},
        {std::string(body).append(",1"), "25 fields"},
        {withPitch("nan"), "NaN"},
        {withPitch("inf"), "infinite"},
        {withPitch("1e3"), "exponent"},
        {withPitch("pitch"), "text"},
        {withPitch("-"), "a sign alone"},
        {withPitch("1.2.3"), "two points"},
        {withPitch(""), "an empty field"},
        {withTime("2026-02-30T10:00:00"), "no such day"},
        {withTime("2026-06-01 10:00:00"), "no T"},
        {withTime("2026-06-01T24:00:00"), "hour 24"},
        {std::string("1,2\0,3", 6), "a NUL"},
    };
    for (const auto& c : bad) EXPECT_NE(parseSimPacket(c.text.data(), c.text.size(), p), nullptr) << c.why;
    EXPECT_NE(parseSimPacket(nullptr, 0, p), nullptr);
}

TEST(SimListen, AddressAndPort) {
    char address[16];
    uint16_t port = 0;
    ASSERT_TRUE(parseSimListen("127.0.0.1:5500", address, sizeof address, port));
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, 5500);
    ASSERT_TRUE(parseSimListen("0.0.0.0:65535", address, sizeof address, port));
    for (const char* bad : {"", "5500", "127.0.0.1", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:99999999999",
                            "256.0.0.1:5500", "1.2.3:5500", "1.2.3.4.5:5500", "localhost:5500", "1..2.3:5500", ":5500"})
        EXPECT_FALSE(parseSimListen(bad, address, sizeof address, port)) << bad;
}

// Straight and level, a climbing right turn, an engine run-up and a fuel burn: the unit shows
// what the simulator sent, each within one display step.
TEST_F(SimLink, FlightsAsTheUnitShowsThem) {
    Flight turn = level;
    turn.pitch = 7.6, turn.roll = 21, turn.turn = 3, turn.slip = 0.2, turn.ias = 78, turn.alt = 4200, turn.vs = 720;
    turn.g = 1.07;
    Flight runUp = level;
    runUp.pitch = 0, runUp.ias = 0, runUp.alt = 600, runUp.rpm = 2450, runUp.map = 24, runUp.egt = 1290, runUp.flow = 9;
    Flight burn = level;
    burn.flow = 12.5, burn.rpm = 2650, burn.egt = 1410;
    const struct {
        const char* name;
        const Flight& f;
    } flights[] = {{"level", level}, {"climbing right turn", turn}, {"run-up", runUp}, {"fuel burn", burn}};
    for (const auto& c : flights) {
        SCOPED_TRACE(c.name);
        // A second of packets: the compass filter averages its samples.
        for (int i = 0; i < 30; i++) ASSERT_TRUE(send(line(c.f), i * 33));
        settle();
        EXPECT_EQ(pitchAngle, std::lround(c.f.pitch));
        // The unit's bank is positive to the left, FlightGear's roll to the right.
        EXPECT_EQ(bankAngle, -std::lround(c.f.roll));
        EXPECT_EQ(turnRate, std::lround(c.f.turn * 10));
        EXPECT_EQ(slipValue, std::lround(c.f.slip * 30));
        EXPECT_NEAR(gForce, c.f.g, 0.051);
        EXPECT_NEAR(indicatedAirspeedMph, c.f.ias * 1.150779, c.f.ias < 18 ? 20 : 1.0);
        EXPECT_EQ(altitude, std::lround(c.f.alt));
        EXPECT_EQ(verticalSpeedFpm, std::lround(c.f.vs));
        EXPECT_EQ(magneticHeading, std::lround(c.f.heading));
        EXPECT_NEAR(rpm1, c.f.rpm, 1);
        EXPECT_NEAR(map, c.f.map * 10, 1);  // tenths of inHg
        for (uint8_t ch = 0; ch < egtCount(); ch++) EXPECT_NEAR(tcTemperature[ch], c.f.egt, 2) << +ch;
        for (uint8_t ch = egtCount(); ch < egtCount() + chtCount(); ch++)
            EXPECT_NEAR(tcTemperature[ch], c.f.cht, 2) << +ch;
        double pulseStep = (double)(flowPerPeriod / flowPeriod) / pulsesPerVolumeUnit(1);
        EXPECT_NEAR(fuelFlow1, c.f.flow * 37.85412, std::max(1.0, pulseStep));  // tenths of a litre per hour
        EXPECT_NEAR(volts, c.f.volts * 10, 1);
        EXPECT_NEAR(oatCelsius, c.f.oat, 1);
        // The sliders follow the link.
        EXPECT_EQ(host.readControl("ScrollBar1"), std::lround(c.f.pitch));
        EXPECT_EQ(host.readControl("ScrollBar7"), std::lround(c.f.alt));
    }
}

// Every engine value through its raw count and back, with the sender settings a pilot may have.
TEST_F(SimLink, EngineValuesSurviveTheRawCounts) {
    const struct {
        const char* name;
        uint8_t tempUnit, fuelUnit, mapUnit, mapFilter;
        uint32_t pulsesPerRev;
    } setups[] = {{"defaults", 1, unitSettings.fuelUnit, unitSettings.mapUnit, unitSettings.mapFilter, 600},
                  {"celsius, gallons, millibars, no filter", 0, 1, 0, 0, 200}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.name);
        unitSettings.engineTempUnit = s.tempUnit;
        unitSettings.fuelUnit = s.fuelUnit;
        unitSettings.mapUnit = s.mapUnit;
        unitSettings.mapFilter = s.mapFilter;
        unitSettings.rpm1PulsesPerRev = s.pulsesPerRev;
        unitSettings.rpm1Increment = 0;
        bool gallons = fuelInGallons();
        for (double v : {700.0, 1500.0, 2350.0, 2700.0, 5000.0}) {
            sensorInputs.rpm1Raw = (uint16_t)rpmToPulses(v);
            processRpm1();
            EXPECT_NEAR(rpm1, v, 1) << v;
        }
        for (double inHg : {10.0, 15.3, 24.7, 29.92}) {
            sensorInputs.mapRaw = (uint16_t)manifoldToCounts(inHg);
            for (int i = 0; i < 100; i++) processMap();
            EXPECT_NEAR(map, s.mapUnit == 1 ? inHg * 10 : inHg * 33.8639, 1) << inHg;
        }
        for (double f : {120.0, 350.0, 1250.0, 1600.0}) {
            for (uint8_t ch = 0; ch < egtCount() + chtCount(); ch++)
                sensorInputs.tcRaw[ch] = (int16_t)temperatureToThermocouple(ch, f);
            processCjc();
            for (uint8_t ch = 0; ch < thermocoupleChannels; ch++) processThermocouple(ch);
            double shown = s.tempUnit == 1 ? f : (f - 32) * 5 / 9;
            EXPECT_NEAR(tcTemperature[0], shown, 1.01) << f;
            EXPECT_NEAR(tcTemperature[egtCount()], shown, 1.01) << f;
        }
        // One pulse of the sender is the flow's finest step when it is coarser than a tenth.
        double pulseStep = (double)(flowPerPeriod / flowPeriod) / pulsesPerVolumeUnit(1);
        for (double gph : {2.0, 8.5, 15.0}) {
            sensorInputs.flow1Raw = (uint16_t)flowToPulses(gph);
            processFuel();
            EXPECT_NEAR(fuelFlow1, gph * 10 * (gallons ? 1 : 3.785412), std::max(1.0, pulseStep)) << gph;
        }
        for (double v : {12.4, 14.1, 28.2}) {
            sensorInputs.voltsRaw = (uint16_t)voltsToCounts(v);
            for (int i = 0; i < 100; i++) processVolts();
            EXPECT_NEAR(volts, v * 10, 1) << v;
        }
        for (double c : {-30.0, 0.0, 15.0, 38.0}) {
            oatRaw = (uint16_t)oatToCounts(c);
            processOat();
            EXPECT_EQ(oatCelsius, (int)c) << c;
        }
    }
}

TEST_F(SimLink, SenderTankFollowsTheSimulatorsTank) {
    unitSettings.tank1Mode = tankSender;
    deriveFuelArrangement();
    for (double gallons : {0.0, 5.0, 9.0, 11.0}) {
        Flight f = level;
        f.tank1 = gallons;
        ASSERT_TRUE(send(line(f), 0));
        simLinkReset();
        settle();
        double litres = std::min(gallons * 3.785412, (double)tankSize(1));
        EXPECT_NEAR(fuelLevel1, fuelLevelsInTenths() ? litres * 10 : litres, fuelLevelsInTenths() ? 10 : 1) << gallons;
    }
}

TEST_F(SimLink, OutOfRangeValuesAreClampedToTheirInputs) {
    Flight wild = level;
    wild.pitch = 400, wild.roll = -1e9, wild.heading = -10, wild.ias = 900, wild.alt = 99999, wild.vs = -20000;
    wild.rpm = 1e12, wild.egt = -5000, wild.lat = 123, wild.lon = 540, wild.gs = -4, wild.g = 99;
    ASSERT_TRUE(send(line(wild), 0));
    EXPECT_EQ(host.readControl("ScrollBar1"), 90);
    EXPECT_EQ(host.readControl("ScrollBar2"), 180);  // -1e9 of roll, to the right
    EXPECT_EQ(host.readControl("ScrollBar5"), 350);
    EXPECT_EQ(host.readControl("ScrollBar8"), 350);
    EXPECT_EQ(host.readControl("ScrollBar7"), 30000);
    EXPECT_EQ(host.readControl("ScrollBar9"), -9999);
    EXPECT_EQ(host.readControl("ScrollBar24"), 31000);
    EXPECT_EQ(host.readControl("ScrollBar12"), -200);
    EXPECT_EQ(host.readControl("ScrollBar6"), 150);
    // The receiver's sentences still frame and carry a position in range.
    resetGps();
    feed(nmeaOut);
    decodePendingSentences();
    EXPECT_EQ(gpsFixMode, 3);
    EXPECT_LE(std::fabs(gpsLatitude), 90.0);
    EXPECT_LE(std::fabs(gpsLongitude), 180.0);
}

TEST_F(SimLink, OneSenderAtATimeUntilItFallsSilent) {
    std::string packet = line(level);
    EXPECT_FALSE(send("garbage\n", 0));
    EXPECT_EQ(simLinkIgnored, 1u);
    EXPECT_EQ(simLinkActive, 0);
    char status[40];
    for (int i = 0; i < 60; i++) ASSERT_TRUE(send(packet, i * 1000 / 30));  // two seconds at 30 Hz
    simLinkPoll(2000);
    EXPECT_EQ(simLinkRate, 30);
    simLinkStatus(status, sizeof status);
    EXPECT_STREQ(status, "FlightGear 30 Hz");
    EXPECT_FALSE(send(packet, 2010, "10.0.0.7:5501"));
    EXPECT_EQ(simLinkIgnored, 2u);
    EXPECT_STREQ(simLinkSender, "127.0.0.1:40000");

    EXPECT_FALSE(simLinkPoll(1966 + simLinkSilenceMs - 1));  // the last packet came at 1966 ms
    EXPECT_TRUE(simLinkPoll(1966 + simLinkSilenceMs));
    EXPECT_EQ(simLinkActive, 0);
    simLinkStatus(status, sizeof status);
    EXPECT_STREQ(status, "FlightGear link lost");
    // The inputs stay at their last values.
    EXPECT_EQ(host.readControl("ScrollBar7"), 3500);
    // The second sender may take over now.
    EXPECT_TRUE(send(packet, 5000, "10.0.0.7:5501"));
    EXPECT_STREQ(simLinkSender, "10.0.0.7:5501");
    EXPECT_EQ(simLinkLost, 0);
}

TEST_F(SimLink, OneReceiverEpochPerSimulatedSecond) {
    Flight f = level;
    ASSERT_TRUE(send(line(f), 0));
    size_t epoch = nmeaOut.size();
    EXPECT_GT(epoch, 0u);
    EXPECT_EQ(nmeaOut.compare(0, 7, "$GPRMC,"), 0);
    ASSERT_TRUE(send(line(f), 33));
    EXPECT_EQ(nmeaOut.size(), epoch);  // the same second
    f.utc = "2026-06-01T10:00:01";
    ASSERT_TRUE(send(line(f), 66));
    EXPECT_GT(nmeaOut.size(), epoch);
}

// A stream along a straight line at 30 packets a second through the whole unit: the GPS input
// gets a 3D fix and the track, and the distance of an active go-to falls.
TEST_F(SimLink, StraightFlightGivesAFixAndAGotoCloses) {
    resetGps();
    unitSettings.engineTempUnit = 1;
    startupScreenClockMs = leapingClock;
    const double speedKt = 300, startLat = 48.0, startLon = 16.0;
    int frame = 0;
    uint32_t distanceAtStart = 0;
    host.betweenFrames = [&] {
        frame++;
        double t = frame / 30.0;
        Flight f = level;
        f.track = 90, f.gs = speedKt;
        f.lat = startLat;
        f.lon = startLon + speedKt * 1852 / 3600 * t / (6371000.0 * std::cos(startLat * M_PI / 180)) * 180 / M_PI;
        char utc[32];
        std::snprintf(utc, sizeof utc, "2026-06-01T10:%02d:%02d", (int)t / 60, (int)t % 60);
        f.utc = utc;
        send(line(f), (int64_t)(t * 1000));
        // The line carries a share of the receiver's bytes between two frames, as a port's does.
        size_t n = std::min<size_t>(nmeaOut.size(), 32);
        feed(nmeaOut.substr(0, n));
        nmeaOut.erase(0, n);
        if (frame == 300) {
            ASSERT_EQ(gpsFixMode, 3);
            startLeg(wpt("EAST", startLat, startLon + 1.0));
        }
        if (frame == 302) distanceAtStart = distanceKm;  // the leg's first navigation step has run
        if (frame == 2100) Button2Click();
    };
    Button1Click();
    EXPECT_EQ(gpsFixMode, 3);
    EXPECT_EQ(gpsPositionValid, 1);
    EXPECT_EQ(gpsTrackTrue, 90);
    EXPECT_EQ(navActive, 1);
    EXPECT_GT(distanceAtStart, 60u);
    // 60 seconds at 300 kt: 9.3 km nearer.
    EXPECT_NEAR((double)distanceAtStart - distanceKm, 9.3, 1.5);
    powerOffRequest = 0;
    startupScreenClockMs = nullptr;
}

}  // namespace
