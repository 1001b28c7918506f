/*
 * Tests the conversion of palette-indexed frames to the 32-bit ARGB words the host shows. Each
 * frame byte is an index into paletteRgb; presenterArgb turns one palette word into ARGB with
 * alpha FF, frameToArgb applies it to every pixel, and frameToArgbScaled writes each pixel of the
 * 480 by 272 frame as a whole scale by scale block. The palette's own rule is checked at chosen
 * indices.
 */
#include "host/presenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"

// The palette word with FF in the top byte: index 247 holds 0xFF0000 and gives 0xFFFF0000.
TEST(Presenter, ColourWordsMapWithFullAlpha) {
    struct Case {
        uint8_t index;
        uint32_t argb;
    } cases[] = {{0, 0xFF000000}, {15, 0xFFFFFFFF}, {247, 0xFFFF0000}, {246, 0xFF0000FF},
                 {16, 0xFF000080}, {223, 0xFFFFFF80}, {255, 0xFF800000}, {253, 0xFF8B4513}};
    for (const Case& c : cases) EXPECT_EQ(presenterArgb(paletteRgb[c.index]), c.argb) << (int)c.index;
}

TEST(Presenter, FrameConvertsPixelByPixel) {
    std::vector<uint8_t> frame(frameBufferSize, 0);
    frame[0] = 15;
    frame[479] = 247;
    frame[frameBufferSize - 1] = 252;
    // Prefilled with a marker, so any pixel left unwritten would show it instead of black.
    std::vector<uint32_t> out(frameBufferSize, 0x12345678);
    frameToArgb(frame.data(), out.data());
    EXPECT_EQ(out[0], 0xFFFFFFFFu);
    EXPECT_EQ(out[1], 0xFF000000u);  // palette word 0 shows black
    EXPECT_EQ(out[479], 0xFFFF0000u);
    EXPECT_EQ(out[frameBufferSize - 1], 0xFF00FF00u);
}

TEST(Presenter, ScaledFrameIsWholePixelBlocks) {
    std::vector<uint8_t> frame(frameBufferSize);
    // The bytes differ from pixel to pixel and from row to row: pixel 480 gives (6240 + 1) mod 256
    // = 97.
    for (int32_t i = 0; i < frameBufferSize; i++) frame[i] = (uint8_t)(i * 13 + i / 480);
    for (int32_t scale : {1, 2, 3, 4}) {
        const int32_t w = 480 * scale, h = 272 * scale;
        // One word past the picture stays at the marker unless the conversion writes too far.
        std::vector<uint32_t> out((size_t)w * h + 1, 0x12345678);
        frameToArgbScaled(frame.data(), out.data(), scale);
        for (int32_t y = 0; y < h; y++)
            for (int32_t x = 0; x < w; x++)
                ASSERT_EQ(out[(size_t)y * w + x], presenterArgb(paletteRgb[frame[(y / scale) * 480 + x / scale]]))
                    << "scale " << scale << " at " << x << "," << y;
        EXPECT_EQ(out.back(), 0x12345678u) << "written beyond the picture at scale " << scale;
    }
}

TEST(Palette, FollowsItsRule) {
    EXPECT_EQ(paletteRgb[0], 0x000000u);
    EXPECT_EQ(paletteRgb[1], 0xA52A2Au);
    EXPECT_EQ(paletteRgb[15], 0xFFFFFFu);
    EXPECT_EQ(paletteRgb[16], 0x000080u);
    EXPECT_EQ(paletteRgb[17], 0x0000FFu);
    EXPECT_EQ(paletteRgb[18], 0x004000u);
    EXPECT_EQ(paletteRgb[30], 0x140000u);  // R 14 starts after 14 cube entries of R 00
    EXPECT_EQ(paletteRgb[223], 0xFFFF80u);
    EXPECT_EQ(paletteRgb[224], 0x202020u);
    EXPECT_EQ(paletteRgb[238], 0xC89696u);
    EXPECT_EQ(paletteRgb[250], 0xC0C0C0u);
    EXPECT_EQ(paletteRgb[255], 0x3F800000u);
}
