/*
 * Supplies the wrap-around stepping, the speed names and the limit-row text used by the bank and
 * pitch control setup pages.
 */
#include "links/control_setup.h"

#include <cstdio>


const char* const controlSpeedNames[3] = {"SLOW", "MEDIUM", "FAST"};

int32_t wrapControlStep(int32_t value, int32_t step, ControlWrap wrap) {
    int64_t result = (int64_t)value + step;
    // The bounds are tested on the result, so with above 449 a step from 449 to 450 already
    // becomes aboveTo.
    if (result > wrap.above) return wrap.aboveTo;
    if (result < wrap.below) return wrap.belowTo;
    return (int32_t)result;
}

void stepControlField(const SetupField& field, int32_t step, ControlWrap wrap) {
    writeSetupField(field, wrapControlStep(readSetupField(field), step, wrap));
}

const char* controlSpeedName(int32_t value) {
    return value >= 0 && value < 3 ? controlSpeedNames[value] : "";
}

void limitRowText(char* out, size_t size, const char* label, uint16_t limit, uint16_t position) {
    std::snprintf(out, size, "%s%u  POSITION: %u", label, (unsigned)limit, (unsigned)position);
}
