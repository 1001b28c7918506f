// The page protocol: a page is a parameterless handler that draws the whole frame, acts on at
// most one key and clears keyCode; it changes page by storing another handler in currentPage.
#pragma once
#include <cstdint>

#include "platform/keys.h"           // keyCode
#include "records/working_state.h"  // displayPage, the main-screen layout 0..9, lives in retainedState

using PageHandler = void (*)();

extern PageHandler currentPage;     // the page drawn by the next frame
extern PageHandler returnPage;      // where a sub-page or a message page goes back to
extern PageHandler overlayHandler;  // quick menu or overlay window drawn over the main screen
extern uint8_t overlayCountdown;    // slow blocks left before the overlay closes; 0 closed
extern uint8_t selectedRow;         // highlighted row of a quick menu, overlay or setup list

// Opening a quick menu or overlay, and every key it handles, sets the countdown to this.
constexpr uint8_t overlayOpenTime = 10;  // slow blocks

// The pages of the floor above that pages of every subsystem leave to: the main screen and the
// first main-menu page. The top floor installs them before the unit runs, so that no page has to
// include the floor above its own.
extern PageHandler mainScreenHandler;     // the main screen
extern PageHandler mainMenuHandler;       // the first main-menu page
extern PageHandler efisSetupMenuHandler;  // the EFIS setup menu; nullptr until it exists
extern PageHandler emsSetupMenuHandler;   // the EMS setup menu; nullptr until it exists
// The route operation the waypoint and route pages work for; any value but none turns the
// waypoint lists into the route editor's (their titles, BACK and what a selection does).
extern uint8_t waypointPageMode;
enum : uint8_t {
    waypointModeNone = 0,
    waypointModeAddInsert = 1,  // pick a waypoint to add to a route
    waypointModeRemove = 2,
    waypointModeView = 3,
    waypointModeEditName = 4,
    waypointModeDelete = 5,
    waypointModeStart = 6,
};

// "MESSAGE" with "DONE": any key returns to returnPage.
void messagePage();
// "INSERT" over "SD CARD": a page that needs the memory card shows it when none is mounted; any
// key goes on to returnPage (the main screen when none is set).
void insertCardPage();
// True when the memory card is mounted; otherwise shows the insert-card notice, which goes back
// to returnTo, and is false.
bool cardOrNotice(PageHandler returnTo);
// One frame of a notice: two lines in font 16 on a red box in a white frame from x0 to x1, rows
// 96..176; any key goes on to returnPage (the main screen when none is set).
void runNoticePage(int16_t x0, int16_t x1, const char* first, const char* second);
