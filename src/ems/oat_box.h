// The OAT readout at the top right of the engine page.
#pragma once

// "OAT (°C)" over the value, centred on x = 446, flashing red beyond its alarm limits.
void drawOatBox();
