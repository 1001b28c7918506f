/*
 * Draws the heading instruments: a scrolling tape with ticks, degree or compass-point labels and
 * marks for the heading bug, GPS track and waypoint bearing, a boxed readout on the tape's centre,
 * and a standalone readout. Heading, track and source validity come from unitSettings. headingMode
 * 1 picks true values. compassDisplay 2 turns the readouts magenta and makes their validity follow
 * the GPS position instead of the compass. drawHeadingTape draws the box last, so it covers the
 * tape at its centre.
 */
#include "efis/heading_tape.h"

#include <cstdio>

#include "airdata/airdata.h"
#include "gfx/instrument_shapes.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/gps_state.h"
#include "nav/navigation.h"
#include "platform/host_flags.h"
#include "records/setting_choices.h"
#include "records/working_state.h"

namespace {

constexpr uint8_t compassDisplayGpsTrack = 2;
constexpr int16_t tapeVisibleLeft = 70;  // ticks and labels start here; the strip ends 20 before right

// Magenta marks a GPS-track source, matching the track and bearing marks; any other source reads
// white.
uint8_t sourceColour() { return unitSettings.compassDisplay == compassDisplayGpsTrack ? colourMagenta : colourWhite; }

// The bar with a V notch opening upward that marks the heading bug.
void drawBugMark(int16_t x, uint8_t colour) {
    // A bottom bar 31 pixels wide sits at row 32. Above it, rows 31 up to 25 each leave a gap of
    // 2i + 1 pixels round x, so at x = 100 row 31 leaves only 100 open and row 25 leaves 94..106,
    // forming the V.
    drawHSpan((int16_t)(x - 15), (int16_t)(x + 15), 32, colour);
    for (int16_t i = 0; i <= 6; i++) {
        drawHSpan((int16_t)(x - 15), (int16_t)(x - i - 1), (int16_t)(31 - i), colour);
        drawHSpan((int16_t)(x + i + 1), (int16_t)(x + 15), (int16_t)(31 - i), colour);
    }
}

// A small downward triangle: the GPS track.
void drawTrackMark(int16_t x) {
    // Rows 24 to 29 shrink from 13 to 3 pixels wide, and the single pixel at row 30 closes the
    // point.
    for (int16_t i = 0; i <= 5; i++) drawHSpan((int16_t)(x - 6 + i), (int16_t)(x + 6 - i), (int16_t)(24 + i), colourMagenta);
    putPixel(x, 30, colourMagenta);
}

// A V: the bearing to the active waypoint.
void drawBearingMark(int16_t x) {
    drawThickLine((int16_t)(x - 7), 25, (int16_t)(x - 1), 31, colourMagenta);
    drawThickLine((int16_t)(x + 1), 31, (int16_t)(x + 7), 25, colourMagenta);
}

// Returns a name only for multiples of 30, indexing the tables by d / 30, so d must lie in 0..359.
// Style 2 names every such multiple and style 1 only 0, 90, 180 and 270; otherwise, or on a null
// entry, the caller prints the number.
const char* cardinalLabel(int16_t d) {
    static const char* const cardinal[12] = {"N", "NNE", "ENE", "E", "ESE", "SSE",
                                             "S", "SSW", "WSW", "W", "WNW", "NNW"};
    static const char* const mixed[12] = {"N", nullptr, nullptr, "E", nullptr, nullptr,
                                          "S", nullptr, nullptr, "W", nullptr, nullptr};
    if (d % 30 != 0) return nullptr;
    uint8_t style = compassTapeIndex();
    if (style == 2) return cardinal[d / 30];
    if (style == 1) return mixed[d / 30];
    return nullptr;
}

}  // namespace

int16_t displayedHeading() {
    // headingMode 1 selects true heading; any other value falls back to magnetic.
    return compassDegrees(unitSettings.headingMode == 1 ? trueHeading : magneticHeading);
}

uint8_t headingSourceValid() {
    // In GPS-track mode the source counts as valid only with a GPS position; otherwise it needs a
    // compass present.
    if (unitSettings.compassDisplay == compassDisplayGpsTrack) return gpsPositionValid == 1 ? 1 : 0;
    return compassPresent == 1 ? 1 : 0;
}

int16_t displayedTrack() {
    return compassDegrees(unitSettings.headingMode == 1 ? gpsTrackTrue : gpsTrackMagnetic);
}

