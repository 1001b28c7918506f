/*
 * Converts the 48-byte little-endian waypoint record to and from WaypointRecord at fixed offsets,
 * and turns its unterminated name fields into terminated text. It also tells whether the
 * display-type settings let a record's type into the lists, and gives each type's text.
 */
#include "nav/waypoint_record.h"

#include <cstring>

#include "records/records.h"

// Lowest byte first; the bytes FF FF FF FF come out as -1 through the final cast.
static int32_t readInt32(const uint8_t* b) {
    return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

static void writeInt32(uint8_t* b, int32_t value) {
    uint32_t v = (uint32_t)value;
    for (int32_t i = 0; i < 4; i++) b[i] = (uint8_t)(v >> (8 * i));
}

// The name in bytes 14..19 and the description in bytes 21..47 fill the record with no gap. The
// length bytes are copied unchecked, so encoding a decoded record gives back the same 48 bytes.
void decodeWaypointRecord(const uint8_t bytes[waypointRecordSize], WaypointRecord& record) {
    record.latitude = readInt32(bytes + 0);
    record.longitude = readInt32(bytes + 4);
    record.elevation = readInt32(bytes + 8);
    record.type = bytes[12];
    record.nameLength = bytes[13];
    std::memcpy(record.name, bytes + 14, sizeof record.name);
    record.descLength = bytes[20];
    std::memcpy(record.description, bytes + 21, sizeof record.description);
}

void encodeWaypointRecord(const WaypointRecord& record, uint8_t bytes[waypointRecordSize]) {
    writeInt32(bytes + 0, record.latitude);
    writeInt32(bytes + 4, record.longitude);
    writeInt32(bytes + 8, record.elevation);
    bytes[12] = record.type;
    bytes[13] = record.nameLength;
    std::memcpy(bytes + 14, record.name, sizeof record.name);
    bytes[20] = record.descLength;
    std::memcpy(bytes + 21, record.description, sizeof record.description);
}

// Copies at most min(length, max) bytes, stops at a zero byte and always terminates, so out needs
// max + 1 bytes. A nameLength of 200 still copies at most 6 bytes.
static void boundedText(const char* field, uint8_t length, int32_t max, char* out) {
    int32_t n = length < max ? length : max;
    int32_t i = 0;
    while (i < n && field[i] != 0) {
        out[i] = field[i];
        i++;
    }
    out[i] = 0;
}

void waypointNameText(const WaypointRecord& record, char out[waypointNameTextSize]) {
    boundedText(record.name, record.nameLength, waypointNameMax, out);
}

void waypointDescText(const WaypointRecord& record, char out[waypointDescTextSize]) {
    boundedText(record.description, record.descLength, waypointDescMax, out);
}

// Any nonzero setting counts as shown. Type bytes other than these eight return 0.
uint8_t waypointTypeShown(uint8_t type) {
    switch (type) {
    case waypointTypeWaypoint: return unitSettings.showWaypoints != 0;
    case waypointTypeAirport:
    case waypointTypeMajorAirport:
    case waypointTypeAirfield:
    case waypointTypePrivateAirfield:
    case waypointTypeUltralightField: return unitSettings.showAirports != 0;
    case waypointTypeSeaplaneBase: return unitSettings.showSeaplaneBases != 0;
    case waypointTypeHeliport: return unitSettings.showHeliports != 0;
    default: return 0;
    }
}

const char* const waypointTypeTexts[waypointTypeCount] = {
    "WAYPOINT", "AIRPORT",  "MAJOR AIRPORT", "SEAPLANE BASE", "AIRFIELD", "PRIVATE AIRFIELD", "ULTRALIGHT FIELD",
    "INTERSECTION", "HELIPORT", "TACAN", "NDB/DME", "NDB", "VOR/DME", "VORTAC", "FAN MARKER", "VOR", "REP-PT",
    "LFR", "UHF-NDB", "M-NDB", "M-NDB/DME", "LOM", "LMM", "LOC/SDF", "MLS/ISMLS", "OTHER NAV"};

// Type bytes of 26 and above get "?" rather than a read past the table.
const char* waypointTypeText(uint8_t type) { return type < waypointTypeCount ? waypointTypeTexts[type] : "?"; }
