// NO FILES / ON SD CARD: the chosen folder holds no checklist or picture.
#include "records/pages/info_files.h"
#include "ui/kit/page.h"

void noFilesPage() { runNoticePage(140, 340, "NO FILES", "ON SD CARD"); }
