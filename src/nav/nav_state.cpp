// The nav state that the headless host can print.
#include <cstddef>
#include <deque>
#include <string>

#include "nav/clock.h"
#include "nav/goto_nearest_page.h"
#include "nav/gps_page.h"
#include "nav/gps_setup_page.h"
#include "nav/gps_state.h"
#include "nav/magnetic_model.h"
#include "nav/leg_progress.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/nmea_link.h"
#include "nav/active_route_page.h"
#include "nav/route_file.h"
#include "nav/route_list_page.h"
#include "nav/route_messages.h"
#include "nav/route_name_page.h"
#include "nav/route_position_page.h"
#include "nav/route_setup_page.h"
#include "nav/start_route_page.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_edit_page.h"
#include "nav/waypoint_list_page.h"
#include "nav/waypoint_setup_page.h"
#include "nav/waypoint_types_page.h"
#include "nav/waypoint_search_page.h"
#include "platform/state_registry.h"
#include "ui/kit/setup_toolkit.h"

// A deque, because adding at its end leaves earlier elements where they are. Every c_str pointer
// already handed out keeps pointing at its text while later names are added.
static std::deque<std::string> slotNames; // "satellites[3].azimuth", built once at start-up

// "array[slot].field", or "array[slot]" without a field.
static const char* slotName(const char* array, int32_t slot, const char* field = nullptr) {
    // The string is built inside the deque element itself, so the returned pointer refers to
    // storage owned by slotNames. slotName("satellites", 3, "azimuth") gives
    // "satellites[3].azimuth", and slotName("gsaSentence", 0) gives "gsaSentence[0]".
    std::string& name = slotNames.emplace_back(array);
    name.append("[").append(std::to_string(slot)).append("]");
    if (field) name.append(".").append(field);
    return name.c_str();
}

