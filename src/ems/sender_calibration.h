// The sender calibration page: a channel's own calibration table (a USER sender) edited point by
// point on a working copy while the live reading is shown; BACK writes the copy back, EXIT drops it.
#pragma once
#include <cstdint>

#include "records/records.h"
#include "ui/kit/setup_toolkit.h"

enum : uint8_t { calibrationPressure = 0, calibrationTemperature = 1, calibrationGeneric = 2 };

extern const SetupPage senderCalibrationEntry;  // the catalogue's entry
void senderCalibrationPage();
// CALIBRATE SENDER: the table of the edited channel of that kind copied into workingCalibration,
// the page opened on POINTS; BACK returns to the page that showed the row.
void openSenderCalibration(uint8_t kind);
// The catalogue's opener: the kind calibrationKind holds.
void openSenderCalibrationPage();
// The table the page writes back to: the edited channel's of calibrationKind.
CalibrationTable& calibrationTarget();
// Points in use, never more than the table has room for (a recalled count may be 255).
uint8_t workingPointCount();
