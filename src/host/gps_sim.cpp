/*
 * Simulates a GPS receiver that runs only on time its callers hand it. A start function checks its
 * input, builds the flight, and resets the run state held in sim and in the public gpsSim globals;
 * for a plan, the flight is a list of great-circle stretches joined by turn arcs. gpsSimAdvance
 * then walks receiver time epoch by epoch. At each epoch placeAircraft moves the aircraft along
 * the path, the circuit or the fixed point and steps its altitude toward the aim, and sendEpoch
 * updates a generated sky, applies the active fault spans, writes the NMEA sentences and hands
 * them, possibly damaged, to the sink. The sky and the fault draws start from fixed seeds, so
 * equal inputs give equal output.
 */
#include "host/gps_sim.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "nav/navigation.h"

// Off until a start succeeds; gpsSimAdvance and gpsSimStatusText do nothing while off, and
// gpsSimStop returns here.
GpsSimMode gpsSimMode = GpsSimMode::off;
uint8_t gpsSimPaused = 0;
uint8_t gpsSimFinished = 0;
// Receiver and flight time both grow in gpsSimAdvance, but flight time stands still while paused;
// placeAircraft reads only flight time, and faults and the sky read only receiver time.
int64_t gpsSimClockMs = 0;
int64_t gpsSimFlightMs = 0;
double gpsSimLatitude = 0;
double gpsSimLongitude = 0;
double gpsSimAltitudeFeet = 0;
double gpsSimTrack = 0;
double gpsSimSpeedKnots = 0;
uint8_t gpsSimFixMode = 0;
int32_t gpsSimLeg = 0;
int32_t gpsSimPointCount = 0;

