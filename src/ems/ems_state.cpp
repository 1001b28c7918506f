// The ems state that the headless host can print.
#include "ems/engine_scan.h"
#include "ems/engine_speed.h"
#include "ems/fuel_range.h"
#include "ems/volts.h"
#include "platform/state_registry.h"

void registerEmsState() {
    registerValue("egtScanIndex", egtScanIndex);
    registerValue("chtScanIndex", chtScanIndex);
    registerValue("scanPhase", scanPhase);
    registerValue("leanMode", leanMode);
    registerValue("cruiseMode", cruiseMode);
    registerValue("faultListIndex", faultListIndex);
    registerValue("faultListCount", faultListCount);
    registerValue("egtScanTimer", egtScanTimer);
    registerValue("chtScanTimer", chtScanTimer);
    registerValue("scanHoldCounter", scanHoldCounter);
    registerValue("rpm1", rpm1);
    registerValue("rpm2", rpm2);
    registerValue("rpm2Percent", rpm2Percent);
    registerValue("volts", volts);
    registerValue("fuelEnduranceMinutes", fuelEnduranceMinutes);
    registerValue("fuelRange", fuelRange);
    registerValue("fuelAtWaypoint", fuelAtWaypoint);
}
