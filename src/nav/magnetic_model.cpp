#include "nav/magnetic_model.h"

#include <cmath>

#include "nav/clock.h"
#include "nav/date_time.h"
#include "nav/gps_state.h"
#include "nav/magnetic_coefficients.h"
#include "nav/navigation.h"
#include "platform/time_base.h"

uint8_t magModelExpired;

namespace {

constexpr int N = magneticModelDegree;
constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180.0;
// WGS 84 ellipsoid and the model's reference radius, km.
constexpr double semiMajorKm = 6378.137;
constexpr double flattening = 1.0 / 298.257223563;
constexpr double eccentricitySquared = flattening * (2.0 - flattening);
constexpr double referenceRadiusKm = 6371.2;

constexpr int term(int n, int m) { return n * (n + 1) / 2 + m; }

// Factors turning Gauss-normalised Legendre functions into Schmidt semi-normalised ones, and the
// recursion constants; made once, since they depend on nothing but the degree.
struct Tables {
    double schmidt[magneticModelTerms];
    double k[magneticModelTerms];
    Tables() {
        schmidt[0] = 1.0;
        for (int n = 1; n <= N; n++) {
            schmidt[term(n, 0)] = schmidt[term(n - 1, 0)] * (2.0 * n - 1.0) / n;
            for (int m = 1; m <= n; m++)
                schmidt[term(n, m)] = schmidt[term(n, m - 1)] * std::sqrt((n - m + 1.0) * (m == 1 ? 2.0 : 1.0) / (n + m));
            for (int m = 0; m <= n; m++)
                k[term(n, m)] = n > 1 ? ((n - 1.0) * (n - 1.0) - m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0)) : 0.0;
        }
    }
};
const Tables tables;

// Last evaluation, for the update rule.
uint8_t evaluated;          // 0 until the first evaluation after power-on
uint32_t evaluatedTick;     // tickCount of the last evaluation
float evaluatedLatitude;    // degrees
float evaluatedLongitude;   // degrees
uint8_t evaluatedDay;       // utcDateTime's day, month and year at it
uint8_t evaluatedMonth;
uint16_t evaluatedYear;

}  // namespace

bool magneticModelExpiredAt(double year) { return !(year >= 2025.0 && year < 2030.0); }

