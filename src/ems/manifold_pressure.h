// Manifold pressure, measured by the engine processing each frame.
#pragma once
#include <cstdint>

extern int16_t mapMb;          // manifold pressure, whole millibars
extern int16_t map;            // manifold pressure in mapUnit: millibars, or tenths of inHg
extern uint16_t mapReading;    // the raw reading of this frame, for the sensor information page
extern uint32_t mapFilterSum;  // filter accumulator: twice (FAST) or four times (SLOW) the filtered value

// Once per frame: the MAP input through its offset and filter (or the selected ECU lane's MAP),
// in the MAP unit, with its min/max record and its alarm. A reading below 165 counts after the
// offset is a failed sensor and reads 0.
void processMap();
