/*
 * Reads the routes of a GPX 1.1 file with expat and writes waypoint records back out as a
 * one-route GPX file. Expat's callbacks reach a Reader through its user data; Reader keeps a stack
 * of open element names, so only exact paths such as gpx/rte/rtept count, and it collects text
 * between the start and end of a wanted element. The first fault stops the parse and is reported
 * with its line. The checks done after the parse then require at least one route and a point in
 * each.
 */
#include "gpx_plan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <expat.h>

namespace {

// Elevations beyond this many metres are no place on earth (and would not fit the record).
constexpr double elevationLimitMetres = 100000.0;

// Only space, tab, CR and LF are trimmed; text made only of these comes back empty.
std::string trimmed(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && std::strchr(" \t\r\n", text[a])) a++;
    while (b > a && std::strchr(" \t\r\n", text[b - 1])) b--;
    return text.substr(a, b - a);
}

// A decimal number filling the whole text (spaces around it allowed) and finite.
bool parseNumber(const std::string& text, double& out) {
    std::string t = trimmed(text);
    if (t.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod must use up all of the trimmed text, so "12m" fails, and "inf" or "nan" are refused
    // as not finite.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The parse: a stack of the GPX elements open (foreign ones as ""), the route and point being
// read and the text of the element whose text is wanted.
struct Reader {
    XML_Parser parser = nullptr;
    std::vector<GpxRoute>* routes = nullptr;
    std::vector<std::string> open;  // local names of the open elements; "" for another namespace
    std::string rootNamespace;      // the namespace GPX elements are in ("" for none)
    std::string text;               // character data of a wanted element
    bool wantText = false;
    std::string error;

    int64_t line() const { return (int64_t)XML_GetCurrentLineNumber(parser); }

    // Only the first reason is kept; stopping the parser makes XML_Parse return an error, and
    // readGpxRoutes then keeps this reason instead of expat's.
    void fail(const std::string& why) {
        if (error.empty()) error = "line " + std::to_string(line()) + ": " + why;
        XML_StopParser(parser, XML_FALSE);
    }

    // "URI local" (namespace processing with a space) or "local": the local name when the
    // element is in the GPX namespace, else "".
    std::string gpxLocal(const char* name) const {
        // With ' ' as the namespace separator, expat passes namespaced names as URI, a space and
        // the local name; a name without a namespace has an empty URI, which matches only a root
        // that had none.
        const char* space = std::strrchr(name, ' ');
        std::string uri = space ? std::string(name, (size_t)(space - name)) : "";
        const char* local = space ? space + 1 : name;
        return uri == rootNamespace ? local : "";
    }

    // The depth must match exactly, so at({"gpx", "rte"}) is false inside a rtept, and anything
    // under a foreign element never matches because that element's entry is "".
    bool at(std::initializer_list<const char*> path) const {
        if (open.size() != path.size()) return false;
        size_t i = 0;
        for (const char* p : path)
            if (open[i++] != p) return false;
        return true;
    }

    void start(const char* name, const char** attributes) {
        if (!error.empty()) return;
        // Only the root is checked, and its namespace becomes the one every later element is
        // compared with.
        if (open.empty()) {
            const char* space = std::strrchr(name, ' ');
            std::string uri = space ? std::string(name, (size_t)(space - name)) : "";
            std::string local = space ? space + 1 : name;
            std::string version;
            for (const char** a = attributes; a[0]; a += 2)
                if (std::strcmp(a[0], "version") == 0) version = a[1];
            // GPX 1.1 lives in its namespace; a file that left the namespace out counts when it
            // says version 1.1.
            bool gpx11 = local == "gpx" && (uri == gpxNamespace || (uri.empty() && version == "1.1"));
            if (!gpx11) return fail("not a GPX 1.1 file (the root element is not <gpx> of GPX 1.1)");
            rootNamespace = uri;
        }
        open.push_back(gpxLocal(name));
        // Each new element clears wantText, so text is collected only while the innermost open
        // element is one of the wanted ones.
        wantText = false;
        // A route is added at its start tag, so its name and points below always have a
        // routes->back() to go into.
        if (at({"gpx", "rte"})) {
            routes->push_back(GpxRoute{});
            routes->back().line = line();
        } else if (at({"gpx", "rte", "rtept"})) {
            GpxPoint point;
            point.line = line();
            bool lat = false, lon = false;
            // Expat gives attributes as name and value pairs ending with a null name; a missing
            // lat or lon leaves its flag false and fails.
            for (const char** a = attributes; a[0]; a += 2) {
                if (std::strcmp(a[0], "lat") == 0) lat = parseNumber(a[1], point.latitude);
                if (std::strcmp(a[0], "lon") == 0) lon = parseNumber(a[1], point.longitude);
            }
            if (!lat) return fail("a route point's latitude (lat) is not a number");
            if (!lon) return fail("a route point's longitude (lon) is not a number");
            // Exactly 90 and 180 degrees are still accepted.
            if (std::fabs(point.latitude) > 90) return fail("a route point's latitude lies beyond 90 degrees");
            if (std::fabs(point.longitude) > 180) return fail("a route point's longitude lies beyond 180 degrees");
            routes->back().points.push_back(point);
        } else if (at({"gpx", "rte", "name"}) || at({"gpx", "rte", "rtept", "name"}) ||
                   at({"gpx", "rte", "rtept", "desc"}) || at({"gpx", "rte", "rtept", "cmt"}) ||
                   at({"gpx", "rte", "rtept", "ele"})) {
            wantText = true;
            text.clear();
        }
    }

    void end() {
        if (!error.empty() || open.empty()) return;
        if (wantText) {
            const std::string& what = open.back();
            // Depth 3 can only be the route's name; every other wanted element sits at depth 4
            // under a rtept.
            if (open.size() == 3) {
                routes->back().name = trimmed(text);
            } else {
                GpxPoint& point = routes->back().points.back();
                if (what == "name") point.name = trimmed(text);
                else if (what == "desc") point.desc = trimmed(text);
                else if (what == "cmt") point.cmt = trimmed(text);
                else if (!parseNumber(text, point.elevation) || std::fabs(point.elevation) > elevationLimitMetres)
                    return fail("a route point's elevation (<ele>) is not a number of metres on earth");
                else point.hasElevation = true;
            }
            wantText = false;
        }
        open.pop_back();
    }

    // Expat can deliver one element's text over several calls, so the pieces are appended.
    void characters(const char* s, int length) {
        if (wantText && error.empty()) text.append(s, (size_t)length);
    }
};

void XMLCALL onStart(void* data, const char* name, const char** attributes) {
    static_cast<Reader*>(data)->start(name, attributes);
}
void XMLCALL onEnd(void* data, const char*) { static_cast<Reader*>(data)->end(); }
void XMLCALL onCharacters(void* data, const char* s, int length) { static_cast<Reader*>(data)->characters(s, length); }

// Escapes all five characters XML reserves, so the result is valid both as element text and inside
// quoted attributes.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
}

// Metres with no more decimals than they need (feet times 0.3048 has at most four).
std::string metres(double m) {
    char text[48];
    std::snprintf(text, sizeof text, "%.4f", m);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

bool readGpxRoutes(const std::string& text, std::vector<GpxRoute>& routes, std::string& error) {
    routes.clear();
    Reader reader;
    reader.routes = &routes;
    // The ' ' separator is what gpxLocal and start split names on.
    reader.parser = XML_ParserCreateNS(nullptr, ' ');
    if (!reader.parser) {
        error = "out of memory";
        return false;
    }
    XML_SetUserData(reader.parser, &reader);
    XML_SetElementHandler(reader.parser, onStart, onEnd);
    XML_SetCharacterDataHandler(reader.parser, onCharacters);
    bool parsed = true;
    // In pieces, since the parser takes an int length.
    const size_t piece = 1 << 20;
    // The at == 0 case makes sure empty text still gets one final call, so expat reports it as not
    // XML; 2.5 MiB goes in as 1, 1 and 0.5 MiB, the last one flagged final.
    for (size_t at = 0; parsed && (at < text.size() || at == 0); at += piece) {
        size_t n = text.size() - at < piece ? text.size() - at : piece;
        bool last = at + n >= text.size();
        parsed = XML_Parse(reader.parser, text.data() + at, (int)n, last) == XML_STATUS_OK;
        if (last) break;
    }
    // Errors the Reader did not raise itself are expat's own syntax errors, reported with expat's
    // line and message.
    if (!parsed && reader.error.empty()) {
        reader.error = "not XML: line " + std::to_string((int64_t)XML_GetCurrentLineNumber(reader.parser)) + ": " +
                       XML_ErrorString(XML_GetErrorCode(reader.parser));
    }
    XML_ParserFree(reader.parser);
    if (!reader.error.empty()) {
        error = reader.error;
        return false;
    }
    if (routes.empty()) {
        error = "no route (<rte>) in the file";
        return false;
    }
    for (const GpxRoute& route : routes) {
        if (route.points.empty()) {
            error = "line " + std::to_string(route.line) + ": the route" +
                    (route.name.empty() ? std::string() : " \"" + route.name + "\"") + " has no points (<rtept>)";
            return false;
        }
    }
    return true;
}

// Printable ASCII is kept, and each other byte, or a UTF-8 lead byte with its continuation bytes,
// becomes one '?', so "Zürich" gives "Z?rich"; output stops at max characters.
std::string unitText(const std::string& text, size_t max) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < max; i++) {
        unsigned char c = (unsigned char)text[i];
        if (c >= 32 && c <= 126) {
            out += (char)c;
        } else {
            out += '?';
            // The rest of a UTF-8 sequence is the same character.
            if (c >= 0xC0)
                while (i + 1 < text.size() && ((unsigned char)text[i + 1] & 0xC0) == 0x80) i++;
        }
    }
    return out;
}

