/*
 * Reads the points a simulated receiver flies, either from GPX text or from a file of fixed-size
 * waypoint records. For GPX, a Scanner holds the text, its cursor and the caller's reason buffer;
 * nextTag walks from tag to tag, while attribute and number pick out and check values.
 * readGpxPoints first checks the root element, then scans the whole text once for a route and,
 * failing that, again for a track, moving the cursor back to the start each time. GPX errors are
 * formatted into the caller's buffer with a line number, but route-file errors are string
 * literals.
 */
#include "host/sim_plans.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nav/waypoint_record.h"

namespace {

// Turns GPX elevations (metres) into feet: for example, 100 m / 0.3048 gives about 328.1 ft.
constexpr double metresPerFoot = 0.3048;

// fail writes into the caller's buffer and returns that same pointer, so an error lives only as
// long as the buffer and the next failure overwrites it.
struct Scanner {
    const char* text;
    size_t length;
    size_t at = 0;
    char* reason;
    size_t reasonSize;

    int64_t lineAt(size_t offset) const {
        int64_t line = 1;
        for (size_t i = 0; i < offset && i < length; i++) line += text[i] == '\n';
        return line;
    }
    const char* fail(size_t offset, const char* what) {
        std::snprintf(reason, reasonSize, "line %lld: %s", (long long)lineAt(offset), what);
        return reason;
    }
    // The bound check keeps the comparison inside length, so the text needs no terminator.
    bool startsWith(size_t i, const char* s) const {
        size_t n = std::strlen(s);
        return i + n <= length && std::memcmp(text + i, s, n) == 0;
    }
};

// offset is the position of the tag's '<', which fail turns into a line number.
struct Tag {
    std::string name;   // local name, without a namespace prefix
    bool closing = false;
    bool empty = false;  // <x/>
    std::string attributes;
    size_t offset = 0;
};

// The next tag from s.at, skipping text, comments, CDATA, declarations and processing
// instructions; false at the end. A malformed piece sets the reason.
bool nextTag(Scanner& s, Tag& tag, std::string* textBefore, const char*& error) {
    // Clearing error lets the caller tell the end of the text (false with no error) apart from a
    // malformed piece (false with a reason).
    error = nullptr;
    if (textBefore) textBefore->clear();
    while (s.at < s.length) {
        if (s.text[s.at] != '<') {
            if (textBefore) textBefore->push_back(s.text[s.at]);
            s.at++;
            continue;
        }
        size_t start = s.at;
        const char* closer = nullptr;
        // "<!--" and "<![CDATA[" are tested before the bare "<!" because that prefix matches both
        // of them.
        if (s.startsWith(start, "<!--")) closer = "-->";
        else if (s.startsWith(start, "<![CDATA[")) closer = "]]>";
        else if (s.startsWith(start, "<?")) closer = "?>";
        else if (s.startsWith(start, "<!")) closer = ">";
        if (closer) {
            const char* end = nullptr;
            for (size_t i = start + 2; i < s.length && !end; i++)
                if (s.startsWith(i, closer)) end = s.text + i;
            if (!end) {
                error = s.fail(start, "not closed");
                return false;
            }
            // The skipped piece, CDATA included, is not added to textBefore, so an elevation
            // written as CDATA reads as empty.
            s.at = (size_t)(end - s.text) + std::strlen(closer);
            continue;
        }
        size_t i = start + 1;
        char quote = 0;
        // A '>' or '<' inside a quoted attribute value does not end the tag.
        for (; i < s.length; i++) {
            char c = s.text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            } else if (c == '<') {
                error = s.fail(start, "a tag is not closed");
                return false;
            }
        }
        if (i >= s.length) {
            error = s.fail(start, "a tag is not closed");
            return false;
        }
        std::string body(s.text + start + 1, i - start - 1);
        s.at = i + 1;
        tag = Tag{};
        tag.offset = start;
        // "</x>" becomes a closing tag and "<x/>" an empty one; "<x />" leaves the name "x" with
        // the attribute text " ".
        if (!body.empty() && body[0] == '/') {
            tag.closing = true;
            body.erase(0, 1);
        }
        if (!body.empty() && body.back() == '/') {
            tag.empty = true;
            body.pop_back();
        }
        size_t nameEnd = body.find_first_of(" \t\r\n");
        std::string name = body.substr(0, nameEnd);
        if (name.empty()) {
            error = s.fail(start, "a tag has no name");
            return false;
        }
        // The namespace prefix is dropped, so "gpx:rtept" matches "rtept".
        size_t colon = name.find(':');
        tag.name = colon == std::string::npos ? name : name.substr(colon + 1);
        tag.attributes = nameEnd == std::string::npos ? "" : body.substr(nameEnd);
        return true;
    }
    return false;
}

// The value of an attribute (local name) in a tag's attribute text; false when absent.
bool attribute(const std::string& attrs, const char* name, std::string& value) {
    // Pairs are read from left to right, and the first malformed pair ends the search, even if the
    // wanted key follows it. Values are returned as written, without entity decoding.
    size_t i = 0;
    while (i < attrs.size()) {
        while (i < attrs.size() && std::strchr(" \t\r\n", attrs[i])) i++;
        size_t eq = attrs.find('=', i);
        if (eq == std::string::npos) return false;
        std::string key = attrs.substr(i, eq - i);
        while (!key.empty() && std::strchr(" \t\r\n", key.back())) key.pop_back();
        size_t colon = key.find(':');
        if (colon != std::string::npos) key = key.substr(colon + 1);
        size_t q = eq + 1;
        while (q < attrs.size() && std::strchr(" \t\r\n", attrs[q])) q++;
        if (q >= attrs.size() || (attrs[q] != '"' && attrs[q] != '\'')) return false;
        size_t close = attrs.find(attrs[q], q + 1);
        if (close == std::string::npos) return false;
        if (key == name) {
            value = attrs.substr(q + 1, close - q - 1);
            return true;
        }
        i = close + 1;
    }
    return false;
}

