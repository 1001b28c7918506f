// The flight log on the memory card: START FLIGHT and STOP FLIGHT, the entry a flight leaves in
// SDCARD\FLTLOG.EFL, its erase and its export as comma-separated text. efis-log reads the same
// file with the same code.
//
// The file is 100 slots of 32 bytes; an erased slot is 32 bytes 0xFF, entries fill the slots from
// slot 0, oldest first, and a missing file counts as all erased. An entry, little-endian:
//   0 uint32 start (seconds since 1970, UTC)    4 uint32 seconds flown
//   8 uint8 pilot number                         9 int32 highest altitude, ft
//  13 uint16 highest IAS, mph                   15 int16 lowest, 17 int16 highest vertical speed, ft/min
//  19 uint16 Hobbs hours, 21 uint8 hundredths   22 uint16 maintenance hours, 24 uint8 minutes (at the stop)
//  25..31 zero
// Every write replaces the whole file through the card-file library (scratch SDCARD\FLTLOG.TMP):
// a failure leaves it byte for byte. The entry of a flight whose STOP could not be written waits
// in memory and goes onto the card with the next write of the log (STOP FLIGHT or EXPORT).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t flightLogSlots = 100;
constexpr size_t flightLogEntrySize = 32;
constexpr size_t flightLogFileSize = flightLogSlots * flightLogEntrySize;  // 3200 bytes
constexpr const char* flightLogPath = "SDCARD\\FLTLOG.EFL";
constexpr const char* flightLogScratchPath = "SDCARD\\FLTLOG.TMP";  // every write of the log and the CSV
constexpr const char* flightLogCsvPath = "SDCARD\\FLTLOG.CSV";
constexpr size_t flightLogCsvMax = 12288;  // bytes of the CSV of 100 entries at their longest, and more

// One entry (names apart from the working state's, which are macros).
struct FlightLogEntry {
    uint32_t start = 0;              // seconds since 1970-01-01 00:00 UTC
    uint32_t seconds = 0;            // seconds flown
    uint8_t pilot = 0;               // PILOT NUMBER
    int32_t altitudeMax = 0;         // ft
    uint16_t iasMax = 0;             // mph
    int16_t vsiMin = 0, vsiMax = 0;  // ft/min
    uint16_t hobbsWhole = 0;         // Hobbs hours at the stop
    uint8_t hobbsPart = 0;           // and hundredths
    uint16_t maintenanceLeftHours = 0;   // maintenance timer at the stop
    uint8_t maintenanceLeftMinutes = 0;
};

void encodeFlightLogEntry(const FlightLogEntry& entry, uint8_t* slot);
FlightLogEntry decodeFlightLogEntry(const uint8_t* slot);
bool flightLogSlotErased(const uint8_t* slot);

// The CSV of the entries among slotCount slots (erased slots left out), oldest first: a header
// line, then one line per entry, CR LF line ends. Returns the length written into out (at most
// size - 1, terminated).
size_t flightLogCsv(const uint8_t* slots, int32_t slotCount, char* out, size_t size);

// What the last write or read of the log found, for scripts.
enum : uint8_t {
    flightLogDone = 0,
    flightLogNoCard = 1,       // no card mounted
    flightLogWrongLength = 2,  // the file on the card is not 3200 bytes: left alone
    flightLogUnreadable = 3,   // the file cannot be opened or read
    flightLogNotWritten = 4,   // a write, flush, close or rename failed: the file stands as it was
};
extern uint8_t flightLogResult;

extern uint16_t flightLogCount;         // entries in the log: the card's, then those waiting
extern uint16_t flightLogViewIndex;     // highlighted entry of VIEW FLIGHT LOG, 0 the newest
extern uint16_t flightLogPendingCount;  // entries of stopped flights not yet on the card
// The log as the unit knows it, oldest first: flightLogCount entries.
extern uint8_t flightLogEntries[flightLogSlots][flightLogEntrySize];

// The flight in progress, noted by START FLIGHT and each frame of the flight.
extern uint32_t flightStartUtc;     // seconds since 1970, UTC
extern int32_t flightAltitudeMax;   // ft
extern uint16_t flightIasMax;       // mph
extern int16_t flightVsiMin;        // ft/min
extern int16_t flightVsiMax;        // ft/min

// Reads the card's log into flightLogEntries with the waiting entries after it (the newest 100
// kept) and sets flightLogCount; flightLogDone, or why the card's entries could not be read (a
// missing file is an empty log).
uint8_t loadFlightLog();

// START FLIGHT: the flight begins now, at the present altitude, airspeed and vertical speed.
void startFlightRecording();
// STOP FLIGHT: the flight's entry is added to the log on the card (the oldest of 100 dropped).
// Without a card, with a log file that is not 3200 bytes, or when the write fails it shows FILE
// ERROR returning to the page it was called from; the file stays as it was and the entry waits
// for the next write. The flight ends either way.
void stopFlightRecording();
// Each frame: the extremes of a flight in progress, and the recording and detection hooks.
void stepFlightLog();

// ERASE: 100 erased slots replace the file (whatever its length), then the flight time, the
// count and the waiting entries are 0. False when there is no card or the write failed (nothing
// cleared then).
bool eraseFlightLog();
// EXPORT: the waiting entries written to the log first, then the CSV of the log to
// SDCARD\FLTLOG.CSV. False when any of it could not be done (flightLogResult says why).
bool exportFlightLog();

// Hooks: the data recording file of a flight (closed at STOP), the recording of flight data each
// frame of a flight while DATA RECORDING is ON, and the automatic flight detection each frame
// while FLIGHT DETECT is AUTOMATIC. None does anything in this system.
void closeRecordingFile();
void recordFlightData();
void detectFlight();
