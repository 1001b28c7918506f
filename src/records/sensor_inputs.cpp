/*
 * Holds the shared raw sensor readings, zero-initialised as a global.
 */
#include "records/sensor_inputs.h"

SensorInputs sensorInputs;
