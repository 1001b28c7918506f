// The EMS sheet of the Qt window: moving a slider changes its engine value as the frame loop
// measures it, as `set` does in the headless host.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "ems/analog_inputs.h"
#include "ems/engine_speed.h"
#include "ems/fuel_flow.h"
#include "ems/fuel_tanks.h"
#include "ems/manifold_pressure.h"
#include "ems/thermocouples.h"
#include "ems/volts.h"
#include "host/qt/main_window.h"
#include "host/unit.h"
#include "records/records.h"
#include "ui/kit/page.h"

namespace {

// Installed as currentPage before the loop, so the frames run with a page that does nothing and
// reacts to no key.
void idlePage() {}

TEST(EnginePanelWindow, MovingAnEmsSliderChangesItsMeasuredValue) {
    HostOptions options;
    TfrmMain w(options);
    applySettingsDefaults();
    applyCalibrationDefaults();
    unitSettings.currentDisplay = 1;
    unitSettings.tank2Mode = 0;  // SENDER, like tank 1
    unitSettings.tank1Filter = unitSettings.tank2Filter = 0;
    flowPeriod = flowPeriodPowerOn;  // as power-on sets it
    currentPage = idlePage;
    // Each row names a slider, the position it is moved to, a function that reads the engine value
    // it feeds, and what that value must be once the frames have run.
    struct {
        const char* bar;
        int value;
        int32_t (*measured)();
        int32_t expected;
    } cases[] = {
        {"ScrollBar10", 1600, [] { return (int32_t)volts; }, 142},
        {"ScrollBar33", 2000, [] { return (int32_t)map; }, 384},
        {"ScrollBar24", 24000, [] { return rpm1; }, 4000},
        {"ScrollBar12", 700, [] { return (int32_t)tcTemperature[0]; }, 700},
        {"ScrollBar38", 20, [] { return (int32_t)tcTemperature[0]; }, 720},
        {"ScrollBar25", 1000, [] { return (int32_t)temperature[0]; }, 40},
        {"ScrollBar26", 446, [] { return (int32_t)pressure[1]; }, 60},
        {"ScrollBar28", 2048, [] { return (int32_t)generic[3]; }, 50},
        {"ScrollBar43", 2048, [] { return (int32_t)fuelPressure; }, 50},
        {"ScrollBar42", 1000, [] { return (int32_t)mainCurrent; }, 27},
        {"ScrollBar29", 35, [] { return (int32_t)fuelFlow1; }, 180},
        {"ScrollBar31", 35, [] { return (int32_t)fuelFlow2; }, 180},
        {"ScrollBar30", 400, [] { return (int32_t)fuelLevel1; }, 30},
        {"ScrollBar32", 600, [] { return (int32_t)fuelLevel2; }, 13},
    };
    // The rows run in order on one window, and every slider keeps its position afterwards. The
    // ScrollBar38 row expects 720 because ScrollBar12 still holds the 700 of the row before, and
    // 20 is added to it.
    for (auto& c : cases) {
        QScrollBar* bar = w.findChild<QScrollBar*>(c.bar);
        // ASSERT ends the test here if a slider name is no longer found, and the message names
        // that slider.
        ASSERT_TRUE(bar) << c.bar;
        bar->setValue(c.value);
        for (int frame = 0; frame < 60; frame++) runFrame();  // the filters settle
        // On a failure the message gives the slider and its position, since a single expectation
        // line serves every row.
        EXPECT_EQ(c.measured(), c.expected) << c.bar << " at " << c.value;
    }
}

}  // namespace
