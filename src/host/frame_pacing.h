// Frame pacing and the frame-rate meter of the window's frame loop, apart from any clock: the
// caller passes the time, so that the same logic runs on a monotonic clock in the window and on a
// fake one in tests.
#pragma once
#include <cstdint>

constexpr int64_t nsPerSecond = 1000000000;

// When the next frame may start.
struct FramePacer {
    int64_t periodNs = 0;  // one frame slot; 0: uncapped
    int64_t nextNs = -1;   // start of the next frame's slot; -1 before the first frame
};

// Caps the loop at fps frames per second (0 or less: uncapped) and forgets the schedule.
void startPacing(FramePacer& pacer, int32_t fps);
// A frame has been presented at nowNs: books the next frame's slot one period after the last one,
// so that waking a little late is made up by the next wait and a loop slower than the cap never
// waits; one that has fallen more than a slot behind (a stall) starts afresh from now rather than
// racing to catch up.
void frameDone(FramePacer& pacer, int64_t nowNs);
// Nanoseconds still to wait at nowNs before the next frame may start; 0 when it may start now.
int64_t frameWaitNs(const FramePacer& pacer, int64_t nowNs);

// Frames per second and the frame loop's share of one core, counted between two readings.
struct FrameRateMeter {
    int64_t sinceNs = -1;   // wall time of the last reading; -1 before the first
    int64_t sinceCpuNs = 0; // CPU time of the frame loop's thread at the last reading
    uint32_t frames = 0;    // frames presented since the last reading
};

struct FrameRate {
    int32_t fpsTenths;         // frames per second, in tenths
    int32_t cpuPermille;       // CPU time over wall time, in thousandths of one core
};

// Counts one presented frame.
inline void countFrame(FrameRateMeter& meter) { meter.frames++; }
// The rate since the last reading (zeros for the first), and starts the next interval.
FrameRate readFrameRate(FrameRateMeter& meter, int64_t nowNs, int64_t cpuNs);
