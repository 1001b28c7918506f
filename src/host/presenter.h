// Turns the palette-index frame into the 32-bit pixels a window shows.
#pragma once
#include <cstdint>

// 0xAARRGGBB for a palette word: full alpha, the word's low three bytes (black stays black).
constexpr uint32_t presenterArgb(uint32_t paletteWord) { return 0xFF000000u | (paletteWord & 0x00FFFFFFu); }

// Converts a whole 480 x 272 frame, row by row, into out (480 x 272 words).
void frameToArgb(const uint8_t* frame, uint32_t* out);

// The same, scale times larger with no smoothing: each frame pixel becomes a scale x scale block
// of out, which holds (480 x scale) x (272 x scale) words, row after row. A scale below 1 reads as 1.
void frameToArgbScaled(const uint8_t* frame, uint32_t* out, int32_t scale);
