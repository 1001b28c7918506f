// The MESSAGE after a code: CODE CHANGED, or INCORRECT CODE; any key returns to TIMERS SETUP.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage codeMessage;
void codeMessagePage();
void openCodeMessage();
