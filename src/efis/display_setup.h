// DISPLAY SETUP: which main-screen layouts soft keys 1 and 5 step through.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage displaySetup;
void displaySetupPage();
// Main menu cell 12.
void openDisplaySetup();
