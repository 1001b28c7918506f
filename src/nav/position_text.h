// Positions as the pilot reads and edits them: a hemisphere letter, then degrees, minutes and
// seconds in the format POSITION FORMAT selects. The degree sign is the one byte 0xB0, so that
// every character of a text is one cursor position of the editor.
//
//   format 0  d°m.mmm   N45°30.500    E016°48.000
//   format 1  d°m's.s   N45°30'30.00  E016°48'00.00
//   format 2  d.dddd°   N45.50833°    E016.80000°
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t positionTextSize = 16;  // the longest text (13 characters) and its terminator
constexpr int32_t latitudeLimit = 16200000;   // 90 degrees in 1/180000 degree
constexpr int32_t longitudeLimit = 32400000;  // 180 degrees

// A position in degrees (the GPS's) in 1/180000 degree, to the nearest unit (a float degree such
// as 48.12 is a hair under it, and truncating would show 48.11999), kept within -limit..limit;
// no number reads as 0.
int32_t positionUnits(float degrees, int32_t limit);

// POSITION FORMAT 0..2; a recalled value beyond them reads as the default, 2.
uint8_t positionFormatIndex();

// The text of a position in 1/180000 degree. Values beyond the pole or the antimeridian (a
// corrupt file) are shown at the limit, so that every text has its format's layout.
void formatPosition(int32_t value, bool longitude, uint8_t format, char out[positionTextSize]);
// The position a text stands for, in 1/180000 degree: the degrees, plus the minutes and seconds
// truncated to whole units, negative for S or W. The digits are read at their places in the
// format's layout (anything else there reads as 0); the result is not clamped.
int32_t parsePosition(const char* text, bool longitude, uint8_t format);

// Characters of the editable part of a text (the cursor runs 0 .. length - 1) and the places the
// cursor passes over (bit i: the degree sign, the minute mark or the point at place i).
constexpr uint8_t positionTextLength(bool longitude, uint8_t format) {
    uint8_t digits = longitude ? 3 : 2;
    return (uint8_t)(digits + (format == 0 ? 8 : format == 1 ? 10 : 7));
}
constexpr uint16_t positionCursorSkips(bool longitude, uint8_t format) {
    uint8_t mark = longitude ? 4 : 3;  // the degree sign, or the point of format 2
    return (uint16_t)(format == 0   ? (1u << mark | 1u << (mark + 3))
                      : format == 1 ? (1u << mark | 1u << (mark + 3) | 1u << (mark + 6))
                                    : 1u << mark);
}

// The same in the format the settings select.
void formatLatitude(int32_t latitude, char out[positionTextSize]);
void formatLongitude(int32_t longitude, char out[positionTextSize]);
void parsePositionTexts(const char* latitudeText, const char* longitudeText, int32_t& latitude, int32_t& longitude);
