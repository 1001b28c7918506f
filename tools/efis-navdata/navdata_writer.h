// The navigation database as the unit reads it, written from a list of waypoint records: the
// header, the table of 361 longitude bands and the records of each band back to back, bands in
// order and records within a band in the order given.
#pragma once
#include <cstdint>
#include <vector>

#include "nav/waypoint_record.h"

constexpr int32_t navdataRecordArea = 3384;  // the records follow the band table at 496

// Records whose longitude lies beyond 180 degrees go into the nearest end band.
std::vector<uint8_t> buildNavDatabase(const std::vector<WaypointRecord>& records);
