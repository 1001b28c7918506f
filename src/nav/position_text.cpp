#include "nav/position_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nav/waypoint_record.h"
#include "records/records.h"

uint8_t positionFormatIndex() { return unitSettings.positionFormat <= 2 ? unitSettings.positionFormat : 2; }

int32_t positionUnits(float degrees, int32_t limit) {
    if (!(degrees == degrees)) return 0;
    double units = std::round((double)degrees * waypointUnitsPerDegree);
    return units > limit ? limit : units < -limit ? -limit : (int32_t)units;
}

static int32_t degreeDigits(bool longitude) { return longitude ? 3 : 2; }

void formatPosition(int32_t value, bool longitude, uint8_t format, char out[positionTextSize]) {
    int64_t limit = longitude ? longitudeLimit : latitudeLimit;
    int64_t v = value < -limit ? -limit : value > limit ? limit : value;
    char hemisphere = longitude ? (v < 0 ? 'W' : 'E') : (v < 0 ? 'S' : 'N');
    int64_t units = v < 0 ? -v : v;
    int32_t d = (int32_t)(units / waypointUnitsPerDegree);
    double degrees = (double)units / waypointUnitsPerDegree;
    int width = (int)degreeDigits(longitude);
    // Minutes and seconds come from the fraction by floating division; one that prints as 60
    // carries into the next place, so that no text reads 59 minutes 60.
    char part[16], text[48];
    switch (format) {
    case 0: {
        double m = (degrees - d) * 60;
        std::snprintf(part, sizeof part, "%06.3f", m);
        if (std::strncmp(part, "60", 2) == 0) {
            d++;
            std::snprintf(part, sizeof part, "%06.3f", 0.0);
        }
        std::snprintf(text, sizeof text, "%c%0*d\xB0%s", hemisphere, width, (int)d, part);
        break;
    }
    case 1: {
        double m = (degrees - d) * 60;
        int32_t whole = (int32_t)m;
        std::snprintf(part, sizeof part, "%05.2f", (m - whole) * 60);
        if (std::strncmp(part, "60", 2) == 0) {
            whole++;
            std::snprintf(part, sizeof part, "%05.2f", 0.0);
        }
        if (whole >= 60) {
            whole = 0;
            d++;
        }
        std::snprintf(text, sizeof text, "%c%0*d\xB0%02d'%s", hemisphere, width, (int)d, (int)whole, part);
        break;
    }
    default:
        std::snprintf(text, sizeof text, "%c%0*.5f\xB0", hemisphere, width + 6, degrees);
        break;
    }
    // Within the limits every text fits; the copy only keeps the compiler sure of it.
    size_t n = strnlen(text, positionTextSize - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

// The number of the digits at places first .. first + count - 1; a place that holds no digit,
// or lies past the end of the text, counts as 0.
static int64_t digitsAt(const char* text, size_t length, int32_t first, int32_t count) {
    int64_t n = 0;
    for (int32_t i = first; i < first + count; i++) {
        char c = (size_t)i < length ? text[i] : '0';
        n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return n;
}

int32_t parsePosition(const char* text, bool longitude, uint8_t format) {
    if (!text) return 0;
    size_t length = strnlen(text, positionTextSize);
    int32_t digits = degreeDigits(longitude);
    int64_t degrees = digitsAt(text, length, 1, digits);
    int32_t mark = 1 + digits;  // the place of the degree sign (format 0, 1) or the point (format 2)
    int64_t units;
    // Minutes / 60 x 180000 and seconds x 180000 / 3600, truncated, worked in whole numbers so
    // that no floating rounding takes a unit off (1 minute would give 2999.9999): a thousandth of
    // a minute is 3 units, a hundredth of a second half a unit, 1e-5 degree 1.8 units.
    switch (format) {
    case 0:
        units = degrees * waypointUnitsPerDegree + (digitsAt(text, length, mark + 1, 2) * 1000 + digitsAt(text, length, mark + 4, 3)) * 3;
        break;
    case 1:
        units = degrees * waypointUnitsPerDegree + digitsAt(text, length, mark + 1, 2) * 3000 +
                (digitsAt(text, length, mark + 4, 2) * 100 + digitsAt(text, length, mark + 7, 2)) / 2;
        break;
    default:
        units = (degrees * 100000 + digitsAt(text, length, mark + 1, 5)) * 9 / 5;
        break;
    }
    bool negative = length > 0 && text[0] == (longitude ? 'W' : 'S');
    return (int32_t)(negative ? -units : units);
}

void formatLatitude(int32_t latitude, char out[positionTextSize]) {
    formatPosition(latitude, false, positionFormatIndex(), out);
}

void formatLongitude(int32_t longitude, char out[positionTextSize]) {
    formatPosition(longitude, true, positionFormatIndex(), out);
}

void parsePositionTexts(const char* latitudeText, const char* longitudeText, int32_t& latitude, int32_t& longitude) {
    latitude = parsePosition(latitudeText, false, positionFormatIndex());
    longitude = parsePosition(longitudeText, true, positionFormatIndex());
}
