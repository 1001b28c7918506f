// Readings of the attitude sensor, the accelerometer and the two pressure sensors that the
// setup pages show and capture. No sensor link feeds them in this system: they read 0 from
// power-on until a script sets them (setting sensorPitch 4).
#pragma once
#include <cstdint>

extern int16_t sensorPitch;             // attitude sensor pitch before the pitch zero, degrees
extern int16_t sensorBank;              // attitude sensor bank before the bank zero, degrees
extern int16_t accelRawX;               // accelerometer X axis, raw counts
extern int16_t accelRawY;               // Y axis, raw counts
extern int16_t accelRawZ;               // Z axis, raw counts
extern float accelGX;                   // X axis scaled by its calibration, g
extern float accelGY;                   // Y axis, g
extern float accelGZ;                   // Z axis, g
extern int32_t liveStaticPressure;      // static pressure sensor, 0.01 mb
extern int32_t livePitotPressure;       // pitot pressure sensor, 0.01 mb
extern int16_t liveStaticTemperature;   // static pressure sensor's temperature, 0.1 degrees C
extern int16_t livePitotTemperature;    // pitot pressure sensor's temperature, 0.1 degrees C
extern int32_t pressureAltitudeFt;      // uncorrected pressure altitude (1013.25 mb), ft
