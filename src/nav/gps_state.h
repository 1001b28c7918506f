// The GPS state shared by navigation, the flight screens, the GPS page and the clock.
#pragma once
#include <cstdint>

// The constellation a satellite or a used entry belongs to. GPS is 0, so that a GPS-only
// receiver's state reads as it always did.
enum : uint8_t { gnssGps = 0, gnssGlonass = 1, gnssGalileo = 2, gnssBeidou = 3, gnssCount = 4 };

struct SatelliteInfo {
    uint8_t prn;       // satellite number, 0 for an empty slot
    uint8_t elevation; // degrees 0..90
    uint16_t azimuth;  // degrees 0..359
    uint8_t snr;       // dB-Hz 0..99, 0 when not tracked
    uint8_t system = gnssGps;  // gnssGps .. gnssBeidou
};

constexpr int32_t satelliteSlots = 16;
constexpr int32_t usedPrnSlots = 12;

// The satellite tables the GSV sentences fill, one per talker: GPS, GLONASS, Galileo, BeiDou
// (GB and BD share one) and the combined talker GN.
enum : uint8_t { tableGps = 0, tableGlonass, tableGalileo, tableBeidou, tableCombined, satelliteTableCount };

extern float gpsLatitude;             // degrees, north positive
extern float gpsLongitude;            // degrees, east positive
extern uint16_t gpsSpeedMph;          // ground speed, whole mph
extern uint16_t groundSpeed;          // ground speed in the unit of speedUnit
extern int16_t gpsTrackTrue;          // true track over ground, degrees 0..359
extern int16_t gpsTrackMagnetic;      // magnetic track, degrees 0..359
extern int32_t gpsAltitudeMetres;     // above mean sea level, whole metres
extern int32_t gpsAltitudeFeet;       // the same in whole feet
extern uint8_t gpsFixMode;            // 1 no fix, 2 2D, 3 3D (0 from the simulated panel)
extern uint8_t gpsPositionValid;      // 1 when gpsFixMode is 2 or 3
extern uint8_t satellitesUsed;        // satellites in the solution
extern uint8_t usedPrn[usedPrnSlots]; // their PRN numbers, 0 for an empty entry
extern uint8_t usedSystem[usedPrnSlots]; // the constellation of each used entry
extern float pdop;                    // dilutions of precision
extern float hdop;
extern float vdop;
extern uint8_t satellitesInView;                 // satellites in view
extern SatelliteInfo satellites[satelliteSlots]; // per-satellite data for the sky view and bars
// Each talker's own table and its satellites in view, as its GSV sentences last gave them;
// satellites and satellitesInView are composed from them.
extern SatelliteInfo talkerSatellites[satelliteTableCount][satelliteSlots];
extern uint8_t talkerInView[satelliteTableCount];
extern int32_t horizontalAccuracyFeet;           // internal receiver's horizontal accuracy, whole feet
extern int32_t verticalAccuracyFeet;             // internal receiver's vertical accuracy, whole feet
extern float autoMagVar; // automatic magnetic variation, degrees east, from the magnetic model

// Power-on values: no valid position, no satellites in view, empty satellite tables.
void gpsPowerOn();
// Empties every talker's satellite table (power-on, and a receiver newly connected).
void clearSatelliteTables();
// True when the satellite is in the solution: an entry of usedPrn with its PRN and constellation.
bool satelliteUsed(const SatelliteInfo& satellite);
// The letter written before a PRN of the constellation: 0 for GPS (shown plain), "R" GLONASS,
// "E" Galileo, "C" BeiDou.
char constellationLetter(uint8_t system);

// Helpers shared with the sentence decoders.
int32_t wrapTrack(int64_t degrees);                       // true modulo into 0..359
int32_t trackVariation();                                 // whole degrees east, automatic or manual
void setGroundSpeeds(double mph, double kmh, double kts); // clamped, with the maximum record
// gpsTrackMagnetic from gpsTrackTrue and the variation; marks the track fresh for the compass.
void setMagneticTrack();
extern uint8_t gpsTrackFresh; // 1 from a new track until the compass has taken it
