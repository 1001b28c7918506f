// The script command gps-sim, shared by the headless host and the window's Play, so that a script
// starts and faults the simulated receiver the same way in both.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// gps-sim route CARDPATH | gpx FILE | circuit LAT LON RADIUS_NM [speed KT] [alt FT] [climb FPM]
//   [rate 1|5] [glonass]; gps-sim fault fix-lost|2d|silent SECONDS; gps-sim pause|resume|stop.
// The receiver starts at clockSeconds; a GPX file's name is taken from baseDir. Returns 0 when
// done, else an exit code (2 a malformed line, 1 a plan that cannot be flown) with the reason.
int32_t gpsSimCommand(const std::vector<std::string>& words, int64_t clockSeconds, const std::string& baseDir,
                      std::string& error);
