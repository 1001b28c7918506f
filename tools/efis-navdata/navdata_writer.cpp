/*
 * Lays out a complete navigation database in memory. buildNavDatabase orders pointers to the
 * records by longitude band with a stable sort, fills the header and the band table, then encodes
 * the records back to back after the table. Each band entry holds a count and the index of that
 * band's first record, so the counts add up to the record count.
 */
#include "navdata_writer.h"

#include <algorithm>
#include <cstring>

#include "nav/nav_database.h"

static_assert(navdataRecordArea == navHeaderSize + navBandCount * navBandEntrySize, "records follow the band table");

static void putUint32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int32_t i = 0; i < 4; i++) bytes[at + i] = (uint8_t)(value >> (8 * i));
}

// Longitudes whose band falls outside the table are clamped into band 0 or the last band.
static int32_t bandOf(const WaypointRecord& record) {
    return std::clamp(navBandOfLongitude(record.longitude), 0, navBandCount - 1);
}

std::vector<uint8_t> buildNavDatabase(const std::vector<WaypointRecord>& records) {
    std::vector<const WaypointRecord*> order;
    order.reserve(records.size());
    for (const WaypointRecord& r : records) order.push_back(&r);
    // Stable, so records in the same band keep the order they came in.
    std::stable_sort(order.begin(), order.end(),
                     [](const WaypointRecord* a, const WaypointRecord* b) { return bandOf(*a) < bandOf(*b); });

    std::vector<uint8_t> bytes(navdataRecordArea + order.size() * databaseRecordSize, 0);
    std::memcpy(&bytes[navMagicOffset], "NAVIDATA", 8);
    bytes[navVersionOffset] = (uint8_t)navMinimumVersion;
    putUint32(bytes, navRecordCountOffset, (uint32_t)order.size());
    putUint32(bytes, navRecordAreaOffset, navdataRecordArea);
    putUint32(bytes, navBandTableOffset, navHeaderSize);

    uint32_t counts[navBandCount] = {};
    for (const WaypointRecord* r : order) counts[bandOf(*r)]++;
    // first is a record index, not a byte offset; counts of 2, 0 and 3 give firsts of 0, 2 and 2.
    uint32_t first = 0;
    for (int32_t b = 0; b < navBandCount; b++) {
        putUint32(bytes, navHeaderSize + navBandEntrySize * b, counts[b]);
        putUint32(bytes, navHeaderSize + navBandEntrySize * b + 4, first);
        first += counts[b];
    }
    for (size_t i = 0; i < order.size(); i++)
        encodeWaypointRecord(*order[i], &bytes[navdataRecordArea + i * databaseRecordSize]);
    return bytes;
}
