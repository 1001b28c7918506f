/*
 * Builds one NMEA epoch as text in the fixed slots of an NmeaEpoch. writeNmeaEpoch clamps the fix
 * and formats its fields, then appends RMC, GGA, the GSA and the GSV sentences in that order. Each
 * sentence is written by a SentenceText pointed at the next slot and closed by finish. Numbers
 * pass through whole tenths or whole 1/10000 minutes, so rounding happens once and neither
 * exponents nor "-0.0" appear. out.count is both the next free slot and, at the end, the number of
 * sentences written.
 */
#include "host/nmea_writer.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Appends printf text to a sentence under construction, never beyond its buffer.
struct SentenceText {
    // The slot being written; the caller's buffer must hold nmeaSentenceMax characters.
    char* text;
    // The characters written so far; they are always followed by the point where the next text
    // goes.
    size_t used = 0;
    void add(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
};

void SentenceText::add(const char* fmt, ...) {
    // The 6 characters kept back are the five of "*HH\r\n" plus the terminating NUL that finish
    // writes.
    if (used >= (size_t)nmeaSentenceMax - 6) return;  // room kept for "*HH\r\n"
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(text + used, (size_t)nmeaSentenceMax - 6 - used, fmt, args);
    va_end(args);
    if (n > 0) used += (size_t)n;
    // vsnprintf returns the untruncated length, so used can overshoot. With used 90 and ten more
    // characters, n is 10 and used becomes 100. It is pulled back to 93, where the truncated write
    // put its NUL.
    if (used > (size_t)nmeaSentenceMax - 6) used = (size_t)nmeaSentenceMax - 6 - 1;
}

// Closes a sentence with its checksum and CR LF.
void finish(SentenceText& s) {
    s.text[s.used] = 0;
    // The checksum is taken over the body ended by the NUL written just above. The 6-byte limit
    // then ends the write no later than index used + 5, which is at most 98.
    std::snprintf(s.text + s.used, 6, "*%02X\r\n", nmeaChecksum(s.text));
}

// A value rounded to tenths, as a whole number of tenths; NaN and infinities read as 0.
int64_t tenths(double value) {
    // The clamp keeps value * 10 within llround's long long range. For example 12.34 gives 123,
    // and -0.04 gives 0, so no negative zero reaches formatTenths.
    if (!std::isfinite(value)) return 0;
    if (value > 1e12) value = 1e12;
    if (value < -1e12) value = -1e12;
    return std::llround(value * 10.0);
}

// "%.1f" of a value from its tenths, without exponents and without "-0.0".
void formatTenths(int64_t t, char* out, size_t size) {
    // The sign and the digits are written from integers: -15 gives "-1.5" and 0 gives "0.0".
    const char* sign = t < 0 ? "-" : "";
    uint64_t a = t < 0 ? (uint64_t)(-t) : (uint64_t)t;
    std::snprintf(out, size, "%s%llu.%llu", sign, (unsigned long long)(a / 10), (unsigned long long)(a % 10));
}

// Degrees and 1/10000 minutes of an angle's size, rounded once so that 59.99995' becomes the
// next whole degree.
void formatAngle(double magnitude, int degreeDigits, char* out, size_t size) {
    // For example 52.5 degrees gives 31500000 units, so degrees is 52, minutes 30 and the fraction
    // 0, which prints "5230.0000". The fraction carries into the degrees because it is rounded
    // before the split.
    int64_t units = std::llround(magnitude * 600000.0);  // 1/10000 minute
    int64_t degrees = units / 600000;
    int64_t rest = units % 600000;
    std::snprintf(out, size, "%0*lld%02lld.%04lld", degreeDigits, (long long)degrees, (long long)(rest / 10000),
                  (long long)(rest % 10000));
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(int64_t z, int& year, int& month, int& day) {
    // Days are counted from a year that starts in March, so the leap day falls at the end of a
    // year; 146097 is the number of days in a 400-year cycle. January and February belong to the
    // next civil year, hence the (month <= 2) term. For example, day 0 gives 1970-01-01.
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = (int)(doy - (153 * mp + 2) / 5 + 1);
    month = (int)(mp < 10 ? mp + 3 : mp - 9);
    year = (int)(yoe + era * 400 + (month <= 2));
}

struct TimeFields {
    char time[16];  // hhmmss.ss
    char date[8];   // ddmmyy
};

TimeFields timeFields(int64_t utcMillis) {
    // Both divisions round toward minus infinity, so instants before 1970 land in the previous
    // day. For example, -1 ms gives centis -1, days -1 and ofDay 8639999, which reads 235959.99 on
    // 1969-12-31.
    int64_t centis = utcMillis >= 0 ? utcMillis / 10 : -((-utcMillis + 9) / 10);
    int64_t days = centis >= 0 ? centis / 8640000 : -((-centis + 8639999) / 8640000);
    int64_t ofDay = centis - days * 8640000;
    int year, month, day;
    civilFromDays(days, year, month, day);
    TimeFields t;
    std::snprintf(t.time, sizeof t.time, "%02d%02d%02d.%02d", (int)(ofDay / 360000), (int)(ofDay / 6000 % 60),
                  (int)(ofDay / 100 % 60), (int)(ofDay % 100));
    // The year is reduced to two digits modulo 100 and kept non-negative, so a negative year still
    // prints two digits.
    std::snprintf(t.date, sizeof t.date, "%02d%02d%02d", day, month, ((year % 100) + 100) % 100);
    return t;
}

double clampLatitude(double latitude) {
    // NaN and infinities become 0, and values beyond the poles are pinned to 90 or -90.
    if (!std::isfinite(latitude)) return 0;
    return latitude > 90 ? 90 : latitude < -90 ? -90 : latitude;
}

// Dilutions of precision from the satellites in the solution: a plausible sky's figures.
void dilutions(int32_t used, int64_t& pdop, int64_t& hdop, int64_t& vdop) {
    // With fewer than three satellites in the solution, every dilution reads 99.9.
    if (used < 3) {
        pdop = hdop = vdop = 999;  // 99.9
        return;
    }
    hdop = 5 + 40 / used;  // tenths: 1.0 with 8, 0.8 with 20
    // With 8 satellites used, hdop is 10, vdop 15 and pdop 18, written as 1.0, 1.5 and 1.8.
    vdop = hdop * 3 / 2;
    pdop = hdop * 9 / 5;
}

int32_t usedCount(const NmeaSatellite* sky, int32_t count) {
    int32_t used = 0;
    for (int32_t i = 0; i < count; i++) used += sky[i].used ? 1 : 0;
    return used;
}

void writeGsa(const char* talker, const NmeaSatellite* sky, int32_t count, uint8_t mode, int32_t allUsed,
              NmeaEpoch& out) {
    // A GSA is dropped when no slot is left. The most writeNmeaEpoch can ask for is 2 + 2 + 3 + 3
    // = 10 sentences.
    if (out.count >= nmeaEpochSentencesMax) return;
    SentenceText s{out.sentence[out.count++]};
    s.add("$%sGSA,A,%u", talker, (unsigned)mode);
    int32_t fields = 0;
    // At most 12 PRNs are listed, and only satellites in the solution when there is a fix; the
    // loop below pads to exactly 12 fields.
    for (int32_t i = 0; i < count && fields < 12; i++)
        if (mode >= 2 && sky[i].used) {
            s.add(",%02u", (unsigned)sky[i].prn);
            fields++;
        }
    for (; fields < 12; fields++) s.add(",");
    int64_t p, h, v;
    // allUsed counts both constellations, so both GSA sentences carry the same dilutions. Without
    // a fix they read 99.9.
    dilutions(mode >= 2 ? allUsed : 0, p, h, v);
    char pt[32], ht[32], vt[32];
    formatTenths(p, pt, sizeof pt);
    formatTenths(h, ht, sizeof ht);
    formatTenths(v, vt, sizeof vt);
    s.add(",%s,%s,%s", pt, ht, vt);
    finish(s);
}

void writeGsv(const char* talker, const NmeaSatellite* sky, int32_t count, NmeaEpoch& out) {
    if (count > nmeaSkyMax) count = nmeaSkyMax;
    // Each GSV holds four satellites, and an empty sky still gets one message carrying only the
    // count. For example, 9 satellites give 3 messages holding 4, 4 and 1.
    int32_t messages = count == 0 ? 1 : (count + 3) / 4;
    for (int32_t m = 0; m < messages && out.count < nmeaEpochSentencesMax; m++) {
        SentenceText s{out.sentence[out.count++]};
        s.add("$%sGSV,%d,%d,%02d", talker, messages, m + 1, count);
        for (int32_t i = m * 4; i < count && i < m * 4 + 4; i++) {
            const NmeaSatellite& sat = sky[i];
            // Elevation is capped at 90 and azimuth reduced modulo 360, so each fits its field
            // width.
            s.add(",%02u,%02u,%03u,", (unsigned)sat.prn, (unsigned)(sat.elevation > 90 ? 90 : sat.elevation),
                  (unsigned)(sat.azimuth % 360));
            // An SNR of 0 leaves the field empty; larger values are capped at 99.
            if (sat.snr) s.add("%02u", (unsigned)(sat.snr > 99 ? 99 : sat.snr));
        }
        finish(s);
    }
}

}  // namespace

// A leading "$" is skipped, and the XOR stops at "*" or the end of the string. For example, "$AB*"
// gives 0x41 ^ 0x42 = 0x03.
uint8_t nmeaChecksum(const char* sentence) {
    const char* p = sentence;
    if (*p == '$') p++;
    uint8_t sum = 0;
    for (; *p && *p != '*'; p++) sum ^= (uint8_t)*p;
    return sum;
}

void formatNmeaLatitude(double degrees, char* out, size_t size) {
    degrees = clampLatitude(degrees);
    char angle[24];
    formatAngle(std::fabs(degrees), 2, angle, sizeof angle);
    // Only a nonzero negative value is S, so -0.0 prints N.
    std::snprintf(out, size, "%s,%c", angle, std::signbit(degrees) && degrees != 0 ? 'S' : 'N');
}

void formatNmeaLongitude(double degrees, char* out, size_t size) {
    if (!std::isfinite(degrees)) degrees = 0;
    // For example, 190 becomes -170 and prints "17000.0000,W".
    degrees = std::remainder(degrees, 360.0);  // -180..180
    char angle[24];
    formatAngle(std::fabs(degrees), 3, angle, sizeof angle);
    std::snprintf(out, size, "%s,%c", angle, std::signbit(degrees) && degrees != 0 ? 'W' : 'E');
}

void formatNmeaTrack(double degrees, char* out, size_t size) {
    // A negative track wraps upward: -10 gives -100 tenths, which becomes 3500 and prints "350.0".
    int64_t t = tenths(degrees) % 3600;  // 359.96 rounds to 360.0, which is 0.0
    if (t < 0) t += 3600;
    formatTenths(t, out, size);
}

void writeNmeaEpoch(const NmeaFix& fix, NmeaEpoch& out) {
    // Resetting count lets the same NmeaEpoch be reused; earlier sentences are overwritten.
    out.count = 0;
    // Each sky count is clamped to 0..nmeaSkyMax, and a null sky pointer counts as 0 satellites.
    int32_t gpsCount = fix.gps ? (fix.gpsCount > nmeaSkyMax ? nmeaSkyMax : fix.gpsCount) : 0;
    int32_t glonassCount = fix.glonass ? (fix.glonassCount > nmeaSkyMax ? nmeaSkyMax : fix.glonassCount) : 0;
    if (gpsCount < 0) gpsCount = 0;
    if (glonassCount < 0) glonassCount = 0;
    const char* talker = glonassCount > 0 ? "GN" : "GP";
    // The mode is pinned to 1..3: 0 becomes 1 and 7 becomes 3.
    uint8_t mode = fix.fixMode < 1 ? 1 : fix.fixMode > 3 ? 3 : fix.fixMode;
    bool valid = mode >= 2;
    TimeFields t = timeFields(fix.utcMillis);
    // Latitude and longitude default to "," so that an empty value and hemisphere pair still keeps
    // its field separator when there is no fix.
    char lat[32] = ",", lon[32] = ",", speed[32] = "", track[32] = "", alt[32] = "";
    if (valid) {
        formatNmeaLatitude(fix.latitude, lat, sizeof lat);
        formatNmeaLongitude(fix.longitude, lon, sizeof lon);
        int64_t knots = tenths(fix.speedKnots);
        // A negative speed is written as 0.0.
        formatTenths(knots < 0 ? 0 : knots, speed, sizeof speed);
        formatNmeaTrack(fix.trackTrue, track, sizeof track);
        formatTenths(tenths(fix.altitudeMetres), alt, sizeof alt);
    }
    int32_t used = valid ? usedCount(fix.gps, gpsCount) + usedCount(fix.glonass, glonassCount) : 0;

    // RMC and GGA always take slots 0 and 1, because count was just reset.
    SentenceText rmc{out.sentence[out.count++]};
    rmc.add("$%sRMC,%s,%c,%s,%s,%s,%s,%s,,,%c", talker, t.time, valid ? 'A' : 'V', lat, lon, speed, track, t.date,
            valid ? 'A' : 'N');
    finish(rmc);

    int64_t p, h, v;
    dilutions(used, p, h, v);
    char hdop[32] = "";
    if (valid) formatTenths(h, hdop, sizeof hdop);
    SentenceText gga{out.sentence[out.count++]};
    // GGA quality is 1 with a fix and 0 without. HDOP and the geoid field "0.0" are empty without
    // a fix.
    gga.add("$%sGGA,%s,%s,%s,%d,%02d,%s,%s,M,%s,M,,", talker, t.time, lat, lon, valid ? 1 : 0, (int)used, hdop,
            alt, valid ? "0.0" : "");
    finish(gga);

    // The GPS GSA and its GSV are always written, even for an empty GPS sky. The GLONASS ones are
    // written only when that sky has satellites, and GPS GSV keeps the GP talker even when the
    // others use GN.
    writeGsa(talker, fix.gps, gpsCount, mode, used, out);
    if (glonassCount > 0) writeGsa(talker, fix.glonass, glonassCount, mode, used, out);
    writeGsv("GP", fix.gps, gpsCount, out);
    if (glonassCount > 0) writeGsv("GL", fix.glonass, glonassCount, out);
}
