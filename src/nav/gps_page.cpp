/*
 * Draws the GPS page in three panels: a table of fix, time, position, motion, satellite, sun and
 * variation values; a sky view placing each satellite by azimuth and elevation; and signal bars.
 * The table text is formatted into gpsInfoText on every draw, then printed row by row beside fixed
 * labels. Each format falls back to dashes while the fix or position it needs is missing.
 * drawGpsPage clears the screen, draws all three panels, then marks missing data and the internal
 * receiver's state.
 */
#include "nav/gps_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "nav/clock.h"
#include "nav/navigation.h"
#include "nav/nmea_link.h"
#include "nav/position_text.h"
#include "records/records.h"
#include "records/setting_choices.h"

// Drawn only when the GPS source is internal: 1 shows OK and any other value shows ERROR.
uint8_t internalGpsOk;
char gpsInfoText[gpsInfoRows][gpsInfoTextSize];

namespace {

constexpr int32_t shownSatellites = 12;  // the sky view and the bars show at most this many

// Settings read by index: a recalled image may hold anything, and a value beyond the choices
// counts as the setting's default.
bool headingTrue() { return unitSettings.headingMode == 1; }           // default MAGNETIC
bool magVarManual() { return unitSettings.magVarMode == 1; }           // default AUTO
bool gpsInternal() { return unitSettings.gpsSource != 1 && unitSettings.gpsSource != 2; }  // default INTERNAL

int32_t shownCount() { return satellitesInView < shownSatellites ? satellitesInView : shownSatellites; }

// Uses the calendar year held in utcDateTime; for example day 5, month 6, year 2024 gives "5 JUNE
// 2024".
void formatDate(char* out, size_t size) {
    std::snprintf(out, size, "%d %s %d", utcDateTime.day, monthName(utcDateTime.month), utcDateTime.year);
}

void formatAltitude(char* out, size_t size) {
    bool metres = altitudeUnitIndex() == 1;
    if (gpsFixMode == 3)
        std::snprintf(out, size, "%ld %s", (long)(metres ? gpsAltitudeMetres : gpsAltitudeFeet), altitudeUnitLabel());
    else
        std::snprintf(out, size, "----- %s", altitudeUnitLabel());
}

void formatSpeed(char* out, size_t size) {
    if (gpsPositionValid == 1) std::snprintf(out, size, "%d %s", groundSpeed, speedUnitLabel());
    else std::snprintf(out, size, "--- %s", speedUnitLabel());
}

void formatSunTimes(char* out, size_t size) {
    if (gpsPositionValid != 1) {
        std::snprintf(out, size, "--:--/--:--");
        return;
    }
    char rise[6], set[6];
    // computeSunEvent leaves its result in sunEventTime, so sunrise must be formatted before the
    // sunset call overwrites it.
    computeSunEvent(1);
    formatSunTime(sunEventTime, rise);
    computeSunEvent(0);
    formatSunTime(sunEventTime, set);
    std::snprintf(out, size, "%s/%s", rise, set);
}

bool autoMagVarShown() { return gpsPositionValid == 1 && !magVarManual(); }

void formatMagVar(char* out, size_t size) {
    if (!autoMagVarShown()) {
        // Manual variation is in whole degrees, negative for west: -3 shows as 3 with W.
        int32_t v = unitSettings.manualMagVar;
        std::snprintf(out, size, "%ld\xB0 %c", (long)(v < 0 ? -v : v), v < 0 ? 'W' : 'E');
        return;
    }
    // Degrees and minutes of the automatic variation, the minutes rounded and carried.
    float v = autoMagVar;
    if (!std::isfinite(v) || std::fabs(v) > 360.0f) {
        std::snprintf(out, size, "---");
        return;
    }
    // Example: -2.5 gives 150 minutes, shown as 2, 30 and W. 3.9999 rounds to 240 minutes, which
    // carries to 4 degrees and 0 minutes.
    long minutes = std::lround(std::fabs((double)v) * 60.0);
    std::snprintf(out, size, "%ld\xB0%ld%c", minutes / 60, minutes % 60, v >= 0 ? 'E' : 'W');
}

void formatCoordinate(char* out, size_t size, bool longitude) {
    char text[positionTextSize];
    if (longitude) formatLongitude(positionUnits(gpsLongitude, longitudeLimit), text);
    else formatLatitude(positionUnits(gpsLatitude, latitudeLimit), text);
    std::snprintf(out, size, "%s", text);
}

void drawInfoRow(int32_t row, const char* label) {
    int16_t y = (int16_t)(25 + 20 * row);
    drawText(0, y, label, 8, 1, colourLightGrey);
    drawText(157, y, gpsInfoText[row], 8, 1, colourWhite);
}

}  // namespace

