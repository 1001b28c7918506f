// What BANK CONTROL SETUP and PITCH CONTROL SETUP share: the step of their numeric rows, whose
// ends wrap to values of their own, and the SLOW/MEDIUM/FAST names.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/kit/setup_toolkit.h"

// Where a stepped value lands: a result above `above` becomes aboveTo, one below `below` becomes
// belowTo. The step is taken in wide arithmetic, so no stored type wraps before the test.
struct ControlWrap {
    int32_t above, aboveTo;
    int32_t below, belowTo;
};

int32_t wrapControlStep(int32_t value, int32_t step, ControlWrap wrap);
// Steps a settings field by `step` under the wrap rule.
void stepControlField(const SetupField& field, int32_t step, ControlWrap wrap);
// "SLOW", "MEDIUM", "FAST"; "" for a value past them (a recalled settings image).
const char* controlSpeedName(int32_t value);
extern const char* const controlSpeedNames[3];
// The text of a limit row: "BANK LEFT LIMIT: 1000  POSITION: 2048".
void limitRowText(char* out, size_t size, const char* label, uint16_t limit, uint16_t position);