// Pairs each nav, route, GPS and clock variable with a printable name through registerValue, each
// page handler through registerHandler, and the setup pages through registerSetupPage. Array
// elements get one name per slot, and every such name adds a string to slotNames.
void registerNavState() {
    registerValue("navActive", navActive);
    registerValue("bearingToWaypoint", bearingToWaypoint);
    registerValue("magBearingToWaypoint", magBearingToWaypoint);
    registerValue("crossTrackError", crossTrackError);
    registerValue("activeWaypointName", activeWaypointName);
    registerValue("distanceKm", distanceKm);
    registerValue("eteSeconds", eteSeconds);
    registerValue("routeActive", routeActive);
    registerValue("originLatitude", originLatitude);
    registerValue("originLongitude", originLongitude);
    registerValue("destLatitude", destLatitude);
    registerValue("destLongitude", destLongitude);
    registerValue("sunEventTime", sunEventTime);
    // The waypoint files, the nearest list and the search.
    registerValue("navDatabaseValid", navDatabaseValid);
    registerValue("userWaypointCount", userWaypointCount);
    registerValue("userWaypointRecords", userWaypointRecords);
    registerValue("nearestCount", nearestCount);
    registerValue("nearestDistanceKm", nearestDistanceKm);
    registerValue("nearestFileOffset", nearestFileOffset);
    registerValue("nearestSource", nearestSource);
    registerValue("pageListCount", pageListCount);
    // pageListRows is 11, so this loop gives 22 names, pageList[0].name through pageList[10].type,
    // one pair for each row the waypoint pages fill.
    for (int32_t i = 0; i < pageListRows; i++) {
        registerValue(slotName("pageList", i, "name"), pageList[i].name);
        registerValue(slotName("pageList", i, "type"), pageList[i].type);
    }
    registerValue("searchKey", searchKey);
    registerValue("searchKeyLength", searchKeyLength);
    registerValue("searchCursor", searchCursor);
    registerValue("searchListMode", searchListMode);
    registerValue("searchPending", searchPending);
    registerValue("searchResultCount", searchResultCount);
    // The pilot's own waypoints: the setup pages, the editor and the list.
    registerSetupPage(waypointSetup);
    registerSetupPage(waypointTypes);
    registerSetupPage(waypointEditorPage());
    registerHandler("waypointListPage", waypointListPage);
    registerValue("wptEditMode", wptEditMode);
    registerValue("wptEditType", wptEditType);
    registerValue("wptEditName", wptEditName);
    registerValue("wptEditDesc", wptEditDesc);
    registerValue("wptEditLatText", wptEditLatText);
    registerValue("wptEditLonText", wptEditLonText);
    registerValue("wptEditElevation", wptEditElevation);
    // editCursor belongs to the setup toolkit, so any other page that edits text moves the value
    // printed under this name too.
    registerValue("wptEditCursor", editCursor);  // the toolkit's text cursor, under the editor's name
    registerValue("wptEditFileIndex", wptEditFileIndex);
    registerValue("wptListMode", wptListMode);
    registerValue("wptListEntry", wptListEntry);
    registerValue("wptListTop", wptListTop);
    registerValue("userWindowIndex", userWindowIndex);
    registerHandler("gotoNearestPage", gotoNearestPage);
    registerHandler("waypointSearchPage", waypointSearchPage);
    // Routes: the route edited or viewed, the route flown, the list and the pages.
    registerSetupPage(routeSetup);
    registerHandler("newRouteNamePage", newRouteNamePage);
    registerHandler("editRouteNamePage", editRouteNamePage);
    registerHandler("routeListPage", routeListPage);
    registerHandler("routePositionPage", routePositionPage);
    registerHandler("startRoutePage", startRoutePage);
    registerHandler("activeRoutePage", activeRoutePage);
    registerHandler("noWaypointsPage", noWaypointsPage);
    registerHandler("noRoutesPage", noRoutesPage);
    registerValue("routeNameEdit", routeNameEdit);
    registerValue("routeOldFileName", routeOldFileName);
    registerValue("routePath", routePath);
    registerValue("routeFileName", routeFileName);
    registerValue("activeRoutePath", activeRoutePath);
    registerValue("routeForward", routeForward);
    registerValue("activeLegIndex", activeLegIndex);
    registerValue("routeLegCount", routeLegCount);
    registerValue("routeWaypointCount", routeWaypointCount);
    registerValue("routeTotalKm", routeTotalKm);
    registerValue("routeFileCount", routeFileCount);
    registerValue("dirEntryCount", dirEntryCount);
    registerValue("routeListIndex", routeListIndex);
    for (int32_t i = 0; i < routeListRows; i++) {
        // Builds the name inline instead of through slotName because there is no field. The string
        // still lives in slotNames, so the pointer from back().c_str() stays valid: routeNames[0],
        // routeNames[1] and so on up to routeListRows - 1.
        slotNames.emplace_back("routeNames[" + std::to_string(i) + "]");
        registerValue(slotNames.back().c_str(), routeNames[i]);
    }
    // Only the name and type of the waypoint being added to a route are registered, under dotted
    // names written out by hand rather than built by slotName.
    registerValue("newRouteWaypoint.name", newRouteWaypoint.name);
    registerValue("newRouteWaypoint.type", newRouteWaypoint.type);
    registerValue("routeEntry", routeEntry);
    registerValue("routeWindowTop", routeWindowTop);
    registerValue("gpsLatitude", gpsLatitude);
    registerValue("gpsLongitude", gpsLongitude);
    registerValue("gpsSpeedMph", gpsSpeedMph);
    registerValue("groundSpeed", groundSpeed);
    registerValue("gpsTrackTrue", gpsTrackTrue);
    registerValue("gpsTrackMagnetic", gpsTrackMagnetic);
    registerValue("gpsAltitudeMetres", gpsAltitudeMetres);
    registerValue("gpsAltitudeFeet", gpsAltitudeFeet);
    registerValue("gpsFixMode", gpsFixMode);
    registerValue("gpsPositionValid", gpsPositionValid);
    registerValue("satellitesUsed", satellitesUsed);
    registerValue("usedPrn", usedPrn);
    registerValue("usedSystem", usedSystem);
    registerValue("pdop", pdop);
    registerValue("hdop", hdop);
    registerValue("vdop", vdop);
    registerValue("satellitesInView", satellitesInView);
    // Five fields per satellite slot, each under its own name such as satellites[0].prn, so a host
    // can print the composed table slot by slot.
    for (int32_t i = 0; i < satelliteSlots; i++) {
        registerValue(slotName("satellites", i, "prn"), satellites[i].prn);
        registerValue(slotName("satellites", i, "elevation"), satellites[i].elevation);
        registerValue(slotName("satellites", i, "azimuth"), satellites[i].azimuth);
        registerValue(slotName("satellites", i, "snr"), satellites[i].snr);
        registerValue(slotName("satellites", i, "system"), satellites[i].system);
    }
    registerValue("talkerInView", talkerInView);
    registerValue("horizontalAccuracyFeet", horizontalAccuracyFeet);
    registerValue("verticalAccuracyFeet", verticalAccuracyFeet);
    registerValue("autoMagVar", autoMagVar);
    registerValue("magModelExpired", magModelExpired);
    // The GPS serial link.
    registerValue("nmeaRxState", nmeaRxState);
    registerValue("nmeaBodyLength", nmeaBodyLength);
    registerValue("rmcSentence", rmcSentence);
    registerValue("ggaSentence", ggaSentence);
    // The GSA and GSV mailboxes are registered element by element without a field, as
    // gsaSentence[i] and gsvSentence[i] for i from 0 to nmeaQueueSize - 1.
    for (int32_t i = 0; i < nmeaQueueSize; i++) {
        registerValue(slotName("gsaSentence", i), gsaSentence[i]);
        registerValue(slotName("gsvSentence", i), gsvSentence[i]);
    }
    registerValue("gsaStartsList", gsaStartsList);
    registerValue("gsaQueueLength", gsaQueueLength);
    registerValue("gsvQueueLength", gsvQueueLength);
    registerValue("gsaAddsToList", gsaAddsToList);
    registerValue("rmcPending", rmcPending);
    registerValue("ggaPending", ggaPending);
    registerValue("gsaPending", gsaPending);
    registerValue("gsvPending", gsvPending);
    registerValue("gpsDataReceived", gpsDataReceived);
    registerValue("gpsPortBaud", gpsPortBaud);
    // The GPS page and GPS SETUP.
    registerValue("internalGpsOk", internalGpsOk);
    // Each row of the GPS page's info text gets its own name, from gpsInfoText[0] up to
    // gpsInfoRows - 1.
    for (int32_t i = 0; i < gpsInfoRows; i++) registerValue(slotName("gpsInfoText", i), gpsInfoText[i]);
    registerSetupPage(gpsSetup);
    // The clock records.
    registerValue("utcSeconds", utcSeconds);
    registerValue("localSeconds", localSeconds);
    registerValue("gpsTrackFresh", gpsTrackFresh);
    // clocks and names run in parallel: index 0 is the UTC record and index 1 the local one. Each
    // row of names lists the six fields in the order of the registerValue calls below, second
    // through year.
    const DateTime* clocks[2] = {&utcDateTime, &localDateTime};
    static const char* const names[2][6] = {
        {"utcDateTime.second", "utcDateTime.minute", "utcDateTime.hour", "utcDateTime.day", "utcDateTime.month",
         "utcDateTime.year"},
        {"localDateTime.second", "localDateTime.minute", "localDateTime.hour", "localDateTime.day",
         "localDateTime.month", "localDateTime.year"}};
    // Twelve registrations in all, six for each clock record; changing the field order in names
    // without changing the calls would print one field under another's name.
    for (int c = 0; c < 2; c++) {
        // Bound by reference, so each call passes the global record's own member rather than a
        // field of a local copy.
        const DateTime& r = *clocks[c];
        registerValue(names[c][0], r.second);
        registerValue(names[c][1], r.minute);
        registerValue(names[c][2], r.hour);
        registerValue(names[c][3], r.day);
        registerValue(names[c][4], r.month);
        registerValue(names[c][5], r.year);
    }
}
