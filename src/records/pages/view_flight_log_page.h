// VIEW FLIGHT LOG: the twenty newest entries of the log, newest first, two lines each.
#pragma once
#include "ui/kit/setup_toolkit.h"

constexpr uint16_t flightLogViewRows = 20;  // entries listed
constexpr uint16_t flightLogViewShown = 5;  // entries on the screen at once

extern const SetupPage viewFlightLogEntry;
void viewFlightLogPage();
// From FLIGHT LOG row 1: the log read from the card, the newest entry highlighted; INSERT SD
// CARD without a card, FILE ERROR when the log cannot be read.
void openViewFlightLog();
