// efis-log: the flight log of a memory card (SDCARD\FLTLOG.EFL) as comma-separated text, the same
// text as the unit's EXPORT FLIGHT LOG TO SD CARD writes, made by the unit's own code.
#include <cstdio>
#include <string>

#include "platform/card_files.h"
#include "records/pages/flight_log.h"
#include "../common/tool_usage.h"

namespace {

const char* const usage =
    "usage: efis-log csv CARD_FOLDER [OUT.csv]   the flight log of the card in CARD_FOLDER (the folder that\n"
    "                                            holds SDCARD) as CSV, one line per flight, oldest first,\n"
    "                                            to OUT.csv or standard output\n";

int fail(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "efis-log: %s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

int csv(const std::string& cardFolder, const char* outPath) {
    // The log is read from CARD_FOLDER/SDCARD/FLTLOG.EFL on the host.
    const std::string log = cardFolder + "/SDCARD/FLTLOG.EFL";
    FILE* f = hostOpen(log.c_str());
    if (!f) {
        // A missing log gets its own message, since a card that never flew has none.
        if (cardLastResult == CardResult::notFound) return fail(log, "no flight log on this card (STOP FLIGHT writes it)");
        return fail(log, std::string("cannot open: ") + cardErrorText(cardLastResult));
    }
    // Static buffers hold the fixed-size log and its CSV text off the stack.
    static uint8_t file[flightLogFileSize];
    // The size comes from seeking to the end; a failed seek gives -1.
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    // The read is tried only for a file of exactly the right size, and the && stops at the first
    // step that fails.
    bool whole = size == (long)flightLogFileSize && std::fseek(f, 0, SEEK_SET) == 0 &&
                 std::fread(file, 1, sizeof file, f) == sizeof file;
    std::fclose(f);
    // Checked after fclose in this order, so a failed seek, a wrong size and a failed read each
    // get their own message.
    if (size < 0) return fail(log, "cannot read it");
    if (size != (long)flightLogFileSize)
        return fail(log, "is " + std::to_string(size) + " bytes; a flight log is " + std::to_string(flightLogFileSize) +
                             " (100 entries of 32)");
    if (!whole) return fail(log, "cannot read it");

    static char text[flightLogCsvMax];
    // length is the number of CSV bytes flightLogCsv wrote into text.
    size_t length = flightLogCsv(file, flightLogSlots, text, sizeof text);
    if (!outPath) {
        if (std::fwrite(text, 1, length, stdout) != length || std::fflush(stdout) != 0)
            return fail("standard output", "cannot write");
        return 0;
    }
    // Replaced whole or not at all.
    CardResult r = hostReplace(outPath, text, length);
    if (r != CardResult::ok) return fail(outPath, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "csv" && (argc == 3 || argc == 4)) return csv(argv[2], argc == 4 ? argv[3] : nullptr);
    return toolUsage(command, usage,
                     "efis-log: expected \"csv CARD_FOLDER [OUT.csv]\" (see efis-log --help)\n");
}
