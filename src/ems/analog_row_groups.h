// The rows the analog input setup pages share: the pressure, temperature, current and generic
// row groups, written once and composed by the analog input page, CURRENT SETUP and FUEL PRESSURE
// SETUP after their header rows; with the state those pages share: the slot being edited and the
// channel records the rows edit.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/records.h"
#include "ui/kit/setup_toolkit.h"

extern uint8_t analogSlot;  // slot being edited, 0..3 (0 oil temperature, 1 oil pressure, 2 aux 1, 3 aux 2)
// The channel records the rows edit: the slot's entries, or the main current and fuel pressure.
extern PressureChannel* editedPressureChannel;
extern TemperatureChannel* editedTemperatureChannel;
extern CurrentChannel* editedCurrentChannel;
extern GenericChannel* editedGenericChannel;
extern uint8_t calibrationKind;               // the table the calibration page edits: 0 pressure, 1 temperature, 2 generic
extern CalibrationTable workingCalibration;   // the copy the calibration page edits; BACK writes it back
// Which page shows the row groups now, for their conditions.
enum : uint8_t { groupsOnSlot = 0, groupsOnMainCurrent = 1, groupsOnFuelPressure = 2 };
extern uint8_t analogRowsOwner;
// "pressureChannels[1]": the record each reference points at, for print (kept by the selections).
extern char editedPressureChannelName[32];
extern char editedTemperatureChannelName[32];
extern char editedCurrentChannelName[32];
extern char editedGenericChannelName[32];

// Points analogSlot and the four references at a slot's channels (a slot past 3 is slot 3).
void selectAnalogSlot(uint8_t slot);
// Points the current reference at the main current, the pressure one at the fuel pressure.
void selectMainCurrent();
void selectFuelPressure();

// The slot's input mode as stored (any value), and as the rows read it (above 4 is OFF).
uint8_t storedSlotMode();
uint8_t slotMode();
// Slot 2 or 3 while the CHT probes are NTC (they use those inputs): nothing to edit.
bool slotTakenByNtc();
// Slot 2 with the ROTAX 912iS ECU: the COOLANT TEMP page, without a mode row.
bool coolantPage();

// After a change of the pressure unit: the six limits of the edited pressure channel within 1..hi
// of the new unit (the values are not converted).
void clampPressureLimits();
// Before the pressure rows are drawn: a sender that does not belong to the type goes back to USER.
void resetForeignSender();
// The top of the pressure range of a unit: 100 bar (tenths), 150 psi, 999 psi(0.1); an unknown
// unit takes bar's.
int32_t pressureTop(uint8_t unit);
// The value texts the groups and the calibration page share.
const char* pressureUnitName(uint8_t unit);  // after a value: "bar", "psi", "psi"; "?" unknown
uint8_t pressureDecimals(uint8_t unit);      // 0 for psi, else tenths
void formatGenericValue(int32_t value, const GenericChannel& channel, char* out, size_t size);

// The groups. Each row's condition holds only while the page that shows the groups shows its group.
constexpr uint8_t pressureRowGroupSize = 17;
constexpr uint8_t temperatureRowGroupSize = 13;
constexpr uint8_t currentRowGroupSize = 10;
constexpr uint8_t genericRowGroupSize = 12;
extern const SetupRow pressureRowGroup[pressureRowGroupSize];
extern const SetupRow temperatureRowGroup[temperatureRowGroupSize];
extern const SetupRow currentRowGroup[currentRowGroupSize];
extern const SetupRow genericRowGroup[genericRowGroupSize];

// The action rows: CALIBRATE SENDER of each kind opens the calibration page on the channel's
// table; ZERO CURRENT SENSOR the confirmation of the slot or the main current.
void calibratePressureSender();
void calibrateTemperatureSender();
void calibrateGenericSender();
void zeroCurrentSensorRow();
// The page that shows the groups now (owner), and where the row of an action stands in the list
// it shows now.
PageHandler analogOwnerPage();
uint8_t analogActionPosition(void (*action)());

// analogSlot, calibrationKind, workingCalibration, the references and the pages, for scripts.
void registerAnalogSetupState();

// The whole-unit, tenths and hundredths captions of 1, 10 and 100.
extern const StepPolicy analogSteps3;  // 1 -> 10 -> 100 -> 1
extern const StepPolicy analogSteps2;  // 1 -> 10, any other -> 1
