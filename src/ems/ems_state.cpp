// The ems state that the headless host can print.
#include <initializer_list>

#include "ems/alarm_check.h"
#include "ems/analog_inputs.h"
#include "ems/analog_row_groups.h"
#include "ems/ecu_data.h"
#include "ems/ecu_setup.h"
#include "ems/egt_cht_setup.h"
#include "ems/engine_scan.h"
#include "ems/engine_speed.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_range.h"
#include "ems/fuel_setup.h"
#include "ems/fuel_tanks.h"
#include "ems/mag_check.h"
#include "ems/manifold_pressure.h"
#include "ems/map_setup.h"
#include "ems/oat_setup.h"
#include "ems/rpm_setup.h"
#include "ems/slope_error.h"
#include "ems/status_lamps.h"
#include "ems/tank_calibration.h"
#include "ems/tank_setup.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "ems/volts_setup.h"
#include "platform/state_registry.h"

// The fields an ECU lane delivers, by "ecuLaneA.rpm" and so on.
#define REGISTER_ECU_LANE(lane)                                        \
    registerValue(#lane ".rpm", lane.rpm);                             \
    registerValue(#lane ".fuelFlow", lane.fuelFlow);                   \
    registerValue(#lane ".mapMb", lane.mapMb);                         \
    registerValue(#lane ".oilPressure", lane.oilPressure);             \
    registerValue(#lane ".oilTemperature", lane.oilTemperature);       \
    registerValue(#lane ".coolantTemperature", lane.coolantTemperature); \
    registerValue(#lane ".egtCht", lane.egtCht);                       \
    registerValue(#lane ".supplyVolts", lane.supplyVolts);             \
    registerValue(#lane ".ambientPressure", lane.ambientPressure);     \
    registerValue(#lane ".statusWord", lane.statusWord);               \
    registerValue(#lane ".engineHours", lane.engineHours);             \
    registerValue(#lane ".ecuHours", lane.ecuHours);                   \
    registerValue(#lane ".faultWords", lane.faultWords);                 \
    registerValue(#lane ".throttle", lane.throttle)

// Gives each EMS variable to the state registry under the string it is registered with. Renaming a
// string changes the name the headless host prints, so keep the strings stable. Scalars, the two
// ECU lanes and the setup pages are registered here.
void registerEmsState() {
    // Alarm text, the EGT and CHT scan positions and timers, the lean and cruise modes and the
    // fault-list paging state.
    registerValue("alarmMessage", alarmMessage);
    registerValue("alarmShown", alarmShown);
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

    // Measured volts, MAP, thermocouple and RPM values, together with the running filter sums
    // behind volts and MAP.
    registerValue("volts", volts);
    registerValue("voltsFilterSum", voltsFilterSum);
    registerValue("mapMb", mapMb);
    registerValue("map", map);
    registerValue("mapReading", mapReading);
    registerValue("mapFilterSum", mapFilterSum);
    registerValue("cjcTemperature", cjcTemperature);
    registerValue("tcTemperature", tcTemperature);
    registerValue("leanReference", leanReference);
    registerValue("leanDelta", leanDelta);
    registerValue("leanPeakOrder", leanPeakOrder);
    registerValue("leanNextOrder", leanNextOrder);
    registerValue("rpm1", rpm1);
    registerValue("rpm1Percent", rpm1Percent);
    registerValue("rpm2", rpm2);
    registerValue("rpm2Percent", rpm2Percent);

    // The latest analog-input readings, each in its converted form.
    registerValue("analogReading", analogReading);
    registerValue("pressure", pressure);
    registerValue("temperature", temperature);
    registerValue("temperatureCelsius", temperatureCelsius);
    registerValue("currentTenths", currentTenths);
    registerValue("current", current);
    registerValue("generic", generic);
    registerValue("fuelPressure", fuelPressure);
    registerValue("mainCurrentTenths", mainCurrentTenths);
    registerValue("mainCurrent", mainCurrent);

    // Each lane goes through REGISTER_ECU_LANE, which builds names such as "ecuLaneA.rpm" from the
    // lane variable's own name.
    REGISTER_ECU_LANE(ecuLaneA);
    REGISTER_ECU_LANE(ecuLaneB);
    // Only the relayed fields that a TELM link delivers are registered, each under its dotted
    // field name.
    registerValue("ecuRelayData.laneFlags", ecuRelayData.laneFlags);
    registerValue("ecuRelayData.statusWord", ecuRelayData.statusWord);
    registerValue("ecuRelayData.engineHours", ecuRelayData.engineHours);
    registerValue("ecuRelayData.ecuHours", ecuRelayData.ecuHours);
    registerValue("ecuRelayData.faultWords", ecuRelayData.faultWords);
    registerValue("ecuRelayData.ambientPressure", ecuRelayData.ambientPressure);
    registerValue("ecuRelayData.throttle", ecuRelayData.throttle);
    // These UL POWER readings are the values that the ECU setup page and the UL POWER header
    // print.
    registerValue("ulPowerThrottle", ulPowerThrottle);
    registerValue("ulPowerEcuTemperature", ulPowerEcuTemperature);
    registerValue("ulPowerStaticPressure", ulPowerStaticPressure);
    registerValue("ulPowerSerialVersion", ulPowerSerialVersion);
    // Status-lamp state, and the magneto-check countdown with its two RPM samples; a nonzero
    // countdown makes the monitor page show the check instead of the dials.
    registerValue("statusLampState", statusLampState);
    registerValue("magCheckCountdown", magCheckCountdown);
    registerValue("magCheckRpm1", magCheckRpm1);
    registerValue("magCheckRpm2", magCheckRpm2);
    // These are the link and lane validity flags that the pages test: ulPowerDataValid chooses the
    // UL POWER error box, ecuLinkAlive chooses the red crosses, and laneAValid and laneBValid feed
    // the status page's lane lines.
    registerValue("ulPowerDataValid", ulPowerDataValid);
    registerValue("ulPowerLinkOk", ulPowerLinkOk);
    registerValue("ecuLinkAlive", ecuLinkAlive);
    registerValue("laneAValid", laneAValid);
    registerValue("laneBValid", laneBValid);

    // Tank levels, sender faults and filter sums, the flow figures and step counters, and the
    // endurance, range and fuel-at-waypoint results that fuelFigures prints.
    registerValue("fuelLevel1", fuelLevel1);
    registerValue("fuelLevel2", fuelLevel2);
    registerValue("tank1SenderFault", tank1SenderFault);
    registerValue("tank2SenderFault", tank2SenderFault);
    registerValue("tankFilterSum1", tankFilterSum1);
    registerValue("tankFilterSum2", tankFilterSum2);
    registerValue("fuelFlow1", fuelFlow1);
    registerValue("fuelFlow2", fuelFlow2);
    registerValue("flowPeriod", flowPeriod);
    registerValue("fuelStepDue", fuelStepDue);
    registerValue("fuelStepCounter", fuelStepCounter);
    registerValue("fuelUsedUnits1", fuelUsedUnits1);
    registerValue("fuelUsedUnits2", fuelUsedUnits2);
    registerValue("fuelEnduranceMinutes", fuelEnduranceMinutes);
    registerValue("fuelRange", fuelRange);
    registerValue("fuelAtWaypoint", fuelAtWaypoint);

    // The engine sensor setup pages, in the order of the menu cells that open them.
    for (const SetupPage* page : {&voltsSetup, &oatSetup, &rpm1Setup, &rpm2Setup, &egtSetup, &chtSetup, &mapSetup,
                                  &ecuSetup})
        registerSetupPage(*page);
    // The analog inputs' setup state is registered through its own module, not through the
    // SetupPage list above.
    registerAnalogSetupState();

    // The fuel setup row, the calibration mode and the page the slope error returns to are loose
    // state beside the fuel pages.
    registerValue("fuelSetupRow", fuelSetupRow);
    registerValue("tankCalibrationMode", tankCalibrationMode);
    registerValue("slopeErrorReturnPage", slopeErrorReturnPage);
    for (const SetupPage* page : {&fuelSetup, &tank1Setup, &tank2Setup, &tank1CalibrationEntry, &tank2CalibrationEntry})
        registerSetupPage(*page);
    // The slope error page is not a SetupPage, so only its handler is registered, under its name.
    registerHandler("slopeErrorPage", slopeErrorPage);
}
