/*
 * Condenses the two flow senders' on/off state, the two tank modes and the dual-flow mode into one
 * arrangement code, then decides from that code whether FUEL REFILL is offered.
 * deriveFuelArrangement writes fuelArrangement and, for some codes, also changes unitSettings: it
 * clears the litre resolution or copies one K-factor onto the other. fuelRefillOffered only reads
 * the stored code and the tank modes, so its answer reflects the settings as of the last
 * derivation.
 */
#include "records/fuel_arrangement.h"

#include "records/persistence.h"
#include "records/working_state.h"

uint8_t fuelArrangement;

// Holds any mode above OFF at OFF, while sender (0) and calculated (1) pass through unchanged; a
// stored 7 becomes 2.
static uint8_t tankModeOf(uint8_t mode) { return mode > tankOff ? (uint8_t)tankOff : mode; }

void deriveFuelArrangement() {
    // A recalled settings image may hold anything: a flow is on only at 1 (as the quick menus
    // read it), and a tank mode beyond CALCULATED and OFF reads as OFF.
    bool f1 = unitSettings.flow1On == 1, f2 = unitSettings.flow2On == 1;
    uint8_t t1 = tankModeOf(unitSettings.tank1Mode), t2 = tankModeOf(unitSettings.tank2Mode);
    bool differential = unitSettings.dualFlowMode > 0;
    // With no flow on, only sender tanks count; a calculated tank without a flow, or both tanks
    // off, falls to 9.
    if (!f1 && !f2) {
        if (t1 == tankSender && t2 == tankSender) fuelArrangement = 4;
        else if (t1 == tankSender && t2 == tankOff) fuelArrangement = 2;
        else if (t2 == tankSender && t1 == tankOff) fuelArrangement = 3;
        else fuelArrangement = 9;
    } else if (t1 == tankOff && t2 == tankOff) {
        // Flows with both tanks off give 7 or 8 for two flows (plain or differential), and 5 or 6
        // for flow 1 or flow 2 alone; these four codes also reset the litre resolution to 0.
        if (f1 && f2) fuelArrangement = differential ? 8 : 7;
        else fuelArrangement = f1 ? 5 : 6;
        unitSettings.tankLitreResolution = 0;
    } else if (f1 && f2) {
        // Both flows on: two live tanks (sender or calculated) give 10 or 11; a single live tank
        // gives 12 or 13 only when differential, else 9.
        if (t1 < tankOff && t2 < tankOff) fuelArrangement = differential ? 11 : 10;
        else if (t1 < tankOff && t2 == tankOff) fuelArrangement = differential ? 12 : 9;
        else if (t2 < tankOff && t1 == tankOff) fuelArrangement = differential ? 13 : 9;
        else fuelArrangement = 9;
    } else if (t1 < tankOff && t2 < tankOff) {
        // Exactly one flow with two live tanks: both senders give 11, the same code two
        // differential flows give, and any calculated tank gives 14.
        if (t1 == tankSender && t2 == tankSender) {
            fuelArrangement = 11;
        } else {
            fuelArrangement = 14;
            // One sender feeds both tanks: both use its K-factor.
            if (f1) unitSettings.flow2KFactor = unitSettings.flow1KFactor;
            else unitSettings.flow1KFactor = unitSettings.flow2KFactor;
        }
    } else if (f1 && t1 < tankOff) {
        // One flow feeding only its own side's tank gives 0 for flow 1 and 1 for flow 2; a flow
        // paired only with the other side's tank ends at 9.
        fuelArrangement = 0;
    } else if (f2 && t2 < tankOff) {
        fuelArrangement = 1;
    } else {
        fuelArrangement = 9;
    }
}

uint8_t fuelRefillOffered() {
    // The raw modes are read here without clamping, so a stored mode above OFF counts as neither
    // calculated nor sender.
    uint8_t t1 = unitSettings.tank1Mode, t2 = unitSettings.tank2Mode;
    if (t1 != tankCalculated && t2 != tankCalculated) return 0;
    switch (fuelArrangement) {
    case 0:
    case 1:
    case 10:
    case 12:
    case 13:
    case 14: return 1;
    case 11: return !(t1 == tankSender && t2 == tankSender);
    default: return 0;
    }
}
