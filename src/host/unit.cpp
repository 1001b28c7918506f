#include "host/unit.h"

#include <cstdio>
#include <cstring>

#include "airdata/airdata.h"
#include "ems/alarm_check.h"
#include "ems/analog_inputs.h"
#include "ems/engine_speed.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_tanks.h"
#include "ems/manifold_pressure.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "gfx/primitives.h"
#include "host/sensor_panel.h"
#include "host/startup_screens.h"
#include "links/autopilot.h"
#include "links/transponder.h"
#include "nav/clock.h"
#include "nav/gps_state.h"
#include "nav/magnetic_model.h"
#include "nav/navigation.h"
#include "nav/nmea_link.h"
#include "platform/platform.h"
#include "records/alarm_words.h"
#include "records/pages/flight_log.h"
#include "records/fuel_arrangement.h"
#include "records/persistence.h"
#include "records/working_state.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_screen.h"
#include "ui/min_max.h"

uint8_t powerOffRequest;
uint8_t unitRunning;
uint8_t hostClosing;
uint32_t frameCount;

static void readHostFlags() {
    alarmsEnabled = platform->readControl("CheckBox7") ? 1 : 0;
    ahrsPresent = platform->readControl("CheckBox1") ? 1 : 0;
    compassPresent = platform->readControl("CheckBox2") ? 1 : 0;
    sdCardMounted = platform->readControl("CheckBox3") ? 1 : 0;
    telmConnected = platform->readControl("CheckBox4") ? 1 : 0;
    calibrateEnabled = platform->readControl("CheckBox5") ? 1 : 0;
    altSensorStatus = platform->readControl("CheckBox6") ? 2 : 0;
    asiSensorStatus = platform->readControl("CheckBox8") ? 2 : 0;
}

// Steps 1 to 5 and the start of the start-up screens.
static void powerOnBegin() {
    // 1. Power request and the inputs read straight from the panel.
    powerOffRequest = 0;
    pitchAngle = 0;
    bankAngle = 0;
    seedVoltsAndOat();

    // 2. Calibration and settings with their defaults (the load hooks bring nothing in, so every
    // power-on starts from the defaults).
    loadCalibration();
    applyCalibrationDefaults();
    loadSettings();
    applySettingsDefaults();

    // 3. Working state of the unit's own memory.
    baroSetting = 1013250;  // 1013.25 mb
    headingBug = 0;
    altitudeBug = 1000;     // ft
    // Pitch zero, fuel totals and levels, Hobbs, maintenance and airframe timers together.
    std::memset(reinterpret_cast<uint8_t*>(&retainedState) + retainedClearOffset, 0, retainedClearSize);
    loadRetainedState();
    displayPage = 0;
    resetMinMax();

    // 4. Attitude work areas (horizonX/horizonY are static, reserved once for the program) and
    // trigonometry.
    buildTrigTables();

    // 5. GPS, step multiplier, navigation, transponder.
    gpsPowerOn();
    magneticVariationPowerOn();
    stepMultiplier = 1;
    // A power cycle starts on the main screen with no window open over it, whatever page was
    // showing when the unit went off.
    installTopPages();
    currentPage = mainScreenPage;
    overlayCountdown = 0;
    transponderMode = identActive = identRequest = 0;
    autopilotPowerOn();

    // 6-10. Splash picture, splash screen and the timer notices: their frames follow.
    beginStartupScreens();
}

// Steps 11 to 13, once the start-up screens have ended.
static void powerOnEnd() {
    // 11. Fuel arrangement.
    deriveFuelArrangement();

    // 12. RPM seed, flow period, navigation files.
    seedRpm1();
    flowPeriod = flowPeriodPowerOn;
    navigationPowerOn();

    // 13. Simulated position.
    seedSimulatedPosition();
}

