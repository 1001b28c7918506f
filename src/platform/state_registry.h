// Named unit state for the headless host's print, expect and setting: each floor lists what it
// owns. A registered array is also reached element by element ("usedPrn[2]"), and page handlers
// print by the names their pages register.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

enum class StateType : uint8_t { U8, I8, U16, I16, U32, I32, U64, I64, F32, F64, Text, Handler };

using StateHandler = void (*)();  // a page, overlay or other parameterless handler

struct StateEntry {
    const char* name;
    StateType type;
    const void* address;  // may be unaligned (packed records): read through memcpy
    uint16_t count;       // elements; for Text, the field size in bytes
};

template <typename T>
constexpr StateType stateTypeOf() {
    if constexpr (std::is_same_v<T, char>) return StateType::Text;
    else if constexpr (std::is_same_v<T, uint8_t>) return StateType::U8;
    else if constexpr (std::is_same_v<T, int8_t>) return StateType::I8;
    else if constexpr (std::is_same_v<T, uint16_t>) return StateType::U16;
    else if constexpr (std::is_same_v<T, int16_t>) return StateType::I16;
    else if constexpr (std::is_same_v<T, uint32_t>) return StateType::U32;
    else if constexpr (std::is_same_v<T, int32_t>) return StateType::I32;
    else if constexpr (std::is_same_v<T, uint64_t>) return StateType::U64;
    else if constexpr (std::is_same_v<T, int64_t>) return StateType::I64;
    else if constexpr (std::is_same_v<T, float>) return StateType::F32;
    else if constexpr (std::is_same_v<T, double>) return StateType::F64;
    else if constexpr (std::is_same_v<T, StateHandler>) return StateType::Handler;
    else static_assert(sizeof(T) == 0, "type cannot be printed");
}

void registerState(const char* name, StateType type, const void* address, uint16_t count);

// One line per piece of state: registerValue("tickCount", tickCount). Arrays register whole
// (printed comma-separated); char arrays print as text up to their terminator or size.
template <typename T>
void registerValue(const char* name, const T& value) {
    if constexpr (std::is_array_v<T>) {
        using E = std::remove_all_extents_t<T>;
        registerState(name, stateTypeOf<E>(), &value, (uint16_t)(sizeof(T) / sizeof(E)));
    } else {
        registerState(name, stateTypeOf<T>(), &value, 1);
    }
}

// Fields of packed records, where a reference cannot bind: REGISTER_FIELD(unitSettings, vne).
#define REGISTER_FIELD(record, field)                                                                      \
    registerState(#record "." #field,                                                                      \
                  stateTypeOf<std::remove_all_extents_t<decltype(record.field)>>(),                        \
                  reinterpret_cast<const char*>(&record) + offsetof(std::remove_reference_t<decltype(record)>, field), \
                  (uint16_t)(sizeof(record.field) / sizeof(std::remove_all_extents_t<decltype(record.field)>)))

const StateEntry* findState(const char* name);
// The entries in the order they were registered (a record's fields in the order of its table),
// for tools that walk a record as data; nullptr past the end.
int32_t stateEntryCount();
const StateEntry* stateEntryAt(int32_t index);
// Bytes of one element of a type (1 for a text's characters).
size_t stateElementSize(StateType type);
// The values a whole-number type holds, lo..hi; false for the other types.
bool stateTypeRange(StateType type, int64_t& lo, uint64_t& hi);
// Writes the value as text ("12", "-3", "1.5", "N12345", "1,2,3"); returns false if unknown.
bool formatState(const char* name, char* out, size_t outSize);

// Handlers by name, so that a variable holding one prints "mainScreenPage" rather than an address:
// registerHandler("mainScreenPage", mainScreenPage). Registering a handler twice keeps the first name.
void registerHandler(const char* name, StateHandler handler);
// The name a handler registered; nullptr when it registered none.
const char* handlerName(StateHandler handler);
// The handler registered under a name; nullptr when none is.
StateHandler findHandler(const char* name);

// The entry of a name, also of one element of a registered array ("satellites[3].prn" where that
// name is registered, else "usedPrn[2]" as element 2 of "usedPrn"); false when unknown or out of range.
bool resolveState(const char* name, StateEntry& out);

// Writes a value given as text into named state, as a recalled settings image or a sensor link
// could: a number within the field's type, a text (at most the field's size; "\xHH" gives any
// byte), a comma list for a whole array, a registered handler's name. On failure nothing is
// written and error holds the reason.
bool writeState(const char* name, const char* value, char* error, size_t errorSize);
