#include "links/ap_preflight_overlay.h"

#include "airdata/airdata.h"
#include "gfx/palette.h"
#include "gfx/text.h"
#include "links/autopilot.h"
#include "links/autopilot_overlay.h"
#include "platform/time_base.h"
#include "records/records.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

uint8_t preflightStep;
uint32_t preflightStepStart;
uint8_t preflightFirstStep;
uint8_t preflightGated;

static uint16_t preflightTarget;     // the position the current step commanded
static uint32_t messagesAtStepStart;  // the stepped servo's message count when the step began

const char* preflightStepText(uint8_t step) {
    static const char* const texts[] = {"", "BANK LEFT", "BANK RIGHT", "BANK ZERO", "", "PITCH UP", "PITCH DOWN", "PITCH ZERO"};
    return step < sizeof texts / sizeof texts[0] ? texts[step] : "";
}

void openApPreflight() {
    preflightFirstStep = unitSettings.apBankServoInstalled != 0 ? 0 : 4;
    preflightStep = preflightFirstStep;
    preflightGated = 0;
    overlayHandler = apPreflightOverlay;
    overlayCountdown = overlayOpenTime;
}

static const ServoStatus& steppedServo(uint8_t step) { return step >= 4 ? pitchServoStatus : bankServoStatus; }

static void startStep(uint8_t step, uint16_t target) {
    commandServo(target);
    messagesAtStepStart = steppedServo(step).messages;
    preflightTarget = target;
    preflightStepStart = tickCount;
    preflightStep = step;
}

static void finish() {
    releaseServos();
    overlayCountdown = 0;
}

// Steps 0 and 4 only choose the servo and command its first limit; they run in the frame they
// are reached.
static void runEntryStep() {
    if (preflightStep == 0) {
        if (unitSettings.apBankServoInstalled != 0) {
            selectedServo = servoBank;
            startStep(1, unitSettings.apBankLeftLimit);
        } else {
            preflightStepStart = tickCount;
            preflightStep = 3;
        }
    }
    if (preflightStep == 4) {
        if (unitSettings.apPitchServoInstalled != 0) {
            selectedServo = servoPitch;
            startStep(5, unitSettings.apPitchUpLimit);
        } else {
            finish();
        }
    }
}

// The servo of a limit step has reported the commanded position in a message since the step
// began. A report from before the step (or none at all) does not count: position 0 would
// otherwise end the steps of limits left at 0 at once.
static bool limitReported() {
    if (preflightStep != 1 && preflightStep != 2 && preflightStep != 5 && preflightStep != 6) return false;
    uint16_t position = preflightStep >= 5 ? pitchServoPosition : bankServoPosition;
    if (steppedServo(preflightStep).messages == messagesAtStepStart) return false;
    return position == preflightTarget % servoCircle;
}

// The end of the current step: the next command, or the release and the close.
static void endStep() {
    const UnitSettings& s = unitSettings;
    switch (preflightStep) {
    case 1: startStep(2, s.apBankRightLimit); break;
    case 2: startStep(3, servoPositionAt(s.apBankLeftLimit, s.apBankRightLimit, 2)); break;
    case 3:
        releaseServos();
        preflightStep = 4;
        runEntryStep();
        break;
    case 5: startStep(6, s.apPitchDownLimit); break;
    case 6: startStep(7, servoPositionAt(s.apPitchUpLimit, s.apPitchDownLimit, 2)); break;
    default: finish(); break;
    }
}

void apPreflightOverlay() {
    drawOverlayFrame("AP PREFLIGHT", "EXIT", "NEXT", "", "", "");
    uint8_t key = keyCode;
    keyCode = 0;
    overlayCountdown = overlayOpenTime;  // open until the steps end or EXIT
    if (key == 1) {
        finish();
        return;
    }
    if (indicatedAirspeedMph >= preflightAirspeedGate) {
        // Moving: the servos let go once and the steps start again from the first when it stops.
        if (preflightGated == 0) {
            preflightGated = 1;
            releaseServos();
            preflightStep = preflightFirstStep;
        }
        drawAutopilotBox(colourRed, "AIRSPEED ABOVE", "30mph");
        return;
    }
    preflightGated = 0;
    if (preflightStep > 7) preflightStep = preflightFirstStep;
    runEntryStep();
    if (overlayCountdown == 0) return;

    bool timeUp = (uint32_t)(tickCount - preflightStepStart) > preflightStepTicks;
    if (timeUp || key == 2 || limitReported()) endStep();
    if (overlayCountdown == 0) return;
    drawAutopilotBox(colourBlack, nullptr, nullptr);
    drawText(240, 125, preflightStepText(preflightStep), 12, 0, colourWhite);
}
