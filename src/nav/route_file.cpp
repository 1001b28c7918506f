#include "nav/route_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <sys/types.h>

#include "nav/navigation.h"
#include "nav/nearest_list.h"

char routeNameEdit[routeNameLength + 1];
char routeOldFileName[routeFileNameSize];
char routePath[routePathSize];
char routeFileName[routeFileNameSize];
char activeRoutePath[routePathSize];
uint8_t routeForward = 1;
int32_t activeLegIndex;
int32_t routeLegCount;
int32_t routeWaypointCount;
uint32_t routeTotalKm;
int32_t routeFileCount;
int32_t dirEntryCount;
int32_t routeListIndex;
char routeNames[routeListRows][routeFileNameSize];
WaypointRecord newRouteWaypoint;
int32_t routeEntry;
int32_t routeWindowTop;

static FILE* routeFile;  // the route loadRoute opened, nullptr when none
static uint8_t chunk[waypointChunkRecords * waypointRecordSize];  // records read or copied at a time
static CardWriter writer;  // the new copy of a route while it is written

void boundRouteTexts() {
    routeNameEdit[routeNameLength] = 0;
    routeOldFileName[routeFileNameSize - 1] = 0;
    routePath[routePathSize - 1] = 0;
    routeFileName[routeFileNameSize - 1] = 0;
    activeRoutePath[routePathSize - 1] = 0;
    for (char* name : routeNames) name[routeFileNameSize - 1] = 0;
}

static char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

bool routeNameCharRefused(uint8_t c) {
    if (c < 32 || c > 126) return true;
    return std::strchr("*/:<>?\\|.\"", c) != nullptr;
}

bool isRouteFileName(const char* name) {
    size_t n = std::strlen(name);
    if (n < 4) return false;
    const char* ext = name + n - 4;
    return ext[0] == '.' && asciiUpper(ext[1]) == 'E' && asciiUpper(ext[2]) == 'R' && asciiUpper(ext[3]) == 'T';
}

bool routePathOf(const char* fileName, char* out) {
    int n = std::snprintf(out, routePathSize, "%s\\%s", routeFolder, fileName);
    return n > 0 && (size_t)n < routePathSize;
}

