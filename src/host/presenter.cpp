/*
 * Converts 8-bit palette-index frames into 32-bit ARGB pixels through a 256-entry table that is
 * built from the palette on first use. The scaled variant repeats each pixel into a scale x scale
 * block.
 */
#include "host/presenter.h"

#include <cstring>

#include "gfx/palette.h"
#include "gfx/primitives.h"

static uint32_t argbTable[256];  // presenterArgb of every palette entry, built on first use

static void buildArgbTable() {
    // Entry 0 is still zero only before the first build: presenterArgb always sets the alpha byte,
    // so the table is built once.
    if (argbTable[0] == 0)
        for (int i = 0; i < 256; i++) argbTable[i] = presenterArgb(paletteRgb[i]);
}

void frameToArgb(const uint8_t* frame, uint32_t* out) {
    buildArgbTable();
    for (int32_t i = 0; i < frameBufferSize; i++) out[i] = argbTable[frame[i]];
}

void frameToArgbScaled(const uint8_t* frame, uint32_t* out, int32_t scale) {
    if (scale <= 1) {
        frameToArgb(frame, out);
        return;
    }
    buildArgbTable();
    const int32_t rowWords = screenWidth * scale;
    for (int32_t y = 0; y < screenHeight; y++) {
        const uint8_t* in = frame + y * screenWidth;
        // 64-bit offset: at scale 4 and y 271, the offset is 271 * 4 * 1920 = 2,081,280 words.
        uint32_t* row = out + (int64_t)y * scale * rowWords;
        uint32_t* p = row;
        for (int32_t x = 0; x < screenWidth; x++) {
            uint32_t c = argbTable[in[x]];
            for (int32_t k = 0; k < scale; k++) *p++ = c;
        }
        // The other rows of the block are copies of the first.
        for (int32_t k = 1; k < scale; k++) std::memcpy(row + k * rowWords, row, (size_t)rowWords * sizeof *row);
    }
}