bool evaluateMagneticModel(double latitude, double longitude, double heightKm, double year, MagneticField& out) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(heightKm) || !std::isfinite(year))
        return false;
    // Inputs the model cannot mean are held to what it can: near the poles, within the atmosphere
    // and the centuries about its epoch, so that every result stays finite.
    if (latitude > 89.999) latitude = 89.999;
    if (latitude < -89.999) latitude = -89.999;
    if (heightKm < -100.0) heightKm = -100.0;
    if (heightKm > 1000.0) heightKm = 1000.0;
    if (year < 1900.0) year = 1900.0;
    if (year > 2100.0) year = 2100.0;
    longitude = std::remainder(longitude, 360.0);

    // Geodetic to geocentric spherical coordinates.
    double sinLat = std::sin(latitude * degree), cosLat = std::cos(latitude * degree);
    double rc = semiMajorKm / std::sqrt(1.0 - eccentricitySquared * sinLat * sinLat);
    double p = (rc + heightKm) * cosLat;
    double z = (rc * (1.0 - eccentricitySquared) + heightKm) * sinLat;
    double r = std::sqrt(p * p + z * z);
    double geocentricLat = std::asin(z / r);
    // Cosine and sine of the colatitude.
    double ct = std::sin(geocentricLat), st = std::cos(geocentricLat);

    // Legendre functions of cos(colatitude) (Gauss-normalised) and their colatitude derivatives.
    double pn[magneticModelTerms], dp[magneticModelTerms];
    pn[0] = 1.0;
    dp[0] = 0.0;
    for (int n = 1; n <= N; n++) {
        for (int m = 0; m <= n; m++) {
            int i = term(n, m);
            if (m == n) {
                pn[i] = st * pn[term(n - 1, m - 1)];
                dp[i] = st * dp[term(n - 1, m - 1)] + ct * pn[term(n - 1, m - 1)];
            } else if (n == 1) {
                pn[i] = ct * pn[0];
                dp[i] = ct * dp[0] - st * pn[0];
            } else {
                double k = tables.k[i];
                double p2 = m <= n - 2 ? pn[term(n - 2, m)] : 0.0;
                double d2 = m <= n - 2 ? dp[term(n - 2, m)] : 0.0;
                pn[i] = ct * pn[term(n - 1, m)] - k * p2;
                dp[i] = ct * dp[term(n - 1, m)] - st * pn[term(n - 1, m)] - k * d2;
            }
        }
    }

    double cosM[N + 1], sinM[N + 1];
    double lon = longitude * degree;
    for (int m = 0; m <= N; m++) {
        cosM[m] = std::cos(m * lon);
        sinM[m] = std::sin(m * lon);
    }

    double dt = year - magneticModelEpoch;
    double ratio = referenceRadiusKm / r;
    double power = ratio * ratio;  // (a/r)^(n+2), from n = 0
    double xs = 0.0, ys = 0.0, zs = 0.0;
    for (int n = 1; n <= N; n++) {
        power *= ratio;
        for (int m = 0; m <= n; m++) {
            int i = term(n, m);
            double s = tables.schmidt[i];
            double g = (magneticModelG[i] + dt * magneticModelGDot[i]) * s;
            double h = (magneticModelH[i] + dt * magneticModelHDot[i]) * s;
            double gc = g * cosM[m] + h * sinM[m];
            xs += power * gc * dp[i];
            ys += power * m * (g * sinM[m] - h * cosM[m]) * pn[i];
            zs -= power * (n + 1) * gc * pn[i];
        }
    }
    ys /= st;  // st > 0: the latitude is held off the poles

    // Back from geocentric to geodetic axes.
    double psi = geocentricLat - latitude * degree;
    out.north = xs * std::cos(psi) - zs * std::sin(psi);
    out.east = ys;
    out.down = xs * std::sin(psi) + zs * std::cos(psi);
    out.declination = std::atan2(out.east, out.north) / degree;
    return true;
}

void magneticVariationPowerOn() {
    autoMagVar = 0.0f;
    magModelExpired = 0;
    evaluated = 0;
}

// The decimal year of utcDateTime: the year plus the part of it gone by.
static double decimalYear(const DateTime& t) {
    int32_t year = t.year;
    int32_t days = 0;
    for (int32_t m = 1; m < t.month && m <= 12; m++) days += daysInMonth(m, year - 1900);
    int32_t yearDays = year % 4 == 0 ? 366 : 365;
    double day = days + (t.day >= 1 ? t.day - 1 : 0) + (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
    return year + day / yearDays;
}

void updateAutoMagVar() {
    if (gpsPositionValid != 1 || !std::isfinite(gpsLatitude) || !std::isfinite(gpsLongitude)) return;
    bool dateChanged = utcDateTime.day != evaluatedDay || utcDateTime.month != evaluatedMonth ||
                       utcDateTime.year != evaluatedYear;
    if (evaluated && !dateChanged && tickCount - evaluatedTick < 1000 / tickPeriodMs &&
        greatCircleDistanceKm(evaluatedLatitude, evaluatedLongitude, gpsLatitude, gpsLongitude) <= 2.0f)
        return;
    double year = decimalYear(utcDateTime);
    MagneticField field;
    if (!evaluateMagneticModel(gpsLatitude, gpsLongitude, gpsAltitudeMetres / 1000.0, year, field)) return;
    autoMagVar = (float)field.declination;
    magModelExpired = magneticModelExpiredAt(year) ? 1 : 0;
    evaluated = 1;
    evaluatedTick = tickCount;
    evaluatedLatitude = gpsLatitude;
    evaluatedLongitude = gpsLongitude;
    evaluatedDay = utcDateTime.day;
    evaluatedMonth = utcDateTime.month;
    evaluatedYear = utcDateTime.year;
}
