// Routes: each a file of its own on the card, "SDCARD\" + name + ".ERT", holding the route's
// waypoints in flying order as 48-byte waypoint records back to back and nothing else. A record
// taken from the waypoint pages keeps its source in its type byte (0 user waypoint, 1 database).
// Bytes after the last whole record are not a record.
//
// Every change of a route rewrites it through the scratch file "SDCARD\TEMP.ERT", renamed over
// the route only once the copy is complete on the card: a failed write, a failed rename or an
// interruption leaves the route byte for byte as it was. A TEMP.ERT already on the card is never
// written over (a unit that deleted the route before renaming its copy may hold a route only
// there); it is listed like any route, so the pilot can view, rename or delete it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "nav/waypoint_record.h"
#include "platform/card_files.h"

constexpr const char* routeFolder = "SDCARD";
constexpr const char* routeScratchPath = "SDCARD\\TEMP.ERT";
constexpr int32_t routeNameLength = 8;        // characters of a name the editor makes
constexpr size_t routeFileNameSize = 256;     // a file name as the card stores it, terminator included
constexpr size_t routePathSize = 7 + routeFileNameSize;  // "SDCARD\" and the file name
constexpr int32_t routeListRows = 8;          // route names the list shows at once
constexpr int32_t routeRecordsMax = INT32_MAX / waypointRecordSize;  // records a route is read to

extern char routeNameEdit[routeNameLength + 1];      // the name being edited, 8 characters
extern char routeOldFileName[routeFileNameSize];     // file name of the route being renamed
extern char routePath[routePathSize];                // "SDCARD\" + file name of the route edited or viewed
extern char routeFileName[routeFileNameSize];        // its file name
extern char activeRoutePath[routePathSize];          // "SDCARD\" + file name of the route flown
extern uint8_t routeForward;                         // START ROUTE direction: 1 FORWARD, 0 REVERSE
extern int32_t activeLegIndex;                       // record index of the waypoint flown
extern int32_t routeLegCount;                        // records of the route flown when it started
extern int32_t routeWaypointCount;                   // whole records of the route last loaded
extern uint32_t routeTotalKm;                        // sum of the truncated leg distances, whole km
extern int32_t routeFileCount;                       // route files on the card at the last scan
extern int32_t dirEntryCount;                        // plain files on the card at the last scan
extern int32_t routeListIndex;                       // the highlighted route among all route files
extern char routeNames[routeListRows][routeFileNameSize];  // the route list's window; "" empty slot
extern WaypointRecord newRouteWaypoint;              // the waypoint chosen for adding
extern int32_t routeEntry;                           // record highlighted on a route's page
extern int32_t routeWindowTop;                       // record in the page list's first row

// Ends each route text within its field: a script may have set one without its terminator.
void boundRouteTexts();

// Characters a route name never holds: outside 32..126, and those a card written on Windows
// refuses in a file name (* / : < > ? \ | " and the "." of the extension).
bool routeNameCharRefused(uint8_t c);
// A file name ending in ".ERT", in any case.
bool isRouteFileName(const char* name);
// "SDCARD\" + file name into out (routePathSize); false when it does not fit.
bool routePathOf(const char* fileName, char* out);
// As much of text as fits in out (size bytes, terminated): the slot of a drawn name, a file name.
void copyRouteText(char* out, size_t size, const char* text);
// The same two card paths, in any case.
bool sameRoutePath(const char* a, const char* b);

// Creates "SDCARD\" + name + ".ERT" empty from the eight name characters; never truncates one:
// exists when a route file of that name (any case) is there, left whole; openFailed when something
// else holds the name (a folder); badPath for a refused character.
CardResult createRouteFile(const char* name);
// Renames routeOldFileName to routeNameEdit + ".ERT". A name another file holds in any case is
// refused (exists), the same name changes nothing (ok), a name with a refused character is
// badPath, a missing old file notFound. The active route's path follows its new name.
CardResult renameRoute();
// Removes a route file; the active route stops being flown (its leg goes on as a direct go-to).
CardResult deleteRoute(const char* fileName);

// Counts the card's route files into routeFileCount and its plain files into dirEntryCount;
// false when the card folder cannot be read.
bool countRouteFiles();
// Fills routeNames with the route files from the window that shows index: route 0 while index
// is below 8, else route index - 7; full names, in the order the card lists them.
void listRouteNames(int32_t index);

// Opens a route and reads it through: routeWaypointCount and routeTotalKm. False (both 0) when
// the file cannot be opened. The file stays open for loadRouteWindow until closeRoute.
bool loadRoute(const char* path);
void closeRoute();
// Copies up to rows (at most 11) records from the first index on into the page list, types as
// stored; routeWindowTop = first.
void loadRouteWindow(int32_t first, int32_t rows);
// Reads one record of the open route; false when it cannot.
bool readRouteRecord(int32_t index, WaypointRecord& record);
// Whole km between two records (truncated haversine).
uint32_t legKm(const WaypointRecord& from, const WaypointRecord& to);

// Changes of routePath, each through the scratch file; ok only once the new route is in place.
CardResult writeFirstRouteWaypoint();            // newRouteWaypoint as record 0 of an empty route
CardResult insertRouteWaypoint(int32_t index);   // newRouteWaypoint after the record at index
CardResult removeRouteWaypoint(int32_t index);   // the record at index goes

// Starts the leg to record activeLegIndex of the active route as a route leg (routeActive 1);
// false, and nothing started, when the record cannot be read whole.
bool activateLeg();
