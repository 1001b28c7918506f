// The window's "Autopilot bus" labels: what the unit would put on the servo bus, since nothing
// is sent. Renewed whenever a command is handed to the bus or a servo message changes.
#pragma once

constexpr const char* bankServoLabel = "Label91";
constexpr const char* pitchServoLabel = "Label92";
constexpr const char* busCommandLabel = "Label93";

void showBusPanel();
