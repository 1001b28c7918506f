// The simulated receiver's flight against an independent geodesic (GeographicLib): on a sphere of
// the unit's radius each fix of a leg lies on the great circle between its ends, and on the WGS84
// ellipsoid successive fixes are speed x time apart within 0.5 %. Skipped where the library is
// missing (tools/install-deps installs it).
#include <gtest/gtest.h>

#include <cmath>

#include "host/gps_sim.h"
#include "nav/navigation.h"

#if __has_include(<GeographicLib/Geodesic.hpp>) && defined(EFIS_HAVE_GEOGRAPHICLIB)
#include <GeographicLib/Geodesic.hpp>

namespace {

void ignore(const char*, size_t, void*) {}

TEST(GpsSimGeodesic, LegsOnTheGreatCircleAtTheirSpeed) {
    const GeographicLib::Geodesic sphere(earthRadiusKm * 1000, 0);
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    const GpsSimPoint plan[] = {{47.45, 8.56, 0, 0}, {48.2, 9.9, 0, 0}, {47.9, 12.3, 0, 0}, {46.5, 11.0, 0, 0}};
    GpsSimOptions options;
    options.speedKnots = 220;
    ASSERT_EQ(gpsSimStartPlan(plan, 4, options), nullptr);
    double lat = gpsSimLatitude, lon = gpsSimLongitude, track = gpsSimTrack;
    int32_t straight = 0;
    bool wasTurning = false;
    while (!gpsSimFinished) {
        gpsSimAdvance(1000, ignore, nullptr);
        // A great circle's track drifts by thousandths of a degree a second; a turn by 3 degrees.
        bool turning = std::fabs(std::remainder(gpsSimTrack - track, 360.0)) > 0.05;
        if (!turning && !wasTurning && !gpsSimFinished) {
            straight++;
            const GpsSimPoint& a = plan[gpsSimLeg - 1];
            const GpsSimPoint& b = plan[gpsSimLeg];
            double legAzimuth, pointAzimuth, s12, azi2;
            sphere.Inverse(a.latitude, a.longitude, b.latitude, b.longitude, s12, legAzimuth, azi2);
            sphere.Inverse(a.latitude, a.longitude, gpsSimLatitude, gpsSimLongitude, s12, pointAzimuth, azi2);
            // Off the great circle: the sine of the angle between the two azimuths times the distance.
            double off = s12 * std::sin((pointAzimuth - legAzimuth) * M_PI / 180);
            EXPECT_LT(std::fabs(off), 1.0) << "metres off the leg " << gpsSimLeg;
            double metres;
            wgs84.Inverse(lat, lon, gpsSimLatitude, gpsSimLongitude, metres);
            EXPECT_NEAR(metres, 220 * 1852.0 / 3600, 220 * 1852.0 / 3600 * 0.005);
        }
        lat = gpsSimLatitude, lon = gpsSimLongitude, track = gpsSimTrack;
        wasTurning = turning;
    }
    EXPECT_GT(straight, 1000);
    gpsSimStop();
}

}  // namespace
#else
TEST(GpsSimGeodesic, LegsOnTheGreatCircleAtTheirSpeed) { GTEST_SKIP() << "GeographicLib is not installed"; }
#endif
