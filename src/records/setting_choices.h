// The settings that pick a row of a table of labels, divisors or factors, read so that a recalled
// image cannot push an index past its table.
#pragma once
#include <cstdint>

// Settings used as an index into a table of labels, divisors or factors. A value beyond its
// table (a settings image recalled from the card can hold anything) reads as the default.
uint8_t speedUnitIndex();     // 0 mph, 1 km/h, 2 kts
uint8_t altitudeUnitIndex();  // 0 ft, 1 m
uint8_t pressureUnitIndex();  // 0 mb, 1 inHg
uint8_t vsiUnitIndex();       // 0 ft/min, 1 m/s
uint8_t vsiScaleIndex();      // 0, 1, 2: 1000, 2000, 4000 ft/min (5, 10, 20 m/s)
uint8_t cdiScaleIndex();      // 0..3: 1, 2, 5, 10 distance units full scale
uint8_t compassTapeIndex();   // 0 numeric, 1 mixed, 2 cardinal
uint8_t fuelUnitIndex();      // 0..5: LITRE/SM, GAL/SM, LITRE/NM, GAL/NM, LITRE/KM, GAL/KM

// The airspeed span and the part of it in view divide the scale: below the minimum their setup
// page allows (10) they read as that minimum.
uint16_t asiSpanFloored();   // speed units
uint8_t asiInViewFloored();  // percent

const char* speedUnitLabel();     // "mph", "km/h", "kts"
const char* vsiUnitLabel();       // "ft/min", "m/s"
const char* altitudeUnitLabel();  // "ft", "m"
const char* distanceUnitLabel();  // "sm", "km", "nm": navigation distances follow the speed unit
