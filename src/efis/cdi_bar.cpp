/*
 * Draws the course-deviation bar and the active waypoint name, and draws nothing at all unless
 * navigation is active. When the CDI display setting is on, it draws a needle box shifted from
 * centre cx by the scaled cross-track error, a solid centre mark and three dots on each side. The
 * waypoint name is drawn whether or not the bar is shown.
 */
#include "efis/cdi_bar.h"

#include <cmath>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/leg_progress.h"
#include "nav/navigation.h"
#include "records/records.h"
#include "records/setting_choices.h"

namespace {
// Pixels per cross-track unit by CDI scale (full scale 1, 2, 5, 10 distance units).
constexpr double pixelsPerUnit[4] = {2.5, 1.25, 0.5, 0.25};
constexpr int16_t deviationLimit = 95;  // pixels
}  // namespace

int16_t cdiDeviation() {
    // The CDI scale index picks the pixels per unit. An error of 30 gives 75 px at index 0, or 7.5
    // at index 3, truncated toward zero to 7. The result is then clamped to plus or minus
    // deviationLimit.
    double dev = std::trunc((double)crossTrackError * pixelsPerUnit[cdiScaleIndex()]);
    if (dev > deviationLimit) return deviationLimit;
    if (dev < -deviationLimit) return -deviationLimit;
    return (int16_t)dev;
}

void drawCdiBar(int16_t cx) {
    if (navActive != 1) return;
    if (unitSettings.efisCdiDisplay != 0) {
        int16_t n = (int16_t)(cx + cdiDeviation());
        drawFrame((int16_t)(n - 3), 226, (int16_t)(n + 3), 248, colourWhite);
        fillBox((int16_t)(n - 2), 227, (int16_t)(n + 2), 247, colourBlack);
        fillBox((int16_t)(cx - 2), 227, (int16_t)(cx + 2), 247, colourWhite);
        for (int16_t i = 0; i < 3; i++) {
            // For i = 0..2, the left dots start at cx-77, cx-52 and cx-27 and the right dots at
            // cx+22, cx+47 and cx+72. Each dot is a 6 by 6 pixel square.
            int16_t left = (int16_t)(cx + 25 * i - 77), right = (int16_t)(cx + 25 * i + 22);
            fillBox(left, 235, (int16_t)(left + 5), 240, colourWhite);
            fillBox(right, 235, (int16_t)(right + 5), 240, colourWhite);
        }
    }
    drawTextField(56, 102, activeWaypointName, waypointNameSize - 1, 8, alignLeft, colourWhite);
}
