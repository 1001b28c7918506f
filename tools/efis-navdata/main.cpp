// efis-navdata: builds the unit's navigation database (NAVIDATA.EWD) from OurAirports' airport
// list, and lists a database or a user waypoint file as the unit reads it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../common/tool_usage.h"
#include "../common/whole_file.h"
#include "airports_input.h"
#include "nav/nav_database.h"
#include "nav/waypoint_record.h"
#include "navdata_writer.h"
#include "platform/card_files.h"

namespace {

const char* usage =
    "usage: efis-navdata build AIRPORTS.csv|AIRPORTS.json OUT.EWD [--types T,...] [--countries CC,...]\n"
    "           airports in OurAirports' columns to the unit's navigation database; by default every\n"
    "           type (large_airport, medium_airport, small_airport, seaplane_base, heliport,\n"
    "           balloonport; closed ones never) and every country (ISO codes such as AT,DE)\n"
    "       efis-navdata list FILE.EWD\n"
    "           a navigation database or a user waypoint file (WAYPOINT.EWD), a line a record\n";

// Caps what readWholeFile will load, so a file above 1 GiB is refused with the reason passed
// alongside it instead of being read into memory.
constexpr size_t inputLimit = 1u << 30;  // bytes of an airports file read at most

// Every error goes to stderr as "efis-navdata: FILE: REASON", and the 1 it returns becomes the
// exit status.
int fail(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "efis-navdata: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

// Splits on every comma and keeps empty pieces, so "AT,,DE" gives three items, a trailing comma
// adds an empty last one and "" gives one empty item; the checks in build then refuse any empty
// item.
std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

int build(int argc, char** argv) {
    const char* in = argv[2];
    const char* out = argv[3];
    AirportFilter filter;
    // Options come in pairs after the two paths and may repeat, each use adding to the filter; an
    // unknown option or one with no list after it ends the run before any file is read.
    for (int i = 4; i < argc; i++) {
        std::string option = argv[i];
        if ((option != "--types" && option != "--countries") || i + 1 >= argc)
            return fail(option, "expected \"--types T,...\" or \"--countries CC,...\" (see efis-navdata --help)");
        std::vector<std::string> items = splitList(argv[++i]);
        for (std::string& item : items) {
            if (option == "--types") {
                // Only names that waypointTypeOfAirport maps to a unit type are accepted, so a
                // type the database cannot hold is caught on the command line rather than row by
                // row.
                if (waypointTypeOfAirport(item) < 0)
                    return fail(option, "\"" + item + "\" is not a type: large_airport, medium_airport, small_airport, "
                                        "seaplane_base, heliport or balloonport");
                filter.types.push_back(item);
            } else {
                // Lower-case codes are upper-cased first, so "de" is stored as "DE" to match the
                // filter's upper-case codes.
                for (char& c : item)
                    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
                if (item.size() != 2 || item[0] < 'A' || item[0] > 'Z' || item[1] < 'A' || item[1] > 'Z')
                    return fail(option, "\"" + item + "\" is not a two-letter country code such as AT or US");
                filter.countries.push_back(item);
            }
        }
    }

    std::string text, error;
    if (!readWholeFile(in, text, inputLimit, "larger than 1 GiB; not an airports file", error)) return fail(in, error);
    std::vector<AirportRow> rows;
    if (!readAirports(text, rows, error)) return fail(in, error);
    std::vector<std::string> notes;
    std::vector<WaypointRecord> records = airportsToRecords(rows, filter, notes);
    // Notes do not stop the build; each is printed with the input path, and the summary at the end
    // counts one skipped row per note.
    for (const std::string& note : notes) std::fprintf(stderr, "efis-navdata: %s: %s\n", in, note.c_str());
    // When nothing is left, for example every row was filtered out, no output file is written at
    // all.
    if (records.empty()) return fail(in, "no airports to write (of " + std::to_string(rows.size()) + " rows)");
    // Keeps the finished file, the fixed header and band table area plus one databaseRecordSize
    // per record, within INT32_MAX bytes.
    if (records.size() > (size_t)(INT32_MAX - navdataRecordArea) / databaseRecordSize)
        return fail(in, "too many airports for one database");

    // The whole file at once, replacing an old one only when it is complete.
    std::vector<uint8_t> bytes = buildNavDatabase(records);
    CardResult r = hostReplace(out, bytes.data(), bytes.size());
    if (r != CardResult::ok) return fail(out, std::string("cannot write: ") + cardErrorText(r));
    std::printf("efis-navdata: %s: %zu airports written, %zu rows skipped\n", out, records.size(), notes.size());
    return 0;
}

// Column heads over printRecord's columns.
void printHeads(const char* where) {
    std::printf("%5s %4s %-6s %10s %11s %7s  %s\n", where, "type", "name", "latitude", "longitude", "elev ft", "description");
}

// Latitude and longitude are stored in waypointUnitsPerDegree units and elevation with
// elevationOffsetFeet added, so both are converted back to degrees and feet here; where fills the
// first column with a band or record index.
void printRecord(const char* where, const WaypointRecord& r) {
    char name[waypointNameTextSize], desc[waypointDescTextSize];
    waypointNameText(r, name);
    waypointDescText(r, desc);
    std::printf("%5s %4u %-6s %+10.5f %+11.5f %7ld  %s\n", where, (unsigned)r.type, name,
                (double)r.latitude / waypointUnitsPerDegree, (double)r.longitude / waypointUnitsPerDegree,
                (long)r.elevation - elevationOffsetFeet, desc);
}

// Shared with printBandRecord through the void pointer: band labels each printed line and records
// totals the lines over all bands.
struct ListState {
    int32_t band;
    int64_t records;
};

// The int32_t argument is not used; the band number comes from the ListState that list advances.
bool printBandRecord(const WaypointRecord& record, int32_t, void* context) {
    ListState& s = *static_cast<ListState*>(context);
    char band[8];
    std::snprintf(band, sizeof band, "%d", (int)s.band);
    printRecord(band, record);
    s.records++;
    return true;
}

int list(const char* path) {
    FILE* f = hostOpen(path);
    if (!f) return fail(path, std::string("cannot open: ") + cardErrorText(cardLastResult));
    char magic[8] = {};
    size_t got = std::fread(magic, 1, sizeof magic, f);
    // A database is recognised only by its first 8 bytes; a shorter file or any other start is
    // listed as a waypoint file instead.
    if (got == sizeof magic && std::memcmp(magic, "NAVIDATA", 8) == 0) {
        NavDatabaseHeader header{};
        NavHeaderCheck check = readNavDatabaseHeader(f, header);
        if (check != NavHeaderCheck::ok) {
            std::fclose(f);
            const char* why = check == NavHeaderCheck::tooShort   ? "shorter than its 496-byte header"
                              : check == NavHeaderCheck::notZero  ? "bytes 8 to 11 of the header are not zero"
                              : check == NavHeaderCheck::oldVersion ? "version below 5, which the unit ignores"
                                                                    : "cannot read the header";
            return fail(path, std::string("not a navigation database the unit reads: ") + why);
        }
        std::printf("NAVIDATA version %u, %u records in the header, records at %lld, band table at %lld, %lld bytes\n",
                    (unsigned)header.version, (unsigned)header.recordCount, (long long)header.recordAreaOffset,
                    (long long)header.bandTableOffset, (long long)header.fileSize);
        printHeads("band");
        ListState s{0, 0};
        // Walks the bands in order 0 to navBandCount - 1, so records print grouped by band, and
        // the final total counts the records the bands hold, which may differ from the count in
        // the header.
        for (s.band = 0; s.band < navBandCount; s.band++) visitBandRecords(f, header, s.band, printBandRecord, &s);
        std::fclose(f);
        std::printf("%lld records in the bands\n", (long long)s.records);
        return 0;
    }
    // Anything else is taken as a user waypoint file: whole 48-byte records.
    std::fseek(f, 0, SEEK_SET);
    std::printf("waypoint file\n");
    printHeads("index");
    uint8_t bytes[waypointRecordSize];
    int64_t index = 0;
    // Only whole records are printed; a shorter tail at the end of the file is left out without a
    // message.
    while (std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes) {
        WaypointRecord r;
        decodeWaypointRecord(bytes, r);
        char where[24];
        std::snprintf(where, sizeof where, "%lld", (long long)index++);
        printRecord(where, r);
    }
    std::fclose(f);
    std::printf("%lld records\n", (long long)index);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // build needs at least the input and output paths, and list needs exactly one file; any other
    // command line goes to toolUsage, which gets the usage text and the one-line hint.
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc >= 4) return build(argc, argv);
    if (command == "list" && argc == 3) return list(argv[2]);
    return toolUsage(command, usage,
                     "efis-navdata: expected \"build AIRPORTS OUT.EWD [options]\" or \"list FILE.EWD\" (see efis-navdata --help)\n");
}
