/*
 * Keeps the flight log in memory and on the card. A flight's extremes are tracked on each frame
 * between start and stop; the stop encodes a 32-byte entry, queues it in pendingEntries and tries
 * to rewrite the whole file. loadFlightLog rebuilds flightLogEntries from the card's slots
 * followed by the queue, and save, erase and export each reload through it. fileImage is used both
 * for reading and for building writes, so a load overwrites any image under construction.
 */
#include "records/pages/flight_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "airdata/airdata.h"
#include "nav/clock.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/timer_state.h"
#include "ui/kit/file_error_page.h"
#include "ui/kit/page.h"
#include "records/working_state.h"

uint8_t flightLogResult;
uint16_t flightLogCount;
uint16_t flightLogViewIndex;
uint16_t flightLogPendingCount;
uint8_t flightLogEntries[flightLogSlots][flightLogEntrySize];
uint32_t flightStartUtc;
int32_t flightAltitudeMax;
uint16_t flightIasMax;
int16_t flightVsiMin;
int16_t flightVsiMax;

namespace {

// Entries of stopped flights whose write failed, oldest first.
uint8_t pendingEntries[flightLogSlots][flightLogEntrySize];
// The file as read (one byte more, to tell a longer file) and as written.
uint8_t fileImage[flightLogFileSize + 1];
char csvText[flightLogCsvMax];

// Little-endian, low byte first: 0x1234 is stored as 0x34 then 0x12.
void put16(uint8_t* p, uint16_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, (uint16_t)v);
    put16(p + 2, (uint16_t)(v >> 16));
}
uint16_t get16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t* p) { return get16(p) | (uint32_t)get16(p + 2) << 16; }

// Appends a slot to a list of at most 100, dropping the oldest when it is full.
void appendSlot(uint8_t (*list)[flightLogEntrySize], uint16_t& count, const uint8_t* slot) {
    // When the list is full, every slot shifts down by one and the count drops to 99, so the new
    // slot lands at index 99 and the oldest is lost.
    if (count >= flightLogSlots) {
        std::memmove(list[0], list[1], (flightLogSlots - 1) * flightLogEntrySize);
        count = flightLogSlots - 1;
    }
    std::memcpy(list[count++], slot, flightLogEntrySize);
}

// The log in memory as the whole file: the entries, then erased slots.
CardResult writeLogImage() {
    // The erased fill goes in first, so slots past flightLogCount read as erased on the next load.
    std::memset(fileImage, 0xFF, flightLogFileSize);
    std::memcpy(fileImage, flightLogEntries, (size_t)flightLogCount * flightLogEntrySize);
    return cardReplace(flightLogPath, fileImage, flightLogFileSize, flightLogScratchPath);
}

// The card's log with the waiting entries written into it; false (and flightLogResult) when not.
bool saveFlightLog() {
    // Reloading first puts the card's current entries in memory with the queue after them; a
    // wrong-length or unreadable file is never overwritten.
    uint8_t found = loadFlightLog();
    if (found != flightLogDone) {
        flightLogResult = found;
        return false;
    }
    if (writeLogImage() != CardResult::ok) {
        flightLogResult = flightLogNotWritten;
        return false;
    }
    // The queue is cleared only after the write succeeds, and the reload then takes the entries
    // from the card alone.
    flightLogPendingCount = 0;
    loadFlightLog();
    flightLogResult = flightLogDone;
    return true;
}

// The clock's instant as the entry's 32-bit start; an instant outside it (a clock before 1970)
// stays at its nearer end.
uint32_t startSeconds(int64_t seconds) { return seconds < 0 ? 0 : seconds > 0xFFFFFFFFLL ? 0xFFFFFFFFu : (uint32_t)seconds; }

// Text appended to a buffer, never past its end.
struct TextOut {
    char* out;
    size_t size;
    size_t length = 0;
    void add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        // Once only the terminator fits, any further text is dropped.
        if (length + 1 >= size) return;
        va_list args;
        va_start(args, format);
        int n = std::vsnprintf(out + length, size - length, format, args);
        va_end(args);
        // vsnprintf returns the length it wanted to write, so the length is held to what fit; with
        // size 10, length 5 and n 8, the length becomes 9.
        if (n > 0) length += (size_t)n < size - length ? (size_t)n : size - length - 1;
    }
};

}  // namespace

