// The magneto check: the MAG CHECK quick-menu item captures the engine speeds and starts a
// countdown; while it runs, the engine page shows each speed's change since then.
#pragma once
#include <cstdint>

extern uint8_t magCheckCountdown;  // slow blocks the magneto check display stays up; 0 off
extern int32_t magCheckRpm1;       // RPM 1 when the check started
extern int32_t magCheckRpm2;       // RPM 2 when the check started

constexpr uint8_t magCheckTime = 60;  // slow blocks (seconds) a check shows

// MAG CHECK: ends a running check, else captures both speeds and starts one.
void toggleMagCheck();
// The tick's slow block counts the display down, so that it ends by itself.
void countMagCheck();

// The single-engine display in place of the RPM dial: "MAG CHECK" and the drop of RPM 1.
void drawMagCheck();
// The display of both speeds in place of the twin tachometer.
void drawMagnetoCheck();
