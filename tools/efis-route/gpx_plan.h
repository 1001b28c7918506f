// GPX 1.1 flight plans: the routes of a file, read with an XML parser, and a route file written
// as one GPX route.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "nav/waypoint_record.h"

constexpr const char* gpxNamespace = "http://www.topografix.com/GPX/1/1";

struct GpxPoint {
    double latitude = 0;   // degrees, checked within -90..90
    double longitude = 0;  // degrees, checked within -180..180
    bool hasElevation = false;
    double elevation = 0;  // metres
    std::string name;      // <name>, <desc> and <cmt> as the file gives them, trimmed
    std::string desc;
    std::string cmt;
    int64_t line = 0;      // line of the <rtept>
};

struct GpxRoute {
    std::string name;
    std::vector<GpxPoint> points;
    int64_t line = 0;  // line of the <rte>
};

// The routes of a GPX 1.1 text, in file order; false with the reason ("line 12: ...") when it is
// not XML, not GPX 1.1, holds no route, a route without points, or a position or elevation that
// is not a number or lies beyond the globe. Other elements (waypoints, tracks, extensions) are
// passed over.
bool readGpxRoutes(const std::string& text, std::vector<GpxRoute>& routes, std::string& error);

// One GPX 1.1 route named name: each record a <rtept> with 7 decimals, its elevation in metres,
// its short and long name (characters outside 32..126 as "?"), all XML-escaped.
std::string writeGpxRoute(const std::string& name, const std::vector<WaypointRecord>& records);

// Text as the unit's names hold it: each character outside 32..126 (a UTF-8 sequence counts as
// one) becomes "?", and the text is cut to max characters.
std::string unitText(const std::string& text, size_t max);
