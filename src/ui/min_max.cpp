#include "ui/min_max.h"

#include "airdata/airdata.h"
#include "records/persistence.h"
#include "records/records.h"

void resetMinMax() {
    // Each minimum and maximum starts again from the present value of its reading, in the unit
    // and scaling shown (RPM in its display mode). A reading is copied here, into both its min
    // and its max field, by the change that brings the code producing it; until then its fields
    // keep their values. Still to come, in record order: bus volts
    // (minVolts, maxVolts), manifold pressure, wind speed,
    // GPS ground speed, RPM 1 and 2, the 12 thermocouples, the pressure, temperature, current
    // and generic readings of the four analog slots, fuel pressure and the main ammeter.
    minMax.maxIas = indicatedAirspeed;
    minMax.maxAltitude = altitude;
    minMax.minOat = oat;
    minMax.maxOat = oat;
    minMax.minG = gForce;
    minMax.maxG = gForce;
    minMax.negativeGCycles = 0;
    minMax.positiveGCycles = 0;
    saveMinMax();
}