const char* monthName(uint8_t month) {
    static const char* const names[12] = {"JAN", "FEB", "MAR",  "APR",  "MAY", "JUNE",
                                          "JULY", "AUG", "SEPT", "OCT ", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? names[month - 1] : "???";
}

void formatSunTime(float hours, char out[6]) {
    if (!std::isfinite(hours)) {
        std::snprintf(out, 6, "--:--");
        return;
    }
    // Into [0, 24) as a time of day; a minute that rounds up to 60 is the next hour's first.
    double t = std::fmod((double)hours, 24.0);
    if (t < 0) t += 24.0;
    // Adding 24 to a tiny negative remainder can round to exactly 24.0, and this step folds it
    // back to 0.
    if (t >= 24.0) t -= 24.0;
    // Example: -1.5 hours becomes 22.5 and shows as 22:30; 25.25 becomes 1.25 and shows as 01:15.
    int32_t h = (int32_t)std::floor(t);
    int32_t m = (int32_t)std::floor((t - h) * 60.0);
    if (m >= 60) {
        m = 0;
        h++;
    }
    if (h >= 24) h = 0;
    // h stays in 0..23 and m in 0..59, so each takes two digits and the text is five characters
    // plus the terminator.
    const char text[6] = {(char)('0' + h / 10), (char)('0' + h % 10), ':', (char)('0' + m / 10), (char)('0' + m % 10), 0};
    std::memcpy(out, text, sizeof text);
}

void formatCourse(char* out, size_t size) {
    bool trueCourse = headingTrue();
    char letter = trueCourse ? 'T' : 'M';
    if (gpsPositionValid != 1) std::snprintf(out, size, "---\xB0%c", letter);
    else std::snprintf(out, size, "%d\xB0%c", trueCourse ? gpsTrackTrue : gpsTrackMagnetic, letter);
}

// The radius shrinks by two thirds of a pixel per degree: elevation 0 gives 60 and 45 gives 30,
// the two circles drawSkyView draws. Elevations above 90, and points outside the box 306..444 by
// 17..155, are not drawn.
bool skyPosition(uint16_t azimuth, uint8_t elevation, int16_t& x, int16_t& y) {
    if (elevation > 90) return false;
    // The azimuth is turned back 90 degrees and wrapped into 0..359. The second modulo handles
    // azimuths below 90, whose first remainder is negative.
    int16_t a = (int16_t)((((int32_t)azimuth - 90) % 360 + 360) % 360);
    int32_t r = (90 - elevation) * 2 / 3;
    x = (int16_t)(lookupCos(a) * (float)r + 376.0f);
    y = (int16_t)(lookupSin(a) * (float)r + 79.0f);
    return x > 305 && x < 445 && y > 16 && y < 156;
}

// Puts the constellation letter in front when constellationLetter returns one, otherwise prints
// the bare PRN; out holds up to seven characters.
void formatPrn(const SatelliteInfo& satellite, char out[8]) {
    char letter = constellationLetter(satellite.system);
    if (letter) std::snprintf(out, 8, "%c%d", letter, satellite.prn);
    else std::snprintf(out, 8, "%d", satellite.prn);
}

void drawGpsInfo() {
    drawText(120, 0, "GPS INFORMATION", 10, 0, colourLightGrey);
    drawHSpan(0, 20, 10, colourLightGrey);
    drawHSpan(220, 240, 10, colourLightGrey);

    // Rows 0 to 11 are filled in the order of the labels below, so a new row has to go into both
    // lists at the same index.
    char(*text)[gpsInfoTextSize] = gpsInfoText;
    std::snprintf(text[0], gpsInfoTextSize, "%s",
                  gpsFixMode == 2 ? "2D FIX" : gpsFixMode == 3 ? "3D FIX" : "ACQUIRING");
    formatDate(text[1], gpsInfoTextSize);
    std::snprintf(text[2], gpsInfoTextSize, "%02d:%02d:%02d", utcDateTime.hour, utcDateTime.minute,
                  utcDateTime.second);
    formatCoordinate(text[3], gpsInfoTextSize, false);
    formatCoordinate(text[4], gpsInfoTextSize, true);
    formatAltitude(text[5], gpsInfoTextSize);
    formatSpeed(text[6], gpsInfoTextSize);
    formatCourse(text[7], gpsInfoTextSize);
    std::snprintf(text[8], gpsInfoTextSize, "%d/%d", satellitesUsed, satellitesInView);
    std::snprintf(text[9], gpsInfoTextSize, "%.1f/%.1f/%.1f", (double)pdop, (double)hdop, (double)vdop);
    formatSunTimes(text[10], gpsInfoTextSize);
    formatMagVar(text[11], gpsInfoTextSize);

    static const char* const labels[gpsInfoRows - 1] = {
        "STATUS:",    "ZULU DATE:", "ZULU TIME:",       "LATITUDE:",       "LONGITUDE:",      "GPS ALTITUDE:",
        "SOG:",       "COG:",       "SV USED/TRACKED:", "PDOP/HDOP/VDOP:", "SUNRISE/SUNSET:",
    };
    for (int32_t row = 0; row < gpsInfoRows - 1; row++) drawInfoRow(row, labels[row]);
    // The last row's label shows whether the automatic or the manual variation is displayed,
    // matching the choice formatMagVar made.
    drawInfoRow(gpsInfoRows - 1, autoMagVarShown() ? "MAG VAR (AUTO):" : "MAG VAR (MAN):");
}

void drawSkyView() {
    drawText(375, 0, "SKYVIEW", 10, 0, colourLightGrey);
    drawHSpan(270, 320, 10, colourLightGrey);
    drawHSpan(430, 479, 10, colourLightGrey);
    // North: an arrow up the left side of the view.
    drawText(282, 20, "N", 8, 1, colourLightGrey);
    drawVSpan(40, 60, 286, colourLightGrey);
    drawLine(286, 40, 284, 43, colourLightGrey);
    drawLine(286, 40, 288, 43, colourLightGrey);
    // The zenith and the circles of elevation 0 and 45 degrees.
    drawLine(371, 86, 379, 86, colourLightGrey);
    drawLine(375, 82, 375, 90, colourLightGrey);
    drawCircle(375, 86, 60, colourLightGrey);
    drawCircle(375, 86, 30, colourLightGrey);

    // Satellites with PRN 0, or with no place inside the view, are skipped; the colour follows
    // satelliteUsed.
    for (int32_t i = 0; i < shownCount(); i++) {
        const SatelliteInfo& s = satellites[i];
        int16_t x, y;
        if (s.prn == 0 || !skyPosition(s.azimuth, s.elevation, x, y)) continue;
        char prn[8];
        formatPrn(s, prn);
        drawText(x, y, prn, 8, 0, satelliteUsed(s) ? colourGreen : colourRed);
    }
}

void drawSignalBars() {
    drawText(375, 150, "SIGNAL QUALITY", 10, 0, colourLightGrey);
    drawHSpan(270, 285, 160, colourLightGrey);
    drawHSpan(465, 479, 160, colourLightGrey);
    drawHSpan(270, 479, 243, colourLightGrey);

    // The scale is the strongest SNR among the first twelve satellites plus 5, so m is at least 5
    // and never divides by zero. For example, a top SNR of 45 gives m = 50 and a 70-pixel bar.
    int32_t m = 0;
    for (int32_t i = 0; i < shownSatellites; i++)
        if (satellites[i].snr > m) m = satellites[i].snr;
    m += 5;
    int16_t x = 274;
    for (int32_t i = 0; i < shownCount(); i++, x = (int16_t)(x + 17)) {
        const SatelliteInfo& s = satellites[i];
        int16_t h = (int16_t)(s.snr * 78 / m);
        fillBox(x, (int16_t)(243 - h), (int16_t)(x + 11), 243, satelliteUsed(s) ? colourGreen : colourRed);
        char prn[8];
        formatPrn(s, prn);
        // PRN labels alternate between two lines so that neighbours 17 pixels apart do not
        // overlap.
        drawText((int16_t)(x + 4), i % 2 == 0 ? 246 : 259, prn, 8, 0, colourWhite);
    }
}

void drawGpsPage() {
    clearScreen();
    drawGpsInfo();
    drawSkyView();
    drawSignalBars();
    // A red cross over the page shows that no GPS data has arrived.
    if (gpsDataReceived == 0) {
        drawThickLine(50, 50, 429, 221, colourRed);
        drawThickLine(50, 221, 429, 50, colourRed);
    }
    if (gpsInternal()) {
        if (internalGpsOk == 1) drawText(479, 20, "OK", 8, 2, colourWhite);
        else drawText(479, 20, "ERROR", 8, 2, colourRed);
    }
}
