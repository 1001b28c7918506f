// The sentences a GPS receiver sends for one epoch: RMC, GGA, GSA and GSV of NMEA 0183, each
// framed by "$", "*", its XOR checksum and CR LF. Anything that knows a position can become a
// receiver through it: the simulated receiver, a flight simulator's link, a recorder.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t nmeaSentenceMax = 100;  // characters of a written sentence, CR LF and NUL included
constexpr int32_t nmeaEpochSentencesMax = 16;
constexpr int32_t nmeaSkyMax = 12;        // satellites of one constellation written at most

struct NmeaSatellite {
    uint8_t prn;        // GPS 1..32, GLONASS 65..96
    uint8_t elevation;  // degrees 0..90
    uint16_t azimuth;   // degrees 0..359
    uint8_t snr;        // dB-Hz, 0 not tracked (written as an empty field)
    uint8_t used;       // 1 when in the solution
};

struct NmeaFix {
    double latitude;        // degrees, north positive, -90..90
    double longitude;       // degrees, east positive; any value, wrapped into -180..180
    double altitudeMetres;  // above mean sea level
    double speedKnots;      // ground speed, >= 0
    double trackTrue;       // degrees, any value, wrapped into 0..360
    int64_t utcMillis;      // the epoch's instant, milliseconds since 1970-01-01 00:00:00 UTC
    uint8_t fixMode;        // 1 no fix, 2 2D, 3 3D
    const NmeaSatellite* gps;  // the GPS sky, gpsCount entries
    int32_t gpsCount;
    const NmeaSatellite* glonass;  // the GLONASS sky; glonassCount 0: a GPS receiver, talker GP
    int32_t glonassCount;
};

struct NmeaEpoch {
    char sentence[nmeaEpochSentencesMax][nmeaSentenceMax];  // each "$...*HH\r\n", terminated
    int32_t count;
};

// The epoch's sentences in the order a receiver sends them: RMC, GGA, a GSA per constellation,
// the GSV cycle of each. Talker GP, or GN for RMC, GGA and GSA when there is a GLONASS sky (its
// GSV are GL). Without a fix (mode 1) the position, speed and track fields are empty, RMC says V
// and GGA quality 0; time, date and the sky are still sent. Numbers have fixed decimals and are
// never written in exponent form; out-of-range values are brought into their ranges.
void writeNmeaEpoch(const NmeaFix& fix, NmeaEpoch& out);

// The XOR of the characters between "$" and "*" (or the end) of a sentence.
uint8_t nmeaChecksum(const char* sentence);

// Field writers, exposed for their edge cases: "ddmm.mmmm,N" and "dddmm.mmmm,E" rounded to
// 1/10000 minute carrying into the degrees; "%.1f" of a track in 0.0..359.9.
void formatNmeaLatitude(double degrees, char* out, size_t size);
void formatNmeaLongitude(double degrees, char* out, size_t size);
void formatNmeaTrack(double degrees, char* out, size_t size);
