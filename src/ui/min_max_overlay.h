// MIN/MAX: the lowest and highest readings since the last reset, flight values on the left,
// engine values on the right, the thermocouples below; RESET starts them again.
#pragma once

void minMaxOverlay();
