// The memory-card notice: "INSERT" over "SD CARD" on a red box, until any key.
#include "platform/host_flags.h"
#include "ui/kit/page.h"

void insertCardPage() { runNoticePage(150, 330, "INSERT", "SD CARD"); }

bool cardOrNotice(PageHandler returnTo) {
    if (sdCardMounted == 1) return true;
    returnPage = returnTo;
    currentPage = insertCardPage;
    return false;
}
