/*
 * Reads a table of airports, either CSV with a header row or a JSON array of objects, into
 * AirportRow text fields taken from the same column names, then turns those rows into the unit's
 * WaypointRecord entries. readAirports skips an optional UTF-8 byte-order mark and picks the
 * format from the first non-blank character: '[' means JSON, anything else CSV. airportsToRecords
 * drops closed and filtered-out rows silently and skips rows it cannot use with one note each.
 * Every text shown on the unit passes through unitText, which keeps printable ASCII, turns Latin
 * letters with marks into plain letters and drops everything else.
 */
#include "airports_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// ---- CSV ----

// One record of fields; false at the end of the text. line is where the record starts.
bool csvRecord(const std::string& text, size_t& at, int64_t& line, std::vector<std::string>& fields,
               std::string& error) {
    // A quote opens only at the start of a field and only once per field. Inside quotes, "" is one
    // quote, and a line feed stays in the field while counting a line. Outside quotes, \r, \n or
    // \r\n end the record. For example, a,"b,""c""",d gives a, b,"c" and d.
    fields.clear();
    // At the end of the text: false with error left empty, which callers read as "no more
    // records".
    if (at >= text.size()) return false;
    std::string field;
    bool quoted = false, wasQuoted = false;
    int64_t startLine = line;
    while (at < text.size()) {
        char c = text[at++];
        if (quoted) {
            if (c == '"') {
                if (at < text.size() && text[at] == '"') {
                    field += '"';
                    at++;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') line++;
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\n' || c == '\r') {
            // \r\n counts as one line end, so a file with Windows line ends gets no blank records.
            if (c == '\r' && at < text.size() && text[at] == '\n') at++;
            line++;
            fields.push_back(field);
            return true;
        } else {
            field += c;
        }
    }
    // startLine points at where the unclosed field's record began, not at the end of the file.
    if (quoted) {
        error = "a quoted field that starts on line " + std::to_string(startLine) + " is never closed";
        return false;
    }
    // The last record needs no line end; line still moves on, so the numbering stays consistent.
    fields.push_back(field);
    line++;
    return true;
}

bool readCsv(const std::string& text, size_t start, std::vector<AirportRow>& rows, std::string& error) {
    size_t at = start;
    int64_t line = 1;
    std::vector<std::string> fields;
    // csvRecord fails with an empty error only at the end of the text, which here means there was
    // no header at all.
    if (!csvRecord(text, at, line, fields, error)) {
        if (error.empty()) error = "the file is empty";
        return false;
    }
    std::map<std::string, size_t> column;
    // emplace keeps the first of two columns with the same name.
    for (size_t i = 0; i < fields.size(); i++) column.emplace(fields[i], i);
    for (const char* needed : {"ident", "type", "name", "latitude_deg", "longitude_deg"})
        if (!column.count(needed)) {
            error = std::string("not an airports file: the first line names no \"") + needed + "\" column";
            return false;
        }
    // A row shorter than the header gives empty text for the columns it lacks.
    auto get = [&](const char* name) -> std::string {
        auto it = column.find(name);
        return it != column.end() && it->second < fields.size() ? fields[it->second] : std::string();
    };
    while (true) {
        int64_t rowLine = line;
        // The end of the text ends the loop with success; an unclosed quote ends it with error
        // set.
        if (!csvRecord(text, at, line, fields, error)) return error.empty();
        if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
        // rowLine is the line the record began on, which matters when a quoted field spans lines.
        rows.push_back({"line " + std::to_string(rowLine), get("ident"), get("type"), get("name"), get("latitude_deg"),
                        get("longitude_deg"), get("elevation_ft"), get("iso_country"), get("gps_code")});
    }
}

// ---- JSON ----

struct Json {
    // text is held by reference, so a Json must not outlive the string it reads. at is a byte
    // offset into it.
    const std::string& text;
    size_t at;
    std::string error;

    void space() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) at++;
    }
    bool fail(const std::string& what) {
        // Only the first message is kept, so an outer failure does not hide the inner one that
        // caused it.
        if (error.empty()) error = "not JSON: " + what + " at byte " + std::to_string(at);
        return false;
    }
    bool expect(char c) {
        space();
        if (at < text.size() && text[at] == c) {
            at++;
            return true;
        }
        return fail(std::string("expected '") + c + "'");
    }
    // Writes a code point as UTF-8 bytes: U+00E9 becomes 0xC3 0xA9.
    static void appendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += (char)cp;
        } else if (cp < 0x800) {
            out += (char)(0xC0 | cp >> 6);
            out += (char)(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += (char)(0xE0 | cp >> 12);
            out += (char)(0x80 | (cp >> 6 & 0x3F));
            out += (char)(0x80 | (cp & 0x3F));
        } else {
            out += (char)(0xF0 | cp >> 18);
            out += (char)(0x80 | (cp >> 12 & 0x3F));
            out += (char)(0x80 | (cp >> 6 & 0x3F));
            out += (char)(0x80 | (cp & 0x3F));
        }
    }
    bool hex4(uint32_t& value) {
        // Needs four hex digits of either case: "00e9" gives 0xE9.
        if (at + 4 > text.size()) return fail("a short \\u escape");
        value = 0;
        for (int32_t i = 0; i < 4; i++) {
            char c = text[at++];
            int32_t d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return fail("a bad \\u escape");
            value = value * 16 + (uint32_t)d;
        }
        return true;
    }
    bool string(std::string& out) {
        out.clear();
        if (!expect('"')) return false;
        while (at < text.size()) {
            char c = text[at++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte falls through to the never-closed message.
            if (at >= text.size()) break;
            char e = text[at++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t cp = 0;
                if (!hex4(cp)) return false;
                // A surrogate pair makes one character; a lone half is dropped.
                if (cp >= 0xD800 && cp < 0xDC00 && at + 1 < text.size() && text[at] == '\\' && text[at + 1] == 'u') {
                    at += 2;
                    uint32_t low = 0;
                    if (!hex4(low)) return false;
                    if (low >= 0xDC00 && low < 0xE000) appendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                } else if (cp < 0xD800 || cp >= 0xE000) {
                    appendUtf8(out, cp);
                }
                break;
            }
            default: return fail("a bad escape");
            }
        }
        return fail("a string that is never closed");
    }
    // At the close of an array or object (just after its opening): consumes it.
    bool closes(char close) {
        space();
        if (at < text.size() && text[at] == close) {
            at++;
            return true;
        }
        return false;
    }
    // After a member: a comma (more follows) or the close.
    bool next(char close, bool& more) {
        space();
        more = at < text.size() && text[at] == ',';
        if (more) {
            at++;
            return true;
        }
        return expect(close);
    }
    // Any value; a string or a number comes back as text, null as empty, anything else is skipped.
    bool value(std::string& out, int32_t depth) {
        out.clear();
        space();
        if (at >= text.size()) return fail("a value missing");
        // The depth bound stops deeply nested arrays or objects from recursing without limit.
        if (depth > 64) return fail("values nested too deep");
        char c = text[at];
        if (c == '"') return string(out);
        if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            at++;
            // An empty container such as [] or {} is consumed without reading a member.
            bool more = !closes(close);
            while (more) {
                std::string skipped;
                // Each object member is a string key and ':' before its value; the key is
                // discarded along with the value.
                if (c == '{' && (!string(skipped) || !expect(':'))) return false;
                if (!value(skipped, depth + 1) || !next(close, more)) return false;
            }
            return true;
        }
        for (const char* word : {"true", "false", "null"}) {
            size_t n = std::strlen(word);
            if (text.compare(at, n, word) == 0) {
                at += n;
                return true;
            }
        }
        // Number characters are taken loosely without checking their form; number() later judges
        // the text.
        size_t begin = at;
        while (at < text.size() && std::strchr("+-0123456789.eE", text[at])) at++;
        if (at == begin) return fail("an unexpected character");
        out = text.substr(begin, at - begin);
        return true;
    }
};

