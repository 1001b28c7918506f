// SENSOR INFO: the raw readings of every input, in two views the knob switches between.
#pragma once
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

extern uint8_t sensorInfoView;  // 0 the pressure, engine and fuel inputs; 1 thermocouples and accelerometer
extern const SetupPage sensorInfoEntry;
void sensorInfoPage();
// Main menu cell 16.
void openSensorInfo();
