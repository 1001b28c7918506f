// What an engine quantity shows on a labelled gauge: its label, value text and unit, the scale and
// limits of its bar, the box its value stands on and whether its data are missing. The engine
// page's small gauges and the engine strip's bars draw from the same readings.
#pragma once
#include <cstddef>
#include <cstdint>

struct GaugeReading {
    char label[8];      // LABEL of the channel (settings texts are copied within their fields)
    char text[24];      // the value as shown
    char unit[8];       // the unit after it
    int32_t value;      // what the bar points at, in the unit of the limits
    int32_t min, max;   // DISPLAY MIN and MAX
    int32_t lowAlarm, lowCaution, highCaution, highAlarm;
    uint8_t state;      // valueNormal, valueCaution or valueAlarm of the value box
    bool absent;        // the data are missing: the gauge is crossed out
    int8_t valueInset;  // the value ends this far left of the bar's right end
    int8_t unitShift;   // the unit ends this far right of it
};

GaugeReading voltsReading();
GaugeReading oatReading();
GaugeReading mainCurrentReading();
GaugeReading fuelPressureReading();
// Slot 0..3 read in an input mode (PRESSURE, TEMPERATURE, CURRENT or GENERIC); any other mode
// gives an empty reading with a zero scale.
GaugeReading analogGaugeReading(uint8_t slot, uint8_t mode);

// The analog inputs whose gauges show, in the order oil temperature, oil pressure, AUX 1, AUX 2:
// those whose mode is not OFF, except that with CHT PROBE NTC the AUX inputs carry the CHT probes
// (AUX 1 never shows, AUX 2 only with one CHT channel). Writes their slots; returns how many (0..4).
uint8_t analogChannelsInUse(uint8_t (&slots)[4]);

// "bar", "psi" or "psi" by a pressure channel's unit; a unit beyond them reads as bar.
const char* pressureUnitLabel(uint8_t unit);
// The degree sign and "C" or "F" of the engine temperature unit.
const char* engineTempUnitLabel();

// Copies a settings text of `size` bytes, which may fill its field without a terminator, into
// a terminated text of at most dstSize bytes.
void copyFieldText(char* dst, size_t dstSize, const char* field, size_t size);
