// INVALID SETTINGS FILE: a save or recall that failed; any key goes back to returnPage.
#pragma once

void invalidSettingsPage();
