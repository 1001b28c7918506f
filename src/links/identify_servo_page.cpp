/*
 * Shows the IDENTIFY SERVO warning for the bank or the pitch servo, chosen by selectedServo.
 * openIdentifyServo sets that servo and opens the choice page, and identifyServoPage picks the
 * matching descriptor each frame. CANCEL returns to the control page's IDENTIFY row. YES returns
 * there too, then shows the outcome.
 */
#include "links/identify_servo_page.h"

#include "gfx/icon_data.h"
#include "links/autopilot.h"
#include "links/bank_control_setup_page.h"
#include "links/pitch_control_setup_page.h"

static bool identifyingPitch() { return selectedServo == servoPitch; }

// Back to the control page's IDENTIFY row.
static void backToControlSetup() {
    if (identifyingPitch()) returnToPitchControlSetup(pitchRowIdentify);
    else returnToBankControlSetup(bankRowIdentify);
}

// YES: the answers are counted afresh; only this servo answering (1 bank, 2 pitch) with no
// command outstanding identifies it. No bus receiver is part of this system, so nothing answers.
static void identifyYes() {
    uint8_t servoNumber = identifyingPitch() ? 2 : 1;
    // Returning first makes currentPage the control page, which is then captured as the page the
    // message or done screen goes back to.
    backToControlSetup();
    PageHandler controlPage = currentPage;
    servoReplyCount = 0;
    if (busCommandPending != 0 || servoReplyCount != servoNumber) showMessage("COMMUNICATION", "ERROR", controlPage);
    else showDone(controlPage);
}

// Both pages share every line except the title and the first text line. CANCEL is the first choice
// and YES the second, and secondShowsDone 0 leaves the ending to identifyYes.
#define IDENTIFY_PAGE(pageTitle, firstLine)                                                                  \
    ChoicePage {                                                                                        \
        .title = pageTitle, .subtitle = "IDENTIFY SERVO",                                                   \
        .lines = {firstLine, "SERVO IS THE ONLY SERVO", "ON THE CAN BUS THAT IS", "POWERED AND READY"}, \
        .lineX = 260, .lineY = {90, 110, 130, 150}, .picture = &iconWarning, .pictureX = 45, .pictureY = 95, \
        .first = "CANCEL", .second = "YES", .captionY = 200, .onSecond = identifyYes, .secondShowsDone = 0,  \
        .onFirst = backToControlSetup                                                                   \
    }

static const ChoicePage identifyBank = IDENTIFY_PAGE("BANK CONTROL SETUP", "ENSURE THAT YOUR BANK");
static const ChoicePage identifyPitch = IDENTIFY_PAGE("PITCH CONTROL SETUP", "ENSURE THAT YOUR PITCH");

#undef IDENTIFY_PAGE

void identifyServoPage() { runChoicePage(identifyingPitch() ? identifyPitch : identifyBank); }

void openIdentifyServo(uint8_t servo) {
    // The servo must be set before the page opens, because the handler and both callbacks read
    // selectedServo.
    selectedServo = servo;
    openChoicePage(identifyServoPage);
}

// Opening through this descriptor keeps whichever servo is already selected.
const SetupPage identifyServoEntry = {
    .title = "BANK CONTROL SETUP",
    .subtitle = "IDENTIFY SERVO",
    .name = "identifyServoPage",
    .handler = identifyServoPage,
    .open = [] { openIdentifyServo(selectedServo); },
    .reached = "BANK or PITCH CONTROL SETUP, IDENTIFY ... SERVO (on the ground)",
    .doc = "the servo must be alone on the bus; CANCEL returns, YES ends on COMMUNICATION ERROR unless the "
           "servo alone answers (no bus is part of the simulator, so it always does); either returns to the "
           "IDENTIFY row",
};