bool readJson(const std::string& text, size_t start, std::vector<AirportRow>& rows, std::string& error) {
    // Parsing starts at the '[' that readAirports found.
    Json json{text, start, {}};
    auto failed = [&] {
        error = json.error;
        return false;
    };
    if (!json.expect('[')) return failed();
    bool more = !json.closes(']');
    for (int64_t entry = 1; more; entry++) {
        json.space();
        if (!json.expect('{')) {
            error = "not an airports file: entry " + std::to_string(entry) + " is not an object";
            return false;
        }
        AirportRow row;
        row.where = "entry " + std::to_string(entry);
        // Pointers into row for the keys that matter. Other keys are read and ignored, and a
        // repeated key keeps its last value. Objects and arrays give empty text, and so do true,
        // false and null.
        std::map<std::string, std::string*> keys = {
            {"ident", &row.ident},         {"type", &row.type},           {"name", &row.name},
            {"latitude_deg", &row.latitude}, {"longitude_deg", &row.longitude}, {"elevation_ft", &row.elevation},
            {"iso_country", &row.country}, {"gps_code", &row.gpsCode}};
        bool members = !json.closes('}');
        while (members) {
            std::string key, value;
            // Depth 1, since the entry object is already one level inside the array.
            if (!json.string(key) || !json.expect(':') || !json.value(value, 1)) return failed();
            auto it = keys.find(key);
            if (it != keys.end()) *it->second = value;
            if (!json.next('}', members)) return failed();
        }
        rows.push_back(row);
        if (!json.next(']', more)) return failed();
    }
    json.space();
    // Trailing white space is allowed; anything else after the array is an error.
    if (json.at != text.size()) {
        error = "not JSON: more text after the array at byte " + std::to_string(json.at);
        return false;
    }
    return true;
}

