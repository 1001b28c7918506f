#include "host/tick.h"

#include "airdata/airdata.h"
#include "ems/engine_scan.h"
#include "ems/engine_speed.h"
#include "ems/fuel_flow.h"
#include "ems/mag_check.h"
#include "links/altitude_encoder.h"
#include "platform/host_flags.h"
#include "platform/platform.h"
#include "records/records.h"
#include "records/timer_state.h"
#include "records/working_state.h"
#include "ui/kit/page.h"

// The text window Memo2 shows the line without its CR; the port gets its bytes as built.
static void sendEncoderLine() {
    if (!platform) return;
    char text[encoderLineSize * 5];
    encoderLineText(text, sizeof text);
    platform->appendLine(TextWindow::Memo2, text);
    if (encoderLineLength > 0) platform->encoderSend((const uint8_t*)encoderLine, encoderLineLength, encoderLineBaud);
}

void slowBlock() {
    // 1. Overlay time-out.
    if (overlayCountdown != 0) overlayCountdown--;
    // The magneto check display ends by itself.
    countMagCheck();

    // 2. Scanning EMS displays.
    stepEngineScan(displayPage);

    // 3. Slow blink: on for three slow blocks out of eight.
    slowBlinkCounter++;
    if (slowBlinkCounter <= 3) slowBlink = 1;
    else if (slowBlinkCounter <= 7) slowBlink = 0;
    else slowBlinkCounter = 0;

    // 4. The encoder's last line, built a period ago, to its text window and its port.
    if (unitSettings.altEncoderOutput == 1) sendEncoderLine();

    // 5. Up/down timer.
    if (timerOn == 1 && timerRunning == 1) {
        if (timerUp == 1) timerSeconds++;
        else if (timerSeconds > 0) timerSeconds--;
    }

    // 6. The encoder's next line, sent by the next slow block.
    if (unitSettings.altEncoderOutput == 1) {
        updatePressureAltitude();
        buildEncoderLine();
    }

    // Flight time, one second a slow block while a flight is in progress.
    if (flightActive == 1) countFlightTime();

    // 7. Engine time, while engine data arrive and the engine turns fast enough.
    if (telmConnected == 1 && (int64_t)rpm1 >= (int64_t)unitSettings.hobbsMinRpm) countEngineTime();

    // Four seconds of fuel flow for the totals and the calculated tanks, counted by the next frame.
    countFuelTime();
}

void Timer1Timer() {
    // 1. Free-running count.
    tickCount++;

    // 2. Fast blink.
    if (fastBlinkCounter++ > 9) {
        fastBlinkCounter = 0;
        fastBlink = fastBlink ? 0 : 1;
    }

    // 3. Slow block on every 20th tick.
    if (slowTickCounter++ < ticksPerSlowBlock - 1) return;
    slowTickCounter = 0;
    slowBlock();
}
