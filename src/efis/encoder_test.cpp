/*
 * Runs the altitude encoder test. A warning choice page leads, on a push, to startEncoderTest,
 * which sets the test altitude to the first of ten fixed values and makes the test page current.
 * The test page draws the altitude on each call and takes keyCode once, clearing it, so each key
 * acts once. The knob keys step the altitude with nextEncoderTestAltitude. EXIT leaves ALTITUDE
 * SETUP for the main screen, and BACK reopens ALTITUDE SETUP on its encoder test row. The two
 * SetupPage entries describe both pages for the registry.
 */
#include "efis/encoder_test.h"

#include <cstdio>

#include "efis/altitude_setup.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "links/altitude_encoder.h"

// The altitudes the test steps through, feet: each bit of the encoder's code in turn.
static constexpr int32_t testAltitudes[] = {-1000, -900, -700, -400, -200, 800, 2800, 6800, 14800, 30800};
// The element count of the table, so both search loops follow the table if values are added.
static constexpr int32_t testAltitudeCount = sizeof testAltitudes / sizeof testAltitudes[0];

// Going up returns the first value above the altitude, else wraps to the first entry. For example,
// 800 gives 2800, 30800 wraps to -1000, and an off-cycle 1000 gives 2800. Going down mirrors this
// from the end, so -1000 wraps to 30800. Both directions rely on the table being in ascending
// order.
int32_t nextEncoderTestAltitude(int32_t altitude, int32_t direction) {
    if (direction > 0) {
        for (int32_t i = 0; i < testAltitudeCount; i++)
            if (testAltitudes[i] > altitude) return testAltitudes[i];
        return testAltitudes[0];
    }
    for (int32_t i = testAltitudeCount - 1; i >= 0; i--)
        if (testAltitudes[i] < altitude) return testAltitudes[i];
    return testAltitudes[testAltitudeCount - 1];
}

// Reopens ALTITUDE SETUP with its cursor placed on the encoder test row through setupRowPosition.
static void backToAltitudeSetup() {
    openSetupPage(altitudeSetupPage, setupRowPosition(altitudeSetup, altitudeRowEncoderTest));
}

// Every start begins at -1000 ft, whatever altitude was tested before.
void startEncoderTest() {
    encoderTestAltitude = testAltitudes[0];
    editMode = 0;
    currentPage = encoderTestPage;
}

static const ChoicePage encoderWarning = {
    .title = "ALTITUDE SETUP",
    .subtitle = "ALTITUDE ENCODER TEST",
    .heading = "WARNING",
    .lines = {"THE ALTITUDE TEST FUNCTION IS", "ONLY TO BE USED WHEN NOT IN", "FLIGHT"},
    .lineX = 240,
    .lineY = {140, 160, 180},
    .first = nullptr,
    .onSecond = startEncoderTest,
    .secondShowsDone = 0,
    .onFirst = backToAltitudeSetup,
    .softKeys = 1,
    .leave = leaveAltitudeSetup,  // EXIT leaves ALTITUDE SETUP as its own EXIT does
};

void encoderWarningPage() { runChoicePage(encoderWarning); }

void openEncoderWarning() { openChoicePage(encoderWarningPage); }

void encoderTestPage() {
    drawTitleBar("ALTITUDE SETUP", "ALTITUDE ENCODER TEST");
    drawText(240, 80, "USE THE ROTARY CONTROL", 10, 0, colourWhite);
    drawText(240, 100, "TO ADJUST THE TEST ALTITUDE", 10, 0, colourWhite);
    char text[24];
    std::snprintf(text, sizeof text, "%ldft", (long)encoderTestAltitude);
    drawPageLine(240, 140, text, 20, 0, colourRed);
    drawSetupKeys(setupKeyBack);

    // Key 7 steps the altitude up and key 8 steps it down. Any other code apart from 1 and 2 is
    // ignored.
    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1:
        leaveAltitudeSetup();  // EXIT leaves ALTITUDE SETUP as its own EXIT does
        exitToMainScreen();
        break;
    case 2: backToAltitudeSetup(); break;
    case 7: encoderTestAltitude = nextEncoderTestAltitude(encoderTestAltitude, 1); break;
    case 8: encoderTestAltitude = nextEncoderTestAltitude(encoderTestAltitude, -1); break;
    default: break;
    }
}

const SetupPage encoderWarningEntry = {
    .title = "ALTITUDE SETUP",
    .subtitle = "ALTITUDE ENCODER TEST",
    .parent = altitudeSetupPage,
    .parentRow = altitudeRowEncoderTest,
    .name = "encoderWarningPage",
    .handler = encoderWarningPage,
    .open = openEncoderWarning,
    .reached = "ALTITUDE SETUP, TEST ALTITUDE ENCODER",
    .doc = "WARNING: only to be used when not in flight; a push opens the test, BACK returns",
};

const SetupPage encoderTestEntry = {
    .title = "ALTITUDE SETUP",
    .subtitle = "ALTITUDE ENCODER TEST",
    .parent = altitudeSetupPage,
    .parentRow = altitudeRowEncoderTest,
    .name = "encoderTestPage",
    .handler = encoderTestPage,
    .open = startEncoderTest,
    .reached = "a push on the encoder warning",
    .doc = "the knob steps encoderTestAltitude through -1000, -900, -700, -400, -200, 800, 2800, 6800, "
           "14800, 30800 ft and round again; the encoder output sends it while the page is open",
};
