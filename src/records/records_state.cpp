// The records state that the headless host can print: every field of every record, by the names
// of the field tables ("unitSettings.vne", "unitSettings.pressureChannels[1].label",
// "calibration.calibrationDate"), plus the plain names of the working state ("baroSetting").
// Derived from the tables, so a new row is registered without a line here. Each row becomes a
// constant row of data walked by one loop: a longer table adds data, not code.
#include <cstddef>
#include <deque>
#include <iterator>
#include <span>
#include <string>

#include "platform/state_registry.h"
#include "records/alarm_words.h"
#include "records/fuel_arrangement.h"
#include "records/records.h"
#include "records/timer_state.h"

namespace {

// One row of a field table as data. A nested record points at the rows of its own type.
struct RegistryRow {
    const char* name;
    StateType type = StateType::U8;       // of the field or its elements; unused for a nested record
    uint16_t offset = 0;                  // bytes from the start of the record
    uint16_t count = 1;                   // elements of an array, records of a RECORDS row, 1 otherwise
    const RegistryRow* nested = nullptr;  // rows of the nested record, or null for a field
    uint16_t nestedCount = 0;             // rows behind nested
    uint16_t recordSize = 0;              // bytes of one nested record
    bool indexed = false;                 // a RECORDS row: its records are named name[0], name[1], ...
};

// The row macros take the record as Rec from the scope that expands the table.
#define ROW_FIELD(at, T, field, ...) \
    {.name = #field, .type = stateTypeOf<T>(), .offset = offsetof(Rec, field), .count = 1},
#define ROW_ARRAY(at, T, n, field, ...) \
    {.name = #field, .type = stateTypeOf<T>(), .offset = offsetof(Rec, field), .count = n},
#define ROW_RECORD(at, T, field)                                                           \
    {.name = #field, .offset = offsetof(Rec, field), .count = 1, .nested = rowsOf##T::rows, \
     .nestedCount = std::size(rowsOf##T::rows), .recordSize = sizeof(T)},
#define ROW_RECORDS(at, T, n, field)                                                       \
    {.name = #field, .offset = offsetof(Rec, field), .count = n, .nested = rowsOf##T::rows, \
     .nestedCount = std::size(rowsOf##T::rows), .recordSize = sizeof(T), .indexed = true},
#define REGISTRY_ROWS(Record, TABLE)                                                         \
    namespace rowsOf##Record {                                                               \
    using Rec = Record;                                                                      \
    constexpr RegistryRow rows[] = {TABLE(ROW_FIELD, ROW_ARRAY, ROW_RECORD, ROW_RECORDS)};   \
    }

// Nested records first, so that the records holding them can point at their rows.
REGISTRY_ROWS(CalibrationTable, CALIBRATION_TABLE_FIELDS)
REGISTRY_ROWS(PressureChannel, PRESSURE_CHANNEL_FIELDS)
REGISTRY_ROWS(TemperatureChannel, TEMPERATURE_CHANNEL_FIELDS)
REGISTRY_ROWS(CurrentChannel, CURRENT_CHANNEL_FIELDS)
REGISTRY_ROWS(GenericChannel, GENERIC_CHANNEL_FIELDS)
REGISTRY_ROWS(UnitSettings, UNIT_SETTINGS_FIELDS)
REGISTRY_ROWS(CalibrationRecord, CALIBRATION_RECORD_FIELDS)
REGISTRY_ROWS(RetainedState, RETAINED_STATE_FIELDS)
REGISTRY_ROWS(MinMaxRecord, MIN_MAX_FIELDS)

// Names built once at start-up; the registry keeps pointers to them.
std::deque<std::string> builtNames;

std::string joined(const std::string& prefix, const std::string& field) {
    return prefix.empty() ? field : prefix + "." + field;
}

// Registers the fields of the record at base under prefix, nested records under their own names.
void registerRows(const std::string& prefix, const void* base, std::span<const RegistryRow> rows) {
    for (const RegistryRow& row : rows) {
        const char* at = static_cast<const char*>(base) + row.offset;
        std::span<const RegistryRow> nested(row.nested, row.nestedCount);
        if (!row.nested) {
            builtNames.push_back(joined(prefix, row.name));
            registerState(builtNames.back().c_str(), row.type, at, row.count);
        } else if (!row.indexed) {
            registerRows(joined(prefix, row.name), at, nested);
        } else {
            for (int i = 0; i < row.count; i++) {
                std::string name = joined(prefix, row.name);
                name += '[';
                name += std::to_string(i);
                name += ']';
                registerRows(name, at + i * row.recordSize, nested);
            }
        }
    }
}

}  // namespace

void registerRecordsState() {
    registerRows("unitSettings", &unitSettings, rowsOfUnitSettings::rows);
    registerRows("calibration", &calibration, rowsOfCalibrationRecord::rows);
    registerRows("retainedState", &retainedState, rowsOfRetainedState::rows);
    registerRows("minMax", &minMax, rowsOfMinMaxRecord::rows);
    // The working state by its plain names, as the pages name it.
    registerRows("", &retainedState, rowsOfRetainedState::rows);
    registerValue("flightTimeSeconds", flightTimeSeconds);
    registerValue("flightSecondsFlown", flightSecondsFlown);
    registerValue("timerSeconds", timerSeconds);
    registerValue("timerPreset", timerPreset);
    registerValue("timerOn", timerOn);
    registerValue("timerUp", timerUp);
    registerValue("timerRunning", timerRunning);
    registerValue("hobbsSecondCounter", hobbsSecondCounter);
    registerValue("maintenanceSecondCounter", maintenanceSecondCounter);
    registerValue("retainedStateDirty", retainedStateDirty);
    registerValue("alarmFlags", alarmFlags);
    registerValue("alarmAcknowledged", alarmAcknowledged);
    registerValue("alarmLamp", alarmLamp);
    registerValue("fuelArrangement", fuelArrangement);
    registerState("serialNumber", stateTypeOf<decltype(CalibrationRecord::serialNumber)>(),
                  reinterpret_cast<const char*>(&calibration) + offsetof(CalibrationRecord, serialNumber), 1);
}
