/*
 * Shows up to flightLogViewRows of the newest flight log entries read from the card, newest first,
 * with flightLogViewIndex as the highlighted one. openViewFlightLog loads the log and only
 * switches to the page once loading succeeds. viewFlightLogPage clamps the index and picks the
 * window's top so the highlighted entry stays visible. It formats each listed entry into ten
 * strings through entryTexts and notes every entry as a row. Only the five entries in the window
 * are drawn, two lines each, under two rows of headings; the knob and BACK are handled last.
 */
#include "records/pages/view_flight_log_page.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/date_time.h"
#include "records/pages/flight_log.h"
#include "records/pages/flight_log_page.h"
#include "records/timer_state.h"
#include "ui/kit/file_error_page.h"

namespace {

struct Heading {
    const char* text;
    int16_t x, y;
};
// The upper headings sit at y 47 and the lower at 62; TIME and PILOT label both lines, so they sit
// between them at 55.
const Heading headings[] = {
    {"TIME", 40, 55},     {"FLIGHT", 125, 47}, {"TIME", 135, 62},    {"PILOT", 195, 55},  {"ALT MAX", 253, 47},
    {"ASI MAX", 253, 62}, {"VSI MIN", 331, 47}, {"VSI MAX", 331, 62}, {"HOBBS", 406, 47}, {"MAINT", 406, 62},
};

constexpr int16_t firstEntryY = 86;  // first line of the first entry on the screen
constexpr int16_t entryPitch = 30;   // rows from one entry to the next
constexpr int16_t secondLine = 13;   // rows from an entry's first line to its second

// The log's count, at most flightLogViewRows.
uint16_t entriesListed() { return flightLogCount < flightLogViewRows ? flightLogCount : flightLogViewRows; }

// The texts of one entry: the first line's under the upper headings, the second's under the lower.
struct EntryTexts {
    char date[16], time[8], flown[16], pilot[8], altitude[16], airspeed[8], vsiMin[8], vsiMax[8], hobbs[16], left[16];
};

void entryTexts(const FlightLogEntry& e, EntryTexts& t) {
    DateTime start;
    secondsToDateTime(e.start, start);
    // start.year is added to 1900, so the year from secondsToDateTime counts from 1900.
    std::snprintf(t.date, sizeof t.date, "%04d-%02d-%02d", start.year + 1900, start.month, start.day);
    std::snprintf(t.time, sizeof t.time, "%02d:%02d", start.hour, start.minute);
    // 3725 seconds gives "1:02:05"; the hours are not limited to two digits.
    std::snprintf(t.flown, sizeof t.flown, "%u:%02u:%02u", (unsigned)(e.seconds / 3600), (unsigned)(e.seconds / 60 % 60),
                  (unsigned)(e.seconds % 60));
    std::snprintf(t.pilot, sizeof t.pilot, "%u", (unsigned)e.pilot);
    std::snprintf(t.altitude, sizeof t.altitude, "%ld", (long)e.altitudeMax);
    std::snprintf(t.airspeed, sizeof t.airspeed, "%u", (unsigned)e.iasMax);
    std::snprintf(t.vsiMin, sizeof t.vsiMin, "%d", (int)e.vsiMin);
    std::snprintf(t.vsiMax, sizeof t.vsiMax, "%d", (int)e.vsiMax);
    formatHobbsTime(t.hobbs, sizeof t.hobbs, e.hobbsWhole, e.hobbsPart);
    std::snprintf(t.left, sizeof t.left, "%u:%02u", (unsigned)e.maintenanceLeftHours,
                  (unsigned)(e.maintenanceLeftMinutes > 59 ? 59 : e.maintenanceLeftMinutes));
}

}  // namespace

