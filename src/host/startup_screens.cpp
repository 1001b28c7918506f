#include "host/startup_screens.h"

#include <cstdio>

#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "host/unit.h"
#include "platform/platform.h"
#include "records/alarm_words.h"
#include "records/working_state.h"
#include "ui/kit/page.h"

constexpr int32_t splashFrames = 2500;
constexpr int32_t maintenanceNoticeFrames = 2500;
constexpr int32_t airframeNoticeFrames = 500;

int64_t (*startupScreenClockMs)() = nullptr;

static void drawSplash() {
    clearScreen();
    copyBackground();
    // The registration may fill its field without a terminator: at most 8 characters.
    drawTextField(0, 255, unitSettings.aircraftRegistration, 8, 8, alignLeft, colourWhite);
    char text[32];
    std::snprintf(text, sizeof text, "s/n: %07lu", (unsigned long)serialNumber);
    drawText(479, 240, text, 8, alignRight, colourWhite);
    std::snprintf(text, sizeof text, "Version %0.2f", (double)firmwareVersion);
    drawText(479, 255, text, 8, alignRight, colourWhite);
}

static void drawNotice(int16_t x0, int16_t x1, const char* title) {
    clearScreen();
    drawFrame(x0, 96, x1, 176, colourWhite);
    fillBox((int16_t)(x0 + 1), 97, (int16_t)(x1 - 1), 175, colourRed);
    drawText(240, 104, title, 16, alignCentre, colourWhite);
    drawText(240, 138, "HAS EXPIRED", 16, alignCentre, colourWhite);
}

static void drawMaintenanceNotice() { drawNotice(69, 411, "MAINTENANCE TIMER"); }
static void drawAirframeNotice() { drawNotice(95, 385, "AIRFRAME TIMER"); }

// The screens in their order; each shows when due() holds as its turn comes.
struct StartupScreen {
    int32_t maxFrames;
    void (*draw)();
    bool (*due)();
};

static bool alwaysDue() { return true; }
static bool maintenanceDue() { return maintenanceHours == 0 && maintenanceMinutes == 0; }
static bool airframeDue() { return airframeHours == 0 && airframeMinutes == 0; }

static const StartupScreen startupScreens[] = {{splashFrames, drawSplash, alwaysDue},
                                               {maintenanceNoticeFrames, drawMaintenanceNotice, maintenanceDue},
                                               {airframeNoticeFrames, drawAirframeNotice, airframeDue}};
constexpr uint8_t startupScreenCount = sizeof startupScreens / sizeof startupScreens[0];

static uint8_t screenIndex = startupScreenCount + 1;  // the screen showing; past the last once all have ended
static uint8_t screenEntered;                     // 1 once the screen's turn has begun
static int32_t screenFrame;                       // frames the screen has drawn
static int64_t screenShownAt;                     // startupScreenClockMs when it began, ms

static void nextScreen() {
    screenIndex++;
    screenEntered = 0;
}

void beginStartupScreens() {
    clearBackground();
    loadMifToBackground(0, 0, "SDCARD\\SPLASH.MIF");
    screenIndex = 0;
    screenEntered = 0;
}

// A key ends the screen at once and that frame is not shown. Closing the window ends it too.
// "&Off" does not: the screen runs on to its end, paced as before.
bool stepStartupScreens() {
    while (screenIndex < startupScreenCount) {
        const StartupScreen& screen = startupScreens[screenIndex];
        if (!screenEntered) {
            if (!screen.due()) {
                nextScreen();
                continue;
            }
            keyCode = 0;
            screenShownAt = startupScreenClockMs ? startupScreenClockMs() : 0;
            screenFrame = 0;
            screenEntered = 1;
        }
        if (screenFrame >= screen.maxFrames || hostClosing) {
            nextScreen();
            continue;
        }
        screen.draw();
        screenFrame++;
        frameCount++;
        if (keyCode != 0) {
            nextScreen();
            continue;
        }
        platform->presentFrame();
        platform->processHostEvents();
        if (startupScreenClockMs && startupScreenClockMs() - screenShownAt >= startupScreenMaxMs) nextScreen();
        return true;
    }
    if (screenIndex == startupScreenCount) {  // once, as the last screen ends
        screenIndex++;
        alarmFlags = 0;
        alarmAcknowledged = 0;
        alarmLamp = 0;  // the first frame's lamp does not show an alarm of the last session
        keyCode = 0;  // the key that ended a screen reaches no page
    }
    return false;
}

void runStartupScreens() {
    beginStartupScreens();
    while (stepStartupScreens()) {
    }
}
