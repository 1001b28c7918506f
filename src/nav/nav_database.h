// The navigation database "SDCARD\NAVIDATA.EWD": airports and other places, read only. A
// 496-byte header, a table of 361 longitude bands (one per whole degree, band b for
// trunc(longitude) = b - 180) and the 52-byte records of each band back to back. Every offset,
// count and length read from the file is bounded by the file itself.
#pragma once
#include <cstdint>
#include <cstdio>

#include "nav/waypoint_record.h"

constexpr const char* navDatabasePath = "SDCARD\\NAVIDATA.EWD";

// Header layout (bytes not named here mean nothing to the unit).
constexpr int32_t navHeaderSize = 496;
constexpr int32_t navMagicOffset = 0;          // "NAVIDATA"
constexpr int32_t navZeroOffset = 8;           // uint32 that must be 0
constexpr int32_t navVersionOffset = 410;      // uint16, 5 or more
constexpr int32_t navRecordCountOffset = 464;  // uint32, not needed by the unit
constexpr int32_t navRecordAreaOffset = 468;   // uint32, file offset of record 0
constexpr int32_t navBandTableOffset = 472;    // uint32, file offset of the band table
constexpr uint16_t navMinimumVersion = 5;
constexpr int32_t navBandCount = 361;          // bands 0..360
constexpr int32_t navBandEntrySize = 8;        // uint32 count, uint32 first record

struct NavDatabaseHeader {
    uint16_t version;
    uint32_t recordCount;        // as the header says; nothing relies on it
    int64_t recordAreaOffset;
    int64_t bandTableOffset;
    int64_t fileSize;            // bytes in the file, measured
};

enum class NavHeaderCheck : uint8_t { ok, unreadable, tooShort, badMagic, notZero, oldVersion };
// Reads and checks the header: at least 496 bytes, the magic, the zero word, version 5 or more.
NavHeaderCheck readNavDatabaseHeader(FILE* file, NavDatabaseHeader& header);

// Calls visit for each record of a band that lies inside the file, in order: the band entry is
// read only inside the file, its count is cut to the records that exist, a record past
// INT32_MAX is skipped, and a short read ends the band. visit returns false to stop; then so
// does this (true when the band was read to its end). A band outside 0..360 has no records.
// visit must not read the file itself.
using BandVisitor = bool (*)(const WaypointRecord& record, int32_t fileOffset, void* context);
bool visitBandRecords(FILE* file, const NavDatabaseHeader& header, int32_t band, BandVisitor visit, void* context);

// Band of a longitude in 1/180000 degree, as the unit files records: trunc(degrees) + 180.
int32_t navBandOfLongitude(int32_t longitude);

// The open database: its file and header, and whether the header was valid.
extern uint8_t navDatabaseValid;  // 1 while an open database's header checked out

// Empties the nearest list, opens the database and, when its header is valid, adds the records of
// shown types within 5 degrees of latitude in the five bands around the present longitude. A
// missing or invalid database adds nothing. Nothing is scanned while the position is not a number
// or lies beyond 90 / 180 degrees.
void openNavDatabase();
void closeNavDatabase();
// Reads the record at a file offset of the open database; false when it cannot.
bool readNavRecord(int32_t fileOffset, WaypointRecord& record);

// ---- Search by name ----

constexpr int32_t searchResultMax = 9;  // results shown; a tenth match ends the search

extern char searchKey[7];         // six key characters and a terminator
extern uint8_t searchKeyLength;   // key characters in use, 1..6
extern uint8_t searchCursor;      // key character being edited, 0..5
extern uint8_t searchListMode;    // 0 editing the key, 1 choosing from the results
extern uint8_t searchPending;     // 1: search on the next frame
extern uint8_t searchResultCount; // results in the page list, 0..9

// Fills the page list with the database records of shown types whose names begin with the key
// (letters in either case), bands 0 to 360 in order; at most nine.
void searchByName();
