// Common ground for the engine screens' tests: the engine fixture's defaults on a black screen,
// the engine data present, both blink phases 0, the engine page showing (layout 5), no magneto
// check, lean or cruise mode, and a running engine's values that no limit marks.
#pragma once
#include "ems/arc_dials.h"
#include "ems/bar_gauge.h"
#include "ems/engine_monitor_page.h"
#include "ems/engine_speed.h"
#include "ems/engine_strip.h"
#include "ems/fuel_widgets.h"
#include "ems/mag_check.h"
#include "ems/tc_bars.h"
#include "engine_fixture.h"
#include "instrument_fixture.h"
#include "layout_fixture.h"

// A cruising engine: every value inside its green band at the default settings.
inline void engineRunning() {
    volts = 138;
    oat = oatCelsius = 15;
    map = 300;
    rpm1 = 4800;
    rpm1Percent = 80;
    rpm2 = rpm2Percent = 0;
    const int16_t temperatures[4] = {650, 660, 80, 85};
    for (int i = 0; i < 4; i++) tcTemperature[i] = minMax.maxTc[i] = temperatures[i];
    temperature[0] = 95;
    temperature[2] = 95;
    pressure[1] = 40;
    generic[3] = 50;
    fuelPressure = 50;
    fuelFlow1 = 180;
    fuelLevel1 = 30;
}

class EngineScreens : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        buildTrigTables();
        fillScreen(colourBlack);
        clipRight = screenWidth;
        telmConnected = 1;
        ulPowerLinkOk = 0;
        ecuLinkAlive = 0;
        fastBlink = slowBlink = 0;
        displayPage = 5;
        magCheckCountdown = 0;
        egtScanIndex = scanPhase = 0;
        chtScanIndex = 2;
        faultListIndex = faultListCount = 0;
        engineRunning();
    }
};
