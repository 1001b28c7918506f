// The efis state that the headless host can print.
#include <initializer_list>

#include "efis/altitude_setup.h"
#include "efis/asi_setup.h"
#include "efis/attitude_indicator.h"
#include "efis/calibrate.h"
#include "efis/compass_calibration.h"
#include "efis/compass_setup.h"
#include "efis/display_setup.h"
#include "efis/encoder_test.h"
#include "efis/g_force_calibration.h"
#include "efis/g_force_setup.h"
#include "efis/horizon_setup.h"
#include "efis/sensor_info.h"
#include "efis/slip_setup.h"
#include "efis/vsi_setup.h"
#include "efis/wind.h"
#include "platform/state_registry.h"

// Each value is registered under the string given, not under the variable's own name, so renaming
// a variable leaves its listed name unchanged and the two must be kept in step by hand. After the
// plain values, the setup pages are registered one by one from the initializer list that follows.
// A new setup page is not listed until it is added there.
void registerEfisState() {
    registerValue("horizonCount", horizonCount);
    registerValue("horizonX", horizonX);
    registerValue("horizonY", horizonY);
    registerValue("attitudeExceeded", attitudeExceeded);
    registerValue("compassCalActive", compassCalActive);
    registerValue("compassCalCount", compassCalCount);
    registerValue("compassCalFit", compassCalFit);
    registerValue("windSpeed", windSpeed);
    registerValue("sensorInfoView", sensorInfoView);
    registerValue("gCalStep", gCalStep);
    registerValue("gCalShownStep", gCalShownStep);
    // The setup pages, in the order of the menus that open them.
    for (const SetupPage* page : {&altitudeSetup, &encoderWarningEntry, &encoderTestEntry, &asiSetup, &zeroAsiEntry,
                                  &vsiSetup, &compassSetup, &horizonSetup, &slipSetup, &gForceSetup, &displaySetup,
                                  &sensorInfoEntry, &calibrateWarningEntry, &calibrateSetup, &gForceCalibrationList,
                                  &gForceStepEntry})
        registerSetupPage(*page);
}
