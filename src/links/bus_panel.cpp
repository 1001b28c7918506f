/*
 * Renews the window's three autopilot bus labels: one for each servo, from servoLabelText, and one
 * for the bus command, from busCommandLabelText.
 */
#include "links/bus_panel.h"

#include "links/autopilot.h"
#include "links/servo_bus.h"
#include "platform/platform.h"

void showBusPanel() {
    if (!platform) return;  // a test without a host
    char text[80];
    servoLabelText(servoBank, text, sizeof text);
    platform->setLabel(bankServoLabel, text);
    servoLabelText(servoPitch, text, sizeof text);
    platform->setLabel(pitchServoLabel, text);
    busCommandLabelText(text, sizeof text);
    platform->setLabel(busCommandLabel, text);
}
