// The engine strip at the right of the flight layouts with engine (layouts 1 and 4), x 340..479:
// engine speed and manifold pressure, the strip bars, the fuel widget and the thermocouples.
#pragma once

void drawEngineStrip();