void copyRouteText(char* out, size_t size, const char* text) {
    if (size == 0) return;
    size_t n = strnlen(text, size - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

bool sameRoutePath(const char* a, const char* b) {
    size_t n = std::strlen(a);
    if (n != std::strlen(b)) return false;
    for (size_t i = 0; i < n; i++)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

// "SDCARD\" + the eight name characters + ".ERT"; badPath when a character is refused.
static CardResult pathOfName(const char* name, char* out) {
    char file[routeNameLength + 5];
    for (int32_t i = 0; i < routeNameLength; i++) {
        if (routeNameCharRefused((uint8_t)name[i])) return CardResult::badPath;
        file[i] = name[i];
    }
    std::memcpy(file + routeNameLength, ".ERT", 5);
    return routePathOf(file, out) ? CardResult::ok : CardResult::tooLong;
}

CardResult createRouteFile(const char* name) {
    char path[routePathSize];
    CardResult r = pathOfName(name, path);
    if (r != CardResult::ok) return r;
    r = cardCreate(path);
    if (r != CardResult::exists) return r;
    FILE* route = cardOpen(path);
    if (!route) return CardResult::openFailed;  // a folder of that name is no route
    std::fclose(route);
    return CardResult::exists;
}

CardResult renameRoute() {
    boundRouteTexts();
    char from[routePathSize], to[routePathSize];
    CardResult r = pathOfName(routeNameEdit, to);
    if (r != CardResult::ok) return r;
    if (!routePathOf(routeOldFileName, from)) return CardResult::tooLong;
    r = cardRename(from, to);
    // The route flown keeps being found under its new name.
    if (r == CardResult::ok && sameRoutePath(activeRoutePath, from)) std::memcpy(activeRoutePath, to, sizeof to);
    return r;
}

CardResult deleteRoute(const char* fileName) {
    char path[routePathSize];
    if (!routePathOf(fileName, path)) return CardResult::tooLong;
    CardResult r = cardRemove(path);
    if (r == CardResult::ok && sameRoutePath(activeRoutePath, path)) routeActive = 0;
    return r;
}

namespace {

struct FolderCount {
    int32_t files;
    int32_t routes;
};

void countEntry(const char* name, void* context) {
    FolderCount& c = *static_cast<FolderCount*>(context);
    if (c.files < INT32_MAX) c.files++;
    if (isRouteFileName(name) && c.routes < INT32_MAX) c.routes++;
}

struct NameWindow {
    int32_t start;   // route files passed over before the window
    int32_t seen;    // route files met so far
    int32_t filled;  // slots filled
};

void windowEntry(const char* name, void* context) {
    NameWindow& w = *static_cast<NameWindow*>(context);
    if (!isRouteFileName(name)) return;
    if (w.seen++ < w.start || w.filled >= routeListRows) return;
    copyRouteText(routeNames[w.filled++], routeFileNameSize, name);
}

}  // namespace

bool countRouteFiles() {
    FolderCount c{0, 0};
    cardListFolder(routeFolder, countEntry, &c);
    bool read = cardLastResult == CardResult::ok;
    dirEntryCount = read ? c.files : 0;
    routeFileCount = read ? c.routes : 0;
    return read;
}

void listRouteNames(int32_t index) {
    std::memset(routeNames, 0, sizeof routeNames);
    if (index >= routeFileCount) index = routeFileCount - 1;  // the last route of the last scan
    if (index < 0) index = 0;
    NameWindow w{index < routeListRows ? 0 : index - (routeListRows - 1), 0, 0};
    cardListFolder(routeFolder, windowEntry, &w);
}

void closeRoute() {
    if (routeFile) std::fclose(routeFile);
    routeFile = nullptr;
}

uint32_t legKm(const WaypointRecord& from, const WaypointRecord& to) {
    float d = greatCircleDistanceKm((float)((double)from.latitude / waypointUnitsPerDegree),
                                    (float)((double)from.longitude / waypointUnitsPerDegree),
                                    (float)((double)to.latitude / waypointUnitsPerDegree),
                                    (float)((double)to.longitude / waypointUnitsPerDegree));
    return std::isfinite(d) && d >= 0 ? (uint32_t)d : 0;
}

// Whole records of an open file, within what 32-bit record offsets reach; -1 when unreadable.
static int64_t wholeRecords(FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    int64_t size = (int64_t)ftello(file);
    if (size < 0) return -1;
    int64_t records = size / waypointRecordSize;
    return records > routeRecordsMax ? routeRecordsMax : records;
}

bool loadRoute(const char* path) {
    closeRoute();
    routeWaypointCount = 0;
    routeTotalKm = 0;
    routeFile = cardOpen(path);
    if (!routeFile) return false;
    int64_t records = wholeRecords(routeFile);
    if (records < 0 || fseeko(routeFile, 0, SEEK_SET) != 0) {
        closeRoute();
        return false;
    }
    uint64_t total = 0;
    WaypointRecord previous{};
    int64_t index = visitWaypointRecords(routeFile, records, chunk, [&](const WaypointRecord& record, int64_t at) {
        if (at > 0) total += legKm(previous, record);
        previous = record;
        return true;
    });
    routeWaypointCount = (int32_t)index;
    // UINT32_MAX reads as "no distance" where distances are drawn.
    routeTotalKm = total < UINT32_MAX - 1 ? (uint32_t)total : UINT32_MAX - 1;
    return true;
}

bool readRouteRecord(int32_t index, WaypointRecord& record) {
    if (!routeFile || index < 0 || index >= routeWaypointCount) return false;
    uint8_t bytes[waypointRecordSize];
    if (fseeko(routeFile, (off_t)index * waypointRecordSize, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, routeFile) != sizeof bytes)
        return false;
    decodeWaypointRecord(bytes, record);
    return true;
}

void loadRouteWindow(int32_t first, int32_t rows) {
    pageListCount = 0;
    routeWindowTop = first < 0 ? 0 : first;
    if (rows > pageListRows) rows = pageListRows;
    for (int32_t i = 0; i < rows; i++) {
        if (!readRouteRecord(routeWindowTop + i, pageList[pageListCount])) break;
        pageListCount++;
    }
}

// Copies the whole records from .. to of the old route into the new copy; false when a read falls
// short or a write fails.
static bool copyRecords(FILE* in, int64_t from, int64_t to) {
    if (to <= from) return true;
    if (fseeko(in, (off_t)(from * waypointRecordSize), SEEK_SET) != 0) return false;
    for (int64_t left = to - from; left > 0;) {
        size_t want = left < waypointChunkRecords ? (size_t)left : waypointChunkRecords;
        if (std::fread(chunk, waypointRecordSize, want, in) != want ||
            cardWrite(writer, chunk, want * waypointRecordSize) != CardResult::ok)
            return false;
        left -= (int64_t)want;
    }
    return true;
}

// routePath rewritten through the scratch file: newRouteWaypoint put after the record at index
// (-1: before the first), or the record at index left out. Only whole records are copied.
static CardResult rewriteRoute(int32_t index, bool insert) {
    closeRoute();
    boundRouteTexts();
    // A scratch file already on the card may be the only copy of a route: never written over.
    if (FILE* left = cardOpen(routeScratchPath)) {
        std::fclose(left);
        return CardResult::exists;
    }
    FILE* in = cardOpen(routePath);
    if (!in) return cardLastResult;
    int64_t records = wholeRecords(in);
    bool inRange = insert ? index >= -1 && index < records : index >= 0 && index < records;
    if (records < 0 || !inRange || (insert && records >= routeRecordsMax)) {
        std::fclose(in);
        return records < 0 ? CardResult::openFailed : CardResult::notFound;
    }
    CardResult begun = cardWriteBegin(writer, routePath, routeScratchPath);
    if (begun != CardResult::ok) {
        std::fclose(in);
        return begun;
    }
    int64_t before = insert ? (int64_t)index + 1 : index;  // records kept ahead of the change
    bool copied = copyRecords(in, 0, before);
    if (copied && insert) {
        uint8_t bytes[waypointRecordSize];
        encodeWaypointRecord(newRouteWaypoint, bytes);
        copied = cardWrite(writer, bytes, sizeof bytes) == CardResult::ok;
    }
    if (copied) copied = copyRecords(in, insert ? before : before + 1, records);
    std::fclose(in);
    if (!copied) {
        // Never commit half a copy: a failed write says why, a short read is a route that cannot be read.
        CardResult why = writer.result != CardResult::ok ? writer.result : CardResult::openFailed;
        cardWriteAbort(writer);
        return why;
    }
    return cardWriteCommit(writer);
}

CardResult writeFirstRouteWaypoint() { return rewriteRoute(-1, true); }
CardResult insertRouteWaypoint(int32_t index) { return index < 0 ? CardResult::notFound : rewriteRoute(index, true); }
CardResult removeRouteWaypoint(int32_t index) { return rewriteRoute(index, false); }

bool activateLeg() {
    boundRouteTexts();
    FILE* file = cardOpen(activeRoutePath);
    if (!file) return false;
    uint8_t bytes[waypointRecordSize];
    bool read = activeLegIndex >= 0 && activeLegIndex < routeRecordsMax &&
                fseeko(file, (off_t)activeLegIndex * waypointRecordSize, SEEK_SET) == 0 &&
                std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    if (!read) return false;
    WaypointRecord record;
    decodeWaypointRecord(bytes, record);
    startLeg(record);
    routeActive = 1;  // startLeg took it for a direct go-to
    return true;
}
