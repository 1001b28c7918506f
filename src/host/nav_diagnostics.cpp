/*
 * Developer checks over a card copy of the navigation database, each writing its findings as lines
 * into Memo1 through line(). Each button opens the copy and reads its fixed header into
 * CopyHeader. It then reads the band table, one entry per longitude band holding a record count
 * and a first record index, and reads records from the record area with offset-checked reads.
 * recordsFrom caps every band's count at the records that lie wholly in the file, so a short copy
 * ends the reading early instead of running past its end. Button7 refills the shared nearest list
 * around the GPS position; Button8 reads those entries back by their file offsets.
 */
#include "host/nav_diagnostics.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "nav/gps_state.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/position_text.h"
#include "nav/waypoint_record.h"
#include "platform/card_files.h"
#include "platform/platform.h"

namespace {

void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Output is cut at 255 characters by the fixed buffer. Without a platform the line is silently
// dropped.
void line(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (platform) platform->appendLine(TextWindow::Memo1, text);
}

// Little-endian regardless of host byte order: bytes 01 02 00 00 give 0x0201, which is 513.
uint32_t le32(const uint8_t* b) {
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}

// Returns false on a negative offset, a failed seek or a short read, so callers never decode a
// partly filled buffer.
bool readAt(FILE* file, int64_t offset, void* bytes, size_t size) {
    if (offset < 0 || fseeko(file, (off_t)offset, SEEK_SET) != 0) return false;
    return std::fread(bytes, 1, size, file) == size;
}

// The copy's header as it stands, valid or not.
struct CopyHeader {
    // Only the first magic byte is kept, signed, because headerLines prints it with %i.
    int8_t magic0;
    uint32_t zero;
    uint16_t version;
    uint32_t recordCount, recordArea, bandTable;
    int64_t fileSize;
    // True only when the zero word is 0, all eight magic bytes match and the version is at least
    // navMinimumVersion. All and Search print whatever the header holds; In Long and Internal
    // Memory require this flag.
    bool valid;
};

// Measures the file by seeking to its end, then reads the header from offset 0. It returns false
// when the file is shorter than navHeaderSize or cannot be read, with h only partly filled. A true
// result says the header was read, not that it is valid.
bool readCopyHeader(FILE* file, CopyHeader& h) {
    if (fseeko(file, 0, SEEK_END) != 0) return false;
    h.fileSize = (int64_t)ftello(file);
    uint8_t head[navHeaderSize];
    if (h.fileSize < navHeaderSize || !readAt(file, 0, head, sizeof head)) return false;
    h.magic0 = (int8_t)head[navMagicOffset];
    h.zero = le32(head + navZeroOffset);
    h.version = (uint16_t)(head[navVersionOffset] | head[navVersionOffset + 1] << 8);
    h.recordCount = le32(head + navRecordCountOffset);
    h.recordArea = le32(head + navRecordAreaOffset);
    h.bandTable = le32(head + navBandTableOffset);
    h.valid = h.zero == 0 && std::memcmp(head + navMagicOffset, "NAVIDATA", 8) == 0 && h.version >= navMinimumVersion;
    return true;
}

void headerLines(const CopyHeader& h) {
    line("%i", h.magic0);
    line("%u", h.zero);
    line("%hu", h.version);
    line("%d", navHeaderSize);
    line("%u", h.bandTable);
    line("Num Waypoint:%d, FP:%d", (int32_t)h.recordCount, (int32_t)h.recordArea);
}

// Whole records that lie in the file from record `first` of the record area on.
int64_t recordsFrom(const CopyHeader& h, int64_t first) {
    // The arithmetic is in 64 bits, so a large record index cannot overflow. With recordArea 1000,
    // 40-byte records and first 2, start is 1080; a 1200-byte file then holds (1200 - 1080) / 40 =
    // 3 whole records. A start at or past the end gives 0.
    int64_t start = (int64_t)h.recordArea + (int64_t)databaseRecordSize * first;
    return start < h.fileSize ? (h.fileSize - start) / databaseRecordSize : 0;
}

bool readBandEntry(FILE* file, const CopyHeader& h, int64_t band, uint32_t& count, uint32_t& first) {
    uint8_t entry[navBandEntrySize];
    // Entry `band` sits at bandTable + band * navBandEntrySize. Its first four bytes are the count
    // and the next four the first record index.
    if (!readAt(file, (int64_t)h.bandTable + (int64_t)navBandEntrySize * band, entry, sizeof entry)) return false;
    count = le32(entry);
    first = le32(entry + 4);
    return true;
}

bool readRecordAt(FILE* file, int64_t offset, WaypointRecord& record) {
    uint8_t bytes[waypointRecordSize];
    if (!readAt(file, offset, bytes, sizeof bytes)) return false;
    decodeWaypointRecord(bytes, record);
    return true;
}

// A fixed-width column of a name field, zero bytes shown as spaces.
void fixedText(const char* field, int32_t width, char* out) {
    // Exactly width bytes are copied without stopping at a NUL, so out needs width + 1 bytes and
    // the columns stay aligned.
    for (int32_t k = 0; k < width; k++) out[k] = field[k] ? field[k] : ' ';
    out[width] = 0;
}

// The sequential walk of All and Search: the bands in order, their records one after another in
// the file. recordLine prints (All); stopAfter ends the walk after the band in which the count of
// records read passes it (Search). Returns the records read.
int64_t walkBands(FILE* file, const CopyHeader& h, bool print, int64_t stopAfter) {
    // The walk takes records consecutively from the start of the record area using u. A band's
    // `first` field is only printed, never used to find its records.
    int64_t u = 0;  // running record number of the whole walk
    for (int32_t band = 0; band < 360; band++) {
        uint32_t count = 0, first = 0;
        // An unreadable band entry ends the walk with the records counted so far.
        if (!readBandEntry(file, h, band, count, first)) break;
        if (print) line("Longitude:%d, WP:%d, FP %d", band - 180, (int32_t)count, (int32_t)first);
        int64_t n = count;
        const int64_t left = recordsFrom(h, u);
        if (n > left) n = left;
        for (int64_t k = 0; k < n; k++, u++) {
            WaypointRecord r;
            // A failed record read ends the whole walk and returns how many records were read
            // before it.
            if (!readRecordAt(file, (int64_t)h.recordArea + (int64_t)databaseRecordSize * u, r)) return u;
            if (!print) continue;
            char name[6], desc[27], lat[positionTextSize], lon[positionTextSize];
            fixedText(r.name, 5, name);
            fixedText(r.description, 26, desc);
            formatLatitude(r.latitude, lat);
            formatLongitude(r.longitude, lon);
            line("%s %s %s %s,", name, desc, lat, lon);
        }
        // The check runs only after a band is complete. With stopAfter 10 and bands of 4, 5 and 3
        // records, u goes 4, 9, 12, and the walk stops after the third band, returning 12.
        if (stopAfter >= 0 && u > stopAfter) break;
    }
    return u;
}

// Types 0 through 6 and type 8 are checked against the latitude window; type 7 and types above 8
// are marked skipped.
bool isTestedType(uint8_t type) { return type <= 6 || type == 8; }

}  // namespace

