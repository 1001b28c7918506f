// AIRCRAFT REGISTRATION: the registration's eight characters in large type, edited one at a time.
#pragma once
#include "ui/kit/setup_toolkit.h"

constexpr uint8_t registrationLength = 8;  // characters; the field's ninth byte is the terminator

extern const SetupPage registrationEntry;
void registrationPage();
// From MISCELLANEOUS SETUP row 1: the cursor on the first character, no edit mode.
void openRegistration();
