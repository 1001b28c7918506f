#include "nav/user_waypoints.h"

#include <sys/types.h>

#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "platform/card_files.h"

uint32_t userWaypointCount;
uint32_t userWaypointRecords;
static FILE* userFile;  // the open user file, nullptr when none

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

void openUserWaypoints() {
    closeUserWaypoints();
    userFile = cardOpen(userWaypointPath);
    if (!userFile || fseeko(userFile, 0, SEEK_END) != 0) return;
    int64_t size = (int64_t)ftello(userFile);
    // Offsets in the nearest list are 32-bit: records beyond them are not reached.
    int64_t records = size > 0 ? size / waypointRecordSize : 0;
    if (records > INT32_MAX / waypointRecordSize) records = INT32_MAX / waypointRecordSize;
    if (fseeko(userFile, 0, SEEK_SET) != 0) return;
    static uint8_t chunk[64 * waypointRecordSize];
    int64_t index = 0;
    while (index < records) {
        int64_t want = records - index < 64 ? records - index : 64;
        size_t got = std::fread(chunk, waypointRecordSize, (size_t)want, userFile);
        for (size_t i = 0; i < got; i++, index++) {
            WaypointRecord record;
            decodeWaypointRecord(chunk + i * waypointRecordSize, record);
            if (!waypointTypeShown(record.type)) continue;
            userWaypointCount++;
            insertNearest(distanceFromPresentKm(record), (int32_t)(index * waypointRecordSize), sourceUser);
        }
        if ((int64_t)got < want) break;
    }
    // Only records that were read whole count.
    userWaypointRecords = (uint32_t)index;
}

void loadUserWindow(int32_t first) {
    pageListCount = 0;
    if (first < 0) first = 0;
    for (int64_t i = first; i < (int64_t)userWaypointRecords && pageListCount < pageListRows; i++) {
        WaypointRecord& row = pageList[pageListCount];
        if (!readUserRecord((int32_t)(i * waypointRecordSize), row)) break;
        pageListCount++;
    }
}
