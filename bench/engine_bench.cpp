// The engine processing of one frame (volts, OAT, MAP, cold junction, the twelve thermocouples,
// the two tanks, RPM 1, the fuel flows, the four analog inputs, fuel pressure and main current) on
// the default settings with every input in use, and with the K thermocouples and 0.5-4.5 V
// senders the table searches are longest for. Every frame counts a fuel step (the tick marks one
// every four seconds), so that the frame measured is the longest.
#include <benchmark/benchmark.h>

#include <cstring>

#include "ems/fuel_flow.h"
#include "ems/thermocouples.h"
#include "host/unit.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

namespace {

void engineRunning() {
    applySettingsDefaults();
    applyCalibrationDefaults();
    std::memset(&sensorInputs, 0, sizeof sensorInputs);
    sensorInputs.voltsRaw = 1558;
    sensorInputs.mapRaw = 2000;
    sensorInputs.rpm1Raw = 31000;
    sensorInputs.cjcRaw = 25;
    for (int i = 0; i < thermocoupleChannels; i++) sensorInputs.tcRaw[i] = (int16_t)(i < 6 ? 1150 : 190);
    sensorInputs.analogRaw[0] = 400;
    sensorInputs.analogRaw[1] = 446;
    sensorInputs.analogRaw[2] = 600;
    sensorInputs.analogRaw[3] = 2048;
    sensorInputs.fuelPressureRaw = 2048;
    sensorInputs.currentRaw = 1000;
    unitSettings.egtChannels = 6;
    unitSettings.chtChannels = 6;
    unitSettings.currentDisplay = 1;
    // Two flow senders, DIFFERENTIAL; tank 1 on its sender with the HIGH filter, tank 2 calculated.
    sensorInputs.flow1Raw = 35;
    sensorInputs.flow2Raw = 10;
    sensorInputs.tank1Raw = 400;
    unitSettings.flow2On = 1;
    unitSettings.dualFlowMode = 1;
    unitSettings.tank2Mode = 1;
    deriveFuelArrangement();
    retainedState.tank2Level = 2000000000;  // never runs dry while measured
}

void BM_EngineChannelsFrame(benchmark::State& state) {
    engineRunning();
    for (auto _ : state) {
        fuelStepDue = 1;
        processEngineChannels();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngineChannelsFrame);

}  // namespace