// ---- Texts ----

// Base letters of U+00C0..U+017F; '-' drops the character, '*' is one of the two-letter ones.
const char latinBase[] =
    "AAAAAA*CEEEEIIIIDNOOOOO-OUUUUY**aaaaaa*ceeeeiiiidnooooo-ouuuuy*y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSsTtTtTt"
    "UuUuUuUuUuUuWwYyYZzZzZzs";
// 0x180 - 0xC0 = 192 letters, one per code point.
static_assert(sizeof latinBase - 1 == 0x180 - 0xC0, "one letter for each of U+00C0..U+017F");

const char* latinLetters(uint32_t cp) {
    switch (cp) {
    case 0xC6: return "AE";
    case 0xDE: return "TH";
    case 0xDF: return "ss";
    case 0xE6: return "ae";
    case 0xFE: return "th";
    case 0x132: return "IJ";
    case 0x133: return "ij";
    case 0x152: return "OE";
    case 0x153: return "oe";
    // Romanian comma-below letters and the Vietnamese horned ones.
    case 0x218: return "S";
    case 0x219: return "s";
    case 0x21A: return "T";
    case 0x21B: return "t";
    case 0x1A0: return "O";
    case 0x1A1: return "o";
    case 0x1AF: return "U";
    case 0x1B0: return "u";
    default: break;
    }
    // Single letters are returned in one static buffer that the next call overwrites; unitText
    // appends each result at once.
    static char one[2];
    one[1] = 0;
    if (cp >= 0xC0 && cp < 0x180) {
        one[0] = latinBase[cp - 0xC0];
        // '-' in the table means the character gives no letters at all.
        return one[0] == '-' ? "" : one;
    }
    // Vietnamese vowels with two marks, in pairs of capital and small letter.
    if (cp >= 0x1EA0 && cp <= 0x1EF9) {
        // Each run ends at its last code point; within a run an even code point is the capital.
        // U+1EA0 gives 'A', U+1EA1 'a', and U+1EB8, the first after 0x1EB7, gives 'E'.
        static const struct { uint32_t last; char letter; } runs[] = {
            {0x1EB7, 'a'}, {0x1EC7, 'e'}, {0x1ECB, 'i'}, {0x1EE3, 'o'}, {0x1EF1, 'u'}, {0x1EF9, 'y'}};
        for (const auto& run : runs)
            if (cp <= run.last) {
                one[0] = (cp % 2 == 0) ? (char)(run.letter - 'a' + 'A') : run.letter;
                return one;
            }
    }
    // Any other code point, from any other script included, gives no letters.
    return "";
}

std::string trimmed(const std::string& s) {
    // Only spaces and tabs are trimmed; an all-blank text gives empty.
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A whole field as a number; false for an empty field or one that is not a number.
bool number(const std::string& field, double& value) {
    // " 12.5 " gives 12.5; "12 ft" fails because strtod stops before the end, and "inf" fails the
    // isfinite check.
    std::string t = trimmed(field);
    if (t.empty()) return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return end && *end == 0 && std::isfinite(value);
}

std::string upper(std::string s) {
    // Only ASCII letters change; other bytes, such as those of UTF-8, stay as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return s;
}

}  // namespace

// Decodes UTF-8 loosely. A bad lead byte, or one whose sequence would run past the end or lacks
// continuation bytes, is dropped alone, and decoding resumes at the next byte. ASCII control
// characters and DEL are dropped, and every other code point becomes what latinLetters gives:
// "Straße" becomes "Strasse".
std::string unitText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        uint8_t c = (uint8_t)utf8[i];
        int32_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= utf8.size()) {
            i++;  // a stray byte
            continue;
        }
        // The lead byte's payload mask shrinks with its length: 0x1F for 1 extra byte, 0x0F for 2,
        // 0x07 for 3.
        uint32_t cp = extra == 0 ? c : (uint32_t)(c & (0x3F >> extra));
        bool good = true;
        for (int32_t k = 1; k <= extra; k++) {
            uint8_t d = (uint8_t)utf8[i + k];
            if ((d & 0xC0) != 0x80) good = false;
            cp = cp << 6 | (d & 0x3F);
        }
        if (!good) {
            i++;
            continue;
        }
        i += extra + 1;
        if (cp < 0x80) {
            if (cp >= 32 && cp < 127) out += (char)cp;
        } else {
            out += latinLetters(cp);
        }
    }
    return out;
}

