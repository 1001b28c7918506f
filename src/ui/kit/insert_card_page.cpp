// The memory-card notice: "INSERT" over "SD CARD" on a red box, until any key.
#include "ui/kit/page.h"

void insertCardPage() { runNoticePage(150, 330, "INSERT", "SD CARD"); }
