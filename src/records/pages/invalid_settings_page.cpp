/*
 * Shows the two-line INVALID SETTINGS FILE notice through runNoticePage.
 */
#include "records/pages/invalid_settings_page.h"

#include "ui/kit/page.h"

void invalidSettingsPage() { runNoticePage(90, 390, "INVALID SETTINGS", "FILE"); }
