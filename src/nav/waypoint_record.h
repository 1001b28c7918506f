// The waypoint record: one 48-byte entry of the user waypoint file, of a route file, and the first
// 48 bytes of a navigation database record. Files hold it little-endian with no padding; it is
// read and written a byte at a time, so the layout in memory never matters.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int32_t waypointRecordSize = 48;      // bytes in the user file and route files
constexpr int32_t databaseRecordSize = 52;      // a database record: the waypoint and 4 unused bytes
constexpr int32_t waypointUnitsPerDegree = 180000;  // positions are int32 in 1/180000 degree
constexpr int32_t waypointNameMax = 6;          // characters of the short name
constexpr int32_t waypointDescMax = 27;         // characters of the long name
constexpr int32_t elevationOffsetFeet = 1000;   // elevations are stored as feet + 1000

struct WaypointRecord {
    int32_t latitude;        // 1/180000 degree, north positive
    int32_t longitude;       // 1/180000 degree, east positive
    int32_t elevation;       // feet + 1000
    uint8_t type;            // waypoint type 0..25 (a list copy holds its source instead)
    uint8_t nameLength;      // characters used in name; a file may say anything
    char name[6];            // not terminated; bytes after nameLength are 0
    uint8_t descLength;      // characters used in description; a file may say anything
    char description[27];    // not terminated
};

// The waypoint types a record's type byte names.
enum : uint8_t {
    waypointTypeWaypoint = 0,
    waypointTypeAirport = 1,
    waypointTypeMajorAirport = 2,
    waypointTypeSeaplaneBase = 3,
    waypointTypeAirfield = 4,
    waypointTypePrivateAirfield = 5,
    waypointTypeUltralightField = 6,
    waypointTypeHeliport = 8,
};
constexpr int32_t waypointTypeCount = 26;  // 0 WAYPOINT .. 25 OTHER NAV

void decodeWaypointRecord(const uint8_t bytes[waypointRecordSize], WaypointRecord& record);
void encodeWaypointRecord(const WaypointRecord& record, uint8_t bytes[waypointRecordSize]);

// The short and long name as terminated text: at most min(nameLength, 6) and min(descLength, 27)
// bytes, ending early at a zero byte.
constexpr size_t waypointNameTextSize = waypointNameMax + 1;
constexpr size_t waypointDescTextSize = waypointDescMax + 1;
void waypointNameText(const WaypointRecord& record, char out[waypointNameTextSize]);
void waypointDescText(const WaypointRecord& record, char out[waypointDescTextSize]);

// 1 when the lists take records of this type under the display-type settings: user waypoints,
// airports and airfields, seaplane bases, heliports. Every other type never appears in a list.
// A setting reads as SHOW when it is not 0, as WAYPOINT TYPE shows it.
uint8_t waypointTypeShown(uint8_t type);

// The types' texts as WAYPOINT TYPE shows them, and one of them; "?" beyond the table.
extern const char* const waypointTypeTexts[waypointTypeCount];
const char* waypointTypeText(uint8_t type);

// Reads up to `records` whole records from a file's present position, waypointChunkRecords at a
// time through buffer, calling visit(record, index) for each until it returns false; the records
// visited. A short read ends it: only records read whole count.
constexpr int32_t waypointChunkRecords = 64;
template <typename Visit>
int64_t visitWaypointRecords(FILE* file, int64_t records, uint8_t (&buffer)[waypointChunkRecords * waypointRecordSize],
                             Visit visit) {
    int64_t index = 0;
    while (index < records) {
        int64_t want = records - index < waypointChunkRecords ? records - index : waypointChunkRecords;
        size_t got = std::fread(buffer, waypointRecordSize, (size_t)want, file);
        for (size_t i = 0; i < got; i++, index++) {
            WaypointRecord record;
            decodeWaypointRecord(buffer + i * waypointRecordSize, record);
            if (!visit(record, index)) return index + 1;
        }
        if ((int64_t)got < want) break;
    }
    return index;
}
