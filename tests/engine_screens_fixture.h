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
