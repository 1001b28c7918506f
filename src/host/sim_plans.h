// The plans the simulated receiver flies, read from a route file or a GPX file.
//
// The points of a GPX 1.1 file: those of its first route (<rte>),
// else of its first track (<trk>, all its segments). Only what a flight needs is read (lat, lon,
// <ele>), with a small scanner of the standard library, since the hosts that fly a GPX file
// (the headless host among them) are part of the unit's build, which links nothing else.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/gps_sim.h"

constexpr size_t gpxFileLimit = 64u << 20;  // bytes of a GPX file read at most

// The points of the GPX text; nullptr when read, else the reason ("line 7: ..."): not XML as far
// as the scanner goes, no <gpx> root, no route or track, no points, more than gpsSimPointsMax,
// a position or elevation that is not a number or lies beyond the globe.
const char* readGpxPoints(const char* text, size_t length, std::vector<GpsSimPoint>& points, char* reason,
                          size_t reasonSize);

// The points of a route file (48-byte waypoint records in flying order; bytes after the last
// whole record are not a record), read from f to its end; no altitudes (a record's elevation is
// the ground's). nullptr when read, else the reason: unreadable, no whole record, more than
// gpsSimPointsMax records, a position beyond the globe.
const char* readRoutePoints(FILE* f, std::vector<GpsSimPoint>& points);
