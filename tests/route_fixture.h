// A card of the test's own for the route files and pages: route files written and read back byte
// for byte, the failure switches off, no route open or flown.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "nav/route_file.h"
#include "platform/card_files.h"
#include "waypoint_fixture.h"

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline Bytes fileOf(const std::vector<WaypointRecord>& records) {
    Bytes out(records.size() * waypointRecordSize);
    for (size_t i = 0; i < records.size(); i++) encodeWaypointRecord(records[i], &out[i * waypointRecordSize]);
    return out;
}

// A record as a route keeps it: the source (0 user, 1 database) in its type byte.
inline WaypointRecord routePoint(const char* name, double lat, double lon, uint8_t source = 1) {
    WaypointRecord r = wpt(name, lat, lon);
    r.type = source;
    return r;
}

class RouteCard : public WaypointCard {
  protected:
    void SetUp() override {
        WaypointCard::SetUp();
        cardFailWritesAfter(-1);
        cardFailRename(false);
        closeRoute();
        std::memset(activeRoutePath, 0, sizeof activeRoutePath);
        routeForward = 1;
        routeWaypointCount = 0;
        routeTotalKm = 0;
    }
    void TearDown() override {
        cardFailWritesAfter(-1);
        cardFailRename(false);
        closeRoute();
        WaypointCard::TearDown();
    }
    // SDCARD/NAME with the records, and some stray bytes after them when asked.
    static void writeRoute(const char* name, const std::vector<WaypointRecord>& records, size_t strayBytes = 0) {
        Bytes bytes = fileOf(records);
        bytes.insert(bytes.end(), strayBytes, 0x55);
        writeBytes(("SDCARD/" + std::string(name)).c_str(), bytes);
    }
    static Bytes route(const char* name) { return bytesOf("SDCARD/" + std::string(name)); }
    static bool onCard(const char* name) { return std::filesystem::exists("SDCARD/" + std::string(name)); }
    // The route edited: routePath and routeFileName as the list sets them.
    static void edit(const char* name) {
        routePathOf(name, routePath);
        copyRouteText(routeFileName, sizeof routeFileName, name);
    }
    // The plain files of the card in the order the card lists them.
    static std::vector<std::string> listing() {
        std::vector<std::string> names;
        cardListFolder(
            "SDCARD", [](const char* name, void* out) { static_cast<std::vector<std::string>*>(out)->push_back(name); },
            &names);
        return names;
    }
    // The route files in the order the list shows them.
    static std::vector<std::string> routeOrder() {
        std::vector<std::string> order;
        for (const std::string& name : listing())
            if (isRouteFileName(name.c_str())) order.push_back(name);
        return order;
    }
};
