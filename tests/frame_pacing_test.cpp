// The window's frame pacing and frame-rate meter, on a fake clock.
#include "host/frame_pacing.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t ms = 1000000;

// A frame loop on a fake clock: each frame works for workNs, then waits as the pacer says.
struct FakeLoop {
    FramePacer pacer;
    int64_t now = 5000 * ms;  // any start
    int32_t frames = 0;
    int64_t waited = 0;
    void frame(int64_t workNs) {
        now += workNs;
        frameDone(pacer, now);
        frames++;
        int64_t wait = frameWaitNs(pacer, now);
        waited += wait;
        now += wait;
    }
};

TEST(FramePacing, HoldsTheCapWhateverEachFrameCosts) {
    struct Case {
        int32_t fps;
        int64_t workNs;
        int32_t framesInTenSeconds;
    } cases[] = {
        {60, 1 * ms, 600}, {60, 16 * ms, 600}, {30, 2 * ms, 300}, {1, 0, 10},
        {60, 20 * ms, 500},  // slower than the cap: one frame after another, no wait
    };
    for (const Case& c : cases) {
        FakeLoop loop;
        startPacing(loop.pacer, c.fps);
        const int64_t end = loop.now + 10000 * ms;
        while (loop.now < end) loop.frame(c.workNs);
        EXPECT_NEAR(loop.frames, c.framesInTenSeconds, 1) << c.fps << " fps, " << c.workNs / ms << " ms";
    }
}

TEST(FramePacing, UncappedNeverWaits) {
    for (int32_t fps : {0, -5}) {
        FakeLoop loop;
        startPacing(loop.pacer, fps);
        for (int i = 0; i < 100; i++) loop.frame(100000);
        EXPECT_EQ(loop.waited, 0);
    }
}

TEST(FramePacing, WakingLateIsMadeUpButALongStallIsNotRacedAfter) {
    FramePacer pacer;
    startPacing(pacer, 50);  // 20 ms slots
    int64_t now = 0;
    frameDone(pacer, now);
    EXPECT_EQ(frameWaitNs(pacer, now), 20 * ms);
    // The event loop wakes 3 ms late: the next slot is still at 40 ms, 17 ms on.
    now = 23 * ms;
    frameDone(pacer, now);
    EXPECT_EQ(frameWaitNs(pacer, now), 17 * ms);
    // A 500 ms stall (a modal box): one frame at once, then slots from there, not 24 frames in a row.
    now = 540 * ms;
    frameDone(pacer, now);
    EXPECT_EQ(frameWaitNs(pacer, now), 0);
    now += 1 * ms;
    frameDone(pacer, now);
    EXPECT_EQ(frameWaitNs(pacer, now), 19 * ms);
    now += 19 * ms;
    // Waiting in parts: each look at the clock tells what is left.
    frameDone(pacer, now);
    EXPECT_EQ(frameWaitNs(pacer, now + 15 * ms), 5 * ms);
    EXPECT_EQ(frameWaitNs(pacer, now + 25 * ms), 0);
    // A new cap forgets the old schedule.
    startPacing(pacer, 10);
    EXPECT_EQ(frameWaitNs(pacer, now), 0);
}

TEST(FrameRateMeter, FramesAndLoadOfEachInterval) {
    FrameRateMeter meter;
    FrameRate first = readFrameRate(meter, 100 * ms, 7 * ms);
    EXPECT_EQ(first.fpsTenths, 0);
    EXPECT_EQ(first.cpuPermille, 0);
    struct Case {
        uint32_t frames;
        int64_t wallNs, cpuNs;
        int32_t fpsTenths, cpuPermille;
    } cases[] = {
        {60, 1000 * ms, 30 * ms, 600, 30},
        {59, 1000 * ms, 1000 * ms, 590, 1000},
        {90, 1500 * ms, 15 * ms, 600, 10},
        {0, 1000 * ms, 0, 0, 0},  // the unit off
        {7, 0, 0, 0, 0},          // no time passed: nothing to divide by
    };
    int64_t now = 100 * ms, cpu = 7 * ms;
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < c.frames; i++) countFrame(meter);
        now += c.wallNs;
        cpu += c.cpuNs;
        FrameRate r = readFrameRate(meter, now, cpu);
        EXPECT_EQ(r.fpsTenths, c.fpsTenths) << c.frames;
        EXPECT_EQ(r.cpuPermille, c.cpuPermille) << c.frames;
    }
}

}  // namespace