void encodeFlightLogEntry(const FlightLogEntry& e, uint8_t* slot) {
    // Zeroing first leaves bytes 25..31 at zero, so an encoded entry can never look like an erased
    // all-0xFF slot.
    std::memset(slot, 0, flightLogEntrySize);
    put32(slot + 0, e.start);
    put32(slot + 4, e.seconds);
    slot[8] = e.pilot;
    // Signed fields are stored as their two's-complement bits and reinterpreted on decode; a
    // vsiMin of -500 is stored as 0xFE0C.
    put32(slot + 9, (uint32_t)e.altitudeMax);
    put16(slot + 13, e.iasMax);
    put16(slot + 15, (uint16_t)e.vsiMin);
    put16(slot + 17, (uint16_t)e.vsiMax);
    put16(slot + 19, e.hobbsWhole);
    slot[21] = e.hobbsPart;
    put16(slot + 22, e.maintenanceLeftHours);
    slot[24] = e.maintenanceLeftMinutes;
}

FlightLogEntry decodeFlightLogEntry(const uint8_t* slot) {
    FlightLogEntry e;
    e.start = get32(slot + 0);
    e.seconds = get32(slot + 4);
    e.pilot = slot[8];
    e.altitudeMax = (int32_t)get32(slot + 9);
    e.iasMax = get16(slot + 13);
    e.vsiMin = (int16_t)get16(slot + 15);
    e.vsiMax = (int16_t)get16(slot + 17);
    e.hobbsWhole = get16(slot + 19);
    e.hobbsPart = slot[21];
    e.maintenanceLeftHours = get16(slot + 22);
    e.maintenanceLeftMinutes = slot[24];
    return e;
}

bool flightLogSlotErased(const uint8_t* slot) {
    for (size_t i = 0; i < flightLogEntrySize; i++)
        if (slot[i] != 0xFF) return false;
    return true;
}

size_t flightLogCsv(const uint8_t* slots, int32_t slotCount, char* out, size_t size) {
    if (!out || size == 0) return 0;
    out[0] = 0;
    TextOut text{out, size};
    // The header is written even when there are no entries.
    text.add("start_utc,flight_time,pilot,alt_max_ft,ias_max_mph,vsi_min_fpm,vsi_max_fpm,hobbs,maintenance_left\r\n");
    // A null slots pointer yields the header alone.
    for (int32_t i = 0; slots && i < slotCount; i++) {
        const uint8_t* slot = slots + (size_t)i * flightLogEntrySize;
        if (flightLogSlotErased(slot)) continue;
        FlightLogEntry e = decodeFlightLogEntry(slot);
        DateTime start;
        secondsToDateTime(e.start, start);
        // A file made elsewhere may hold 150 hundredths or 75 minutes: carried into the hours, so
        // that every field keeps its form.
        uint32_t hobbsWhole = e.hobbsWhole + e.hobbsPart / 100u, hobbsPart = e.hobbsPart % 100u;
        // The minutes are carried the same way: 2 hours 75 minutes prints as 3:15.
        uint32_t leftHours = e.maintenanceLeftHours + e.maintenanceLeftMinutes / 60u;
        uint32_t leftMinutes = e.maintenanceLeftMinutes % 60u;
        text.add("%04d-%02d-%02d %02d:%02d:%02d,%u:%02u:%02u,%u,%ld,%u,%d,%d,%u.%02u,%u:%02u\r\n", start.year + 1900,
                 start.month, start.day, start.hour, start.minute, start.second, (unsigned)(e.seconds / 3600),
                 (unsigned)(e.seconds / 60 % 60), (unsigned)(e.seconds % 60), (unsigned)e.pilot, (long)e.altitudeMax,
                 (unsigned)e.iasMax, (int)e.vsiMin, (int)e.vsiMax, (unsigned)hobbsWhole, (unsigned)hobbsPart,
                 (unsigned)leftHours, (unsigned)leftMinutes);
    }
    return text.length;
}

uint8_t loadFlightLog() {
    // The count is cleared first, so a failed read leaves only the waiting entries in the list.
    flightLogCount = 0;
    uint8_t found = flightLogDone;
    if (sdCardMounted != 1) {
        found = flightLogNoCard;
    } else if (FILE* f = cardOpen(flightLogPath)) {
        // Asking for one byte more than 3200 lets a longer file read 3201 bytes and be flagged as
        // the wrong length, just like a shorter one.
        size_t got = std::fread(fileImage, 1, sizeof fileImage, f);
        bool failed = std::ferror(f) != 0;
        std::fclose(f);
        if (failed) found = flightLogUnreadable;
        else if (got != flightLogFileSize) found = flightLogWrongLength;
        // The entries in slot order; an erased slot holds none.
        for (int32_t i = 0; found == flightLogDone && i < flightLogSlots; i++)
            if (!flightLogSlotErased(fileImage + i * flightLogEntrySize))
                std::memcpy(flightLogEntries[flightLogCount++], fileImage + i * flightLogEntrySize, flightLogEntrySize);
    } else if (cardLastResult != CardResult::notFound) {
        found = flightLogUnreadable;
    }
    // Waiting entries are appended even when the card's could not be read, so they still show;
    // appendSlot keeps the newest 100.
    for (uint16_t i = 0; i < flightLogPendingCount && i < flightLogSlots; i++)
        appendSlot(flightLogEntries, flightLogCount, pendingEntries[i]);
    // Keeps the highlighted entry in range after the count shrinks, with 0 for an empty log.
    if (flightLogViewIndex >= flightLogCount) flightLogViewIndex = flightLogCount > 0 ? flightLogCount - 1 : 0;
    return found;
}

