// Analog inputs: every built-in sender curve and sender type, the units, currents, generic
// inputs, fuel pressure and the main ammeter, the ECU values, and values far off the curves.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "ems/analog_inputs.h"
#include "ems/ecu_data.h"
#include "engine_fixture.h"
#include "records/alarm_words.h"
#include "records/records.h"
#include "records/sensor_inputs.h"

namespace {

// Record fields are read by value (unary plus), never bound by reference.
class AnalogInputs : public EngineFixture {
  protected:
    static void setTable(CalibrationTable& t, std::initializer_list<std::pair<int16_t, uint16_t>> points) {
        std::memset(&t, 0, sizeof t);
        for (auto& p : points) {
            t.points[2 * t.pointCount] = (uint16_t)p.first;
            t.points[2 * t.pointCount + 1] = p.second;
            t.pointCount++;
        }
    }
};

TEST_F(AnalogInputs, TemperatureSenders) {
    struct {
        uint8_t sender;
        int8_t calOffset;
        uint8_t unit;
        uint16_t reading;
        int16_t celsius, shown;
    } cases[] = {
        {0, 0, 0, 1267, 20, 20},  // VDO 120°C
        {0, 0, 1, 1267, 20, 68},
        {0, 0, 0, 2400, -5, -5},
        {1, 0, 0, 1000, 40, 40},  // VDO 150°C
        {2, 0, 0, 300, 69, 69},   // QEL NTC
        {3, 0, 0, 2000, 42, 42},  // WESTACH
        {4, 0, 0, 2400, 20, 20},  // LM335: 0.1221 K per count, with its offset
        {4, -2, 0, 2400, 18, 18},
        {4, -2, 1, 2400, 18, 64},
        {1, 9, 0, 1000, 40, 40},  // the offset is the LM335's alone
        {5, 0, 0, 250, 25, 25},   // USER: the channel's own table, its values as they stand
        {5, 0, 1, 250, 25, 25},
        {9, 0, 0, 1000, 40, 40},  // an unlisted sender: VDO 150°C
        {255, 0, 1, 1000, 40, 104},
    };
    for (auto& c : cases) {
        TemperatureChannel& t = unitSettings.temperatureChannels[0];
        t.sender = c.sender;
        t.calOffset = c.calOffset;
        unitSettings.engineTempUnit = c.unit;
        sensorInputs.analogRaw[0] = c.reading;
        processTemperatureChannel(0, t);
        EXPECT_EQ(analogReading[0], c.reading);
        EXPECT_EQ(temperatureCelsius[0], c.celsius) << "sender " << +c.sender << " at " << c.reading;
        EXPECT_EQ(temperature[0], c.shown) << "sender " << +c.sender << " at " << c.reading << " unit " << +c.unit;
    }
    EXPECT_EQ(+minMax.maxTemperature[0], 104);
}

TEST_F(AnalogInputs, TemperaturesFarOffTheCurveStayInTheirRange) {
    TemperatureChannel& t = unitSettings.temperatureChannels[2];
    struct {
        uint8_t sender, unit;
        std::initializer_list<std::pair<int16_t, uint16_t>> table;
        uint16_t reading;
        int16_t celsius, shown;
    } cases[] = {
        // Extrapolated to 100000 C: 999, never a wrapped 16-bit value.
        {5, 0, {{0, 1000}, {10000, 900}}, 0, 32767, 999},
        {4, 1, {}, 65535, 7728, 999},
        {1, 1, {}, 0, 223, 433},  // an open VDO 150°C sender: its end segment extended
        {5, 0, {{-150, 1000}, {-140, 900}}, 1000, -150, -99},  // far below: -99
        {5, 0, {{-100, 1000}, {-140, 900}}, 1000, -100, -100},
        {5, 0, {{-20, 3000}, {100, 1000}}, 3000, -20, -20},     // a user point below zero
    };
    for (auto& c : cases) {
        t.sender = c.sender;
        unitSettings.engineTempUnit = c.unit;
        setTable(t.calibration, c.table);
        sensorInputs.analogRaw[2] = c.reading;
        processTemperatureChannel(2, t);
        EXPECT_EQ(temperatureCelsius[2], c.celsius) << "sender " << +c.sender << " at " << c.reading;
        EXPECT_EQ(temperature[2], c.shown) << "sender " << +c.sender << " at " << c.reading;
    }
}

TEST_F(AnalogInputs, PressureSendersAndUnits) {
    enum : uint8_t { resistive = 0, voltage = 1, current4To20 = 2 };
    struct {
        uint8_t slot, type, sender, unit, vdoModel, umaModel;
        uint16_t reading;
        int16_t value;
    } cases[] = {
        // VDO, tenths of a bar; the oil pressure input (slot 1) has its own curves.
        {1, resistive, 1, 0, 1, 0, 307, 20},   {1, resistive, 1, 1, 1, 0, 307, 29},
        {1, resistive, 1, 2, 1, 0, 307, 290},  {0, resistive, 1, 0, 1, 0, 213, 20},
        {0, resistive, 1, 0, 1, 0, 20, 0},      // below the curve, limited to 0
        {1, resistive, 1, 0, 0, 0, 440, 13},   {2, resistive, 1, 0, 2, 0, 300, 57},
        {2, resistive, 1, 0, 7, 0, 300, 57},    // a model beyond the list: 10 bar
        {3, resistive, 1, 3, 1, 0, 213, 20},    // a unit beyond the list: no conversion
        {1, resistive, 1, 2, 2, 0, 65535, 999},
        // UMA: tenths-of-psi, psi and inHg curves into each unit.
        {3, voltage, 1, 2, 0, 0, 3000, 56},    {3, voltage, 1, 1, 0, 0, 3000, 6},
        {3, voltage, 1, 0, 0, 0, 3000, 4},     {3, voltage, 1, 2, 0, 3, 3000, 56},
        {3, voltage, 1, 1, 0, 1, 2000, 18},    {3, voltage, 1, 2, 0, 1, 2000, 180},
        {3, voltage, 1, 0, 0, 1, 2000, 12},    {3, voltage, 1, 1, 0, 4, 2000, 18},
        {3, voltage, 1, 1, 0, 2, 3000, 78},    {3, voltage, 1, 1, 0, 5, 3000, 78},
        {3, voltage, 1, 1, 0, 6, 3000, 56},    {3, voltage, 1, 1, 0, 9, 3000, 56},
        {3, voltage, 1, 1, 0, 8, 3000, 112},   {3, voltage, 1, 1, 0, 11, 3000, 112},
        {3, voltage, 1, 0, 0, 7, 2000, 13},    {3, voltage, 1, 1, 0, 7, 2000, 19},
        {3, voltage, 1, 2, 0, 10, 2000, 192},
        {3, voltage, 1, 2, 0, 12, 3000, 56},    // a model beyond the list: model 0
        // 0.5-4.5 V and 4-20 mA on the channel's two pressures (0 and 100 by default).
        {0, voltage, 2, 2, 0, 0, 406, 0},      {0, voltage, 2, 2, 0, 0, 3689, 100},
        {0, voltage, 2, 2, 0, 0, 2048, 50},    {0, voltage, 2, 2, 0, 0, 4095, 112},
        {0, voltage, 2, 2, 0, 0, 0, 0},        {2, current4To20, 1, 0, 0, 0, 974, 50},
        // USER and any other pair: the channel's own table (value 10k at reading 100k).
        {1, resistive, 0, 0, 0, 0, 250, 25},   {1, voltage, 0, 0, 0, 0, 250, 25},
        {1, current4To20, 0, 0, 0, 0, 250, 25}, {1, resistive, 2, 0, 0, 0, 250, 25},
        {1, current4To20, 2, 0, 0, 0, 250, 25}, {1, 7, 1, 0, 0, 0, 250, 25},
    };
    for (auto& c : cases) {
        PressureChannel& p = unitSettings.pressureChannels[c.slot];
        p.sensorType = c.type;
        p.sender = c.sender;
        p.unit = c.unit;
        p.vdoModel = c.vdoModel;
        p.umaModel = c.umaModel;
        sensorInputs.analogRaw[c.slot] = c.reading;
        processPressureChannel(c.slot, p);
        EXPECT_EQ(pressure[c.slot], c.value) << "slot " << +c.slot << " type " << +c.type << " sender " << +c.sender
                                             << " unit " << +c.unit << " VDO " << +c.vdoModel << " UMA "
                                             << +c.umaModel << " at " << c.reading;
        EXPECT_EQ(analogReading[c.slot], c.reading);
    }
    EXPECT_EQ(+minMax.maxPressure[1], 999);
}

TEST_F(AnalogInputs, PressuresAtTheEndsOfTheirSenderRange) {
    PressureChannel& p = unitSettings.pressureChannels[3];
    p.sensorType = 1;
    p.sender = 2;  // 0.5-4.5V
    p.pressureAtLow = -32768;
    p.pressureAtHigh = 32767;
    for (uint16_t reading : {0, 406, 2047, 2048, 65535}) {
        sensorInputs.analogRaw[3] = reading;
        processPressureChannel(3, p);
        EXPECT_GE(pressure[3], 0) << reading;
        EXPECT_LE(pressure[3], 999) << reading;
    }
}

TEST_F(AnalogInputs, CurrentSensors) {
    struct {
        uint16_t zero;
        int16_t gain;
        uint16_t reading;
        int16_t tenths, amps;
    } cases[] = {
        {2048, 50, 2048, 0, 0},   {2048, 50, 4096, 500, 50}, {2048, 50, 0, -500, -50},
        {2048, 50, 3000, 232, 23}, {2048, 50, 1000, -256, -25},  // whole amperes truncate toward zero
        {4096, 50, 1234, 0, 0},   // a zero on full scale: two equal points, 0
        {2048, 32767, 0, -32768, -32767},
    };
    for (auto& c : cases) {
        calibration.currentZero[2] = c.zero;
        CurrentChannel& channel = unitSettings.currentChannels[2];
        channel.gain = c.gain;
        sensorInputs.analogRaw[2] = c.reading;
        processCurrentChannel(2, channel);
        EXPECT_EQ(currentTenths[2], c.tenths) << c.reading << " zero " << c.zero << " gain " << c.gain;
        EXPECT_EQ(current[2], c.amps) << c.reading << " zero " << c.zero << " gain " << c.gain;
    }
    EXPECT_EQ(+minMax.minCurrent[2], -32767);
    EXPECT_EQ(+minMax.maxCurrent[2], 50);
}

TEST_F(AnalogInputs, MainAmmeter) {
    struct {
        uint16_t raw, zero;
        int16_t gain;
        int16_t tenths, amps;
    } cases[] = {
        {1000, 2048, 315, 274, 27}, {100, 2048, 315, -8, 0},     {0, 2048, 315, -40, -4},
        {2000, 2048, 315, 589, 58}, {1000, 2048, -315, -274, -27},  // the gain is signed
        {128, 2049, 1000, 0, 0},    // the difference truncates toward zero
        {65535, 0, 32767, 32767, 32767},
    };
    for (auto& c : cases) {
        sensorInputs.currentRaw = c.raw;
        calibration.currentZero[4] = c.zero;
        unitSettings.mainCurrentChannel.gain = c.gain;
        processMainCurrent();
        EXPECT_EQ(mainCurrentTenths, c.tenths) << c.raw << " zero " << c.zero << " gain " << c.gain;
        EXPECT_EQ(mainCurrent, c.amps) << c.raw << " zero " << c.zero << " gain " << c.gain;
    }
    EXPECT_EQ(+minMax.minMainCurrent, -27);
    EXPECT_EQ(+minMax.maxMainCurrent, 32767);
}

TEST_F(AnalogInputs, GenericInputsAndFuelPressure) {
    struct {
        uint16_t reading;
        int16_t value;
    } generics[] = {{2048, 50}, {4095, 100}, {0, 0}};
    for (auto& c : generics) {
        sensorInputs.analogRaw[3] = c.reading;
        processGenericChannel(3, unitSettings.genericChannels[3]);
        EXPECT_EQ(generic[3], c.value) << c.reading;
    }
    setTable(unitSettings.genericChannels[3].calibration, {{0, 0}, {30000, 1}});
    sensorInputs.analogRaw[3] = 4095;
    processGenericChannel(3, unitSettings.genericChannels[3]);
    EXPECT_EQ(generic[3], 999);
    EXPECT_EQ(+minMax.maxGeneric[3], 999);

    // Fuel pressure: 0.5-4.5V in tenths of psi by default; VDO senders read the non-oil curves.
    sensorInputs.fuelPressureRaw = 2048;
    processFuelPressure();
    EXPECT_EQ(fuelPressure, 50);
    PressureChannel& p = unitSettings.fuelPressureChannel;
    p.sensorType = 0;
    p.sender = 1;
    p.vdoModel = 1;
    p.unit = 0;
    sensorInputs.fuelPressureRaw = 213;
    processFuelPressure();
    EXPECT_EQ(fuelPressure, 20);
    EXPECT_EQ(+minMax.maxFuelPressure, 50);
}

TEST_F(AnalogInputs, AlarmsOfEveryKindInBothWords) {
    struct {
        const char* name;
        uint8_t mode;
        uint16_t raise, clear;
    } slots[] = {
        {"pressure", inputPressure, 0, 200},          // 15..80 tenths of a bar on VDO 10 bar
        {"temperature", inputTemperature, 724, 300},  // 70..135 C on VDO 150°C: 50, then 79
        {"current", inputCurrent, 4000, 2048},     // -40..40 A at 315 A full scale
        {"generic", inputGeneric, 3800, 2048},     // 10..90
    };
    for (uint8_t slot = 0; slot < analogSlots; slot++) {
        for (auto& c : slots) {
            uint8_t* mode[4] = {&unitSettings.oilTempInputMode, &unitSettings.oilPressInputMode,
                                &unitSettings.aux1InputMode, &unitSettings.aux2InputMode};
            *mode[slot] = c.mode;
            alarmFlags = alarmAcknowledged = 0;
            sensorInputs.analogRaw[slot] = c.raise;
            processAnalogInput(slot);
            EXPECT_EQ(alarmFlags, alarmAnalogSlot(slot)) << c.name << " slot " << +slot;
            alarmAcknowledged = alarmFlags;
            sensorInputs.analogRaw[slot] = c.clear;
            processAnalogInput(slot);
            EXPECT_EQ(alarmFlags | alarmAcknowledged, 0u) << c.name << " slot " << +slot;
        }
    }
    struct {
        const char* name;
        void (*step)();
        uint16_t* input;
        uint32_t bit;
        uint16_t raise, clear;
    } others[] = {
        {"fuel pressure low", processFuelPressure, &sensorInputs.fuelPressureRaw, alarmFuelPressure, 800, 1500},
        {"fuel pressure high", processFuelPressure, &sensorInputs.fuelPressureRaw, alarmFuelPressure, 3500, 1500},
        {"main current high", processMainCurrent, &sensorInputs.currentRaw, alarmMainCurrent, 3400, 2048},
        {"main current low", processMainCurrent, &sensorInputs.currentRaw, alarmMainCurrent, 600, 2048},
    };
    calibration.currentZero[4] = 2048 * 16;  // mid-scale, kept as a reading times 16: +-40 A at +-1270 counts
    for (auto& c : others) {
        alarmFlags = alarmAcknowledged = 0;
        *c.input = c.raise;
        c.step();
        EXPECT_EQ(alarmFlags, c.bit) << c.name;
        alarmAcknowledged = alarmFlags;
        *c.input = c.clear;
        c.step();
        EXPECT_EQ(alarmFlags | alarmAcknowledged, 0u) << c.name;
    }
}

TEST_F(AnalogInputs, ModesPickTheSlotsRecordAndOffHoldsTheBitClear) {
    for (int s = 0; s < analogSlots; s++) sensorInputs.analogRaw[s] = 2048;
    unitSettings.oilTempInputMode = inputCurrent;
    unitSettings.oilPressInputMode = inputGeneric;
    unitSettings.aux1InputMode = inputPressure;
    unitSettings.aux2InputMode = inputTemperature;
    unitSettings.pressureChannels[2].sensorType = 1;
    unitSettings.pressureChannels[2].sender = 2;  // 0.5-4.5V on AUX 1 only
    for (uint8_t s = 0; s < analogSlots; s++) processAnalogInput(s);
    EXPECT_EQ(currentTenths[0], 0);
    EXPECT_EQ(generic[1], 50);
    EXPECT_EQ(pressure[2], 50);
    EXPECT_EQ(temperature[3], 14);
    EXPECT_EQ(pressure[0], 0);

    // OFF, or any mode beyond the list: the values stay, the slot's bit is cleared in both words.
    for (uint8_t off : {0, 5, 255}) {
        unitSettings.aux2InputMode = off;
        alarmFlags = alarmAcknowledged = 0xFFFFFFFF;
        sensorInputs.analogRaw[3] = 0;
        processAnalogInput(3);
        EXPECT_EQ(temperature[3], 14);
        EXPECT_EQ(alarmFlags, ~alarmAnalogSlot(3));
        EXPECT_EQ(alarmAcknowledged, ~alarmAnalogSlot(3));
    }
    processAnalogInput(4);  // no such slot
    processPressureChannel(7, unitSettings.pressureChannels[0]);
    EXPECT_EQ(analogInputMode(4), inputOff);
}

TEST_F(AnalogInputs, EcuValuesForOilAndCoolant) {
    unitSettings.ecuType = 1;    // ROTAX 912iS
    unitSettings.ecuConnect = 1; // DIRECT
    ecuLaneA.oilPressure = 350;
    ecuLaneA.oilTemperature = 95;
    ecuLaneA.coolantTemperature = 80;
    ecuLaneB.oilPressure = 520;
    unitSettings.engineTempUnit = 1;
    pressure[0] = 42;
    temperature[1] = 150;
    temperatureCelsius[1] = 66;
    sensorInputs.analogRaw[3] = 213;
    for (int frame = 0; frame < 5; frame++) {
        for (uint8_t s = 0; s < analogSlots; s++) {
            processPressureChannel(s, unitSettings.pressureChannels[s]);
            if (s != 3) processTemperatureChannel(s, unitSettings.temperatureChannels[s]);
        }
    }
    EXPECT_EQ(pressure[1], 3);
    EXPECT_EQ(pressure[0], 42);  // no ECU pressure on this input: the last value stays
    EXPECT_EQ(pressure[3], 36);  // AUX 2 reads its sender
    EXPECT_EQ(temperature[0], 203);
    EXPECT_EQ(temperatureCelsius[0], 95);
    EXPECT_EQ(temperature[2], 176);
    EXPECT_EQ(temperature[1], 150);  // as it stood, not converted again frame after frame
    EXPECT_EQ(temperatureCelsius[1], 66);
    EXPECT_EQ(analogReading[1], 0);
    unitSettings.ecuLane = 1;
    processPressureChannel(1, unitSettings.pressureChannels[1]);
    EXPECT_EQ(pressure[1], 5);

    // Set up but not connected DIRECT: AUX 1 reads the spare input as a temperature.
    unitSettings.ecuConnect = 0;
    unitSettings.engineTempUnit = 0;
    unitSettings.temperatureChannels[2].sender = 0;
    sensorInputs.analogAuxRaw = 1267;
    sensorInputs.analogRaw[2] = 3000;
    processTemperatureChannel(2, unitSettings.temperatureChannels[2]);
    EXPECT_EQ(temperature[2], 20);
    EXPECT_EQ(analogReading[2], 1267);
    processPressureChannel(2, unitSettings.pressureChannels[2]);
    EXPECT_EQ(analogReading[2], 3000);
}

}  // namespace
