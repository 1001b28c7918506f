// The alarm check: once a frame, while alarms are active, the most important alarm the pilot has
// not acknowledged is presented (a red ALARM box over the main screen, the host's lamp), and the
// next key acknowledges it instead of reaching the page.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t alarmMessageSize = 32;  // bytes; the longest message, "TURBO BOOST SENSOR FAULT", has 24

// The message of the alarm presented this frame (in its box on the main screen; kept on other
// pages too); empty when none is presented or it has no box.
extern char alarmMessage[alarmMessageSize];
extern uint32_t alarmShown;  // the alarm bit presented this frame; 0 when none

// Examines the alarm bits in their order and presents the first pending one (raised, not
// acknowledged): its box on the main screen, the lamp, and a waiting key taken as acknowledgement.
// One alarm a frame. The G alarm has no box and a key clears it instead; the waypoint box lights
// no lamp; a GENERIC analog input has no box.
void runAlarmCheck();

// The red ALARM box with the message under "ALARM", as wide as the message plus 5 pixels a side;
// raised 47 rows over the flight layouts 0 to 4. Drawn only while the main screen is the page.
void drawAlarmBox(const char* message);