void startFlightRecording() {
    // A second START during a flight is ignored, so the start time and the extremes are not reset.
    if (flightActive == 1) return;
    flightActive = 1;
    flightStartUtc = startSeconds(utcSeconds);
    flightSecondsFlown = 0;
    // The extremes start from the present readings, so the first comparison is against real values
    // rather than zero.
    flightAltitudeMax = altitudeFeet;
    flightIasMax = indicatedAirspeedMph;
    flightVsiMin = flightVsiMax = verticalSpeedFpm;
}

void stopFlightRecording() {
    // STOP without a flight in progress returns at once, so no empty entry is queued.
    if (flightActive != 1) return;
    closeRecordingFile();
    // The Hobbs and maintenance timers as they stand at the stop.
    const FlightLogEntry e = {flightStartUtc, flightSecondsFlown, unitSettings.pilotNumber, flightAltitudeMax,
                              flightIasMax,   flightVsiMin,       flightVsiMax,             hobbsHours,
                              hobbsHundredths, maintenanceHours,  maintenanceMinutes};
    uint8_t slot[flightLogEntrySize];
    encodeFlightLogEntry(e, slot);
    // Kept until it is on the card: a card that is out or refuses the write loses no flight.
    appendSlot(pendingEntries, flightLogPendingCount, slot);
    // The flight is marked ended before the save, so a failed write still ends it.
    flightActive = 0;
    // The page is captured before saving, so FILE ERROR returns to the page STOP was pressed on.
    PageHandler from = currentPage;
    if (!saveFlightLog()) showFileError(from);
}

void stepFlightLog() {
    // Detection runs before the flightActive check, so a flight it starts is updated in that same
    // frame.
    if (unitSettings.flightDetectMode != 0) detectFlight();
    if (flightActive != 1) return;
    if (altitudeFeet > flightAltitudeMax) flightAltitudeMax = altitudeFeet;
    if (indicatedAirspeedMph > flightIasMax) flightIasMax = indicatedAirspeedMph;
    if (verticalSpeedFpm < flightVsiMin) flightVsiMin = verticalSpeedFpm;
    if (verticalSpeedFpm > flightVsiMax) flightVsiMax = verticalSpeedFpm;
    if (unitSettings.dataRecording != 0) recordFlightData();
}

bool eraseFlightLog() {
    if (sdCardMounted != 1) {
        flightLogResult = flightLogNoCard;
        return false;
    }
    // The file is replaced whatever its length, whereas saveFlightLog refuses a wrong-length file.
    std::memset(fileImage, 0xFF, flightLogFileSize);
    if (cardReplace(flightLogPath, fileImage, flightLogFileSize, flightLogScratchPath) != CardResult::ok) {
        flightLogResult = flightLogNotWritten;
        return false;
    }
    // The flight time and the queue are cleared only after a successful write, and any waiting
    // entries are discarded along with the card's.
    flightTimeSeconds = 0;
    flightLogPendingCount = 0;
    loadFlightLog();
    flightLogResult = flightLogDone;
    return true;
}

bool exportFlightLog() {
    // With entries waiting, saveFlightLog both writes and reloads them; otherwise a plain load
    // brings the card's entries into memory for the CSV.
    if (flightLogPendingCount > 0) {
        if (!saveFlightLog()) return false;
    } else if (uint8_t found = loadFlightLog(); found != flightLogDone) {
        flightLogResult = found;
        return false;
    }
    // The CSV is built from memory, which after the save or load above holds the card's entries.
    size_t length = flightLogCsv(&flightLogEntries[0][0], flightLogCount, csvText, sizeof csvText);
    // The CSV is written through the same scratch file as the log.
    if (cardReplace(flightLogCsvPath, csvText, length, flightLogScratchPath) != CardResult::ok) {
        flightLogResult = flightLogNotWritten;
        return false;
    }
    flightLogResult = flightLogDone;
    return true;
}

void closeRecordingFile() {}
void recordFlightData() {}
void detectFlight() {}
