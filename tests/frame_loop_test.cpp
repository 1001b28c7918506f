// The frame loop: key path, frame order, power-off and no allocation per frame.
#include <gtest/gtest.h>

#include <vector>

#include "counting_new.h"
#include "fake_platform.h"
#include "host/keys.h"
#include "host/unit.h"
#include "records/alarm_words.h"
#include "ui/kit/page.h"

namespace {

std::vector<uint8_t> keysSeen;  // keyCode as each frame's page found it
void recordingPage() {
    keysSeen.push_back(keyCode);
    // Clearing the code as a page does lets the next click through; a click while a code still
    // waits is dropped.
    keyCode = 0;
}

TEST(Keys, SecondClickWhilePendingIsDropped) {
    keyCode = 0;
    Image4Click();
    Button3Click();
    // The second click found code 3 waiting and was dropped.
    EXPECT_EQ(keyCode, 3);
    keyCode = 0;
    Button3Click();
    EXPECT_EQ(keyCode, 7);
    keyCode = 0;
    struct {
        void (*click)();
        uint8_t code;
    } table[] = {{Image2Click, 1}, {Image3Click, 2}, {Image4Click, 3}, {Image5Click, 4},
                 {Image7Click, 5}, {Image8Click, 6}, {Button3Click, 7}, {Button4Click, 8}};
    for (auto& k : table) {
        k.click();
        EXPECT_EQ(keyCode, k.code);
        keyCode = 0;
    }
    EXPECT_EQ(keyCodeByName("soft5"), 5);
    EXPECT_EQ(keyCodeByName("minus"), 8);
    EXPECT_EQ(keyCodeByName("7"), 7);
    // An unknown name gives 0, the value keyCode holds when no key waits.
    EXPECT_EQ(keyCodeByName("soft6"), 0);
}

TEST(FrameLoop, KeyClickedBetweenFramesReachesTheNextFramesPage) {
    FakePlatform host;
    PageHandler saved = currentPage;
    currentPage = recordingPage;
    keysSeen.clear();
    int frame = 0;
    host.betweenFrames = [&] {
        frame++;
        if (frame == 2) Image3Click();
        if (frame == 3) Image2Click(), Image5Click();  // second one dropped
        if (frame == 5) Button2Click();
    };
    for (int i = 0; i < 5 && !powerOffRequest; i++) runFrame();
    currentPage = saved;
    // The click after frame 2 reaches frame 3's page; after frame 3, Image2's code 1 is taken
    // while Image5's is dropped behind it, so frame 4 sees 1.
    EXPECT_EQ(keysSeen, (std::vector<uint8_t>{0, 0, 2, 1, 0}));
    EXPECT_EQ(host.framesPresented, 5);
    // Button2Click after the last frame set the power-off request; it is cleared so later tests
    // can run frames.
    powerOffRequest = 0;
}

TEST(FrameLoop, HostFlagsFollowTheCheckBoxes) {
    FakePlatform host;
    host.setControl("CheckBox6", 1);
    host.setControl("CheckBox8", 0);
    host.setControl("CheckBox7", 1);
    PageHandler saved = currentPage;
    currentPage = recordingPage;
    runFrame();
    // runFrame reads the check boxes into these flags, so they are checked after one frame.
    EXPECT_EQ(altSensorStatus, 2);
    EXPECT_EQ(asiSensorStatus, 0);
    EXPECT_EQ(alarmsEnabled, 1);
    EXPECT_EQ(ahrsPresent, 1);
    alarmLamp = 1;
    runFrame();
    // The lamp follows alarmLamp as of the frame just run.
    EXPECT_TRUE(host.lamp);
    alarmLamp = 0;
    currentPage = saved;
}

TEST(FrameLoop, PowerOnRunsUntilOffAndIgnoresASecondOn) {
    FakePlatform host;
    int frames = 0;
    host.betweenFrames = [&] {
        if (++frames == 3) Button1Click();  // "&On" while running: ignored, no nested loop
        if (frames == 10) Button2Click();
    };
    Button1Click();
    // Button1Click returns only once the loop has stopped, so by now frames has passed 10.
    EXPECT_EQ(unitRunning, 0);
    EXPECT_GE(frames, 10);
    EXPECT_EQ(powerOffRequest, 1);
}

TEST(FrameLoop, OneFrameAllocatesNothing) {
    FakePlatform host;
    host.setControl("CheckBox7", 1);  // with the alarm check showing the alarms of the inputs at rest
    runFrame();  // first frame may build lazy tables
    long before = allocations.load();
    for (int i = 0; i < 3; i++) runFrame();
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
