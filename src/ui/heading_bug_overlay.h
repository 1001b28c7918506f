// HEADING BUG: the bug set with the knob in tens of degrees, to the present heading, shown or not.
#pragma once

void headingBugOverlay();
