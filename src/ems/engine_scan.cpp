#include "ems/engine_scan.h"

#include "ems/thermocouples.h"
#include "records/records.h"

uint8_t egtScanIndex;
uint8_t chtScanIndex;
uint8_t scanPhase;
uint8_t leanMode;
uint8_t cruiseMode;
uint8_t faultListIndex;
uint8_t faultListCount;
uint8_t egtScanTimer;
uint8_t chtScanTimer;
uint8_t scanHoldCounter;

static constexpr uint8_t scanTimes[7] = {1, 3, 5, 10, 15, 30, 60};  // slow blocks
static constexpr uint8_t holdBlocks = 5;  // slow blocks per group of a display that shows the highest
uint8_t firstChtChannel() {
    uint8_t egt = egtCount();
    return egt < thermocoupleChannels ? egt : (uint8_t)(thermocoupleChannels - 1);
}

enum : uint8_t { scanHighest = 0, scanScanning = 1 };

uint8_t scanTimeBlocks(uint8_t index) { return scanTimes[index < 7 ? index : 6]; }

static int32_t chtLast() {
    int32_t first = firstChtChannel();
    int32_t end = egtCount() + chtCount();
    return end - 1 > first ? end - 1 : first;
}

// One EGT scan step: the next channel, or false after the last one.
static bool stepEgt() {
    if ((int32_t)egtScanIndex < egtCount() - 1) {
        egtScanIndex++;
        return true;
    }
    egtScanIndex = 0;
    return false;
}

static bool stepCht() {
    uint8_t first = firstChtChannel();
    if (chtScanIndex < first) chtScanIndex = first;
    if ((int32_t)chtScanIndex < chtLast()) {
        chtScanIndex++;
        return true;
    }
    chtScanIndex = first;
    return false;
}

// Counts a scan timer; true when it has reached the scan time (and restarts it).
static bool scanDue(uint8_t& timer, uint8_t timeIndex) {
    timer++;
    if (timer < scanTimeBlocks(timeIndex)) return false;
    timer = 0;
    return true;
}

static bool holdDone() {
    if (++scanHoldCounter < holdBlocks) return false;
    scanHoldCounter = 0;
    return true;
}

// Layouts 1 and 4 show one group at a time, EGT then CHT.
static void scanCombined() {
    if (scanPhase == 0) {
        if (unitSettings.egtScanMode == scanScanning) {
            if (scanDue(egtScanTimer, unitSettings.egtScanTime) && !stepEgt()) {
                chtScanIndex = firstChtChannel();
                scanPhase = 1;
            }
        } else if (unitSettings.egtScanMode == scanHighest && holdDone()) {
            scanPhase = 1;
        }
    } else {
        if (unitSettings.chtScanMode == scanScanning) {
            if (scanDue(chtScanTimer, unitSettings.chtScanTime) && !stepCht()) scanPhase = 0;
        } else if (unitSettings.chtScanMode == scanHighest && holdDone()) {
            scanPhase = 0;
        }
    }
}

// Layout 5 shows both groups: two independent scans.
static void scanBoth() {
    if (unitSettings.egtScanMode == scanScanning && scanDue(egtScanTimer, unitSettings.egtScanTime)) stepEgt();
    if (unitSettings.chtScanMode == scanScanning && scanDue(chtScanTimer, unitSettings.chtScanTime)) stepCht();
}

void stepEngineScan(uint8_t layout) {
    if (layout == 1 || layout == 4) scanCombined();  // EFIS/EMS, VFR/EMS
    else if (layout == 5) scanBoth();                // EMS
}