void Button6Click() {
    FILE* file = cardOpen(navCopyPath);
    if (!file) return;
    CopyHeader h;
    if (readCopyHeader(file, h)) {
        headerLines(h);
        walkBands(file, h, true, -1);
    }
    std::fclose(file);
}

void Button9Click() {
    // The count is cleared before anything else, so a copy that cannot be opened leaves zero
    // results.
    searchResultCount = 0;
    FILE* file = cardOpen(navCopyPath);
    if (!file) return;
    CopyHeader h;
    if (readCopyHeader(file, h)) {
        headerLines(h);
        // The result can exceed 10, because the walk stops only after the band that passes 10;
        // searchResultMax then caps it.
        int64_t found = walkBands(file, h, false, 10);
        // The SEARCH page shows nine results.
        searchResultCount = (uint8_t)(found < searchResultMax ? found : searchResultMax);
    }
    std::fclose(file);
}

// Scans five bands around the GPS longitude: trunc(longitude) + 180, then one band east, one west,
// two east and two west. For longitude -179.4, l is -179, giving bands 1, 2, 0, 3 and -1, which
// wraps to 359.
void Button7Click() {
    FILE* file = cardOpen(navCopyPath);
    if (!file) return;
    CopyHeader h;
    if (!readCopyHeader(file, h) || !h.valid) {
        std::fclose(file);
        return;
    }
    // The position is read once, so every band in the scan uses the same point.
    const float latitude = gpsLatitude, longitude = gpsLongitude;
    // The list is cleared only after the header proves valid. An unreadable copy keeps the old
    // list, while an unusable position leaves it empty.
    nearestCount = 0;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0f ||
        std::fabs(longitude) > 180.0f) {
        std::fclose(file);
        return;
    }
    // Both values are converted to record units and truncated toward zero. p bounds the latitude
    // test; q is only printed.
    const int32_t p = (int32_t)std::trunc((double)latitude * waypointUnitsPerDegree);
    const int32_t q = (int32_t)std::trunc((double)longitude * waypointUnitsPerDegree);
    const int32_t l = (int32_t)std::trunc(longitude);
    static constexpr int32_t steps[5] = {180, 181, 179, 182, 178};
    for (int32_t step : steps) {
        int32_t band = l + step;
        if (band > 360) band -= 360;
        if (band < 0) band += 360;
        line("Tile Number");
        line("%i", q);
        line("%i", p);
        line("%i", band);
        uint32_t count = 0, first = 0;
        // A band whose entry cannot be read prints a count of 0, and the scan moves on to the next
        // step.
        if (!readBandEntry(file, h, band, count, first)) {
            line("%i", 0);
            continue;
        }
        line("%i", (int32_t)count);
        int64_t n = count;
        // Unlike walkBands, this scan finds a band's records by the entry's own first index.
        const int64_t left = recordsFrom(h, first);
        if (n > left) n = left;
        for (int64_t k = 0; k < n; k++) {
            const int64_t offset = (int64_t)h.recordArea + (int64_t)databaseRecordSize * ((int64_t)first + k);
            WaypointRecord r;
            if (!readRecordAt(file, offset, r)) break;
            const char* verdict = "Skipped - ";
            int32_t distance = 0;  // only an accepted record has one
            if (isTestedType(r.type)) {
                // A record is accepted only when its latitude lies strictly within 900000 record
                // units of p on either side; the bounds are formed in 64 bits.
                if (r.latitude >= (int64_t)p + 900000 || r.latitude <= (int64_t)p - 900000) {
                    verdict = "Rejected - ";
                } else {
                    verdict = "Accepted - ";
                    distance = (int32_t)greatCircleDistanceKm(latitude, longitude,
                                                              (float)r.latitude / waypointUnitsPerDegree,
                                                              (float)r.longitude / waypointUnitsPerDegree);
                    // The list keeps 32-bit offsets.
                    if (offset <= INT32_MAX) insertNearest((uint32_t)distance, (int32_t)offset, sourceDatabase);
                }
            }
            char name[waypointNameTextSize], desc[waypointDescTextSize], lat[positionTextSize], lon[positionTextSize];
            waypointNameText(r, name);
            waypointDescText(r, desc);
            formatLatitude(r.latitude, lat);
            formatLongitude(r.longitude, lon);
            // Every record read gets a line; skipped and rejected records show a distance of 0.
            line("%s %s %s %s %s %d %d", verdict, name, desc, lat, lon, r.latitude, distance);
        }
    }
    std::fclose(file);
}

