// Engine tests start from the default settings and calibration, every raw input, ECU record and
// processed engine value at zero (the calculated tanks and fuel totals too), the fuel
// arrangement of the defaults, no alarm and an empty min/max record.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "ems/analog_inputs.h"
#include "ems/ecu_data.h"
#include "ems/engine_scan.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_range.h"
#include "ems/fuel_tanks.h"
#include "ems/manifold_pressure.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "records/alarm_words.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/sensor_inputs.h"
#include "records/working_state.h"

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        applySettingsDefaults();
        applyCalibrationDefaults();
        std::memset(&sensorInputs, 0, sizeof sensorInputs);
        std::memset(&minMax, 0, sizeof minMax);
        ecuLaneA = ecuLaneB = EcuLaneData{};
        ulPowerDataValid = 0;
        alarmFlags = alarmAcknowledged = 0;
        voltsFilterSum = mapFilterSum = 0;
        volts = 0;
        mapMb = map = 0;
        cjcTemperature = 0;
        leanMode = cruiseMode = 0;
        leanNextOrder = 0;
        for (int i = 0; i < thermocoupleChannels; i++)
            tcTemperature[i] = leanReference[i] = leanDelta[i] = leanPeakOrder[i] = 0;
        for (int s = 0; s < analogSlots; s++)
            analogReading[s] = pressure[s] = temperature[s] = temperatureCelsius[s] = currentTenths[s] = current[s] =
                generic[s] = 0;
        fuelPressure = mainCurrentTenths = mainCurrent = 0;
        fuelLevel1 = fuelLevel2 = 0;
        tank1SenderFault = tank2SenderFault = 0;
        tankFilterSum1 = tankFilterSum2 = 0;
        fuelFlow1 = fuelFlow2 = 0;
        flowPeriod = flowPeriodPowerOn;
        fuelStepDue = fuelStepCounter = 0;
        fuelUsedUnits1 = fuelUsedUnits2 = 0;
        fuelRange = fuelEnduranceMinutes = 0;
        fuelAtWaypoint = 0;
        tank1Level = tank2Level = 0;  // the retained fields through their plain names
        fuelTotal1 = fuelTotal2 = 0;
        deriveFuelArrangement();
    }
};
