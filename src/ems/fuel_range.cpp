#include "ems/fuel_range.h"

#include "airdata/airdata.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_tanks.h"
#include "nav/gps_state.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "records/fuel_arrangement.h"
#include "records/numeric.h"
#include "records/records.h"
#include "records/setting_choices.h"

// Zero from program start, as the computation gives with no fuel on board.
uint16_t fuelEnduranceMinutes;
uint16_t fuelRange;
int32_t fuelAtWaypoint;

enum : uint8_t { speedFromGps = 1 };
enum : uint8_t { statuteMiles = 0, nauticalMiles = 1, kilometres = 2 };  // fuelUnitIndex() / 2

uint32_t kmToFuelDistance(uint32_t km) {
    static constexpr uint8_t units[3] = {distanceStatuteMiles, distanceNauticalMiles, distanceKilometres};
    return kmToDistance(km, units[fuelUnitIndex() / 2]);
}

// The speed that range and the fuel at the waypoint are figured at, per hour in the fuel's
// distance unit.
static int64_t rangeSpeed() {
    int64_t mph = unitSettings.fuelRangeSpeedSource == speedFromGps && gpsPositionValid == 1 ? gpsSpeedMph
                                                                                            : trueAirspeedMph;
    switch (fuelUnitIndex() / 2) {
    case nauticalMiles: return mph * 8689 / 10000;
    case kilometres: return mph * 1609 / 1000;
    default: return mph;
    }
}

static uint16_t limited(int64_t x) { return x > fuelRangeLimit ? fuelRangeLimit : (uint16_t)x; }

void computeFuelRange() {
    // The flow (tenths per hour) and the fuel (level units) the range is figured from.
    int64_t flow1 = fuelFlow1, flow2 = fuelFlow2;
    int64_t level1 = unitSettings.tank1AddToRange == 1 ? fuelLevel1 : 0;
    int64_t level2 = unitSettings.tank2AddToRange == 1 ? fuelLevel2 : 0;
    bool bothFlows = unitSettings.flow1On != 0 && unitSettings.flow2On != 0;
    // Signed, so that a return flow above the feed is no flow rather than a wrapped one.
    int64_t combined = unitSettings.dualFlowMode == 1 ? flow1 - flow2 : flow1 + flow2;
    int64_t single = unitSettings.flow1On != 0 ? flow1 : flow2;
    uint8_t mode1 = unitSettings.tank1Mode, mode2 = unitSettings.tank2Mode;
    int64_t flow = 0, fuel = 0;
    switch (fuelArrangement) {
    case 0: flow = flow1, fuel = level1; break;
    case 1: flow = flow2, fuel = level2; break;
    case 10: flow = flow1 + flow2, fuel = level1 + level2; break;
    case 11:
        flow = bothFlows ? combined : single;
        if (mode1 == tankSender && mode2 == tankSender) fuel = level1 + level2;
        else if (mode1 == tankCalculated) fuel = level2;
        else if (mode2 == tankCalculated) fuel = level1;
        break;
    case 12: flow = combined, fuel = level1; break;
    case 13: flow = combined, fuel = level2; break;
    case 14: flow = single, fuel = level1 + level2; break;
    default: break;  // no flow or no tank: nothing shows a range
    }
    if (flow < 0) flow = 0;

    // Range and endurance, from the fuel in tenths over the flow in tenths per hour.
    int64_t s = rangeSpeed();
    int64_t tenths = fuel * (fuelLevelsInTenths() ? 1 : 10);
    if (fuel == 0) {
        fuelRange = fuelEnduranceMinutes = 0;
    } else if (flow == 0) {
        fuelRange = fuelEnduranceMinutes = fuelUnknown;
    } else {
        fuelRange = limited(s * tenths / flow);
        fuelEnduranceMinutes = limited(tenths * 60 / flow);
    }
    // Fuel on arrival: hundredths of an hour to the waypoint times the flow, in level units. An
    // empty tank on a leg arrives with less than nothing, not with the figure of a frame before.
    if (navActive == 1 && s != 0) {
        int64_t hundredths = (int64_t)kmToFuelDistance(distanceKm) * 100 / s;
        int64_t usedTenths = hundredths * flow / 100;
        fuelAtWaypoint = saturateInt32(fuelLevelsInTenths() ? fuel - usedTenths : fuel - usedTenths / 10);
    }
}