// Memo1 is cleared first and the entry count is printed last, so the count appears even when the
// copy is missing or invalid.
void Button8Click() {
    if (platform) platform->clearLines(TextWindow::Memo1);
    boundNearestCounts();
    FILE* file = cardOpen(navCopyPath);
    if (file) {
        CopyHeader h;
        if (readCopyHeader(file, h) && h.valid) {
            for (int32_t i = 0; i < nearestCount; i++) {
                // An entry whose record is not whole in the copy is left out.
                const int64_t offset = nearestFileOffset[i];
                // For example, with a 1000-byte copy and 40-byte records, offset 960 is read and
                // offset 961 is left out.
                if (offset < 0 || offset + databaseRecordSize > h.fileSize) continue;
                WaypointRecord r;
                if (!readRecordAt(file, offset, r)) continue;
                char name[waypointNameTextSize], desc[waypointDescTextSize], lat[positionTextSize],
                    lon[positionTextSize];
                waypointNameText(r, name);
                waypointDescText(r, desc);
                formatLatitude(r.latitude, lat);
                formatLongitude(r.longitude, lon);
                line("%s %s %s %s %d", name, desc, lat, lon, (int32_t)nearestDistanceKm[i]);
            }
        }
        std::fclose(file);
    }
    line("%u", (unsigned)nearestCount);
}

void BitBtn1Click() {
    FILE* file = hostOpen(iconSourcePath);
    if (!file) return;
    int64_t length = -1;
    // If the seek to the end fails, length stays -1 and the function returns without printing.
    if (fseeko(file, 0, SEEK_END) == 0) length = (int64_t)ftello(file);
    if (length < 0 || fseeko(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return;
    }
    // Sized from the length and rounded up to whole lines: the fillers read as 0x00.
    std::vector<uint8_t> bytes((size_t)((length + 9) / 10 * 10), 0);
    if (length > 0) {
        size_t got = std::fread(bytes.data(), 1, (size_t)length, file);
        (void)got;  // what could not be read shows as 0x00
    }
    std::fclose(file);
    // Each step prints ten bytes. With length 23 the buffer holds 30 bytes and three lines are
    // printed; bytes 23 to 29 of the last line are zero fillers.
    for (int64_t at = 0; at < length; at += 10) {
        const uint8_t* b = bytes.data() + at;
        line("0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,0x%02x,", b[0], b[1], b[2], b[3], b[4],
             b[5], b[6], b[7], b[8], b[9]);
    }
    // Prints the number of fillers in the last line: 7 for length 23, and 0 for length 20 or an
    // empty file.
    line("%d", (int)((10 - length % 10) % 10));
}
