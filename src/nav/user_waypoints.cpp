#include "nav/user_waypoints.h"

#include <sys/types.h>

#include "nav/navigation.h"
#include "nav/waypoint_edit_page.h"

uint32_t userWaypointCount;
uint32_t userWaypointRecords;
int32_t userWindowIndex[pageListRows];
static FILE* userFile;  // the open user file, nullptr when none
static uint8_t chunk[waypointChunkRecords * waypointRecordSize];  // records read or copied at a time
static CardWriter writer;  // the new copy of the file while it is written

void closeUserWaypoints() {
    if (userFile) std::fclose(userFile);
    userFile = nullptr;
    userWaypointCount = 0;
    userWaypointRecords = 0;
}

bool readUserRecord(int32_t fileOffset, WaypointRecord& record) {
    if (!userFile || fileOffset < 0 || fileOffset % waypointRecordSize != 0 ||
        fileOffset / waypointRecordSize >= (int64_t)userWaypointRecords)
        return false;
    uint8_t bytes[waypointRecordSize];
    if (fseeko(userFile, (off_t)fileOffset, SEEK_SET) != 0 || std::fread(bytes, 1, sizeof bytes, userFile) != sizeof bytes)
        return false;
    decodeWaypointRecord(bytes, record);
    return true;
}

// Calls visit(record, file index) for the whole records of the open file from the first on, 64
// at a time, until visit returns false; the records visited.
template <typename Visit>
static int64_t eachUserRecord(int64_t records, Visit visit) {
    if (!userFile || fseeko(userFile, 0, SEEK_SET) != 0) return 0;
    return visitWaypointRecords(userFile, records, chunk, visit);
}

void openUserWaypoints() {
    closeUserWaypoints();
    recoverUserWaypointFile();
    userFile = cardOpen(userWaypointPath);
    if (!userFile || fseeko(userFile, 0, SEEK_END) != 0) return;
    int64_t size = (int64_t)ftello(userFile);
    // Offsets in the nearest list are 32-bit: records beyond them are not reached.
    int64_t records = size > 0 ? size / waypointRecordSize : 0;
    if (records > INT32_MAX / waypointRecordSize) records = INT32_MAX / waypointRecordSize;
    int64_t read = eachUserRecord(records, [](const WaypointRecord& record, int64_t index) {
        if (waypointTypeShown(record.type)) {
            userWaypointCount++;
            insertNearest(distanceFromPresentKm(record), (int32_t)(index * waypointRecordSize), sourceUser);
        }
        return true;
    });
    // Only records that were read whole count.
    userWaypointRecords = (uint32_t)read;
}

void loadUserWindow(int32_t first) {
    pageListCount = 0;
    if (first < 0) first = 0;
    int64_t shown = 0;  // records of shown types passed so far
    eachUserRecord(userWaypointRecords, [first, &shown](const WaypointRecord& record, int64_t index) {
        if (!waypointTypeShown(record.type)) return true;
        if (shown++ < first) return true;
        pageList[pageListCount] = record;
        userWindowIndex[pageListCount] = (int32_t)index;
        pageListCount++;
        return pageListCount < pageListRows;
    });
}

void recoverUserWaypointFile() {
    FILE* scratch = cardOpen(userWaypointScratchPath);
    if (!scratch) return;  // none, or not a plain file
    std::fclose(scratch);
    FILE* file = cardOpen(userWaypointPath);
    if (file) {
        std::fclose(file);
        cardRemove(userWaypointScratchPath);
    } else if (cardLastResult == CardResult::notFound) {
        cardRename(userWaypointScratchPath, userWaypointPath);
    }
}

// Copies the bytes from .. to of the old file into the new copy; false when a read falls short
// or a write fails.
static bool copyBytes(FILE* in, int64_t from, int64_t to) {
    if (to <= from) return true;
    if (!in || fseeko(in, (off_t)from, SEEK_SET) != 0) return false;
    for (int64_t left = to - from; left > 0;) {
        size_t want = left < (int64_t)sizeof chunk ? (size_t)left : sizeof chunk;
        if (std::fread(chunk, 1, want, in) != want || cardWrite(writer, chunk, want) != CardResult::ok) return false;
        left -= (int64_t)want;
    }
    return true;
}

// The file rewritten through the scratch file: the record at index replaced by the one given, or
// removed (nullptr); with index -1 the record is put after the last whole record. Every byte
// outside that record is copied as it was.
static CardResult rewriteUserFile(const WaypointRecord* record, int32_t index) {
    closeUserWaypoints();
    recoverUserWaypointFile();
    FILE* in = cardOpen(userWaypointPath);
    int64_t size = 0;
    if (in) {
        if (fseeko(in, 0, SEEK_END) != 0 || (size = (int64_t)ftello(in)) < 0) {
            std::fclose(in);
            return CardResult::openFailed;
        }
    } else if (cardLastResult != CardResult::notFound || index >= 0) {
        // Unreadable (a folder of that name, say) or nothing to change: never made anew.
        return cardLastResult == CardResult::ok ? CardResult::notFound : cardLastResult;
    }
    int64_t records = size / waypointRecordSize;
    if (index >= records || (!record && index < 0)) {
        if (in) std::fclose(in);
        return CardResult::notFound;
    }
    CardResult begun = cardWriteBegin(writer, userWaypointPath, userWaypointScratchPath);
    if (begun != CardResult::ok) {
        if (in) std::fclose(in);
        return begun;
    }
    int64_t at = index < 0 ? records * waypointRecordSize : (int64_t)index * waypointRecordSize;
    bool copied = copyBytes(in, 0, at);
    if (copied && record) {
        uint8_t bytes[waypointRecordSize];
        encodeWaypointRecord(*record, bytes);
        copied = cardWrite(writer, bytes, sizeof bytes) == CardResult::ok;
    }
    if (copied && index >= 0) copied = copyBytes(in, at + waypointRecordSize, size);
    if (in) std::fclose(in);
    if (!copied) {
        // Never commit half a copy: a failed write says why, a short read is a file that cannot be read.
        CardResult why = writer.result != CardResult::ok ? writer.result : CardResult::openFailed;
        cardWriteAbort(writer);
        return why;
    }
    return cardWriteCommit(writer);
}

CardResult writeUserRecord(const WaypointRecord& record, int32_t fileIndex) {
    return rewriteUserFile(&record, fileIndex < 0 ? -1 : fileIndex);
}

CardResult deleteUserWaypoint(int32_t fileIndex) {
    if (fileIndex < 0) return CardResult::notFound;
    return rewriteUserFile(nullptr, fileIndex);
}

CardResult saveUserWaypoint() {
    WaypointRecord record;
    editorRecord(record);
    switch (wptEditMode) {
    case wptModeNew:
    case wptModeMark: return writeUserRecord(record, -1);
    case wptModeEdit: return wptEditFileIndex >= 0 ? writeUserRecord(record, wptEditFileIndex) : CardResult::notFound;
    default: return CardResult::notOpen;  // VIEW and DELETE save nothing
    }
}
