// The sender curves built into the unit: temperature senders, VDO and UMA pressure senders.
// Each is a calibration table (value, ADC reading) read through lookupCurve.
#pragma once
#include <cstdint>

#include "records/records.h"

// Temperature sender 0 "VDO 120°C", 1 "VDO 150°C", 2 "QEL NTC", 3 "WESTACH", degrees C; any
// other sender number reads the VDO 150°C curve.
const CalibrationTable& temperatureSenderCurve(uint8_t sender);
// The NTC curve of CHT probes on the AUX inputs: the VDO 150°C curve.
const CalibrationTable& ntcProbeCurve();

// VDO pressure sender of model 0 (2 bar), 1 (5 bar) or 2 (10 bar), tenths of a bar; a model
// beyond 2 reads the 10 bar curve. The oil pressure input (slot 1) has its own set.
const CalibrationTable& vdoPressureCurve(uint8_t model, bool oilPressureInput);

// What a UMA curve's values count.
enum class UmaUnit : uint8_t { tenthsPsi, psi, inHg };
// UMA pressure sender of model 0..11; a model beyond 11 reads as model 0.
const CalibrationTable& umaPressureCurve(uint8_t model);
UmaUnit umaCurveUnit(uint8_t model);
