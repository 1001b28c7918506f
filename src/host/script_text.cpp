/*
 * Reads host scripts within fixed bounds and turns their words into values: integers, UTC clock
 * times, hex byte lists and key names. A file comes in through readScriptLines or readBoundedFile,
 * splitWords and restOfLine cut each line, and the parse functions convert single words. sameValue
 * and shownWord serve the checks and the error messages built from those words. No function keeps
 * state between calls.
 */
#include "host/script_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Every byte counts toward scriptFileLimit, line feeds included, and a line may hold exactly
// scriptLineLimit characters before one more fails. A carriage return stays in the line for
// splitWords and restOfLine to drop. On failure, lines keeps the lines finished before the fault.
bool readScriptLines(const char* path, std::vector<std::string>& lines, std::string& reason) {
    lines.clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        reason = "cannot open the script";
        return false;
    }
    std::string line;
    size_t total = 0;
    bool ok = true;
    for (int c; ok && (c = std::fgetc(f)) != EOF;) {
        if (++total > scriptFileLimit) {
            reason = "larger than 64 MB";
            ok = false;
        } else if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (line.size() >= scriptLineLimit) {
            reason = "line " + std::to_string(lines.size() + 1) + ": longer than 65536 characters";
            ok = false;
        } else {
            line += (char)c;
        }
    }
    if (ok && std::ferror(f)) {
        reason = "cannot read the script";
        ok = false;
    }
    std::fclose(f);
    // A last line without a line feed still counts, while a file that ends in a line feed adds no
    // empty line.
    if (ok && !line.empty()) lines.push_back(line);
    return ok;
}

const char* readBoundedFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit, const char* tooLarge) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "cannot read it";
    bytes.clear();
    uint8_t chunk[4096];
    const char* error = nullptr;
    for (size_t n; !error && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
        // A file of exactly limit bytes passes, but a chunk that would go past it stops the read
        // with tooLarge.
        if (bytes.size() + n > limit) error = tooLarge;
        else bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (!error && std::ferror(f)) error = "cannot read it";
    std::fclose(f);
    return error;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
        // A '#' starts a comment only at the start of a word: "key push # now" gives key and push,
        // while "a#b" stays one word.
        if (i >= line.size() || line[i] == '#') break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') j++;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Words end at spaces and tabs only, and a '#' is not treated as a comment here, so it stays in
// the result. For example, restOfLine("expect Label5  12 kt\r", 2) gives "12 kt".
std::string restOfLine(const std::string& line, size_t n) {
    size_t i = 0;
    for (size_t w = 0; w < n; w++) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    size_t end = line.size();
    while (end > i && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t')) end--;
    return line.substr(i, end - i);
}

bool parseInt(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // strtoll takes leading blanks and a sign, but anything left over, as in "12x" or a lone "-",
    // fails.
    if (*end != 0) return false;
    out = v;
    return true;
}

bool parseClock(const std::string& text, int64_t& seconds) {
    int y, mo, d, h, mi, s;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return false;
    // Requiring y >= 1970 keeps yy non-negative, so the divisions below truncate as the date
    // arithmetic needs. Worked: 1970-01-01 gives yy 1969, era 4, yoe 369, doy 306, doe 135080 and
    // days 0.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
    // Days from civil date (proleptic Gregorian).
    int64_t yy = y - (mo <= 2);
    int64_t era = yy / 400;
    int64_t yoe = yy - era * 400;
    int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t days = era * 146097 + doe - 719468;
    seconds = days * 86400 + h * 3600 + mi * 60 + s;
    return true;
}

std::string formatClock(int64_t seconds) {
    // Times before 1970 are shown as 1970-01-01T00:00:00Z. Worked: 86400 gives days 1, doe 135081,
    // yoe 369, doy 307 and mp 10, so m is 1, d is 2 and y is 1970, giving 1970-01-02T00:00:00Z.
    if (seconds < 0) seconds = 0;
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Civil date from days (proleptic Gregorian).
    int64_t z = days + 719468;
    int64_t era = z / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    int64_t y = yoe + era * 400 + (m <= 2);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", (long long)y, (long long)m,
                  (long long)d, (long long)(rest / 3600), (long long)(rest / 60 % 60), (long long)(rest % 60));
    return text;
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool parseHexBytes(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // At least one byte is needed, and the count is checked before any conversion. With first 1,
    // "serial-hex 24 0d" gives 0x24 and 0x0D, since either letter case is taken.
    if (words.size() <= first || words.size() - first > serialHexLimit) return false;
    for (size_t i = first; i < words.size(); i++) {
        const std::string& w = words[i];
        if (w.size() != 2 || hexDigit(w[0]) < 0 || hexDigit(w[1]) < 0) return false;
        bytes.push_back((uint8_t)(hexDigit(w[0]) * 16 + hexDigit(w[1])));
    }
    return true;
}

const char* keyName(uint8_t code) {
    static const char* const names[8] = {"soft1", "soft2", "soft3", "soft4", "soft5", "push", "plus", "minus"};
    return code >= 1 && code <= 8 ? names[code - 1] : "";
}

// A text with each run of blanks as one space, without blanks at its ends: an expect's words
// are joined by single spaces, while a row drawn on the screen may space its columns wider.
static std::string foldBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool sameValue(const std::string& got, const std::string& want) {
    if (got == want || foldBlanks(got) == want) return true;
    char* e1 = nullptr;
    char* e2 = nullptr;
    double a = std::strtod(got.c_str(), &e1), b = std::strtod(want.c_str(), &e2);
    // The empty checks matter because strtod reads nothing from "", which would make an empty text
    // equal "0". A number match lets "12.0" equal "12".
    return !got.empty() && !want.empty() && *e1 == 0 && *e2 == 0 && a == b;
}

std::string shownWord(const std::string& word) {
    std::string out;
    for (size_t i = 0; i < word.size() && i < 40; i++) {
        unsigned char c = (unsigned char)word[i];
        char part[8];
        if (c < 32 || c > 126) std::snprintf(part, sizeof part, "\\x%02x", c);
        else part[0] = (char)c, part[1] = 0;
        out += part;
    }
    if (word.size() > 40) out += "...";
    return out;
}
