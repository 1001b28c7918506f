/*
 * Frame pacing and frame-rate arithmetic on times the caller passes in. The pacer books each frame
 * slot one period after the last one, and the meter turns frames and CPU time into rounded rates
 * and then restarts its interval.
 */
#include "host/frame_pacing.h"

void startPacing(FramePacer& pacer, int32_t fps) {
    // Integer division: 60 fps gives a period of 16666666 ns.
    pacer.periodNs = fps > 0 ? nsPerSecond / fps : 0;
    pacer.nextNs = -1;
}

void frameDone(FramePacer& pacer, int64_t nowNs) {
    if (pacer.periodNs <= 0) return;
    if (pacer.nextNs < 0) {
        pacer.nextNs = nowNs + pacer.periodNs;
        return;
    }
    pacer.nextNs += pacer.periodNs;
    // If the loop is more than one period late, the schedule restarts from now, so the next frames
    // do not run back to back to catch up.
    if (nowNs - pacer.nextNs > pacer.periodNs) pacer.nextNs = nowNs;
}

int64_t frameWaitNs(const FramePacer& pacer, int64_t nowNs) {
    if (pacer.periodNs <= 0 || pacer.nextNs < 0 || nowNs >= pacer.nextNs) return 0;
    return pacer.nextNs - nowNs;
}

FrameRate readFrameRate(FrameRateMeter& meter, int64_t nowNs, int64_t cpuNs) {
    FrameRate rate = {0, 0};
    int64_t wall = nowNs - meter.sinceNs;
    if (meter.sinceNs >= 0 && wall > 0) {
        // Rounded to the nearest tenth: 30 frames in 0.5 s gives 600, which is 60.0 fps.
        rate.fpsTenths = (int32_t)(((int64_t)meter.frames * 10 * nsPerSecond + wall / 2) / wall);
        int64_t cpu = cpuNs - meter.sinceCpuNs;
        // A CPU time that did not advance reads as 0 instead of a negative share.
        rate.cpuPermille = cpu <= 0 ? 0 : (int32_t)((cpu * 1000 + wall / 2) / wall);
    }
    meter.sinceNs = nowNs;
    meter.sinceCpuNs = cpuNs;
    meter.frames = 0;
    return rate;
}
