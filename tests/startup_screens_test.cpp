// The power-on screens: splash, maintenance and airframe notices, and how keys end them.
#include "host/startup_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fake_platform.h"
#include "gfx/palette.h"
#include "host/keys.h"
#include "host/startup_screens.h"
#include "host/unit.h"
#include "records/working_state.h"
#include "ui/kit/page.h"

namespace {

// What each presented frame showed: the red of a notice at its centre, or not.
struct Watcher {
    FakePlatform host;
    std::vector<bool> noticeFrames;
    std::vector<int> keyAt;  // frame numbers after which a key is clicked
    Watcher() {
        host.betweenFrames = [this] {
            noticeFrames.push_back(frameBuffer[120 * 480 + 240] == colourRed ||
                                   frameBuffer[160 * 480 + 100] == colourRed);
            for (int k : keyAt)
                if (k == (int)noticeFrames.size()) Image2Click();
        };
    }
};

TEST(StartupScreens, NoticesOnlyForExpiredTimers) {
    struct Case {
        uint16_t maintenanceH;
        uint8_t maintenanceM;
        uint16_t airframeH;
        uint8_t airframeM;
        int frames;   // presented in all
        int notice;   // of those, red notices
    } cases[] = {
        {0, 0, 0, 0, 2500 + 2500 + 500, 3000},
        {0, 1, 0, 0, 2500 + 500, 500},
        {5, 0, 0, 0, 2500 + 500, 500},
        {0, 0, 7, 0, 2500 + 2500, 2500},
        {1, 0, 0, 1, 2500, 0},
    };
    for (const Case& c : cases) {
        Watcher w;
        maintenanceHours = c.maintenanceH;
        maintenanceMinutes = c.maintenanceM;
        airframeHours = c.airframeH;
        airframeMinutes = c.airframeM;
        runStartupScreens();
        int notices = 0;
        for (bool n : w.noticeFrames) notices += n;
        EXPECT_EQ((int)w.noticeFrames.size(), c.frames) << c.maintenanceH << " " << c.airframeH;
        EXPECT_EQ(notices, c.notice);
    }
}

TEST(StartupScreens, AKeyEndsEachScreenAndReachesNoPage) {
    Watcher w;
    maintenanceHours = maintenanceMinutes = airframeHours = airframeMinutes = 0;
    w.keyAt = {3, 5, 6};  // splash after 3 frames, then each notice
    runStartupScreens();
    // Splash frames 1-3, maintenance 4-5, airframe 6; the frame that saw the key is not shown.
    EXPECT_EQ(w.noticeFrames, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(keyCode, 0);
}

// A window's clock ends each screen after three seconds or its frames, whichever comes first; a
// key still ends it at once, and "&Off" does not.
TEST(StartupScreens, AWindowsClockEndsEachScreenAfterThreeSeconds) {
    static int64_t fakeMs;
    startupScreenClockMs = [] { return fakeMs; };
    struct Case {
        int64_t msPerFrame;
        std::vector<int> keyAt;
        int offAt;    // frame after which "&Off" is clicked, 0 never
        int frames;   // presented in all
    } cases[] = {
        {1, {}, 0, 2500 + 2500 + 500},
        {2, {}, 0, 1500 + 1500 + 500},
        {100, {}, 0, 30 + 30 + 30},
        {100, {}, 3, 30 + 30 + 30},
        {100, {10}, 0, 10 + 30 + 30},
    };
    for (const Case& c : cases) {
        Watcher w;
        w.keyAt = c.keyAt;
        auto count = w.host.betweenFrames;
        w.host.betweenFrames = [&] {
            count();
            fakeMs += c.msPerFrame;
            if ((int)w.noticeFrames.size() == c.offAt) Button2Click();
        };
        maintenanceHours = maintenanceMinutes = airframeHours = airframeMinutes = 0;
        runStartupScreens();
        EXPECT_EQ((int)w.noticeFrames.size(), c.frames) << c.msPerFrame << " ms a frame";
    }
    startupScreenClockMs = nullptr;
    powerOffRequest = 0;
}

TEST(StartupScreens, ClosingTheWindowEndsThemAtOnce) {
    Watcher w;
    maintenanceHours = maintenanceMinutes = airframeHours = airframeMinutes = 0;
    w.host.betweenFrames = [&] {
        w.noticeFrames.push_back(false);
        if (w.noticeFrames.size() == 2) FormClose();
    };
    runStartupScreens();
    EXPECT_EQ(w.noticeFrames.size(), 2u);
    hostClosing = 0;
}


// The browser runs the power-on a pass at a time (powerOnStepped, then unitStep per animation
// frame): every case shows the same frames, in the same order, as the window's blocking loop.
// (Power-on clears the timers here, so both notices follow the splash.)
TEST(StartupScreens, TheSteppedPowerOnShowsTheFramesOfTheLoop) {
    struct Case {
        const char* name;
        std::vector<int> keyAt;  // frames after which soft key 1 is clicked
        int knobAt;              // frame after which the knob turns, 0 never
        int offAt;               // frame after which "&Off" is clicked
        size_t frames;           // presented in all
    } cases[] = {
        {"keys end every screen", {3, 5, 6}, 0, 12, 12},
        {"off during the splash: the screens run on, no frame of the loop follows", {}, 0, 2, 2500 + 2500 + 500},
        {"the screens to their ends", {}, 0, 5505, 5505},
        {"a knob turn on the main screen", {1, 2, 3}, 5, 8, 8},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> shown[2];
        for (int stepped = 0; stepped < 2; stepped++) {
            FakePlatform host;
            std::vector<uint64_t>& frames = shown[stepped];
            host.betweenFrames = [&] {
                uint64_t hash = 1469598103934665603u;  // FNV-1a over the frame's 64-bit words
                for (int32_t i = 0; i < frameBufferSize; i += 8) {
                    uint64_t word;
                    std::memcpy(&word, frameBuffer + i, sizeof word);
                    hash = (hash ^ word) * 1099511628211u;
                }
                frames.push_back(hash);
                for (int k : c.keyAt)
                    if (k == (int)frames.size()) Image2Click();
                if ((int)frames.size() == c.knobAt) Button3Click();
                if ((int)frames.size() == c.offAt) Button2Click();
            };
            if (stepped) {
                ASSERT_TRUE(powerOnStepped());
                EXPECT_FALSE(powerOnStepped()) << "a second power-on while running";
                while (unitStep()) {
                }
            } else {
                Button1Click();
            }
            EXPECT_EQ(unitRunning, 0) << c.name;
            EXPECT_FALSE(unitStep()) << c.name;
        }
        EXPECT_EQ(shown[0].size(), c.frames) << c.name;
        EXPECT_EQ(shown[1], shown[0]) << c.name;
    }
    keyCode = 0;
}

}  // namespace