namespace {

constexpr double degToRad = M_PI / 180.0;
constexpr double kmPerNm = 1.852;
constexpr double metresPerFoot = 0.3048;
constexpr double samePointKm = 0.001;        // points closer than a metre are one point
constexpr double antipodeLimitDeg = 179.9;   // a leg this long has no one great circle
constexpr double skyPeriodSec = 6 * 3600.0;  // a satellite's rise and set, seconds
// The same seed at every start gives every run the same sky; resetRun also derives the fault-draw
// state from it.
constexpr uint64_t skySeed = 0x5EED0F5A7E111735ull;

// Points on the sphere are unit vectors in an earth-centred frame: x toward latitude 0 longitude
// 0, y toward longitude 90 east, z toward the north pole, as toVec builds them.
struct Vec3 {
    double x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged instead of being divided by zero.
Vec3 unit(Vec3 a) {
    double n = std::sqrt(dot(a, a));
    return n > 0 ? (1.0 / n) * a : a;
}
Vec3 toVec(double lat, double lon) {
    double la = lat * degToRad, lo = lon * degToRad;
    return {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
}
// The vector need not be of unit length, since atan2 takes both angles from ratios.
void fromVec(Vec3 v, double& lat, double& lon) {
    lat = std::atan2(v.z, std::hypot(v.x, v.y)) / degToRad;
    lon = std::atan2(v.y, v.x) / degToRad;
}
// Uses atan2 of |a×b| and a·b, which stays accurate for tiny and for nearly opposite angles where
// acos loses precision; for unit vectors, times earthRadiusKm it is the great-circle distance.
double angleBetween(Vec3 a, Vec3 b) { return std::atan2(std::sqrt(dot(cross(a, b), cross(a, b))), dot(a, b)); }
// fmod keeps the sign of d, so negatives are lifted: -30 gives 330, 725 gives 5.
double wrap360(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}
// Compass direction of a tangent vector at p, degrees 0..360.
double directionAt(Vec3 p, Vec3 tangent) {
    // east and north are the unit tangents at p, so atan2 of the tangent's east and north parts is
    // the bearing clockwise from north; a tangent due east gives 90.
    double lat, lon;
    fromVec(p, lat, lon);
    double lo = lon * degToRad, la = lat * degToRad;
    Vec3 east{-std::sin(lo), std::cos(lo), 0};
    Vec3 north{-std::sin(la) * std::cos(lo), -std::sin(la) * std::sin(lo), std::cos(la)};
    return wrap360(std::atan2(dot(tangent, east), dot(tangent, north)) / degToRad);
}

// One piece of the path: a stretch of a great circle, or a turn at the standard rate.
struct Segment {
    // Only the fields of the segment's kind are set; buildPlan zero-initialises the rest.
    bool turn;
    double length;    // km
    int32_t leg;      // index of the point flown to
    // A stretch: the great circle from a to b (angle between them), from distance s0 to s0+length.
    Vec3 a, b;
    double arc;       // radians between a and b
    double s0;        // km from a where the stretch begins
    double endAlt;    // feet aimed at on this leg; NaN: the options' altitude
    // A turn: starts at start on track startTrack, radius km, sign +1 right, -1 left.
    double startLat, startLon, startTrack, radius, sign;
};

// Active for receiver times in [from, to).
struct FaultSpan {
    GpsSimFault fault;
    int64_t from, to;  // receiver time, ms
};

struct SimState {
    GpsSimOptions options;
    std::vector<Segment> path;
    double pathKm = 0;
    // placeAircraft only moves the cursor forward, so flight time must not go back within a run;
    // resetRun returns it to the first segment.
    size_t cursor = 0;          // path segment of the last position
    double cursorStartKm = 0;   // distance along the path where that segment begins
    double centreLat = 0, centreLon = 0, radiusKm = 0;  // circuit
    double targetAlt = 0;       // feet aimed at now
    // Receiver time of the next epoch due; resetRun sets it to 0, so the first epoch goes out at
    // time 0.
    int64_t nextEpochMs = 0;
    uint64_t random = 0;        // state of the fault draws
    FaultSpan faults[gpsSimFaultsMax];
    int32_t faultCount = 0;
    NmeaSatellite gps[nmeaSkyMax];
    int32_t gpsCount = 0;
    NmeaSatellite glonass[nmeaSkyMax];
    int32_t glonassCount = 0;
    // First index 0 is GPS and 1 GLONASS, as in makeSky and updateSky.
    double skyAzimuth[2][nmeaSkyMax];  // azimuth at time 0, degrees
    double skyPhase[2][nmeaSkyMax];    // phase of the elevation cycle, radians
};

// One static simulator, so one receiver runs at a time; a new start replaces the old run.
SimState sim;
NmeaEpoch epochText;  // the last epoch's sentences; static, since an epoch is 1.6 kB

uint64_t nextRandom(uint64_t& s) {  // splitmix64
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// The top 53 bits of a draw divided by 2 to the 53rd, a uniform share in [0, 1).
double randomShare(uint64_t& s) { return (double)(nextRandom(s) >> 11) / 9007199254740992.0; }

void makeSky() {
    // A local copy of skySeed, so the sky does not depend on fault draws made earlier.
    uint64_t s = skySeed;
    sim.gpsCount = 8 + (int32_t)(nextRandom(s) % 5);      // 8..12
    sim.glonassCount = 6 + (int32_t)(nextRandom(s) % 3);  // 6..8
    for (int32_t c = 0; c < 2; c++) {
        NmeaSatellite* sky = c == 0 ? sim.gps : sim.glonass;
        int32_t count = c == 0 ? sim.gpsCount : sim.glonassCount;
        // GPS numbers are drawn from 1..32 and GLONASS numbers from 65..88.
        int32_t first = c == 0 ? 1 : 65, span = c == 0 ? 32 : 24;
        for (int32_t i = 0; i < count; i++) {
            uint8_t prn;
            bool taken;
            // At most 12 of 32 or 8 of 24 numbers are taken, so a free number is always left to
            // draw.
            do {  // distinct numbers of the constellation
                prn = (uint8_t)(first + (int32_t)(nextRandom(s) % (uint64_t)span));
                taken = false;
                for (int32_t j = 0; j < i; j++) taken = taken || sky[j].prn == prn;
            } while (taken);
            // Elevation, azimuth, SNR and use are filled in by updateSky at each epoch.
            sky[i] = NmeaSatellite{prn, 0, 0, 0, 0};
            sim.skyAzimuth[c][i] = randomShare(s) * 360.0;
            // Spread over the cycle, so that at any time about half stand high.
            sim.skyPhase[c][i] = 2 * M_PI * ((double)i + randomShare(s) * 0.5) / count;
        }
    }
}

// The sky at receiver time t seconds: elevations 5..85 degrees rising and setting over hours,
// azimuths drifting, SNR from elevation, in the solution above 10 degrees.
void updateSky(double t) {
    for (int32_t c = 0; c < 2; c++) {
        NmeaSatellite* sky = c == 0 ? sim.gps : sim.glonass;
        int32_t count = c == 0 ? sim.gpsCount : sim.glonassCount;
        for (int32_t i = 0; i < count; i++) {
            // A triangle wave rather than a sine, so that the sky is not crowded at the zenith.
            double cycle = std::fmod((sim.skyPhase[c][i] + 2 * M_PI * t / skyPeriodSec) / M_PI, 2.0);
            double elevation = 5.0 + 80.0 * std::fabs(cycle - 1.0);
            // The azimuth turns a full circle in twice the period, twelve hours.
            double azimuth = wrap360(sim.skyAzimuth[c][i] + t * 360.0 / (2 * skyPeriodSec));
            sky[i].elevation = (uint8_t)std::lround(elevation);
            // Truncates, and folds the 360 that wrap360 returns for a tiny negative input back to
            // 0.
            sky[i].azimuth = (uint16_t)((int32_t)azimuth % 360);
            // Example: elevation 45 gives 20 + 12 + prn % 4, so 32..35.
            sky[i].snr = (uint8_t)(20 + sky[i].elevation * 25 / 90 + sky[i].prn % 4);
            sky[i].used = sky[i].elevation > 10 ? 1 : 0;
        }
    }
}

double turnRadiusKm(double knots) {
    // Example: 100 kt is 0.0514 km/s; 3 degrees a second is 0.0524 rad/s, so the radius is about
    // 0.98 km.
    double kmPerSec = knots * kmPerNm / 3600.0;
    return kmPerSec / (standardTurnDegPerSec * degToRad);
}

// Track along the great circle a->b at p.
double stretchTrack(const Segment& g, Vec3 p) { return directionAt(p, cross(unit(cross(g.a, g.b)), p)); }

// Spherical interpolation from a, km along the great circle toward b. sin(arc) is never zero for a
// built stretch, because its ends lie at least a metre apart and less than 179.9 degrees apart.
Vec3 stretchPoint(const Segment& g, double km) {
    double angle = km / earthRadiusKm;
    double s = std::sin(g.arc);
    return unit((std::sin(g.arc - angle) / s) * g.a + (std::sin(angle) / s) * g.b);
}

// Position and track at distance km into a segment.
void segmentAt(const Segment& g, double km, double& lat, double& lon, double& track) {
    // A stretch counts km from where it begins, s0 past a.
    if (!g.turn) {
        Vec3 p = stretchPoint(g, g.s0 + km);
        fromVec(p, lat, lon);
        track = stretchTrack(g, p);
        return;
    }
    // A turn is laid out flat. phi is the angle turned, along is the distance ahead on the start
    // track, and aside is the distance to its side (right when sign is +1). Both are rotated into
    // east and north and then projected from the start point. Example: start track 0, right turn,
    // quarter circle of 1 km radius gives east 1, north 1, a point about 1.41 km away on bearing
    // 45, and track 90.
    double phi = g.radius > 0 ? km / g.radius : 0;  // radians turned
    double along = g.radius * std::sin(phi), aside = g.radius * (1 - std::cos(phi));
    double t0 = g.startTrack * degToRad;
    double east = along * std::sin(t0) + g.sign * aside * std::cos(t0);
    double north = along * std::cos(t0) - g.sign * aside * std::sin(t0);
    gpsSimDestination(g.startLat, g.startLon, std::atan2(east, north) / degToRad, std::hypot(east, north), lat, lon);
    track = wrap360(g.startTrack + g.sign * phi / degToRad);
}

// Either replaces sim.path, sim.pathKm, gpsSimPointCount and gpsSimAltitudeFeet and returns
// nullptr, or returns a reason with none of them touched, since both refusals come before the
// first change. It reads sim.options.altitudeFeet, so the caller sets the options first.
const char* buildPlan(const GpsSimPoint* points, int32_t count, double knots) {
    std::vector<Vec3> at;
    std::vector<const GpsSimPoint*> kept;
    for (int32_t i = 0; i < count; i++) {
        Vec3 v = toVec(points[i].latitude, points[i].longitude);
        // Example: A, A again with 5000 ft, B flies as A at 5000 ft, then B.
        if (!at.empty() && angleBetween(at.back(), v) * earthRadiusKm < samePointKm) {
            if (points[i].hasAltitude) kept.back() = &points[i];  // a repeat: its altitude counts
            continue;
        }
        at.push_back(v);
        kept.push_back(&points[i]);
    }
    // Also met when count is 0 or 1.
    if (at.size() < 2) return "the plan has no two different points";
    size_t legs = at.size() - 1;
    std::vector<double> arc(legs);
    for (size_t i = 0; i < legs; i++) {
        arc[i] = angleBetween(at[i], at[i + 1]);
        if (arc[i] / degToRad > antipodeLimitDeg) return "a leg joins two antipodes, which no one great circle does";
    }
    // The turn at each inner point: begun before it so as to end on the next leg.
    double r = turnRadiusKm(knots);
    // lead and change stay 0 at the first and last points, so the path begins and ends on them.
    std::vector<double> lead(at.size(), 0.0);
    std::vector<double> change(at.size(), 0.0);
    for (size_t k = 1; k + 1 < at.size(); k++) {
        Segment in{}, out{};
        in.a = at[k - 1], in.b = at[k], in.arc = arc[k - 1];
        out.a = at[k], out.b = at[k + 1], out.arc = arc[k];
        double inbound = stretchTrack(in, at[k]), outbound = stretchTrack(out, at[k]);
        // remainder gives -180..180, positive for a right turn: inbound 350 and outbound 10 give
        // 20.
        double delta = std::remainder(outbound - inbound, 360.0);
        change[k] = delta;
        double half = std::fabs(delta) / 2 * degToRad;
        // Example at 100 kt: a 90 degree turn has half 45 and tan 1, so the turn begins 0.98 km
        // before the point. The 89.9 cap keeps tan finite for a full reversal.
        double d = r * std::tan(std::fmin(half, 89.9 * degToRad));
        // Taking at most half of the shorter neighbouring leg keeps the turns at the two ends of a
        // leg from overlapping.
        double room = 0.5 * std::fmin(arc[k - 1], arc[k]) * earthRadiusKm;
        lead[k] = std::fmin(d, room);
    }
    sim.path.clear();
    sim.pathKm = 0;
    for (size_t i = 0; i < legs; i++) {
        Segment g{};
        g.turn = false;
        g.a = at[i], g.b = at[i + 1], g.arc = arc[i];
        g.s0 = lead[i];
        // lead[i] and lead[i+1] are each at most half of this leg, so the length drops below 0
        // only by rounding.
        g.length = arc[i] * earthRadiusKm - lead[i] - lead[i + 1];
        if (g.length < 0) g.length = 0;
        g.leg = (int32_t)i + 1;
        g.endAlt = kept[i + 1]->hasAltitude ? kept[i + 1]->altitudeFeet : NAN;
        sim.path.push_back(g);
        sim.pathKm += g.length;
        size_t k = i + 1;
        // A point passed straight through gets no turn segment.
        if (k + 1 < at.size() && std::fabs(change[k]) > 1e-9) {
            Segment t{};
            t.turn = true;
            // The turn already counts as flying toward the next point, for its leg and its
            // altitude.
            t.leg = (int32_t)k + 1;
            t.endAlt = kept[k + 1]->hasAltitude ? kept[k + 1]->altitudeFeet : NAN;
            double lat, lon, track;
            segmentAt(g, g.length, lat, lon, track);
            t.startLat = lat, t.startLon = lon, t.startTrack = track;
            double half = std::fabs(change[k]) / 2 * degToRad;
            // Equals r when lead was not capped, and is smaller when it was, so the arc still
            // joins both legs. Example: a 90 degree turn with lead capped at 0.5 km gets a 0.5 km
            // radius and a length of 0.5·π/2 ≈ 0.79 km.
            t.radius = half > 0 ? lead[k] / std::tan(std::fmin(half, 89.9 * degToRad)) : r;
            t.sign = change[k] > 0 ? 1 : -1;
            t.length = t.radius * std::fabs(change[k]) * degToRad;
            sim.path.push_back(t);
            sim.pathKm += t.length;
        }
    }
    gpsSimPointCount = (int32_t)at.size();
    double startAlt = kept[0]->hasAltitude ? kept[0]->altitudeFeet : NAN;
    gpsSimAltitudeFeet = std::isnan(startAlt) ? sim.options.altitudeFeet : startAlt;
    return nullptr;
}

// Leaves sim.path, the circuit centre and gpsSimAltitudeFeet to the caller.
void resetRun(GpsSimMode mode, const GpsSimOptions& options) {
    sim.options = options;
    sim.cursor = 0;
    sim.cursorStartKm = 0;
    sim.nextEpochMs = 0;
    sim.random = skySeed ^ 0xFA17;
    sim.faultCount = 0;
    gpsSimMode = mode;
    gpsSimPaused = 0;
    gpsSimFinished = 0;
    gpsSimClockMs = 0;
    gpsSimFlightMs = 0;
    gpsSimLeg = 0;
    gpsSimFixMode = 0;
    gpsSimTrack = 0;
    gpsSimSpeedKnots = 0;
    makeSky();
}

bool latitudeGood(double v) { return std::isfinite(v) && v >= -90 && v <= 90; }
bool longitudeGood(double v) { return std::isfinite(v) && v >= -180 && v <= 180; }

// The aircraft at flight time ms: position, track, leg; and the altitude stepped by dt seconds.
void placeAircraft(double dt) {
    // With dt 0 the position is placed but the altitude is left as it is.
    double t = (double)gpsSimFlightMs / 1000.0;
    double knots = sim.options.speedKnots;
    double aimAlt = sim.options.altitudeFeet;
    gpsSimSpeedKnots = knots;
    if (gpsSimMode == GpsSimMode::plan) {
        // Distance flown so far: at 100 kt, 60 s gives 3.087 km.
        double s = knots * kmPerNm / 3600.0 * t;
        if (s >= sim.pathKm) {
            s = sim.pathKm;
            gpsSimFinished = 1;
            gpsSimSpeedKnots = 0;
        }
        // Moves the cursor past each segment already covered, keeping cursorStartKm as the sum of
        // the skipped lengths.
        while (sim.cursor + 1 < sim.path.size() && s > sim.cursorStartKm + sim.path[sim.cursor].length) {
            sim.cursorStartKm += sim.path[sim.cursor].length;
            sim.cursor++;
        }
        double into = s - sim.cursorStartKm;
        const Segment& g = sim.path[sim.cursor];
        // Once finished, the aircraft rests at the end of the last segment.
        if (into > g.length || gpsSimFinished) into = g.length;
        if (into < 0) into = 0;
        double track;
        segmentAt(g, into, gpsSimLatitude, gpsSimLongitude, track);
        // A last segment of zero length has no track of its own, so the previous one stays.
        if (!gpsSimFinished || g.length > 0) gpsSimTrack = track;
        gpsSimLeg = g.leg;
        // A NaN aim falls back to the options' altitude.
        if (!std::isnan(g.endAlt)) aimAlt = g.endAlt;
    } else if (gpsSimMode == GpsSimMode::circuit) {
        // Starts due south of the centre, with the bearing from the centre growing by distance
        // over radius, so the aircraft circles clockwise. Example: 1 NM radius at 100 kt takes
        // about 3.8 minutes a circle. The tangent track is the bearing plus 90.
        double bearing = 180.0 + (knots * kmPerNm / 3600.0 * t / sim.radiusKm) / degToRad;
        gpsSimDestination(sim.centreLat, sim.centreLon, wrap360(bearing), sim.radiusKm, gpsSimLatitude,
                          gpsSimLongitude);
        gpsSimTrack = wrap360(bearing + 90.0);
    } else {
        gpsSimLatitude = sim.centreLat;
        gpsSimLongitude = sim.centreLon;
        gpsSimSpeedKnots = 0;
    }
    // Example: 500 ft/min over a 1 s epoch moves the altitude 8.33 ft, never past the aim.
    double step = sim.options.climbFpm / 60.0 * dt;
    if (gpsSimAltitudeFeet < aimAlt) gpsSimAltitudeFeet = std::fmin(aimAlt, gpsSimAltitudeFeet + step);
    else if (gpsSimAltitudeFeet > aimAlt) gpsSimAltitudeFeet = std::fmax(aimAlt, gpsSimAltitudeFeet - step);
}

bool faultOn(GpsSimFault fault) {
    for (int32_t i = 0; i < sim.faultCount; i++)
        if (sim.faults[i].fault == fault && gpsSimClockMs >= sim.faults[i].from && gpsSimClockMs < sim.faults[i].to)
            return true;
    return false;
}

void sendEpoch(GpsSimSink sink, void* context) {
    updateSky((double)gpsSimClockMs / 1000.0);
    // fixLost wins over fix2d. The mode is set before the silent check, so status lines show it
    // even while nothing is sent.
    gpsSimFixMode = faultOn(GpsSimFault::fixLost) ? 1 : faultOn(GpsSimFault::fix2d) ? 2 : 3;
    // A silent epoch sends nothing, but the clock and the aircraft keep moving.
    if (faultOn(GpsSimFault::silent)) return;
    NmeaFix fix{};
    fix.latitude = gpsSimLatitude;
    fix.longitude = gpsSimLongitude;
    fix.altitudeMetres = gpsSimAltitudeFeet * metresPerFoot;
    fix.speedKnots = gpsSimSpeedKnots;
    fix.trackTrue = gpsSimTrack;
    fix.utcMillis = sim.options.startUtc * 1000 + gpsSimClockMs;
    fix.fixMode = gpsSimFixMode;
    fix.gps = sim.gps;
    fix.gpsCount = sim.gpsCount;
    fix.glonass = sim.options.glonass ? sim.glonass : nullptr;
    fix.glonassCount = sim.options.glonass ? sim.glonassCount : 0;
    writeNmeaEpoch(fix, epochText);
    for (int32_t i = 0; i < epochText.count; i++) {
        char* text = epochText.sentence[i];
        size_t length = std::strlen(text);
        // Draws are taken only when a share is above 0. The first character after the last '*'
        // becomes '0', or '8' if it was '0', so the checksum always differs from the true one.
        if (sim.options.badChecksumShare > 0 && randomShare(sim.random) < sim.options.badChecksumShare) {
            char* star = std::strrchr(text, '*');
            if (star && star[1]) star[1] = star[1] == '0' ? '8' : '0';  // one digit off
        }
        // The cut keeps 1..length−8 bytes, so at least 8 are lost: a 70-byte sentence keeps 1 to
        // 62.
        if (sim.options.cutShare > 0 && randomShare(sim.random) < sim.options.cutShare && length > 8)
            length = 1 + (size_t)(randomShare(sim.random) * (double)(length - 8));  // the line dropped out mid-way
        // After a cut, the bytes passed are a prefix of the sentence, with no terminating zero
        // inside count.
        sink(text, length, context);
    }
}

}  // namespace

// The great-circle destination on the sphere. sinLat is clamped so rounding cannot take asin out
// of its domain, and remainder brings the longitude into -180..180: 170 plus 20 degrees gives
// -170.
void gpsSimDestination(double latitude, double longitude, double bearingDeg, double distanceKm, double& outLat,
                       double& outLon) {
    double la = latitude * degToRad, lo = longitude * degToRad, b = bearingDeg * degToRad;
    double d = distanceKm / earthRadiusKm;
    double sinLat = std::sin(la) * std::cos(d) + std::cos(la) * std::sin(d) * std::cos(b);
    if (sinLat > 1) sinLat = 1;
    if (sinLat < -1) sinLat = -1;
    double lat2 = std::asin(sinLat);
    double lon2 = lo + std::atan2(std::sin(b) * std::sin(d) * std::cos(la), std::cos(d) - std::sin(la) * sinLat);
    outLat = lat2 / degToRad;
    outLon = std::remainder(lon2 / degToRad, 360.0);
}

const char* gpsSimCheckOptions(const GpsSimOptions& o) {
    if (!std::isfinite(o.speedKnots) || o.speedKnots <= 0 || o.speedKnots > 2000) return "the speed must be above 0 and at most 2000 kt";
    if (!std::isfinite(o.altitudeFeet) || o.altitudeFeet < -2000 || o.altitudeFeet > 60000)
        return "the altitude must lie within -2000..60000 ft";
    if (!std::isfinite(o.climbFpm) || o.climbFpm <= 0 || o.climbFpm > 20000) return "the climb rate must be above 0 and at most 20000 ft/min";
    if (o.epochsPerSecond != 1 && o.epochsPerSecond != 5) return "the rate must be 1 or 5";
    // Written as negated ranges, so NaN, which fails every comparison, is refused as well.
    if (!(o.badChecksumShare >= 0 && o.badChecksumShare <= 1) || !(o.cutShare >= 0 && o.cutShare <= 1))
        return "a share of sentences must lie within 0..1";
    if (o.startUtc < 946684800 || o.startUtc > 4102444799) return "the start must lie within 2000..2099";
    return nullptr;
}

const char* gpsSimStartPlan(const GpsSimPoint* points, int32_t count, const GpsSimOptions& options) {
    if (const char* error = gpsSimCheckOptions(options)) return error;
    if (count > gpsSimPointsMax) return "the plan has more than 10000 points";
    // Every point is checked before any state changes, so a refusal leaves the running flight as
    // it was.
    for (int32_t i = 0; i < count; i++) {
        if (!latitudeGood(points[i].latitude) || !longitudeGood(points[i].longitude))
            return "a point lies beyond the globe";
        if (points[i].hasAltitude && !(points[i].altitudeFeet >= -2000 && points[i].altitudeFeet <= 60000))
            return "a point's altitude lies beyond -2000..60000 ft";
    }
    GpsSimOptions kept = sim.options;
    // buildPlan reads the new options' altitude; on a refusal the old options come back.
    sim.options = options;
    if (const char* error = buildPlan(points, count, options.speedKnots)) {
        sim.options = kept;
        return error;
    }
    // The start altitude chosen by buildPlan carries into the new run.
    double alt = gpsSimAltitudeFeet;
    resetRun(GpsSimMode::plan, options);
    gpsSimAltitudeFeet = alt;
    placeAircraft(0);
    return nullptr;
}

const char* gpsSimStartCircuit(double latitude, double longitude, double radiusNm, const GpsSimOptions& options) {
    if (const char* error = gpsSimCheckOptions(options)) return error;
    if (!latitudeGood(latitude) || !longitudeGood(longitude)) return "the centre lies beyond the globe";
    // radiusNm is turned into km for placeAircraft and gpsSimDestination.
    if (!std::isfinite(radiusNm) || radiusNm <= 0 || radiusNm > 1000) return "the radius must be above 0 and at most 1000 NM";
    resetRun(GpsSimMode::circuit, options);
    sim.centreLat = latitude, sim.centreLon = longitude, sim.radiusKm = radiusNm * kmPerNm;
    gpsSimAltitudeFeet = options.altitudeFeet;
    placeAircraft(0);
    return nullptr;
}

const char* gpsSimStartFixed(double latitude, double longitude, const GpsSimOptions& options) {
    if (const char* error = gpsSimCheckOptions(options)) return error;
    if (!latitudeGood(latitude) || !longitudeGood(longitude)) return "the position lies beyond the globe";
    resetRun(GpsSimMode::fixed, options);
    sim.centreLat = latitude, sim.centreLon = longitude;
    gpsSimAltitudeFeet = options.altitudeFeet;
    placeAircraft(0);
    return nullptr;
}

void gpsSimStop() {
    gpsSimMode = GpsSimMode::off;
    gpsSimPaused = 0;
    // shrink_to_fit gives back the memory of a large plan; the last position stays in the globals.
    sim.path.clear();
    sim.path.shrink_to_fit();
}

void gpsSimPause(bool paused) { gpsSimPaused = paused ? 1 : 0; }

void gpsSimAddFault(GpsSimFault fault, int64_t fromMs, int64_t lengthMs) {
    if (lengthMs <= 0) return;
    // When all places are held, the oldest span is shifted out: with 8 held, the 9th drops the
    // first.
    if (sim.faultCount == gpsSimFaultsMax) {
        std::memmove(sim.faults, sim.faults + 1, sizeof sim.faults[0] * (gpsSimFaultsMax - 1));
        sim.faultCount--;
    }
    sim.faults[sim.faultCount++] = FaultSpan{fault, fromMs, fromMs + lengthMs};
}

int32_t gpsSimEpochMs() { return sim.options.epochsPerSecond == 5 ? 200 : 1000; }

// Example at 1 epoch a second: advancing 2500 ms from 0 sends epochs at 0, 1000 and 2000, leaves
// the clock at 2500 and the next epoch at 3000.
void gpsSimAdvance(int64_t ms, GpsSimSink sink, void* context) {
    if (gpsSimMode == GpsSimMode::off || ms < 0) return;
    int64_t end = gpsSimClockMs + ms;
    int64_t flightEnd = gpsSimFlightMs + (gpsSimPaused ? 0 : ms);
    while (sim.nextEpochMs <= end) {
        int64_t step = sim.nextEpochMs - gpsSimClockMs;
        gpsSimClockMs = sim.nextEpochMs;
        // Each epoch uses its own receiver time for faults and the sky, and the flight time at
        // that instant.
        if (!gpsSimPaused) gpsSimFlightMs += step;
        placeAircraft(gpsSimPaused ? 0 : (double)step / 1000.0);
        sendEpoch(sink, context);
        sim.nextEpochMs += gpsSimEpochMs();
    }
    // The clocks end at the requested time, which may lie between epochs.
    gpsSimClockMs = end;
    gpsSimFlightMs = flightEnd;
}

void gpsSimStatusText(char* out, size_t size) {
    if (size == 0) return;
    out[0] = 0;
    if (gpsSimMode == GpsSimMode::off) return;
    char leg[32] = "";
    if (gpsSimMode == GpsSimMode::plan && !gpsSimFinished)
        std::snprintf(leg, sizeof leg, " leg %ld/%ld", (long)gpsSimLeg, (long)(gpsSimPointCount - 1));
    const char* what = gpsSimMode == GpsSimMode::plan ? (gpsSimFinished ? " end of the plan" : leg)
                       : gpsSimMode == GpsSimMode::circuit ? " circuit"
                                                           : "";
    const char* fix = gpsSimFixMode == 1 ? " no fix" : gpsSimFixMode == 2 ? " 2D" : "";
    std::snprintf(out, size, "Sim GPS %c%.5f %c%.5f %ld ft %ld kt%s%s%s", gpsSimLatitude < 0 ? 'S' : 'N',
                  std::fabs(gpsSimLatitude), gpsSimLongitude < 0 ? 'W' : 'E', std::fabs(gpsSimLongitude),
                  std::lround(gpsSimAltitudeFeet), std::lround(gpsSimSpeedKnots), what, gpsSimPaused ? " paused" : "",
                  fix);
}
