// Power-on sequence and frame loop of the unit, platform-neutral.
#pragma once
#include <cstdint>

#include "platform/host_flags.h"

extern uint8_t powerOffRequest;  // ends the frame loop when non-zero
extern uint8_t unitRunning;      // 1 from "&On" until the frame loop has ended
extern uint8_t hostClosing;      // the window is closing: start-up screens end at once
extern uint32_t frameCount;      // frames run since the program started
// The serial number shown on the splash is calibration.serialNumber, by its plain name through
// records/working_state.h (not included here, so that the Qt window's files stay free of it).

constexpr float firmwareVersion = 3.06f;

// What the window's creation sets before the unit is first powered on: the default settings, the
// main screen and the menus installed as the pages every page leaves to, and currentPage on the
// main screen.
void prepareUnit();

// "&On": runs the power-on sequence and the frame loop; returns when the loop ends.
// Ignored while the unit already runs (a nested second loop would start otherwise).
void Button1Click();
// "&On" for a host that runs the frames itself, one per call of unitStep (the browser, whose
// loop must return to the page between frames). False when the unit already runs.
bool powerOnStepped();
// One pass: a start-up screen's frame, or a frame of the loop. The same passes, in the same order,
// as Button1Click runs; false once the unit has gone off (and when it was not on).
bool unitStep();
// True while a stepped power-on is still in its start-up screens.
bool unitStarting();
// "&Off", closing the window and "&File"/"&Exit".
void Button2Click();
void FormClose();
void Exit1Click();

// One pass of the frame loop; Button1Click runs it while powerOffRequest is 0.
void runFrame();
// Steps 4 to 6 of a frame: the engine channels in the unit's order, the analog inputs by their
// modes, fuel pressure and main current.
void processEngineChannels();
