// The magnetic model against its official test values, at the edges of its inputs, and the rule
// that decides when the unit evaluates it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "nav/clock.h"
#include "nav/gps_state.h"
#include "nav/magnetic_model.h"
#include "platform/time_base.h"

namespace {

struct Point {
    double year, heightKm, latitude, longitude, x, y, z, declination;
};

std::vector<Point> officialPoints() {
    std::ifstream in(std::string(EFIS_SOURCE_DIR) + "/tests/data/wmm2025_test_values.csv");
    std::vector<Point> points;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'd') continue;
        std::vector<double> v;
        std::stringstream fields(line);
        std::string f;
        while (std::getline(fields, f, ',')) v.push_back(std::stod(f));
        if (v.size() < 11) continue;
        points.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[10]});
    }
    return points;
}

TEST(MagneticModel, OfficialTestValues) {
    std::vector<Point> points = officialPoints();
    ASSERT_EQ(points.size(), 100u);
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.year << " " << p.heightKm << " km " << p.latitude << " " << p.longitude);
        MagneticField f;
        ASSERT_TRUE(evaluateMagneticModel(p.latitude, p.longitude, p.heightKm, p.year, f));
        EXPECT_NEAR(f.north, p.x, 1.0);
        EXPECT_NEAR(f.east, p.y, 1.0);
        EXPECT_NEAR(f.down, p.z, 1.0);
        EXPECT_NEAR(f.declination, p.declination, 0.01);
    }
}

TEST(MagneticModel, EdgeInputsStayFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double latitude, longitude, heightKm, year;
    } cases[] = {
        {90, 10, 0, 2026}, {-90, 10, 0, 2026}, {89.9999, 10, 0, 2026}, {-89.9999, 10, 0, 2026},
        {47.5, 180, 0, 2026}, {47.5, -180, 0, 2026}, {47.5, 540, 0, 2026}, {47.5, -900, 0, 2026},
        {47.5, 8.5, -0.5, 2026}, {47.5, 8.5, 15, 2026}, {47.5, 8.5, 1e9, 2026}, {47.5, 8.5, -1e9, 2026},
        {47.5, 8.5, 0, 2024.9}, {47.5, 8.5, 0, 2030.5}, {47.5, 8.5, 0, 1e12}, {0, 0, 0, -1e12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude << " " << c.heightKm << " " << c.year);
        MagneticField f;
        ASSERT_TRUE(evaluateMagneticModel(c.latitude, c.longitude, c.heightKm, c.year, f));
        EXPECT_TRUE(std::isfinite(f.north) && std::isfinite(f.east) && std::isfinite(f.down));
        EXPECT_GE(f.declination, -180.0);
        EXPECT_LE(f.declination, 180.0);
    }
    // The poles are held off to 89.999; both sides of the date line and a wrapped longitude agree.
    MagneticField a, b, c;
    evaluateMagneticModel(90, 10, 0, 2026, a);
    evaluateMagneticModel(89.999, 10, 0, 2026, b);
    EXPECT_DOUBLE_EQ(a.declination, b.declination);
    evaluateMagneticModel(47.5, 180, 0, 2026, a);
    evaluateMagneticModel(47.5, -180, 0, 2026, b);
    evaluateMagneticModel(47.5, 540, 0, 2026, c);
    EXPECT_NEAR(a.declination, b.declination, 1e-9);
    EXPECT_NEAR(a.declination, c.declination, 1e-9);

    for (double bad : {nan, inf, -inf}) {
        MagneticField untouched{1, 2, 3, 4};
        EXPECT_FALSE(evaluateMagneticModel(bad, 8.5, 0, 2026, untouched));
        EXPECT_FALSE(evaluateMagneticModel(47.5, bad, 0, 2026, untouched));
        EXPECT_FALSE(evaluateMagneticModel(47.5, 8.5, bad, 2026, untouched));
        EXPECT_FALSE(evaluateMagneticModel(47.5, 8.5, 0, bad, untouched));
        EXPECT_EQ(untouched.declination, 4);
    }
    EXPECT_FALSE(magneticModelExpiredAt(2025.0));
    EXPECT_FALSE(magneticModelExpiredAt(2029.99));
    EXPECT_TRUE(magneticModelExpiredAt(2024.9));
    EXPECT_TRUE(magneticModelExpiredAt(2030.5));
}

// The unit's variation: a valid position evaluates the model, at most once a second unless the
// aircraft moved more than 2 km or the date changed; no position keeps the last value.
class AutoVariation : public ::testing::Test {
  protected:
    void SetUp() override {
        magneticVariationPowerOn();
        tickCount = 1000;
        utcDateTime = {0, 0, 12, 1, 7, 2026};
        gpsPositionValid = 1;
        gpsAltitudeMetres = 400;
        at(47.5f, 8.5f);
    }
    static void at(float latitude, float longitude) {
        gpsLatitude = latitude;
        gpsLongitude = longitude;
    }
};

TEST_F(AutoVariation, EvaluatesByTheUpdateRule) {
    EXPECT_EQ(autoMagVar, 0.0f);
    updateAutoMagVar();
    // Near Zurich in mid-2026 about 3.6 degrees east.
    EXPECT_NEAR(autoMagVar, 3.6f, 0.1f);
    EXPECT_EQ(magModelExpired, 0);

    // Within the second and within 2 km: not again (a value written meanwhile stays).
    autoMagVar = 99.0f;
    at(47.51f, 8.5f);  // 1.1 km
    tickCount += 10;
    updateAutoMagVar();
    EXPECT_EQ(autoMagVar, 99.0f);
    // A second later it is.
    tickCount += 10;
    updateAutoMagVar();
    EXPECT_NEAR(autoMagVar, 3.6f, 0.1f);

    // A jump of 5 km evaluates at once.
    autoMagVar = 99.0f;
    at(47.555f, 8.5f);
    updateAutoMagVar();
    EXPECT_NEAR(autoMagVar, 3.6f, 0.1f);

    // So does a new date.
    autoMagVar = 99.0f;
    utcDateTime.day = 2;
    updateAutoMagVar();
    EXPECT_NEAR(autoMagVar, 3.6f, 0.1f);

    // Near 60 N 150 W about 14 degrees east.
    at(60.0f, -150.0f);
    updateAutoMagVar();
    EXPECT_NEAR(autoMagVar, 14.0f, 1.0f);
}

TEST_F(AutoVariation, NoPositionKeepsTheLastValue) {
    updateAutoMagVar();
    float last = autoMagVar;
    tickCount += 100;
    gpsPositionValid = 0;
    at(60.0f, -150.0f);
    updateAutoMagVar();
    EXPECT_EQ(autoMagVar, last);
    gpsPositionValid = 1;
    at(std::numeric_limits<float>::quiet_NaN(), 8.5f);
    updateAutoMagVar();
    EXPECT_EQ(autoMagVar, last);
}

TEST_F(AutoVariation, ADateBeyondTheModelIsMarked) {
    utcDateTime.year = 2031;
    updateAutoMagVar();
    EXPECT_EQ(magModelExpired, 1);
    EXPECT_TRUE(std::isfinite(autoMagVar));
    utcDateTime.year = 2026;
    updateAutoMagVar();
    EXPECT_EQ(magModelExpired, 0);
    magneticVariationPowerOn();
    EXPECT_EQ(autoMagVar, 0.0f);
}

}  // namespace
