#include "nav/nav_database.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

#include "nav/gps_state.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "platform/card_files.h"

uint8_t navDatabaseValid;
static FILE* databaseFile;             // the open database, nullptr when none
static NavDatabaseHeader databaseHeader;

char searchKey[7];
uint8_t searchKeyLength;
uint8_t searchCursor;
uint8_t searchListMode;
uint8_t searchPending;
uint8_t searchResultCount;

static uint32_t readUint32(const uint8_t* b) {
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}

// Reads size bytes at a 64-bit offset; false on a short read.
static bool readAt(FILE* file, int64_t offset, void* bytes, size_t size) {
    if (offset < 0 || fseeko(file, (off_t)offset, SEEK_SET) != 0) return false;
    return std::fread(bytes, 1, size, file) == size;
}

NavHeaderCheck readNavDatabaseHeader(FILE* file, NavDatabaseHeader& header) {
    if (!file || fseeko(file, 0, SEEK_END) != 0) return NavHeaderCheck::unreadable;
    int64_t size = (int64_t)ftello(file);
    if (size < navHeaderSize) return NavHeaderCheck::tooShort;
    uint8_t head[navHeaderSize];
    if (!readAt(file, 0, head, sizeof head)) return NavHeaderCheck::unreadable;
    if (std::memcmp(head + navMagicOffset, "NAVIDATA", 8) != 0) return NavHeaderCheck::badMagic;
    if (readUint32(head + navZeroOffset) != 0) return NavHeaderCheck::notZero;
    header.version = (uint16_t)(head[navVersionOffset] | head[navVersionOffset + 1] << 8);
    if (header.version < navMinimumVersion) return NavHeaderCheck::oldVersion;
    header.recordCount = readUint32(head + navRecordCountOffset);
    header.recordAreaOffset = readUint32(head + navRecordAreaOffset);
    header.bandTableOffset = readUint32(head + navBandTableOffset);
    header.fileSize = size;
    return NavHeaderCheck::ok;
}

bool visitBandRecords(FILE* file, const NavDatabaseHeader& header, int32_t band, BandVisitor visit, void* context) {
    if (band < 0 || band >= navBandCount) return true;
    int64_t entry = header.bandTableOffset + (int64_t)navBandEntrySize * band;
    if (entry + navBandEntrySize > header.fileSize) return true;
    uint8_t bytes[navBandEntrySize];
    if (!readAt(file, entry, bytes, sizeof bytes)) return true;
    int64_t count = readUint32(bytes), first = readUint32(bytes + 4);
    int64_t start = header.recordAreaOffset + (int64_t)databaseRecordSize * first;
    // The last record is read whole, including its 4 trailing bytes.
    int64_t available = start < header.fileSize ? (header.fileSize - start) / databaseRecordSize : 0;
    if (count > available) count = available;
    if (count == 0 || fseeko(file, (off_t)start, SEEK_SET) != 0) return true;

    // A few dozen records a read: a band of a large database is one pass through the file.
    static uint8_t chunk[64 * databaseRecordSize];
    constexpr int64_t chunkRecords = sizeof chunk / databaseRecordSize;
    for (int64_t done = 0; done < count;) {
        int64_t want = count - done < chunkRecords ? count - done : chunkRecords;
        size_t got = std::fread(chunk, databaseRecordSize, (size_t)want, file);
        for (size_t i = 0; i < got; i++) {
            int64_t offset = start + (done + (int64_t)i) * databaseRecordSize;
            if (offset > INT32_MAX) return true;  // the nearest list keeps 32-bit offsets
            WaypointRecord record;
            decodeWaypointRecord(chunk + i * databaseRecordSize, record);
            if (!visit(record, (int32_t)offset, context)) return false;
        }
        if ((int64_t)got < want) return true;  // a short read ends the band
        done += want;
    }
    return true;
}

int32_t navBandOfLongitude(int32_t longitude) { return longitude / waypointUnitsPerDegree + 180; }

void closeNavDatabase() {
    if (databaseFile) std::fclose(databaseFile);
    databaseFile = nullptr;
    navDatabaseValid = 0;
}

