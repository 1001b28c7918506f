// The EGT and CHT bar graphs: one bar per thermocouple channel standing on row 230, with the
// record mark, the limit lines and the channel numbers; the lean and cruise forms of the engine
// page; the headline value of each group.
#pragma once
#include <cstdint>

// Bars of channels first..end - 1 of one group (isCht 0 EGT, 1 CHT) in a graph `width` wide at
// x, `height` rows tall. `highest` is the group's highest temperature (its channel number is
// highlighted in HIGHEST mode). A DISPLAY MAX at or below MIN draws empty bars and no limit line.
void drawTcBars(uint8_t isCht, int16_t width, uint8_t first, uint8_t end, int16_t highest, int16_t x, int16_t height);
// The lean and cruise deviation bars of channels first..end - 1 around the zero line on row 202.
void drawCruiseBars(uint8_t isCht, int16_t width, uint8_t first, uint8_t end);

// The EGT group: headline value and bars, its width the EGT channels' share of widthTimesTen / 10
// among channelTotal channels. The lean and cruise forms only on the engine page; elsewhere
// (the engine strip beside the flight instruments) always the bar graph.
void drawEgtGroup(int16_t x, int16_t widthTimesTen, int16_t heightReduction, uint8_t channelTotal);
// The CHT group of the engine strip: headline value and bars.
void drawChtGroup(int16_t x, int16_t widthTimesTen, int16_t heightReduction);
// The CHT part of the engine page, right of the EGT bars.
void drawChtSection();

// The highest temperature of channels first..end - 1 (-500 when there are none).
int16_t highestTemperature(uint8_t first, uint8_t end);
