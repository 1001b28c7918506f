// Writes the present frame as a picture NAME.png: into the build folder on every run, and into
// docs/screens when EFIS_WRITE_SCREENS is set (to refresh the README's screens); or compares it
// with the picture kept there.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/headless/png_writer.h"
#include "png_reader.h"

inline void writeScreen(const char* name) {
    std::string file = std::string(name) + ".png";
    ASSERT_TRUE(writeIndexedPng((std::string(EFIS_BINARY_DIR) + "/" + file).c_str(), frameBuffer, screenWidth,
                                screenHeight, paletteRgb.data()));
    if (std::getenv("EFIS_WRITE_SCREENS")) {
        ASSERT_TRUE(writeIndexedPng((std::string(EFIS_SOURCE_DIR) + "/docs/screens/" + file).c_str(), frameBuffer,
                                    screenWidth, screenHeight, paletteRgb.data()));
    }
}

// The present frame (or another picture) is docs/screens/NAME.png, pixel for pixel: writes
// NAME.png into the build folder to look at, then compares; with EFIS_WRITE_SCREENS set it
// becomes the picture instead.
inline void expectScreen(const char* name, const uint8_t* pixels = frameBuffer, int32_t width = screenWidth,
                               int32_t height = screenHeight) {
    std::string file = std::string(name) + ".png";
    ASSERT_TRUE(writeIndexedPng((std::string(EFIS_BINARY_DIR) + "/" + file).c_str(), pixels, width, height,
                                paletteRgb.data()));
    std::string golden = std::string(EFIS_SOURCE_DIR) + "/docs/screens/" + file;
    if (std::getenv("EFIS_WRITE_SCREENS")) {
        ASSERT_TRUE(writeIndexedPng(golden.c_str(), pixels, width, height, paletteRgb.data()));
        return;
    }
    IndexedPng png;
    ASSERT_TRUE(readIndexedPng(golden, png)) << golden << " (EFIS_WRITE_SCREENS=1 writes it)";
    ASSERT_EQ(png.pixels.size(), (size_t)width * (size_t)height) << file;
    int32_t differ = 0;
    for (size_t i = 0; i < png.pixels.size(); i++) differ += png.pixels[i] != pixels[i];
    EXPECT_EQ(differ, 0) << file << " differs from the picture in docs/screens; look at " << EFIS_BINARY_DIR << "/"
                         << file << " and write it with EFIS_WRITE_SCREENS=1 if it is right";
}
