// efis-checklist: turns a checklist written in any text editor into the bytes the unit shows, and
// shows a card's checklist as the unit reads it.
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/text.h"
#include "platform/card_files.h"
#include "records/pages/checklist_text.h"
#include "records/pages/info_files.h"
#include "../common/tool_usage.h"
#include "../common/whole_file.h"

namespace {

const char* usage =
    "usage: efis-checklist make IN.txt OUT.ECL   a text file (UTF-8) to a checklist for the card\n"
    "       efis-checklist show FILE.ECL         the checklist's lines as the unit shows them\n";

constexpr size_t inputLimit = 1 << 20;  // a checklist of 30 lines is far smaller
constexpr int32_t lastStartX = 459;     // the display draws no character starting further right
constexpr int tabStop = 4;

int fail(const char* file, const std::string& reason) {
    std::fprintf(stderr, "efis-checklist: %s: %s\n", file, reason.c_str());
    return 1;
}

// Windows-1252's codes 0x80..0x9F; 0 where the code is unused.
constexpr uint16_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The unit's code of a character, or -1 when font 10 has none.
int32_t unitCode(uint32_t c) {
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return (int32_t)c;
    for (int k = 0; k < 32; k++)
        if (cp1252High[k] != 0 && cp1252High[k] == c) return 0x80 + k;
    return -1;
}

// One UTF-8 character from bytes[i]; false when the bytes are not valid UTF-8.
bool nextUtf8(const std::string& bytes, size_t& i, uint32_t& c) {
    const uint8_t b = (uint8_t)bytes[i];
    int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return false;
    c = more == 0 ? b : more == 1 ? (b & 0x1Fu) : more == 2 ? (b & 0x0Fu) : (b & 0x07u);
    if (i + (size_t)more >= bytes.size()) return false;
    for (int k = 1; k <= more; k++) {
        const uint8_t n = (uint8_t)bytes[i + k];
        if ((n & 0xC0) != 0x80) return false;
        c = c << 6 | (n & 0x3Fu);
    }
    // Overlong forms, surrogates and codes past the last are not UTF-8.
    static constexpr uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += (size_t)more + 1;
    return true;
}

std::string lineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Checks a finished line and appends it with its line feed; empty reason when it fits.
std::string endLine(std::string& line, int number, std::string& out) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.size() > infoLineLength)
        return lineError(number, std::to_string(line.size()) + " characters, the unit shows 60");
    const uint8_t* font = fontRecord(10);
    int32_t x = 0;
    for (size_t k = 0; k < line.size(); k++) {
        if (x > lastStartX)
            return lineError(number, "too wide for the screen from character " + std::to_string(k + 1) + " on");
        x += font[8 + 4 * (uint8_t)line[k] + 1] + 1;
    }
    out += line;
    out += '\n';
    line.clear();
    return "";
}

// The text file to the unit's bytes; empty reason on success.
std::string convert(const std::string& in, std::string& out) {
    std::string line;
    int number = 1, columns = 0;
    size_t i = 0;
    bool open = false;  // the last line has characters not yet ended by a line feed
    while (i < in.size()) {
        uint32_t c = 0;
        if (!nextUtf8(in, i, c)) return lineError(number, "not UTF-8 text");
        if (c == '\n') {
            if (number > infoMaxLines) return lineError(number, "more than 30 lines, the unit shows 30");
            std::string why = endLine(line, number, out);
            if (!why.empty()) return why;
            number++;
            columns = 0;
            open = false;
            continue;
        }
        open = true;
        if (c == '\r') continue;
        if (c == '\t') {
            do {
                line += ' ';
                columns++;
            } while (columns % tabStop != 0);
            continue;
        }
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", (unsigned)c);
            return lineError(number, std::string("control character ") + code);
        }
        int32_t unit = unitCode(c);
        if (unit < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", (unsigned)c);
            return lineError(number, std::string("character ") + code + " is not in the unit's font");
        }
        line += (char)unit;
        columns++;
    }
    if (open) {
        if (number > infoMaxLines) return lineError(number, "more than 30 lines, the unit shows 30");
        std::string why = endLine(line, number, out);
        if (!why.empty()) return why;
    }
    return "";
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

int make(const char* in, const char* out) {
    if (!infoNameMatches(baseName(out), true))
        return fail(out, "a checklist's name must end in ECL, or the unit does not list it");
    std::string bytes, error;
    if (!readWholeFile(in, bytes, inputLimit, "too large for a checklist", error)) return fail(in, error);
    std::string converted;
    std::string why = convert(bytes, converted);
    if (!why.empty()) return fail(in, why);
    CardResult r = hostReplace(out, converted.data(), converted.size());
    if (r != CardResult::ok) return fail(out, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}

// The unit's code as UTF-8, for the terminal.
void putUnitCode(uint8_t b) {
    uint32_t c = b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : b;
    if (c == 0) c = '?';
    if (c < 0x80) std::putchar((int)c);
    else if (c < 0x800) {
        std::putchar((int)(0xC0 | c >> 6));
        std::putchar((int)(0x80 | (c & 0x3F)));
    } else {
        std::putchar((int)(0xE0 | c >> 12));
        std::putchar((int)(0x80 | (c >> 6 & 0x3F)));
        std::putchar((int)(0x80 | (c & 0x3F)));
    }
}

int show(const char* file) {
    // The unit stops reading after 30 lines; a larger file is shown up to where it stops.
    FILE* f = hostOpen(file);
    if (!f) return fail(file, std::string("cannot open: ") + cardErrorText(cardLastResult));
    ChecklistReader reader;
    static char lines[infoMaxLines][infoLineLength];
    checklistBegin(reader, lines);
    int b;
    while ((b = std::fgetc(f)) != EOF && checklistByte(reader, (uint8_t)b)) {
    }
    const bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return fail(file, "cannot read the file");
    checklistEnd(reader);
    for (int n = 0; n < reader.count; n++) {
        std::printf("%2d  ", n + 1);
        // A full line has no terminator: at most 60 bytes.
        for (int k = 0; k < infoLineLength && lines[n][k]; k++) putUnitCode((uint8_t)lines[n][k]);
        std::putchar('\n');
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 4) return make(argv[2], argv[3]);
    if (command == "show" && argc == 3) return show(argv[2]);
    return toolUsage(command, usage,
                     "efis-checklist: expected \"make IN.txt OUT.ECL\" or \"show FILE.ECL\" (see efis-checklist --help)\n");
}