std::string writeGpxRoute(const std::string& name, const std::vector<WaypointRecord>& records) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"efis-route\" xmlns=\"";
    out += gpxNamespace;
    out += "\">\n  <rte>\n    <name>";
    // Each output character uses at least one input byte, so a max of name.size() never shortens
    // the route name.
    appendEscaped(out, unitText(name, name.size()));
    out += "</name>\n";
    for (const WaypointRecord& r : records) {
        char position[96];
        std::snprintf(position, sizeof position, "    <rtept lat=\"%.7f\" lon=\"%.7f\">\n",
                      (double)r.latitude / waypointUnitsPerDegree, (double)r.longitude / waypointUnitsPerDegree);
        out += position;
        // Elevation is always written, in metres: the stored value less elevationOffsetFeet, times
        // 0.3048; name and desc follow only when they are not empty.
        out += "      <ele>" + metres(((double)r.elevation - elevationOffsetFeet) * 0.3048) + "</ele>\n";
        char shortName[waypointNameTextSize], desc[waypointDescTextSize];
        waypointNameText(r, shortName);
        waypointDescText(r, desc);
        if (shortName[0]) {
            out += "      <name>";
            appendEscaped(out, unitText(shortName, waypointNameMax));
            out += "</name>\n";
        }
        if (desc[0]) {
            out += "      <desc>";
            appendEscaped(out, unitText(desc, waypointDescMax));
            out += "</desc>\n";
        }
        out += "    </rtept>\n";
    }
    out += "  </rte>\n</gpx>\n";
    return out;
}
