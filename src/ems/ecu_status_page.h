// The ROTAX 912iS ECU status page, layout 6, and what it shares with the fault list.
#pragma once
#include <cstdint>

void drawEcuStatusPage();

// The title bar both pages share: the title centred at the top between two grey lines.
void drawEcuTitle(const char* title);
// The red "ROTAX" badge at the lower right.
void drawRotaxBadge();
// The red cross over the page while the ECU link is silent.
void crossWhileEcuSilent();
