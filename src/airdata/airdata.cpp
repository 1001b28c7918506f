// The flight state.
#include "airdata/airdata.h"

uint8_t flightActive;
int32_t staticPressure;
