// efis-mif: converts pictures between PNG and the unit's MIF format, so that pilots can put their
// own splash and information pictures on the card.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/mif_encoder.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/headless/png_writer.h"
#include "platform/card_files.h"
#include "png_input.h"
#include "../common/tool_usage.h"

namespace {

const char* usage =
    "usage: efis-mif encode IN.png OUT.MIF   picture (at most 480 x 272) to the unit's format\n"
    "       efis-mif decode IN.MIF OUT.png   the unit's picture back to PNG\n"
    "       efis-mif icons OUT.png           sheet of the pictures built into the unit\n";

int fail(const char* file, const std::string& reason) {
    std::fprintf(stderr, "efis-mif: %s: %s\n", file, reason.c_str());
    return 1;
}

int encode(const char* in, const char* out) {
    std::vector<uint32_t> rgb;
    int32_t w = 0, h = 0;
    std::string error;
    // readPngRgb refuses pictures larger than the MIF limits, so rgb holds w * h pixels.
    if (!readPngRgb(in, mifMaxWidth, mifMaxHeight, rgb, w, h, error)) return fail(in, error);
    if (w < 1 || h < 1) return fail(in, "the picture has no pixels");
    // Pictures repeat few colours: remember the last match.
    std::vector<uint8_t> indices(rgb.size());
    // lastRgb starts at 0 with the index of colour 0 already found, so a leading run of 0 needs no
    // search. Each change of colour costs one nearestPaletteIndex call: red, red, blue, red makes
    // three.
    uint32_t lastRgb = 0;
    uint8_t lastIndex = nearestPaletteIndex(0);
    for (size_t i = 0; i < rgb.size(); i++) {
        if (rgb[i] != lastRgb) {
            lastRgb = rgb[i];
            lastIndex = nearestPaletteIndex(lastRgb);
        }
        indices[i] = lastIndex;
    }
    // The buffer is sized by mifEncodedLimit; encodeMif returns the bytes used, or a negative
    // number when it cannot code the picture.
    std::vector<uint8_t> mif((size_t)mifEncodedLimit(w, h));
    int32_t n = encodeMif(indices.data(), w, h, mif.data(), (int32_t)mif.size());
    if (n < 0) return fail(in, "cannot code the picture");
    // A failed write keeps the old picture as it was.
    CardResult r = hostReplace(out, mif.data(), (size_t)n);
    if (r != CardResult::ok) return fail(out, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}

int decode(const char* in, const char* out) {
    // The card loader itself, so the PNG shows exactly what the unit would.
    FILE* probe = hostOpen(in);
    if (!probe) return fail(in, std::string("cannot open: ") + cardErrorText(cardLastResult));
    uint8_t head[mifHeaderSize];
    // The header is read separately to tell a short file, or a PNG given by mistake, apart from
    // the loader's own errors.
    size_t got = std::fread(head, 1, sizeof head, probe);
    std::fclose(probe);
    if (got < sizeof head) return fail(in, "too short for a MIF picture");
    // The first four bytes of the PNG signature.
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
        return fail(in, "this is a PNG picture, not a MIF one (efis-mif encode turns it into one)");
    // Cleared first, so that a picture smaller than the screen leaves nothing stale around it.
    clearBackground();
    loadMifHostFileToBackground(0, 0, in);
    if (mifResult == mifCannotOpen) return fail(in, "cannot open");
    if (mifResult == mifBadHeader)
        return fail(in, "not a MIF picture: its header gives " + std::to_string(head[0] | head[1] << 8) + " x " +
                            std::to_string(head[2] | head[3] << 8) + " pixels (a picture is 1..480 x 1..272)");
    if (mifResult == mifTruncated) return fail(in, "the file ends before the picture is complete");
    // The background buffer rows are screenWidth apart; only the first mifWidth bytes of each of
    // the first mifHeight rows belong to the picture.
    std::vector<uint8_t> pixels((size_t)mifWidth * mifHeight);
    for (int32_t y = 0; y < mifHeight; y++)
        std::memcpy(&pixels[(size_t)y * mifWidth], &backgroundBuffer[y * screenWidth], mifWidth);
    if (!writeIndexedPng(out, pixels.data(), mifWidth, mifHeight, paletteRgb.data())) return fail(out, "cannot write");
    return 0;
}

// Every built-in picture on one screen, each in a grey frame that shows its extent.
int iconSheet(const char* out) {
    clearScreen();
    for (int32_t i = 0; i < builtInIconCount; i++) {
        // Eight pictures to a row, 60 pixels apart from x = 5 and 68 apart from y = 9: picture 10
        // lands at column 2, row 1, so at (125, 77).
        int16_t x = (int16_t)(5 + 60 * (i % 8)), y = (int16_t)(9 + 68 * (i / 8));
        const uint8_t* b = builtInIcons[i].image->bytes;
        // Each built-in picture starts with its width and height as little-endian 16-bit values,
        // as in decode.
        int16_t w = (int16_t)(b[0] | b[1] << 8), h = (int16_t)(b[2] | b[3] << 8);
        // The frame lies one pixel outside the picture, which covers x..x+w-1 and y..y+h-1.
        drawFrame((int16_t)(x - 1), (int16_t)(y - 1), (int16_t)(x + w), (int16_t)(y + h), colourDarkGrey);
        drawMifImage(x, y, builtInIcons[i].image);
    }
    // The whole screen is written, empty cells included.
    if (!writeIndexedPng(out, frameBuffer, screenWidth, screenHeight, paletteRgb.data())) return fail(out, "cannot write");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "encode" && argc == 4) return encode(argv[2], argv[3]);
    if (command == "decode" && argc == 4) return decode(argv[2], argv[3]);
    if (command == "icons" && argc == 3) return iconSheet(argv[2]);
    return toolUsage(command, usage,
                     "efis-mif: expected \"encode IN.png OUT.MIF\", \"decode IN.MIF OUT.png\" or \"icons OUT.png\" (see efis-mif --help)\n");
}
