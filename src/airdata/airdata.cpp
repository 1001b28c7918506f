// The flight state.
#include "airdata/airdata.h"

uint8_t flightActive;

// indicatedAirspeedMph reads 0 below 20 mph, so a stopped aircraft qualifies.
uint8_t aircraftOnGround() { return indicatedAirspeedMph <= 30 && flightActive == 0; }
int32_t staticPressure;