void viewFlightLogPage() {
    drawTitleBar("FLIGHT LOG", "VIEW FLIGHT LOG");
    for (const Heading& h : headings) drawText(h.x, h.y, h.text, 8, alignLeft, colourLightGrey);
    drawHSpan(0, 462, 80, colourLightGrey);

    uint16_t listed = entriesListed();
    // An empty log keeps the index at 0; after a shorter log the index moves to the last entry.
    if (flightLogViewIndex >= listed) flightLogViewIndex = listed > 0 ? (uint16_t)(listed - 1) : 0;
    // The highlighted entry stays on the screen: the list moves once it passes the last place.
    uint16_t top = flightLogViewIndex >= flightLogViewShown ? (uint16_t)(flightLogViewIndex - (flightLogViewShown - 1)) : 0;
    for (uint16_t i = 0; i < listed; i++) {
        EntryTexts t;
        // i 0 reads the last stored entry, so the entries are stored oldest first and listed
        // newest first.
        entryTexts(decodeFlightLogEntry(flightLogEntries[flightLogCount - 1 - i]), t);
        char row[pageRowSize];
        std::snprintf(row, sizeof row, "%s %s %s %s %s/%s %s/%s %s/%s", t.date, t.time, t.flown, t.pilot, t.altitude,
                      t.airspeed, t.vsiMin, t.vsiMax, t.hobbs, t.left);
        notePageRow(row, "");
        // Every listed entry is noted, even one outside the window; only the drawing is limited to
        // the window.
        if (i < top || i >= top + flightLogViewShown) continue;
        // The third place on the screen (i - top = 2) starts at 86 + 60 = 146, and its second line
        // is at 159.
        int16_t y = (int16_t)(firstEntryY + entryPitch * (i - top));
        uint8_t colour = i == flightLogViewIndex ? colourRed : colourWhite;
        // The date is as wide as its column: the flight time stands on the second line, under TIME.
        const char* first[] = {t.date, t.pilot, t.altitude, t.vsiMin, t.hobbs};
        const int16_t firstX[] = {40, 195, 253, 331, 406};
        const char* second[] = {t.time, t.flown, t.airspeed, t.vsiMax, t.left};
        const int16_t secondX[] = {40, 135, 253, 331, 406};
        for (int32_t k = 0; k < 5; k++) drawText(firstX[k], y, first[k], 8, alignLeft, colour);
        for (int32_t k = 0; k < 5; k++) drawText(secondX[k], (int16_t)(y + secondLine), second[k], 8, alignLeft, colour);
    }
    if (listed == 0) drawPageLine(240, 150, "NO FLIGHTS IN THE LOG", 10, alignCentre, colourLightGrey);
    drawListScrollBar(flightLogViewIndex, listed);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 1: exitToMainScreen(); break;
    case 2: backToFlightLog(1); break;
    case 7:
        // The knob stops at either end instead of wrapping.
        if (flightLogViewIndex + 1 < listed) flightLogViewIndex++;
        break;
    case 8:
        if (flightLogViewIndex > 0) flightLogViewIndex--;
        break;
    default: break;
    }
}

void openViewFlightLog() {
    // The page stays as it is when cardOrNotice returns false.
    if (!cardOrNotice(flightLogPage)) return;
    uint8_t found = loadFlightLog();
    // Any result other than flightLogDone is kept in flightLogResult for the file error page,
    // which then leads back to flightLogPage.
    if (found != flightLogDone) {
        flightLogResult = found;
        showFileError(flightLogPage);
        return;
    }
    // The list opens on the newest entry.
    flightLogViewIndex = 0;
    editMode = 0;
    currentPage = viewFlightLogPage;
}

const SetupPage viewFlightLogEntry = {
    .title = "FLIGHT LOG",
    .subtitle = "VIEW FLIGHT LOG",
    .name = "viewFlightLogPage",
    .handler = viewFlightLogPage,
    .open = openViewFlightLog,
    .reached = "FLIGHT LOG, VIEW FLIGHT LOG",
    .doc = "the 20 newest entries, newest first, two lines each (start date and UTC time, flight time, pilot, "
           "highest altitude and IAS, lowest and highest vertical speed, Hobbs and maintenance timer at the stop); "
           "the knob moves the red entry (flightLogViewIndex, 0 the newest), five at a time on the screen; BACK to "
           "row 1",
};
