// Waypoint look-ups on a generated database of 50,000 airports: the nearest-list scan that soft
// key 2 runs, and the name search that runs after each letter. Half the airports are spread over
// the world, half crowd into central Europe around the position, as a regional database would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "nav/gps_state.h"
#include "nav/nav_database.h"
#include "nav/nearest_list.h"
#include "navdata_writer.h"
#include "records/records.h"

namespace {

constexpr int32_t airportCount = 50000;

// Makes the card once, in a folder of this process's own, and works from there.
void onGeneratedCard() {
    static bool made = false;
    if (made) return;
    made = true;
    std::filesystem::path card = std::filesystem::temp_directory_path() / ("efis_nav_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(card / "SDCARD");
    std::filesystem::current_path(card);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> worldLat(-60, 70), worldLon(-180, 180), euroLat(40, 56), euroLon(5, 25);
    std::vector<WaypointRecord> records(airportCount);
    for (int32_t i = 0; i < airportCount; i++) {
        WaypointRecord& r = records[i];
        bool europe = i % 2 == 0;
        r.latitude = (int32_t)((europe ? euroLat(random) : worldLat(random)) * waypointUnitsPerDegree);
        r.longitude = (int32_t)((europe ? euroLon(random) : worldLon(random)) * waypointUnitsPerDegree);
        r.elevation = 1500;
        r.type = (uint8_t)(i % 3 == 0 ? waypointTypeAirfield : waypointTypeAirport);
        char name[8];
        std::snprintf(name, sizeof name, "%c%c%04d", 'A' + i % 26, 'A' + i / 26 % 26, i % 10000);
        r.nameLength = 6;
        std::memcpy(r.name, name, 6);
        r.descLength = 14;
        std::memcpy(r.description, "GENERATED FIELD", 14);
    }
    std::vector<uint8_t> bytes = buildNavDatabase(records);
    std::ofstream("SDCARD/NAVIDATA.EWD", std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
    applySettingsDefaults();
}

void BM_NearestScan(benchmark::State& state) {
    onGeneratedCard();
    gpsLatitude = 48.1f;
    gpsLongitude = 16.5f;
    for (auto _ : state) {
        openNavDatabase();
        benchmark::DoNotOptimize(nearestCount);
    }
    closeNavDatabase();
}
BENCHMARK(BM_NearestScan)->Unit(benchmark::kMicrosecond);

void BM_SearchByName(benchmark::State& state) {
    onGeneratedCard();
    openNavDatabase();
    // A key that matches a single airport, so the whole file is read.
    std::memcpy(searchKey, "ZZ9999", 7);
    searchKeyLength = 6;
    for (auto _ : state) {
        searchByName();
        benchmark::DoNotOptimize(searchResultCount);
    }
    closeNavDatabase();
}
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMicrosecond);

}  // namespace