bool readAirports(const std::string& text, std::vector<AirportRow>& rows, std::string& error) {
    // Both outputs are cleared first, so a failure leaves no rows and a message from this call
    // only.
    rows.clear();
    error.clear();
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
    size_t first = text.find_first_not_of(" \t\r\n", start);
    if (first == std::string::npos) {
        error = "the file is empty";
        return false;
    }
    if (text[first] == '[') return readJson(text, first, rows, error);
    return readCsv(text, start, rows, error);
}

int32_t waypointTypeOfAirport(const std::string& type) {
    // balloonport shares the airfield type. Any type not listed, "closed" included, gives -1.
    static const struct { const char* name; uint8_t type; } types[] = {
        {"large_airport", waypointTypeMajorAirport}, {"medium_airport", waypointTypeAirport},
        {"small_airport", waypointTypeAirfield},     {"seaplane_base", waypointTypeSeaplaneBase},
        {"heliport", waypointTypeHeliport},          {"balloonport", waypointTypeAirfield}};
    for (const auto& t : types)
        if (type == t.name) return t.type;
    return -1;
}

std::vector<WaypointRecord> airportsToRecords(const std::vector<AirportRow>& rows, const AirportFilter& filter,
                                              std::vector<std::string>& notes) {
    std::vector<WaypointRecord> records;
    // An empty filter list lets every value through.
    auto listed = [](const std::vector<std::string>& list, const std::string& value) {
        if (list.empty()) return true;
        for (const std::string& v : list)
            if (v == value) return true;
        return false;
    };
    for (const AirportRow& row : rows) {
        std::string type = trimmed(row.type);
        // The row's country is uppercased before comparing; the filter's entries are compared
        // exactly as given, and so are types after trimming.
        if (type == "closed" || !listed(filter.types, type) || !listed(filter.countries, upper(trimmed(row.country))))
            continue;
        std::string ident = upper(unitText(trimmed(row.ident)));
        std::string label = row.where + (ident.empty() ? "" : " (" + ident + ")");
        int32_t waypointType = waypointTypeOfAirport(type);
        if (waypointType < 0) {
            notes.push_back(label + ": type \"" + unitText(type) + "\" is not one the unit shows; skipped");
            continue;
        }
        if (ident.empty()) {
            notes.push_back(label + ": no ident; skipped");
            continue;
        }
        double lat, lon;
        if (!number(row.latitude, lat) || !number(row.longitude, lon) || std::fabs(lat) > 90.0 || std::fabs(lon) > 180.0) {
            notes.push_back(label + ": no valid position; skipped");
            continue;
        }
        double feet = 0;
        // An empty elevation becomes 0 without a note; only text that is not a number gets one.
        if (!trimmed(row.elevation).empty() && !number(row.elevation, feet))
            notes.push_back(label + ": elevation \"" + unitText(row.elevation) + "\" is not a number; 0 ft used");
        feet = std::clamp(feet, -100000.0, 100000.0);

        std::string gps = upper(unitText(trimmed(row.gpsCode)));
        // An ident that fits is used whole. Otherwise a gps_code that fits is used, and failing
        // both, the ident is cut to waypointNameMax.
        std::string name = ident.size() <= (size_t)waypointNameMax ? ident
                           : !gps.empty() && gps.size() <= (size_t)waypointNameMax ? gps
                                                                                    : ident.substr(0, waypointNameMax);
        std::string desc = unitText(trimmed(row.name));
        if (desc.size() > (size_t)waypointDescMax) desc.resize(waypointDescMax);

        WaypointRecord r{};
        r.latitude = (int32_t)std::llround(lat * waypointUnitsPerDegree);
        r.longitude = (int32_t)std::llround(lon * waypointUnitsPerDegree);
        // The stored elevation carries elevationOffsetFeet on top of the rounded feet, after the
        // clamp above.
        r.elevation = (int32_t)std::llround(feet) + elevationOffsetFeet;
        r.type = (uint8_t)waypointType;
        // Lengths count bytes, and after unitText each character is one byte; both fit the limits
        // checked above.
        r.nameLength = (uint8_t)name.size();
        std::memcpy(r.name, name.data(), name.size());
        r.descLength = (uint8_t)desc.size();
        std::memcpy(r.description, desc.data(), desc.size());
        records.push_back(r);
    }
    return records;
}