// The whole trimmed text must be consumed and finite: " 12.5 " gives 12.5, while "12a", "nan" and
// "inf" fail.
bool number(const std::string& text, double& value) {
    size_t a = text.find_first_not_of(" \t\r\n");
    size_t b = text.find_last_not_of(" \t\r\n");
    // Empty or all-whitespace text fails here, before substr would be handed an npos end.
    if (a == std::string::npos) return false;
    std::string t = text.substr(a, b - a + 1);
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return *end == 0 && std::isfinite(value);
}

}  // namespace

const char* readGpxPoints(const char* text, size_t length, std::vector<GpsSimPoint>& points, char* reason,
                          size_t reasonSize) {
    points.clear();
    Scanner s{text, length, 0, reason, reasonSize};
    // The size is checked before memchr scans the text; any NUL byte rejects the file.
    if (length > gpxFileLimit) return s.fail(0, "the file is larger than 64 MiB");
    if (std::memchr(text, 0, length)) return s.fail(0, "not a text file");
    const char* error = nullptr;
    Tag tag;
    std::string chars;
    // The root.
    if (!nextTag(s, tag, nullptr, error) || tag.closing || tag.name != "gpx") {
        if (error) return error;
        return s.fail(tag.offset, "not a GPX file (no <gpx> element)");
    }
    // Two passes: the first route, else the first track.
    for (const char* wanted : {"rte", "trk"}) {
        std::string point = std::string(wanted) + "pt";
        s.at = 0;
        bool inside = false, inPoint = false;
        int32_t depth = 0;
        GpsSimPoint current{};
        while (nextTag(s, tag, &chars, error)) {
            if (!inside) {
                // An empty <rte/> or <trk/> is not entered, so the scan goes on to the next one.
                if (tag.name == wanted && !tag.closing && !tag.empty) inside = true;
                continue;
            }
            // Tags such as trkseg match neither test, so the points of every segment of the track
            // are collected.
            if (tag.name == wanted && tag.closing) break;
            if (tag.name == point && !tag.closing) {
                std::string lat, lon;
                double la, lo;
                // Any failure ends the read, and points keeps the points taken before it.
                if (!attribute(tag.attributes, "lat", lat) || !attribute(tag.attributes, "lon", lon))
                    return s.fail(tag.offset, "a point without lat and lon");
                if (!number(lat, la) || !number(lon, lo)) return s.fail(tag.offset, "a position that is not a number");
                if (la < -90 || la > 90 || lo < -180 || lo > 180) return s.fail(tag.offset, "a position beyond the globe");
                if ((int32_t)points.size() >= gpsSimPointsMax) return s.fail(tag.offset, "more than 10000 points");
                current = GpsSimPoint{la, lo, 0, 0};
                if (tag.empty) points.push_back(current);
                else inPoint = true, depth = 0;
                continue;
            }
            if (inPoint && tag.name == point && tag.closing) {
                points.push_back(current);
                inPoint = false;
                continue;
            }
            // chars holds the text between the previous tag and this </ele>, which is the
            // elevation's content.
            if (inPoint && tag.name == "ele" && tag.closing && depth == 1) {
                double metres;
                if (!number(chars, metres) || metres < -1000 || metres > 20000)
                    return s.fail(tag.offset, "an elevation that is not a number of metres within -1000..20000");
                current.hasAltitude = 1;
                current.altitudeFeet = metres / metresPerFoot;
            }
            // The check above runs before this decrement; empty tags never change depth.
            if (inPoint && !tag.empty) depth += tag.closing ? -1 : 1;
        }
        if (error) return error;
        // A wanted element that is never closed still counts: its points are taken at the end of
        // the text.
        if (inside) {
            if (points.empty()) return s.fail(0, std::string(wanted) == "rte" ? "the route has no points" : "the track has no points");
            return nullptr;
        }
    }
    return s.fail(0, "no route (<rte>) and no track (<trk>)");
}

// Reads whole records until a short read. ferror separates a failed read from the end of the file,
// and a trailing partial record is dropped.
const char* readRoutePoints(FILE* f, std::vector<GpsSimPoint>& points) {
    points.clear();
    uint8_t bytes[waypointRecordSize];
    for (;;) {
        size_t n = std::fread(bytes, 1, sizeof bytes, f);
        if (n < sizeof bytes) {
            if (std::ferror(f)) return "cannot read the route";
            break;
        }
        // The cap is checked before each record is decoded and added.
        if ((int32_t)points.size() >= gpsSimPointsMax) return "the route has more than 10000 points";
        WaypointRecord record;
        decodeWaypointRecord(bytes, record);
        double lat = (double)record.latitude / waypointUnitsPerDegree;
        double lon = (double)record.longitude / waypointUnitsPerDegree;
        if (lat < -90 || lat > 90 || lon < -180 || lon > 180) return "a waypoint of the route lies beyond the globe";
        points.push_back(GpsSimPoint{lat, lon, 0, 0});
    }
    if (points.empty()) return "the route has no waypoints";
    return nullptr;
}
