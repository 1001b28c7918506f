// efis-route: GPX flight plans to the unit's route files and back. import makes a route file on
// the card from each <rte> of a GPX 1.1 file, finding its points in the card's waypoint files by
// name; export writes a route file as a GPX route.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../common/tool_usage.h"
#include "../common/whole_file.h"
#include "gpx_plan.h"
#include "nav/nav_database.h"
#include "nav/navigation.h"
#include "nav/route_file.h"
#include "nav/user_waypoints.h"
#include "nav/waypoint_record.h"
#include "platform/card_files.h"

namespace {

const char* usage =
    "usage: efis-route import PLAN.gpx CARD_FOLDER [--replace]\n"
    "           each route (<rte>) of a GPX 1.1 file becomes CARD_FOLDER/SDCARD/NAME.ERT, NAME its name\n"
    "           in capitals (at most 8 characters; none: ROUTE000, ROUTE001, ...); each point is the\n"
    "           waypoint of its name within 5 km in WAYPOINT.EWD, else in NAVIDATA.EWD, else it is\n"
    "           added to WAYPOINT.EWD. A route file already there is kept unless --replace is given.\n"
    "       efis-route export ROUTE.ERT PLAN.gpx\n"
    "           a route file as one GPX 1.1 route\n";

constexpr size_t fileLimit = 64u << 20;      // bytes of a GPX, waypoint or route file read at most
constexpr float sameNameRadiusKm = 5.0f;     // a waypoint of the point's name this near is the point

int fail(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "efis-route: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

bool readFile(FILE* f, std::string& bytes, std::string& error) {
    return readWholeStream(f, bytes, fileLimit, "larger than 64 MiB", error);
}

bool readHostFile(const std::string& path, std::string& bytes, std::string& error) {
    return readWholeFile(path.c_str(), bytes, fileLimit, "larger than 64 MiB", error);
}

std::vector<WaypointRecord> decodeRecords(const std::string& bytes) {
    std::vector<WaypointRecord> records(bytes.size() / waypointRecordSize);
    for (size_t i = 0; i < records.size(); i++)
        decodeWaypointRecord((const uint8_t*)bytes.data() + i * waypointRecordSize, records[i]);
    return records;
}

std::string encodeRecords(const std::vector<WaypointRecord>& records) {
    std::string bytes(records.size() * waypointRecordSize, '\0');
    for (size_t i = 0; i < records.size(); i++) encodeWaypointRecord(records[i], (uint8_t*)bytes.data() + i * waypointRecordSize);
    return bytes;
}

std::string upper(std::string text) {
    for (char& c : text) c = (char)toUpperAscii((uint8_t)c);
    return text;
}

// ---- export ----

int exportRoute(const std::string& in, const std::string& out) {
    std::string bytes, error;
    if (!readHostFile(in, bytes, error)) return fail(in, error);
    if (bytes.empty()) return fail(in, "the route has no waypoints; nothing to export");
    if (bytes.size() % waypointRecordSize != 0)
        return fail(in, "not a route file: " + std::to_string(bytes.size()) + " bytes are not whole 48-byte records");
    std::vector<WaypointRecord> records = decodeRecords(bytes);
    for (size_t i = 0; i < records.size(); i++) {
        if (std::abs((int64_t)records[i].latitude) > 90LL * waypointUnitsPerDegree ||
            std::abs((int64_t)records[i].longitude) > 180LL * waypointUnitsPerDegree)
            return fail(in, "record " + std::to_string(i) + " lies beyond 90 degrees of latitude or 180 of longitude");
    }
    // The route's name is its file's, without the folder and the extension.
    std::string name = in.substr(in.find_last_of('/') == std::string::npos ? 0 : in.find_last_of('/') + 1);
    if (isRouteFileName(name.c_str())) name.resize(name.size() - 4);
    std::string gpx = writeGpxRoute(name, records);
    CardResult r = hostReplace(out.c_str(), gpx.data(), gpx.size());
    if (r != CardResult::ok) return fail(out, std::string("cannot write: ") + cardErrorText(r));
    std::printf("efis-route: %s: %zu waypoints of %s\n", out.c_str(), records.size(), in.c_str());
    return 0;
}

// ---- import ----

// The card as the unit would find it, read before anything is written.
struct Card {
    std::string folder;                  // as given, for messages
    std::vector<WaypointRecord> user;    // WAYPOINT.EWD, and the waypoints this run adds after them
    size_t userOnCard = 0;               // of which were on the card
    std::vector<WaypointRecord> database;
    std::string shown(const char* cardPath) const {
        std::string p = folder + "/" + cardPath;
        for (char& c : p)
            if (c == '\\') c = '/';
        return p;
    }
};

bool collectRecord(const WaypointRecord& record, int32_t, void* context) {
    static_cast<std::vector<WaypointRecord>*>(context)->push_back(record);
    return true;
}

// The user file (a scratch copy the unit would take for it when the file itself is missing) and
// the database; false with the file and reason.
bool readCard(Card& card, std::string& file, std::string& error) {
    std::string bytes;
    const char* userPath = userWaypointPath;
    FILE* f = cardOpen(userPath);
    if (!f && cardLastResult == CardResult::notFound) {
        userPath = userWaypointScratchPath;  // an interrupted change left the finished copy only
        f = cardOpen(userPath);
        if (!f && cardLastResult == CardResult::notFound) userPath = nullptr;
    }
    if (userPath) {
        file = card.shown(userPath);
        if (!f) {
            error = std::string("cannot open: ") + cardErrorText(cardLastResult);
            return false;
        }
        if (!readFile(f, bytes, error)) return false;
        if (bytes.size() % waypointRecordSize != 0) {
            error = "not a waypoint file: " + std::to_string(bytes.size()) + " bytes are not whole 48-byte records";
            return false;
        }
        card.user = decodeRecords(bytes);
        card.userOnCard = card.user.size();
    }
    file = card.shown(navDatabasePath);
    FILE* db = cardOpen(navDatabasePath);
    if (!db) {
        if (cardLastResult == CardResult::notFound) return true;  // no database: user waypoints only
        error = std::string("cannot open: ") + cardErrorText(cardLastResult);
        return false;
    }
    NavDatabaseHeader header{};
    NavHeaderCheck check = readNavDatabaseHeader(db, header);
    if (check != NavHeaderCheck::ok) {
        std::fclose(db);
        error = check == NavHeaderCheck::tooShort    ? "not a navigation database: shorter than its 496-byte header"
                : check == NavHeaderCheck::badMagic  ? "not a navigation database: it does not begin NAVIDATA"
                : check == NavHeaderCheck::notZero   ? "not a navigation database: bytes 8 to 11 are not zero"
                : check == NavHeaderCheck::oldVersion ? "a navigation database older than version 5, which the unit ignores"
                                                      : "cannot read the header";
        return false;
    }
    for (int32_t band = 0; band < navBandCount; band++) visitBandRecords(db, header, band, collectRecord, &card.database);
    std::fclose(db);
    return true;
}

// A point's name as the lists compare it: capitals, six characters.
std::string lookupName(const std::string& name) { return upper(unitText(name, waypointNameMax)); }

std::string recordName(const WaypointRecord& record) {
    char name[waypointNameTextSize];
    waypointNameText(record, name);
    return upper(name);
}

// The nearest record of the name within 5 km; -1 when none.
int64_t nearestOfName(const std::vector<WaypointRecord>& records, const std::string& name, const GpxPoint& point) {
    int64_t best = -1;
    float bestKm = 0;
    for (size_t i = 0; i < records.size(); i++) {
        if (recordName(records[i]) != name) continue;
        float km = greatCircleDistanceKm((float)point.latitude, (float)point.longitude,
                                         (float)((double)records[i].latitude / waypointUnitsPerDegree),
                                         (float)((double)records[i].longitude / waypointUnitsPerDegree));
        if (!(km <= sameNameRadiusKm) || (best >= 0 && km >= bestKm)) continue;
        best = (int64_t)i;
        bestKm = km;
    }
    return best;
}

void setText(char* field, uint8_t& length, size_t max, const std::string& text) {
    std::string t = unitText(text, max);
    std::memset(field, 0, max);
    std::memcpy(field, t.data(), t.size());
    length = (uint8_t)t.size();
}

// A point no waypoint file holds, as a user waypoint.
WaypointRecord newWaypoint(const GpxPoint& point, const std::string& name) {
    WaypointRecord r{};
    r.latitude = (int32_t)std::lround(point.latitude * waypointUnitsPerDegree);
    r.longitude = (int32_t)std::lround(point.longitude * waypointUnitsPerDegree);
    r.elevation = (int32_t)(point.hasElevation ? std::lround(point.elevation / 0.3048) : 0) + elevationOffsetFeet;
    r.type = waypointTypeWaypoint;
    setText(r.name, r.nameLength, waypointNameMax, name);
    setText(r.description, r.descLength, waypointDescMax, point.desc.empty() ? point.cmt : point.desc);
    return r;
}

struct PlannedRoute {
    const GpxRoute* gpx = nullptr;
    std::string fileName;  // NAME.ERT
    std::vector<WaypointRecord> records;
    int32_t fromUser = 0, fromDatabase = 0, added = 0;
};

// The route's file name from its <name>: capitals, without the characters a route name refuses,
// eight at most; "" when nothing is left.
std::string fileNameOf(const std::string& name) {
    std::string out;
    for (char c : upper(name))
        if (!routeNameCharRefused((uint8_t)c) && out.size() < (size_t)routeNameLength) out += c;
    return out.empty() ? "" : out + ".ERT";
}

// Where a file of the name lies on the card: notFound when free.
CardResult onCard(const std::string& fileName) {
    char path[routePathSize];
    if (!routePathOf(fileName.c_str(), path)) return CardResult::tooLong;
    FILE* f = cardOpen(path);
    if (f) std::fclose(f);
    return f ? CardResult::exists : cardLastResult;
}

int importPlan(const std::string& plan, const std::string& cardFolder, bool replace) {
    std::string text, error;
    if (!readHostFile(plan, text, error)) return fail(plan, error);
    std::vector<GpxRoute> routes;
    if (!readGpxRoutes(text, routes, error)) return fail(plan, error);

    // The card folder holds the unit's card; from here on paths are card paths.
    Card card;
    card.folder = cardFolder;
    if (chdir(cardFolder.c_str()) != 0) return fail(cardFolder, "cannot open the card folder");
    cardListFolder(routeFolder, [](const char*, void*) {}, nullptr);
    if (cardLastResult != CardResult::ok)
        return fail(card.shown(routeFolder), "no SDCARD folder: the card folder holds the unit's card as SDCARD");
    std::string file;
    if (!readCard(card, file, error)) return fail(file, error);

    // File names: each route's own, checked, then ROUTEnnn for those without.
    std::vector<PlannedRoute> planned;
    for (const GpxRoute& route : routes) {
        PlannedRoute p;
        p.gpx = &route;
        p.fileName = fileNameOf(route.name);
        planned.push_back(p);
    }
    for (size_t i = 0; i < planned.size(); i++) {
        const std::string& name = planned[i].fileName;
        if (name.empty()) continue;
        std::string shown = card.shown((std::string(routeFolder) + "\\" + name).c_str());
        for (size_t j = 0; j < i; j++)
            if (sameRoutePath(planned[j].fileName.c_str(), name.c_str()))
                return fail(plan, "the routes of lines " + std::to_string(planned[j].gpx->line) + " and " +
                                      std::to_string(planned[i].gpx->line) + " would both be " + shown);
        if (sameRoutePath(name.c_str(), "TEMP.ERT"))
            return fail(plan, "line " + std::to_string(planned[i].gpx->line) +
                                  ": TEMP.ERT is the unit's scratch file; give the route another name");
        CardResult there = onCard(name);
        if (there == CardResult::exists && !replace)
            return fail(shown, "a route of that name is on the card; --replace replaces it");
        if (there != CardResult::exists && there != CardResult::notFound)
            return fail(shown, std::string("cannot be written: ") + cardErrorText(there));
    }
    int32_t next = 0;
    for (PlannedRoute& p : planned) {
        while (p.fileName.empty() && next < 1000) {
            char candidate[16];
            std::snprintf(candidate, sizeof candidate, "ROUTE%03d.ERT", (int)next++);
            bool taken = onCard(candidate) != CardResult::notFound;
            for (const PlannedRoute& q : planned) taken = taken || sameRoutePath(q.fileName.c_str(), candidate);
            if (!taken) p.fileName = candidate;
        }
        if (p.fileName.empty()) return fail(card.shown(routeFolder), "no free route name ROUTE000 to ROUTE999");
    }

    // Each point: a waypoint of its name within 5 km, the user's first; else a new user waypoint.
    for (PlannedRoute& p : planned) {
        for (size_t k = 0; k < p.gpx->points.size(); k++) {
            const GpxPoint& point = p.gpx->points[k];
            std::string name = lookupName(point.name);
            struct Source {
                const std::vector<WaypointRecord>& records;
                uint8_t source;  // as the route keeps it in the type byte
                int32_t& count;
            } sources[] = {{card.user, sourceUser, p.fromUser}, {card.database, sourceDatabase, p.fromDatabase}};
            bool found = false;
            for (const Source& from : sources) {
                int64_t at = name.empty() ? -1 : nearestOfName(from.records, name, point);
                if (at < 0) continue;
                WaypointRecord r = from.records[(size_t)at];
                r.type = from.source;
                p.records.push_back(r);
                from.count++;
                found = true;
                break;
            }
            if (found) continue;
            char placeName[16];
            std::snprintf(placeName, sizeof placeName, "WP%03d", (int)(k + 1 < 9999 ? k + 1 : 9999));
            WaypointRecord added = newWaypoint(point, name.empty() ? placeName : name);
            card.user.push_back(added);
            p.records.push_back(added);  // type 0: a user waypoint, its source
            p.added++;
        }
        if (p.records.size() > (size_t)routeRecordsMax) return fail(plan, "a route of more points than the unit reads");
    }

    // Everything checked: the waypoints first, so that no route names one the card lacks.
    if (card.user.size() > card.userOnCard) {
        recoverUserWaypointFile();
        std::string bytes = encodeRecords(card.user);
        CardResult r = cardReplace(userWaypointPath, bytes.data(), bytes.size(), userWaypointScratchPath);
        if (r != CardResult::ok) return fail(card.shown(userWaypointPath), std::string("cannot write: ") + cardErrorText(r));
    }
    for (const PlannedRoute& p : planned) {
        char path[routePathSize];
        routePathOf(p.fileName.c_str(), path);
        std::string bytes = encodeRecords(p.records);
        CardResult r = cardReplace(path, bytes.data(), bytes.size());
        if (r != CardResult::ok) return fail(card.shown(path), std::string("cannot write: ") + cardErrorText(r));
        std::printf("efis-route: %s: %zu waypoints: %d from NAVIDATA.EWD, %d from WAYPOINT.EWD, %d added to "
                    "WAYPOINT.EWD\n",
                    card.shown(path).c_str(), p.records.size(), (int)p.fromDatabase, (int)p.fromUser, (int)p.added);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "import" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "--replace")))
        return importPlan(argv[2], argv[3], argc == 5);
    if (command == "export" && argc == 4) return exportRoute(argv[2], argv[3]);
    return toolUsage(command, usage,
                     "efis-route: expected \"import PLAN.gpx CARD_FOLDER [--replace]\" or \"export ROUTE.ERT PLAN.gpx\" "
                     "(see efis-route --help)\n");
}
