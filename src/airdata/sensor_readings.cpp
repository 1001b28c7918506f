/*
 * Defines the shared sensor readings declared in the header; as globals they start at zero.
 */
#include "airdata/sensor_readings.h"

int16_t sensorPitch;
int16_t sensorBank;
int16_t accelRawX;
int16_t accelRawY;
int16_t accelRawZ;
float accelGX;
float accelGY;
float accelGZ;
int32_t liveStaticPressure;
int32_t livePitotPressure;
int16_t liveStaticTemperature;
int16_t livePitotTemperature;
int32_t pressureAltitudeFt;
