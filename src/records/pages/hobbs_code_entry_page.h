// ENTER HOBBS CODE: the code that SET HOBBS TIME asks for while one is set.
#pragma once
#include "ui/kit/setup_toolkit.h"

extern const SetupPage hobbsCodeEntry;
void hobbsCodeEntryPage();
// The digits 0000 and the page on its first digit.
void openHobbsCodeEntry();