void processEngineChannels() {
    // 4. Channel processing.
    processVolts();
    processOat();  // after the bus voltage, before anything reads the OAT
    processMap();
    processCjc();
    for (uint8_t channel = 0; channel < thermocoupleChannels; channel++) processThermocouple(channel);
    // [fuel] Fuel level 1, then fuel level 2.
    processTank1();
    processTank2();
    processRpm1();
    // [fuel] Fuel flow, the calculated tanks, the totals and range.
    processFuel();

    // 5. The four analog inputs by their input modes; a slot that is OFF has its alarm held clear.
    for (uint8_t slot = 0; slot < analogSlots; slot++) processAnalogInput(slot);

    // 6. Fuel pressure and main current, or their alarms held clear while they are not shown.
    if (unitSettings.fuelPressureDisplay == 1) processFuelPressure();
    else clearAlarm(alarmFuelPressure);
    if (unitSettings.currentDisplay == 1) processMainCurrent();
    else clearAlarm(alarmMainCurrent);
}

void runFrame() {
    // 1-2. Lamp and host flags. Only a check that presents an alarm lights the lamp again, so a
    // frame without one (alarms switched off while one showed) puts it out.
    platform->setAlarmLamp(alarmLamp == 1);
    alarmLamp = 0;
    readHostFlags();

    // 3. Attitude source. With the serial port open the attitude goes out to Memo1 instead.
    if (platform->serialConnected()) {
        const char* names[4] = {"Pitch:", "Bank:", "Slip:", "Turn:"};
        const int16_t values[4] = {pitchAngle, bankAngle, slipValue, turnRate};
        for (int i = 0; i < 4; i++) {
            char line[24];
            std::snprintf(line, sizeof line, "%s%d", names[i], (int)values[i]);
            platform->appendLine(TextWindow::Memo1, line);
        }
    } else {
        copyAttitude();
    }

    // 4-6. Channel processing, analog inputs, fuel pressure and main current.
    processEngineChannels();
    // The pressure altitude the encoder reports and ALTITUDE SETUP shows follows the panel and the
    // altimeter setting.
    updatePressureAltitude();

    // 7. Alarms away from the main screen run before the page, so that the key they take as an
    // acknowledgement never reaches it (every page clears the key); they draw nothing there. The
    // main screen runs its own check between drawing and its keys.
    if (currentPage != mainScreenPage && alarmsEnabled == 1) runAlarmCheck();

    // The page draws the whole frame and consumes the key (and notes the rows it drew).
    clearPageRows();
    currentPage();

    // 8. Clock.
    readHostClock();

    // 9. GPS sentences.
    decodePendingSentences();
    compassFollowsTrack();

    // 10. Navigation leg.
    if (navActive == 1) stepNavigation();

    // The extremes of a flight in progress for its log entry.
    stepFlightLog();

    // 11. Present, then let the host run its events.
    frameCount++;
    platform->presentFrame();
    platform->processHostEvents();
}

void prepareUnit() {
    // The settings read as they will at power-on, so that a host control used before "&On"
    // ("&GPS Connect" takes GPS BAUD RATE) finds the unit's defaults rather than zeros.
    applySettingsDefaults();
    installTopPages();
    currentPage = mainScreenPage;
}

void Button1Click() {
    if (unitRunning) return;
    unitRunning = 1;
    powerOnBegin();
    while (stepStartupScreens()) {
    }
    powerOnEnd();
    while (!powerOffRequest) runFrame();
    unitRunning = 0;
}

static uint8_t startupShowing;  // 1 while a stepped power-on is in its start-up screens

bool powerOnStepped() {
    if (unitRunning) return false;
    unitRunning = 1;
    startupShowing = 1;
    powerOnBegin();
    return true;
}

bool unitStarting() { return unitRunning && startupShowing; }

bool unitStep() {
    if (!unitRunning) return false;
    if (startupShowing) {
        if (stepStartupScreens()) return true;
        startupShowing = 0;
        powerOnEnd();
    }
    if (!powerOffRequest) runFrame();
    if (powerOffRequest) unitRunning = 0;
    return unitRunning != 0;
}

void Button2Click() { powerOffRequest = 1; }

void FormClose() {
    powerOffRequest = 1;
    hostClosing = 1;
}

void Exit1Click() {
    powerOffRequest = 1;
    hostClosing = 1;
}
