// The arc dials of the engine screens (manifold pressure and RPM 1, 160 degrees from screen angle
// 150 to 310), the manifold pressure box and the digital RPM readouts.
#pragma once
#include <cstdint>

// A dial's scale and limits, in the unit of its value; 64 bits, as the RPM settings are uint32.
struct ArcScale {
    int64_t min, max, lowAlarm, lowCaution, highCaution, highAlarm;
};

// Bands of `bandWidth` inside `radius` over start..start + sweep degrees: red, yellow, green,
// yellow, red by the limits; each band only while its start lies below its end, every end kept
// on the sweep; none when max is at or below min. Mirrored left-right when `mirrored`.
void drawArcBands(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t start, int16_t sweep,
                  const ArcScale& scale, bool mirrored);
// The needle angle of a value: start + its share of the sweep, kept on the sweep; start when
// max is at or below min.
int32_t arcNeedleAngle(int64_t value, const ArcScale& scale, int16_t start, int16_t sweep);

ArcScale mapScale();
ArcScale rpmScale(uint8_t rpm);  // RPM 1 or 2 (any other number reads as 2)

void drawMapDial(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t labelX, int16_t labelY,
                 int16_t valueX, int16_t valueY, int16_t needleInner, int16_t unitX, int16_t unitY);
void drawMapBox(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, int16_t unitX, int16_t unitY);
void drawRpmDial(int16_t cx, int16_t cy, int16_t radius, int16_t bandWidth, int16_t needleInner);
void drawRpm1Readout(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, uint8_t align);
void drawRpm2Readout(int16_t valueX, int16_t valueY, int16_t labelX, int16_t labelY, uint8_t align);

// Pieces the engine strip's readouts share: the text of the MAP in its unit and the unit itself,
// the MAP's box state; RPM 1 or 2 as its display mode shows it, its box state and its label.
void formatMap(char* text, int32_t size);
const char* mapUnitLabel();
uint8_t mapState();
void formatRpm(char* text, int32_t size, uint8_t rpm);
uint8_t rpmState(uint8_t rpm);
bool rpmShown(uint8_t rpm);        // its display mode is RPM or PERCENT, not OFF
bool rpmInPercent(uint8_t rpm);    // PERCENT mode
const char* rpmLabelField(uint8_t rpm);  // the 7-byte LABEL field (may be unterminated)