bool readNavRecord(int32_t fileOffset, WaypointRecord& record) {
    if (!databaseFile || !navDatabaseValid || fileOffset < 0 ||
        (int64_t)fileOffset + waypointRecordSize > databaseHeader.fileSize)
        return false;
    uint8_t bytes[waypointRecordSize];
    if (!readAt(databaseFile, fileOffset, bytes, sizeof bytes)) return false;
    decodeWaypointRecord(bytes, record);
    return true;
}

// The scan's window of latitude, in 1/180000 degree: strictly within 5 degrees of the position.
struct NearbyWindow {
    int64_t low, high;
    int64_t latitude;  // the position's
};

static bool addIfNearby(const WaypointRecord& record, int32_t fileOffset, void* context) {
    const NearbyWindow& window = *static_cast<const NearbyWindow*>(context);
    if (!waypointTypeShown(record.type) || record.latitude <= window.low || record.latitude >= window.high) return true;
    // Once the list is full, a record whose latitude alone puts it beyond the last entry cannot
    // get in: no need to work out its distance. (The arc along the meridian is never longer than
    // the great circle; the kilometre spare covers rounding.)
    if (nearestCount >= nearestCapacity) {
        double northSouthKm = (double)std::llabs(record.latitude - window.latitude) / waypointUnitsPerDegree *
                              (3.14159265358979323846 / 180.0) * earthRadiusKm;
        if (northSouthKm >= (double)nearestDistanceKm[nearestCapacity - 1] + 1.0) return true;
    }
    insertNearest(distanceFromPresentKm(record), fileOffset, sourceDatabase);
    return true;
}

void openNavDatabase() {
    clearNearestList();
    closeNavDatabase();
    databaseFile = cardOpen(navDatabasePath);
    if (!databaseFile) return;
    if (readNavDatabaseHeader(databaseFile, databaseHeader) != NavHeaderCheck::ok) return;
    navDatabaseValid = 1;

    float latitude = gpsLatitude, longitude = gpsLongitude;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0f ||
        std::fabs(longitude) > 180.0f)
        return;
    int64_t p = (int64_t)std::trunc((double)latitude * waypointUnitsPerDegree);
    NearbyWindow window = {p - 5 * waypointUnitsPerDegree, p + 5 * waypointUnitsPerDegree, p};
    int32_t l = (int32_t)std::trunc(longitude);
    // The position's own band first, then the neighbours east and west, one and two degrees out.
    static constexpr int32_t steps[5] = {0, 1, -1, 2, -2};
    for (int32_t step : steps) {
        int32_t band = l + 180 + step;
        if (band > 360) band -= 360;
        if (band < 0) band += 360;
        visitBandRecords(databaseFile, databaseHeader, band, addIfNearby, &window);
    }
}

// ---- Search by name ----

struct SearchState {
    char key[6];
    uint8_t keyLength;
};

static bool matchName(const WaypointRecord& record, int32_t fileOffset, void* context) {
    (void)fileOffset;
    const SearchState& s = *static_cast<const SearchState*>(context);
    if (!waypointTypeShown(record.type)) return true;
    char name[waypointNameTextSize];
    waypointNameText(record, name);
    for (uint8_t i = 0; i < s.keyLength; i++)
        if (name[i] == 0 || toUpperAscii((uint8_t)name[i]) != (uint8_t)s.key[i]) return true;
    // The slot after the ninth result is filled and ends the search uncounted.
    pageList[searchResultCount] = record;
    pageList[searchResultCount].type = sourceDatabase;
    if (searchResultCount >= searchResultMax) return false;
    searchResultCount++;
    return true;
}

void searchByName() {
    searchResultCount = 0;
    pageListCount = 0;
    SearchState s;
    for (int32_t i = 0; i < 6; i++) s.key[i] = (char)toUpperAscii((uint8_t)searchKey[i]);
    s.keyLength = searchKeyLength < 1 ? 1 : searchKeyLength > 6 ? 6 : searchKeyLength;
    if (!databaseFile || !navDatabaseValid) return;
    // Band 360 (longitude 180 exactly) too, so that no record is out of reach.
    for (int32_t band = 0; band < navBandCount; band++)
        if (!visitBandRecords(databaseFile, databaseHeader, band, matchName, &s)) break;
    pageListCount = searchResultCount;
}
