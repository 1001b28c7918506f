// What the TIMERS SETUP pages share: the code being changed, the date and time being set, the
// fixed service code, and the digit pages (codes, Hobbs time, maintenance and airframe timers),
// each a table for one routine.
#pragma once
#include <cstdint>

#include "nav/date_time.h"
#include "ui/kit/digit_entry.h"
#include "ui/kit/page.h"

// ENTER CURRENT HOBBS CODE also takes this code, so that a forgotten code can be replaced.
constexpr uint16_t hobbsServiceCode = 7394;

// The new code between ENTER NEW CODE and CONFIRM NEW CODE; afterwards 1 when the code was
// changed, 0 when it was refused (the code message page reads it).
extern uint16_t pendingCode;
// The date and time on SET UTC DATE & TIME (calendar year); they stay on the page: the unit's
// clock follows the host clock or the GPS.
extern DateTime clockEdit;

// A page that enters a number digit by digit into editDigits.
struct DigitPage {
    const char* title = "";
    const char* subtitle = "";
    const char* lines[3] = {};          // font 10, white, centred at x 240; nullptr ends
    int16_t lineY[3] = {96, 114, 0};
    uint8_t count = 4;                  // digits entered, at most editDigitCount
    int16_t x[editDigitCount] = {};     // each digit's x
    int16_t y = 160;                    // the digits' top, font 20
    uint8_t align = 0;                  // the digits' alignment at their x (0 centred, 1 left)
    int8_t pointAfter = -1;             // a "." follows this digit (the Hobbs tenths); -1 none
    int16_t pointX = 0;
    const char* unit = nullptr;         // a word after the digits ("HOURS"), font 10
    int16_t unitX = 0, unitY = 0;
    uint8_t backRow = 0;                // BACK: TIMERS SETUP with this row highlighted
    void (*finish)() = nullptr;         // a push on the last digit
};

// The four code pages: their title, one line, four digits centred at x 210..270.
constexpr DigitPage codeDigitPage(const char* title, const char* line, uint8_t backRow, void (*finish)()) {
    DigitPage page;
    page.title = title;
    page.subtitle = "HOBBS CODE";
    page.lines[0] = line;
    page.count = 4;
    page.x[0] = 210, page.x[1] = 230, page.x[2] = 250, page.x[3] = 270;
    page.backRow = backRow;
    page.finish = finish;
    return page;
}
// The maintenance and airframe timers: "USE THE ROTARY CONTROL" and one or two lines more, three
// hour digits from x 170, then HOURS.
constexpr DigitPage hoursDigitPage(const char* subtitle, const char* line2, const char* line3, uint8_t backRow,
                                   void (*finish)()) {
    DigitPage page;
    page.title = "TIMERS SETUP";
    page.subtitle = subtitle;
    page.lines[0] = "USE THE ROTARY CONTROL";
    page.lines[1] = line2;
    page.lines[2] = line3;
    if (line3) page.lineY[0] = 76, page.lineY[1] = 94, page.lineY[2] = 114;
    page.count = 3;
    page.x[0] = 170, page.x[1] = 190, page.x[2] = 210;
    page.align = 1;
    page.unit = "HOURS";
    page.unitX = 250;
    page.unitY = 174;
    page.backRow = backRow;
    page.finish = finish;
    return page;
}

// One frame of a digit page: the lines, the digits (the one at selectedRow red), BACK; the knob
// steps the red digit 0..9 and a push moves to the next, on the last one the page's finish runs.
void runDigitPage(const DigitPage& page);
// Opens a digit page on its first digit, whatever row the page before it had highlighted.
void openDigitPage(PageHandler page);
// A code page with the digits 0000.
void openCodePage(PageHandler page);
// A timer's page with its hours in the three digits (up to 999).
void openHoursPage(PageHandler page, uint32_t hours);
// TIMERS SETUP with a row highlighted, as BACK and the finished pages return to it.
void backToTimersSetup(uint8_t row);
// The Hobbs time into the five digits of HOBBS TIME: four of the hours (up to 9999), then tenths.
void loadHobbsDigits();
