/*
 * Restarts the min/max record. Each minimum and maximum field is set to the same present reading,
 * so every range starts with zero width, and the G cycle counts start again at zero. The record is
 * saved after all fields are set. The per-channel fields are filled by looping over the
 * thermocouple channels and the analog slots, so the record's arrays must hold at least
 * thermocoupleChannels and analogSlots entries.
 */
#include "ui/min_max.h"

#include "airdata/airdata.h"
#include "efis/wind.h"
#include "ems/analog_inputs.h"
#include "ems/engine_speed.h"
#include "ems/manifold_pressure.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "nav/gps_state.h"
#include "records/persistence.h"
#include "records/records.h"

void resetMinMax() {
    // Each minimum and maximum starts again from the present value of its reading, in the unit
    // and scaling shown (the RPMs in their display modes).
    minMax.maxIas = indicatedAirspeed;
    minMax.minVolts = volts;
    minMax.maxVolts = volts;
    minMax.maxAltitude = altitude;
    minMax.minOat = oat;
    minMax.maxOat = oat;
    minMax.minMap = map;
    minMax.maxMap = map;
    minMax.minG = gForce;
    minMax.maxG = gForce;
    minMax.negativeGCycles = 0;
    minMax.positiveGCycles = 0;
    minMax.maxWindSpeed = windSpeed;
    minMax.maxGroundSpeed = groundSpeed;
    // Display mode 0 takes the raw rpm1; any other mode value takes rpm1Percent.
    minMax.maxRpm1 = unitSettings.rpm1DisplayMode == 0 ? rpm1 : rpm1Percent;
    minMax.maxRpm2 = unitSettings.rpm2DisplayMode == 0 ? rpm2 : rpm2Percent;
    for (uint8_t i = 0; i < thermocoupleChannels; i++) minMax.maxTc[i] = tcTemperature[i];
    for (uint8_t s = 0; s < analogSlots; s++) {
        minMax.maxPressure[s] = pressure[s];
        minMax.maxTemperature[s] = temperature[s];
        minMax.minCurrent[s] = current[s];
        minMax.maxCurrent[s] = current[s];
        minMax.maxGeneric[s] = generic[s];
    }
    minMax.maxFuelPressure = fuelPressure;
    minMax.minMainCurrent = mainCurrent;
    minMax.maxMainCurrent = mainCurrent;
    saveMinMax();
}
