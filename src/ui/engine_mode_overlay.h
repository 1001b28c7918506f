// LEAN MODE and CRUISE MODE: each switches its mode of the thermocouple display on or off; one
// mode on switches the other off.
#pragma once

void leanModeOverlay();
void cruiseModeOverlay();
