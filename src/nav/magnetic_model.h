// The earth's magnetic field from the World Magnetic Model 2025, and the automatic magnetic
// variation the unit derives from it while the GPS has a position.
#pragma once
#include <cstdint>

struct MagneticField {
    double north;       // X, nT
    double east;        // Y, nT
    double down;        // Z, nT
    double declination; // degrees, east positive, -180..180
};

// The field at a geodetic WGS 84 position (degrees; height above the ellipsoid in km) at a
// decimal year. Latitude is held within +-89.999 (the declination is undefined at the poles) and
// longitude wrapped; a date outside the model's validity is evaluated with its secular variation.
// False, and `out` untouched, when an input is not a finite number.
bool evaluateMagneticModel(double latitude, double longitude, double heightKm, double year, MagneticField& out);

// True outside 2025.0..2030.0, the years the model is valid for.
bool magneticModelExpiredAt(double year);

extern uint8_t magModelExpired; // 1 while the last evaluation's date lay outside the model's validity

// Power-on: autoMagVar 0, and the next position evaluates at once.
void magneticVariationPowerOn();
// After a decoded RMC or GGA: with a valid position, autoMagVar from the model at most once per
// second of unit time, or at once when the position moved more than 2 km or the date changed.
void updateAutoMagVar();
