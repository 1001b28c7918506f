// The engine monitor page, layout 5: the header of times, the dial row (MAP and RPM, the twin
// tachometer or the magneto check), the small bar gauges, the thermocouple graph and the fuel.
#pragma once
#include <cstdint>

void drawEngineMonitorPage();

// Where the small gauges go: item i of k (1..6) in the lower-area mode m (0..2) of the dial row.
struct GaugeSlot {
    int16_t x, y, width, height;
};
GaugeSlot smallGaugeSlot(uint8_t m, uint8_t k, uint8_t i);
