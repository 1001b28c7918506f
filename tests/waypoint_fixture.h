// A memory card of the test's own with small waypoint files made on the spot, the settings at
// their defaults and the unit on the main screen with no leg.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "nav/gps_state.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/nearest_list.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_record.h"
#include "navdata_writer.h"
#include "page_driver.h"
#include "platform/host_flags.h"
#include "records/alarm_words.h"
#include "records/records.h"
#include "test_dir.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_screen.h"

// A record of the type given (an airport by default) at a position in degrees.
inline WaypointRecord wpt(const char* name, double lat, double lon, uint8_t type = waypointTypeAirport) {
    WaypointRecord w{};
    w.latitude = (int32_t)std::lround(lat * waypointUnitsPerDegree);
    w.longitude = (int32_t)std::lround(lon * waypointUnitsPerDegree);
    w.elevation = 1000;
    w.type = type;
    size_t n = std::min<size_t>(std::strlen(name), 6);
    w.nameLength = (uint8_t)n;
    std::memcpy(w.name, name, n);
    char desc[32];
    std::snprintf(desc, sizeof desc, "%.6s FIELD", name);
    w.descLength = (uint8_t)std::strlen(desc);
    std::memcpy(w.description, desc, w.descLength);
    return w;
}

// "R7", "KA11": names made from a prefix and a number.
inline std::string numbered(const char* prefix, int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%d", prefix, (int)n);
    return text;
}

// White pixels of a soft key's caption (slot 0..4) in the last frame.
inline int32_t captionPixels(int32_t slot) {
    static const int16_t left[5] = {1, 75, 149, 223, 297};
    int32_t n = 0;
    for (int32_t y = 252; y < 272; y++)
        for (int32_t x = left[slot]; x < left[slot] + 72; x++) n += frameBuffer[y * screenWidth + x] == colourWhite;
    return n;
}

// The list rows (0..10, the first at row top) that hold red pixels in the last frame.
inline std::vector<int32_t> redRows(int16_t top = 50) {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < 11; r++) {
        bool red = false;
        for (int32_t y = top + 18 * r; y < top + 18 * r + 12 && y < 250; y++)
            for (int32_t x = 0; x < 460; x++) red = red || frameBuffer[y * screenWidth + x] == colourRed;
        if (red) rows.push_back(r);
    }
    return rows;
}

class WaypointCard : public ::testing::Test {
  protected:
    void SetUp() override {
        enterEmptyCard();
        applySettingsDefaults();
        closeNavDatabase();
        closeUserWaypoints();
        clearNearestList();
        sdCardMounted = 1;
        gpsPositionValid = 1;
        navActive = routeActive = 0;
        alarmFlags = alarmAcknowledged = 0;
        waypointPageMode = waypointModeNone;
        installTopPages();
        currentPage = mainScreenPage;
        returnPage = nullptr;
        keyCode = 0;
        selectedRow = listTop = editMode = 0;
    }
    void TearDown() override {
        closeNavDatabase();
        closeUserWaypoints();
    }
    static void writeBytes(const char* path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    static void writeDatabase(const std::vector<WaypointRecord>& records) {
        writeBytes("SDCARD/NAVIDATA.EWD", buildNavDatabase(records));
    }
    // The user file, with some stray bytes after the last whole record when asked.
    static void writeUserFile(const std::vector<WaypointRecord>& records, size_t strayBytes = 0) {
        std::vector<uint8_t> bytes(records.size() * waypointRecordSize + strayBytes, 0x55);
        for (size_t i = 0; i < records.size(); i++) encodeWaypointRecord(records[i], &bytes[i * waypointRecordSize]);
        writeBytes("SDCARD/WAYPOINT.EWD", bytes);
    }
    // One frame of the page shown, its rows noted afresh; a key, then one frame, times over.
    static void frame() { pageFrame(); }
    static void press(uint8_t key, int32_t times = 1) { pagePress(key, times); }
    static void here(float lat, float lon) {
        gpsLatitude = lat;
        gpsLongitude = lon;
    }
    // The names of the nearest list, nearest first, read back from their files.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < nearestCount; i++) {
            WaypointRecord r{};
            bool read = nearestSource[i] == sourceDatabase ? readNavRecord(nearestFileOffset[i], r)
                                                           : readUserRecord(nearestFileOffset[i], r);
            char name[waypointNameTextSize];
            waypointNameText(r, name);
            out.push_back(read ? name : "?");
        }
        return out;
    }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};
