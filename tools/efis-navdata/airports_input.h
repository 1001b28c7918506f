// Airports in OurAirports' columns (ident, type, name, latitude_deg, longitude_deg, elevation_ft,
// iso_country, gps_code), from their CSV file or from a JSON array of objects with those keys,
// turned into the unit's waypoint records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "nav/waypoint_record.h"

struct AirportRow {
    std::string where;  // "line 12" or "entry 12", for messages
    std::string ident, type, name, latitude, longitude, elevation, country, gpsCode;
};

// Reads the rows of a CSV (quoted fields, a header row naming the columns) or, when the text
// starts with '[', a JSON array. False with a one-line reason when the text is not one of them.
bool readAirports(const std::string& text, std::vector<AirportRow>& rows, std::string& error);

struct AirportFilter {
    std::vector<std::string> types;      // OurAirports type names; empty: every type but closed
    std::vector<std::string> countries;  // ISO country codes, upper case; empty: every country
};

// The OurAirports type names the unit has a waypoint type for, and that type; -1 for any other.
int32_t waypointTypeOfAirport(const std::string& type);

// The rows that pass the filter as records; a row that cannot be one (no position, no ident, a
// type the unit does not know) is left out with a line in notes naming it.
std::vector<WaypointRecord> airportsToRecords(const std::vector<AirportRow>& rows, const AirportFilter& filter,
                                              std::vector<std::string>& notes);

// UTF-8 text as the unit's font shows it: accented Latin letters as their base letters, other
// characters outside printable ASCII dropped.
std::string unitText(const std::string& utf8);
