// The min/max record restarted from the present readings: at power-on and from the MIN/MAX
// window. It reads every floor's readings, so it stands on the top floor.
#pragma once

// Starts the min/max record again from the present readings, then saveMinMax.
void resetMinMax();
