// efis-settings: reads, changes, compares and makes the unit's settings file (TALVOR3.EFS), so that
// a card can be prepared on a computer. The fields, their names, types and order are the unit's
// own record table as the headless host's print knows it; the image and its check value are made
// by the unit's own code.
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/host_state.h"
#include "platform/card_files.h"
#include "platform/state_registry.h"
#include "records/pages/settings_file.h"
#include "records/records.h"
#include "../common/tool_usage.h"

namespace {

const char* const usage =
    "usage: efis-settings dump FILE               every setting as NAME=VALUE, then the check value\n"
    "       efis-settings set FILE NAME=VALUE...  changes settings (NAME[i]=VALUE for one element)\n"
    "                                             and writes a fresh check value\n"
    "       efis-settings diff A B                the settings that differ between two files\n"
    "       efis-settings new FILE [--force]      the default settings, as the unit saves them\n";

// One field of the settings image.
struct Field {
    std::string name;  // as print spells it, without "unitSettings."
    StateType type;
    size_t offset;     // bytes from the start of the image
    uint16_t count;    // elements; for a text, its size in bytes
    size_t elementSize() const { return stateElementSize(type); }
    // For a text the count is already the byte size; for numbers it is element size times count,
    // so an element size of 2 with a count of 3 gives 6 bytes.
    size_t size() const { return type == StateType::Text ? count : elementSize() * count; }
};

// The settings fields in the order of the record's table, nested records by their print names.
std::vector<Field> settingsFields() {
    // Fills the state registry that the loop below walks, so the field list comes from the
    // registered entries and not from a table kept here.
    registerRecordsState();
    const char* prefix = "unitSettings.";
    const size_t prefixLength = std::strlen(prefix);
    // Each field's offset is its entry's address minus the address of unitSettings; the same
    // offsets then index a file image because makeNew copies unitSettings byte for byte into the
    // image.
    const char* base = reinterpret_cast<const char*>(&unitSettings);
    std::vector<Field> fields;
    for (int32_t i = 0; i < stateEntryCount(); i++) {
        const StateEntry* e = stateEntryAt(i);
        // Entries whose names lack the prefix belong to other records and are skipped.
        if (std::strncmp(e->name, prefix, prefixLength) != 0) continue;
        // The stored name points just past the prefix, so "unitSettings.x" is listed, set and
        // compared as "x".
        fields.push_back({e->name + prefixLength, e->type, (size_t)(static_cast<const char*>(e->address) - base), e->count});
    }
    return fields;
}

// Exact, first-match lookup; a name with an index such as "x[2]" finds nothing here, and assign
// then handles the bracket form itself.
const Field* findField(const std::vector<Field>& fields, const std::string& name) {
    for (const Field& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

// Returns the status so callers can write "return fail(...)"; diff passes 2 to keep read failures
// apart from "files differ".
int fail(const char* file, const std::string& reason, int status = 1) {
    std::fprintf(stderr, "efis-settings: %s: %s\n", file, reason.c_str());
    return status;
}

std::string hexPair(uint16_t value) {
    char text[8];
    // High byte first, then low byte: 0x1A2B prints as "1A 2B".
    std::snprintf(text, sizeof text, "%02X %02X", value >> 8, value & 0xFF);
    return text;
}

// ---- Reading a file ----

struct SettingsBytes {
    uint8_t file[settingsFileSize] = {};
    uint64_t extra = 0;  // bytes after the first 2018
};

// The first 2018 bytes and the count of any after them; false with the reason otherwise.
bool readSettings(const char* path, SettingsBytes& out, std::string& reason) {
    FILE* f = hostOpen(path);
    if (!f) {
        reason = std::string("cannot open: ") + cardErrorText(cardLastResult);
        return false;
    }
    // The first read fills at most the whole array; the loop after it only counts the remaining
    // bytes, which are never kept.
    size_t got = std::fread(out.file, 1, sizeof out.file, f);
    uint8_t chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) out.extra += n;
    // The error flag is taken before fclose, since the stream cannot be asked once it is closed.
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) {
        reason = "cannot read the file";
        return false;
    }
    // A short file is refused; a file of exactly settingsFileSize bytes passes with extra left at
    // 0.
    if (got < sizeof out.file) {
        reason = "is " + std::to_string(got) + " bytes; a settings file holds " + std::to_string(settingsFileSize) +
                 " (the " + std::to_string(settingsImageSize) + " settings bytes and a 2-byte check value)";
        return false;
    }
    return true;
}

std::string checkValueText(const uint8_t* file) {
    // The check value is recomputed over the first settingsImageSize bytes and compared with the
    // value the file stores after them.
    uint16_t stored = storedSettingsCrc(file), computed = settingsCrc(file, settingsImageSize);
    if (stored == computed) return "right (" + hexPair(stored) + ")";
    return "WRONG (file " + hexPair(stored) + ", computed " + hexPair(computed) + ")";
}

// ---- Values as text ----

template <typename T>
T readAt(const uint8_t* at) {
    // Copying out with memcpy reads a value at any byte offset of the image, whatever its
    // alignment.
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

std::string elementText(StateType type, const uint8_t* at) {
    char text[48];
    switch (type) {
    case StateType::U8: std::snprintf(text, sizeof text, "%u", (unsigned)readAt<uint8_t>(at)); break;
    case StateType::I8: std::snprintf(text, sizeof text, "%d", (int)readAt<int8_t>(at)); break;
    case StateType::U16: std::snprintf(text, sizeof text, "%u", (unsigned)readAt<uint16_t>(at)); break;
    case StateType::I16: std::snprintf(text, sizeof text, "%d", (int)readAt<int16_t>(at)); break;
    case StateType::U32: std::snprintf(text, sizeof text, "%lu", (unsigned long)readAt<uint32_t>(at)); break;
    case StateType::I32: std::snprintf(text, sizeof text, "%ld", (long)readAt<int32_t>(at)); break;
    case StateType::U64: std::snprintf(text, sizeof text, "%llu", (unsigned long long)readAt<uint64_t>(at)); break;
    case StateType::I64: std::snprintf(text, sizeof text, "%lld", (long long)readAt<int64_t>(at)); break;
    // Nine and seventeen significant digits are enough for a float and a double to read back to
    // the same value, so a dumped number given to set keeps its bits.
    case StateType::F32: std::snprintf(text, sizeof text, "%.9g", (double)readAt<float>(at)); break;
    case StateType::F64: std::snprintf(text, sizeof text, "%.17g", readAt<double>(at)); break;
    // Texts never reach here; valueText sends them to quotedText.
    default: text[0] = 0; break;
    }
    return text;
}

// A text in double quotes, up to its terminator or, with whole, to the field's end.
std::string quotedText(const uint8_t* at, size_t size, bool whole) {
    std::string out = "\"";
    // Without whole the loop stops at the first zero byte; with whole it runs to the field's end
    // and shows zeros as \x00.
    for (size_t i = 0; i < size && (whole || at[i] != 0); i++) {
        uint8_t c = at[i];
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back((char)c);
        } else if (c >= 32 && c <= 126) {
            out.push_back((char)c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out.append(hex);
        }
    }
    return out + "\"";
}

std::string valueText(const Field& f, const uint8_t* image, bool wholeText = false) {
    const uint8_t* at = image + f.offset;
    if (f.type == StateType::Text) return quotedText(at, f.count, wholeText);
    std::string out;
    // Array elements are joined by commas with no spaces, e.g. "1,2,3", the form assign splits.
    for (uint16_t i = 0; i < f.count; i++) {
        if (i) out.push_back(',');
        out.append(elementText(f.type, at + i * f.elementSize()));
    }
    return out;
}

// ---- Values from text ----

// The type with its article, for messages ("for an int16").
const char* typeName(StateType type) {
    switch (type) {
    case StateType::U8: return "a uint8";
    case StateType::I8: return "an int8";
    case StateType::U16: return "a uint16";
    case StateType::I16: return "an int16";
    case StateType::U32: return "a uint32";
    case StateType::I32: return "an int32";
    case StateType::U64: return "a uint64";
    case StateType::I64: return "an int64";
    case StateType::F32: return "a float";
    case StateType::F64: return "a double";
    default: return "a text";
    }
}

// One number into its bytes, within its type; false with the reason otherwise.
bool parseElement(StateType type, const std::string& text, uint8_t* at, std::string& reason) {
    // strtod must use the whole text (end at the terminator) and give a finite value; ERANGE,
    // which strtod sets on overflow and on underflow, refuses it too.
    if (type == StateType::F32 || type == StateType::F64) {
        char* end = nullptr;
        errno = 0;
        double v = text.empty() ? 0 : std::strtod(text.c_str(), &end);
        bool finite = !text.empty() && *end == 0 && std::isfinite(v) && errno != ERANGE;
        // A double above FLT_MAX would not fit a float, so F32 fields refuse it here.
        if (!finite || (type == StateType::F32 && std::fabs(v) > FLT_MAX)) {
            reason = "'" + text + "' is not a finite number for " + typeName(type);
            return false;
        }
        if (type == StateType::F32) {
            float f = (float)v;
            std::memcpy(at, &f, sizeof f);
        } else {
            std::memcpy(at, &v, sizeof v);
        }
        return true;
    }
    // Whole numbers in decimal: an optional sign, then digits only.
    size_t digits = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool wellFormed = text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
    int64_t lo = 0;
    uint64_t hi = 0;
    stateTypeRange(type, lo, hi);
    std::string range = std::to_string(lo) + ".." + std::to_string(hi) + " for " + typeName(type);
    if (!wellFormed) {
        reason = "'" + text + "' is not a whole number (" + range + ")";
        return false;
    }
    errno = 0;
    bool negative = text[0] == '-';
    // Only the digits are converted, so the sign is handled apart and strtoull never sees a minus.
    unsigned long long magnitude = std::strtoull(text.c_str() + digits, nullptr, 10);
    // The largest magnitude below zero is -lo (0 for an unsigned type), worked out without overflow.
    uint64_t limit = negative ? (uint64_t)(-(lo + 1)) + 1 : hi;
    if (errno == ERANGE || magnitude > limit) {
        reason = "'" + text + "' is outside " + range;
        return false;
    }
    // Negating in unsigned arithmetic gives two's complement: "-128" becomes ...FF80, whose low
    // byte 0x80 is -128 as an int8.
    uint64_t raw = negative ? (uint64_t)0 - (uint64_t)magnitude : (uint64_t)magnitude;
    std::memcpy(at, &raw, stateElementSize(type));  // little-endian: the low bytes
    return true;
}

// A text as typed, or in the dump's quoted form with its escapes; at most size - 1 characters
// from 32..126, the rest of the field zero.
bool parseText(const Field& f, const std::string& value, uint8_t* at, std::string& reason) {
    std::string text = value;
    // Only a value that both begins and ends with a quote is unescaped; anything else is taken
    // literally, quotes included.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        text.clear();
        for (size_t i = 1; i + 1 < value.size(); i++) {
            char c = value[i];
            if (c != '\\') {
                text.push_back(c);
            } else if (i + 2 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\')) {
                text.push_back(value[++i]);
            } else if (i + 4 < value.size() && value[i + 1] == 'x' && std::isxdigit((unsigned char)value[i + 2]) &&
                       std::isxdigit((unsigned char)value[i + 3])) {
                text.push_back((char)std::strtoul(value.substr(i + 2, 2).c_str(), nullptr, 16));
                // Together with the loop's own step this moves past the x and both hex digits.
                i += 3;
            } else {
                reason = "a backslash in a quoted text starts \\\", \\\\ or \\xHH";
                return false;
            }
        }
    }
    // One byte is kept for the terminator: a 16-byte field takes at most 15 characters.
    if (text.size() > f.size() - 1) {
        reason = "the text has " + std::to_string(text.size()) + " characters; the field holds at most " +
                 std::to_string(f.size() - 1);
        return false;
    }
    // The check runs after unescaping, so a \x escape of a byte outside 32..126, such as a dumped
    // \x00, is refused here.
    for (unsigned char c : text) {
        if (c < 32 || c > 126) {
            reason = "the text may hold only the characters 32..126 (letters, digits, space and punctuation)";
            return false;
        }
    }
    // The whole field is zeroed first, so no earlier bytes remain behind the terminator for diff,
    // which compares every byte of a field, to report.
    std::memset(at, 0, f.size());
    std::memcpy(at, text.data(), text.size());
    return true;
}

// A number as typed in a list, with any spaces around it left out ("1, 2, 3").
std::string trimmed(const std::string& text) {
    // Only spaces are trimmed; tabs and other blanks stay and make parseElement refuse the number.
    size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// NAME=VALUE or NAME[i]=VALUE into the image; false with the reason otherwise.
bool assign(const std::vector<Field>& fields, const std::string& assignment, uint8_t* image, std::string& reason) {
    // The split is at the first '=', so a value may itself hold '='; an empty name is refused.
    size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
        reason = "'" + assignment + "' is not NAME=VALUE";
        return false;
    }
    std::string name = assignment.substr(0, equals), value = assignment.substr(equals + 1);
    // An exact field name wins; the NAME[i] form is tried only when no field has that exact name.
    if (const Field* f = findField(fields, name)) {
        if (f->type == StateType::Text) {
            if (parseText(*f, value, image + f->offset, reason)) return true;
            reason = name + ": " + reason;
            return false;
        }
        // A whole array: a comma list of every element.
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            size_t comma = value.find(',', start);
            // Each comma-separated part is trimmed, so "1, 2, 3" gives "1", "2" and "3"; a field
            // of count 1 takes one part the same way.
            parts.push_back(trimmed(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (parts.size() != f->count) {
            reason = name + ": " + std::to_string(parts.size()) + (parts.size() == 1 ? " value" : " values") +
                     " given; the field takes " + std::to_string(f->count) + (f->count == 1 ? "" : ", comma-separated");
            return false;
        }
        // Elements are parsed into this buffer and copied only once all have passed, so a bad
        // element leaves the field's bytes unchanged.
        uint8_t bytes[512];
        if (f->size() > sizeof bytes) {
            reason = name + ": too large to set";
            return false;
        }
        for (size_t i = 0; i < parts.size(); i++)
            if (!parseElement(f->type, parts[i], bytes + i * f->elementSize(), reason)) {
                reason = name + ": " + reason;
                return false;
            }
        std::memcpy(image + f->offset, bytes, f->size());
        return true;
    }
    // One element of an array of numbers.
    size_t open = name.rfind('[');
    // "x[2]" is accepted only with '[' present and ']' last, and its base "x" must name a field.
    const Field* f = open != std::string::npos && name.back() == ']' ? findField(fields, name.substr(0, open)) : nullptr;
    if (!f) {
        reason = "no setting named '" + name + "' (efis-settings dump lists them)";
        return false;
    }
    std::string index = name.substr(open + 1, name.size() - open - 2);
    // Scalars (count below 2) and texts take no index.
    if (f->type == StateType::Text || f->count < 2) {
        reason = name + ": " + f->name + (f->type == StateType::Text ? " is a text; set it whole" : " is not an array");
        return false;
    }
    // At most five digits and nothing but digits, so stoul cannot throw, and the index must be
    // below the count.
    if (index.empty() || index.size() > 5 || index.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(index) >= f->count) {
        reason = name + ": the index runs 0.." + std::to_string(f->count - 1);
        return false;
    }
    // The element's bytes start at the field's offset plus index times element size.
    size_t at = f->offset + std::stoul(index) * f->elementSize();
    if (!parseElement(f->type, trimmed(value), image + at, reason)) {
        reason = name + ": " + reason;
        return false;
    }
    return true;
}

// ---- Commands ----

int dump(const char* path) {
    SettingsBytes s;
    std::string reason;
    if (!readSettings(path, s, reason)) return fail(path, reason);
    // Every field is printed even when the check value is wrong.
    for (const Field& f : settingsFields()) std::printf("%s=%s\n", f.name.c_str(), valueText(f, s.file).c_str());
    bool right = settingsCheckValueRight(s.file);
    std::printf("check value: %s\n", checkValueText(s.file).c_str());
    if (s.extra)
        std::printf("note: %llu more bytes follow the check value; the unit reads only the first %zu\n",
                    (unsigned long long)s.extra, settingsFileSize);
    // The status is 1 when the check value is wrong, after everything has been printed.
    return right ? 0 : 1;
}

int set(const char* path, const std::vector<std::string>& assignments) {
    SettingsBytes s;
    std::string reason;
    if (!readSettings(path, s, reason)) return fail(path, reason);
    // A file with bytes after the check value is refused rather than shortened by the rewrite.
    if (s.extra)
        return fail(path, "is " + std::to_string(settingsFileSize + s.extra) + " bytes; set changes only files of " +
                              std::to_string(settingsFileSize));
    if (!settingsCheckValueRight(s.file))
        return fail(path, "check value " + checkValueText(s.file) + "; the unit refuses this file, set leaves it alone");
    std::vector<Field> fields = settingsFields();
    // All assignments change only the in-memory image, so one failure writes nothing; a later
    // assignment to the same field overrides an earlier one.
    for (const std::string& a : assignments)
        if (!assign(fields, a, s.file, reason)) return fail(path, reason + "; nothing written");
    // The check value is recomputed over the changed image before the file is replaced.
    sealSettingsFile(s.file);
    CardResult r = hostReplace(path, s.file, sizeof s.file);
    if (r != CardResult::ok) return fail(path, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}

int diff(const char* pathA, const char* pathB) {
    SettingsBytes a, b;
    std::string reason;
    // Status 2 for a file that cannot be read, 1 when fields differ, 0 when they are equal.
    if (!readSettings(pathA, a, reason)) return fail(pathA, reason, 2);
    if (!readSettings(pathB, b, reason)) return fail(pathB, reason, 2);
    bool differ = false;
    for (const Field& f : settingsFields()) {
        // Fields are compared by their raw bytes; bytes of the image that no field covers are not
        // compared.
        if (std::memcmp(a.file + f.offset, b.file + f.offset, f.size()) == 0) continue;
        differ = true;
        std::string va = valueText(f, a.file), vb = valueText(f, b.file);
        // Texts equal up to their terminators differ behind them: show them to the field's end.
        if (va == vb) va = valueText(f, a.file, true), vb = valueText(f, b.file, true);
        std::printf("%s: %s -> %s\n", f.name.c_str(), va.c_str(), vb.c_str());
    }
    // Check value notes go to stderr and leave the status as it is.
    for (const char* p : {pathA, pathB}) {
        const uint8_t* file = p == pathA ? a.file : b.file;
        if (!settingsCheckValueRight(file))
            std::fprintf(stderr, "efis-settings: %s: note: check value %s; the unit refuses this file\n", p,
                         checkValueText(file).c_str());
    }
    return differ ? 1 : 0;
}

int makeNew(const char* path, bool force) {
    // Without --force a file that opens is kept; with it no check is made before writing.
    if (!force) {
        if (FILE* f = hostOpen(path)) {
            std::fclose(f);
            return fail(path, "exists; efis-settings new FILE --force replaces it");
        }
    }
    // The image the unit saves right after power-on: the defaults over a zeroed record.
    std::memset(&unitSettings, 0, sizeof unitSettings);
    applySettingsDefaults();
    uint8_t file[settingsFileSize];
    // Only the first settingsImageSize bytes of the record form the image; sealSettingsFile then
    // adds its check value.
    std::memcpy(file, &unitSettings, settingsImageSize);
    sealSettingsFile(file);
    CardResult r = hostReplace(path, file, sizeof file);
    if (r != CardResult::ok) return fail(path, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3) return dump(argv[2]);
    // set needs at least one assignment after the file.
    if (command == "set" && argc >= 4) return set(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if (command == "diff" && argc == 4) return diff(argv[2], argv[3]);
    // new takes --force before or after the file name; a lone "--force" is not taken as a file
    // name and falls through to the usage text.
    if (command == "new" && argc == 3 && std::strcmp(argv[2], "--force") != 0) return makeNew(argv[2], false);
    if (command == "new" && argc == 4 && std::strcmp(argv[3], "--force") == 0) return makeNew(argv[2], true);
    if (command == "new" && argc == 4 && std::strcmp(argv[2], "--force") == 0) return makeNew(argv[3], true);
    return toolUsage(command, usage,
                     "efis-settings: expected \"dump FILE\", \"set FILE NAME=VALUE...\", \"diff A B\" or "
                     "\"new FILE [--force]\" (see efis-settings --help)\n");
}