void drawHeadingTape(int16_t cx, int16_t left, int16_t right, int16_t degreesAcross, int16_t degreesToCentre) {
    // Nothing is drawn for an empty span or when there is under one pixel per degree, e.g. 400
    // pixels across 500 degrees gives p = 0.
    if (degreesAcross <= 0 || right <= left) return;
    int32_t p = (right - left) / degreesAcross;  // pixels per degree
    if (p <= 0) return;
    int16_t h = displayedHeading();
    // d is the degree under x = left; it rises by one for each step of p pixels.
    int16_t d = compassDegrees(h - degreesToCentre);
    int16_t bug = compassDegrees(headingBug);
    int16_t track = displayedTrack();
    int16_t bearing = compassDegrees(magBearingToWaypoint);
    bool bugShown = headingBugShown == 1;
    bool bugOnTape = false;
    int32_t visibleRight = right - 20;
    char label[8];

    // The 416 bound caps the loop however wide the span is. Labels are drawn even outside the
    // visible strip, with right passed on to drawTapeLabel, while ticks are kept between
    // tapeVisibleLeft and right - 20.
    for (int32_t x = left; x < right && x < 416; x += p) {
        int16_t xs = (int16_t)x;
        bool visible = x >= tapeVisibleLeft && x <= visibleRight;
        // Tens get a tall tick from row 22 and a label; fives get a short tick from row 26.
        if (d % 10 == 0) {
            if (visible) drawVSpan(22, 32, xs, colourWhite);
            const char* text = cardinalLabel(d);
            if (!text) {
                std::snprintf(label, sizeof label, "%03d", (int)d);
                text = label;
            }
            drawTapeLabel(xs, 3, text, right);
        } else if (d % 5 == 0) {
            if (visible) drawVSpan(26, 32, xs, colourWhite);
        }
        // Each mark is drawn only when it fits inside left..right with its half-width to spare
        // (14, 5 and 6 pixels). A bug that does not fit counts as off the tape.
        if (bugShown && d == bug && left < x - 14 && x + 14 < right) {
            drawBugMark(xs, colourYellow);
            bugOnTape = true;
        }
        if (gpsPositionValid == 1 && d == track && left < x - 5 && x + 5 < right) drawTrackMark(xs);
        if (navActive == 1 && d == bearing && left < x - 6 && x + 6 < right) drawBearingMark(xs);
        // Wraps 359 to 0 so the tick and label tests keep working past north.
        d = (int16_t)(d == 359 ? 0 : d + 1);
    }

    // A bug off the tape waits at the end it is nearer to, the shorter way round, in cyan.
    if (bugShown && !bugOnTape) {
        // Compares bug and heading across the 180 split. h = 350, bug = 10 gives 10 < 170, so the
        // right end; h = 10, bug = 350 gives 170 < 10 false, so the left end; h = 90, bug = 120
        // gives the right end.
        bool rightEnd;
        if (h >= 180 && bug < 180) rightEnd = bug < h - 180;
        else if (h < 180 && bug >= 180) rightEnd = bug - 180 < h;
        else rightEnd = h < bug;
        // right - 18 and left + 15 keep the 31-pixel mark between left and right.
        drawBugMark((int16_t)(rightEnd ? right - 18 : left + 15), colourCyan);
    }

    drawHeadingBox(cx, h);
}

void drawHeadingBox(int16_t cx, int16_t heading) {
    // The outline is 53 pixels wide from row 0 to 23, and its bottom edge leaves a gap from cx - 8
    // to cx + 8. The two closing lines run from that gap down to a point at (cx, 31) below the
    // box. The interior is cleared black so tape ticks behind it vanish, the heading prints as
    // three digits, and an invalid source is crossed out.
    drawHSpan((int16_t)(cx - 26), (int16_t)(cx + 26), 0, colourWhite);
    drawVSpan(0, 23, (int16_t)(cx - 27), colourWhite);
    drawVSpan(0, 23, (int16_t)(cx + 27), colourWhite);
    drawHSpan((int16_t)(cx - 26), (int16_t)(cx - 9), 23, colourWhite);
    drawHSpan((int16_t)(cx + 9), (int16_t)(cx + 26), 23, colourWhite);
    fillBox((int16_t)(cx - 26), 1, (int16_t)(cx + 26), 22, colourBlack);
    char text[8];
    std::snprintf(text, sizeof text, "%03d", (int)compassDegrees(heading));
    drawColumnText((int16_t)(cx - 23), 2, text, 20, sourceColour());
    if (!headingSourceValid()) crossOut((int16_t)(cx - 26), 0, (int16_t)(cx + 26), 23);
    drawLine((int16_t)(cx - 8), 23, cx, 31, colourWhite);
    drawLine((int16_t)(cx + 8), 23, cx, 31, colourWhite);
}

void drawHeadingReadout(int16_t x, int16_t y) {
    // Same three-digit text, colour and cross-out as the box, but in a light-grey 54 by 25 frame
    // with no pointer, and it reads displayedHeading itself.
    drawFrame(x, y, (int16_t)(x + 53), (int16_t)(y + 24), colourLightGrey);
    char text[8];
    std::snprintf(text, sizeof text, "%03d", (int)displayedHeading());
    drawColumnText((int16_t)(x + 4), (int16_t)(y + 2), text, 20, sourceColour());
    if (!headingSourceValid()) crossOut(x, y, (int16_t)(x + 53), (int16_t)(y + 24));
}
