// The named state of every floor for the headless host's print, expect and setting. Each floor
// lists what it owns in its own *_state.cpp; the host, which stands on all of them, calls the lists.
#pragma once
#include <cstddef>

void registerHostState();
void registerGfxState();
void registerRecordsState();
void registerUiKitState();
void registerNavState();
void registerAirdataState();
void registerLinksState();
void registerEmsState();
void registerEfisState();
void registerRecordsPagesState();
void registerUiState();
// Registers every list once; later calls do nothing.
void registerAllState();
// A script's "setting NAME VALUE": writes named state as a recalled settings image or a sensor
// link would, and a settings field changed re-derives what leaving a setup page derives. False
// with the reason in error.
bool writeScriptSetting(const char* name, const char* value, char* error, size_t errorSize);
