/*
 * Keeps a table of named pieces of unit state and a table of named handlers, both filled by
 * registration and searched linearly by name. resolveState turns a name, or an indexed element of
 * a registered array, into an entry with its address, type and count. formatState reads through
 * that entry into text, and writeState parses text back into it. Values move through memcpy
 * because an entry's address may point into a packed record. Writing parses the whole value into a
 * local buffer and copies it into place only after every element has passed.
 */
#include "platform/state_registry.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static std::vector<StateEntry> stateEntries;  // filled once at start-up, never during a frame

// findState returns the first match, so a name registered twice resolves to its first entry.
void registerState(const char* name, StateType type, const void* address, uint16_t count) {
    stateEntries.push_back({name, type, address, count});
}

struct HandlerName {
    const char* name;
    StateHandler handler;
};
static std::vector<HandlerName> handlerNames;  // filled once at start-up

const StateEntry* findState(const char* name) {
    for (const StateEntry& e : stateEntries)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

// A null handler is never stored; formatting prints a null handler as "none", and parsing maps
// "none" back to null.
void registerHandler(const char* name, StateHandler handler) {
    if (handler && !handlerName(handler)) handlerNames.push_back({name, handler});
}

const char* handlerName(StateHandler handler) {
    for (const HandlerName& h : handlerNames)
        if (h.handler == handler) return h.name;
    return nullptr;
}

StateHandler findHandler(const char* name) {
    for (const HandlerName& h : handlerNames)
        if (std::strcmp(h.name, name) == 0) return h.handler;
    return nullptr;
}

int32_t stateEntryCount() { return (int32_t)stateEntries.size(); }

// Bounds-checks the index, so a caller can walk from 0 until it gets nullptr.
const StateEntry* stateEntryAt(int32_t index) {
    return index >= 0 && index < stateEntryCount() ? &stateEntries[(size_t)index] : nullptr;
}

size_t stateElementSize(StateType type) {
    switch (type) {
    case StateType::U8:
    case StateType::I8:
    case StateType::Text: return 1;
    case StateType::U16:
    case StateType::I16: return 2;
    case StateType::U32:
    case StateType::I32:
    case StateType::F32: return 4;
    case StateType::U64:
    case StateType::I64:
    case StateType::F64: return 8;
    case StateType::Handler: return sizeof(StateHandler);
    }
    return 1;
}

// An exact registered name wins first, so a name that itself holds brackets ("satellites[3].prn")
// is found whole before any index parsing.
bool resolveState(const char* name, StateEntry& out) {
    if (const StateEntry* e = findState(name)) {
        out = *e;
        return true;
    }
    // "base[i]": element i of a registered array of numbers.
    size_t n = std::strlen(name);
    // The shortest indexed form is "a[0]", four characters, and the name must end in ']'.
    if (n < 4 || name[n - 1] != ']') return false;
    const char* open = std::strrchr(name, '[');
    // Uses the last '['; rejects a missing '[', an empty base ("[2]") and an empty index ("a[]").
    if (!open || open == name || open + 1 == name + n - 1) return false;
    uint32_t index = 0;
    for (const char* p = open + 1; p < name + n - 1; p++) {
        // Stops at a non-digit, or once index exceeds 65535 before the next multiply, so index
        // stays far below uint32 overflow; any index at or above the 16-bit count fails later
        // anyway.
        if (*p < '0' || *p > '9' || index > 65535) return false;
        index = index * 10 + (uint32_t)(*p - '0');
    }
    char base[256];
    size_t baseLength = (size_t)(open - name);
    // A base of 256 characters or more cannot fit the local copy and is rejected.
    if (baseLength >= sizeof base) return false;
    std::memcpy(base, name, baseLength);
    base[baseLength] = 0;
    const StateEntry* e = findState(base);
    // Text fields are not indexable: their count is a byte size, not an element count.
    if (!e || e->type == StateType::Text || index >= e->count) return false;
    // The element keeps the full indexed name and a count of 1; for a U16 array, "v[3]" lies 3 * 2
    // = 6 bytes past the base.
    out = {name, e->type, static_cast<const char*>(e->address) + index * stateElementSize(e->type), 1};
    return true;
}

// Copies instead of dereferencing, so addresses inside packed records need no alignment.
template <typename T>
static T readAt(const void* base, size_t index) {
    T v;
    std::memcpy(&v, static_cast<const char*>(base) + index * sizeof(T), sizeof(T));
    return v;
}

// Returns snprintf's result, the length the full text would take, which can exceed n; Text returns
// 0 because formatState handles it separately.
static int formatElement(const StateEntry& e, size_t i, char* out, size_t n) {
    switch (e.type) {
    case StateType::U8: return std::snprintf(out, n, "%u", (unsigned)readAt<uint8_t>(e.address, i));
    case StateType::I8: return std::snprintf(out, n, "%d", (int)readAt<int8_t>(e.address, i));
    case StateType::U16: return std::snprintf(out, n, "%u", (unsigned)readAt<uint16_t>(e.address, i));
    case StateType::I16: return std::snprintf(out, n, "%d", (int)readAt<int16_t>(e.address, i));
    case StateType::U32: return std::snprintf(out, n, "%lu", (unsigned long)readAt<uint32_t>(e.address, i));
    case StateType::I32: return std::snprintf(out, n, "%ld", (long)readAt<int32_t>(e.address, i));
    case StateType::U64:
        return std::snprintf(out, n, "%llu", (unsigned long long)readAt<uint64_t>(e.address, i));
    case StateType::I64: return std::snprintf(out, n, "%lld", (long long)readAt<int64_t>(e.address, i));
    case StateType::F32: return std::snprintf(out, n, "%g", (double)readAt<float>(e.address, i));
    case StateType::F64: return std::snprintf(out, n, "%g", readAt<double>(e.address, i));
    case StateType::Text: return 0;
    // A handler prints as "none" when null, by its registered name when it has one, else as a raw
    // address.
    case StateType::Handler: {
        StateHandler h = readAt<StateHandler>(e.address, i);
        if (!h) return std::snprintf(out, n, "none");
        if (const char* name = handlerName(h)) return std::snprintf(out, n, "%s", name);
        return std::snprintf(out, n, "%p", reinterpret_cast<void*>(h));
    }
    }
    return 0;
}

bool formatState(const char* name, char* out, size_t outSize) {
    StateEntry entry;
    // A zero-sized buffer is refused before out[0] is written.
    if (!resolveState(name, entry) || outSize == 0) return false;
    const StateEntry* e = &entry;
    out[0] = 0;
    if (e->type == StateType::Text) {
        // Never past the field: a full field may carry no terminator.
        const char* s = static_cast<const char*>(e->address);
        size_t len = 0;
        while (len < e->count && s[len]) len++;
        // Truncates to outSize - 1 bytes so the terminator always fits.
        if (len >= outSize) len = outSize - 1;
        std::memcpy(out, s, len);
        out[len] = 0;
        return true;
    }
    size_t used = 0;
    // Joins elements with commas until the buffer is full. With outSize 4 and a U8 array {1,2,3}:
    // "1" makes used 1, ",2" makes it 3, then 3 + 1 < 4 fails and the text is "1,2".
    for (size_t i = 0; i < e->count && used + 1 < outSize; i++) {
        if (i > 0) out[used++] = ',';
        int w = formatElement(*e, i, out + used, outSize - used);
        if (w < 0) break;
        used += (size_t)w;
        // snprintf reports the untruncated length, so used is clamped to the last byte, where the
        // terminator goes.
        if (used >= outSize) used = outSize - 1;
    }
    out[used] = 0;
    return true;
}

// ---- Writing ----

static bool fail(char* error, size_t size, const char* fmt, const char* a = "", const char* b = "") {
    // Formats the reason only when there is room and always returns false, so callers can return
    // it directly.
    if (size) std::snprintf(error, size, fmt, a, b);
    return false;
}

// The low bound needs a signed type and the high bound an unsigned one, because no single 64-bit
// type holds both INT64_MIN and UINT64_MAX. Non-integer types get 0..0 and false.
bool stateTypeRange(StateType type, int64_t& lo, uint64_t& hi) {
    lo = 0;
    switch (type) {
    case StateType::U8: hi = UINT8_MAX; return true;
    case StateType::U16: hi = UINT16_MAX; return true;
    case StateType::U32: hi = UINT32_MAX; return true;
    case StateType::U64: hi = UINT64_MAX; return true;
    case StateType::I8: lo = INT8_MIN, hi = INT8_MAX; return true;
    case StateType::I16: lo = INT16_MIN, hi = INT16_MAX; return true;
    case StateType::I32: lo = INT32_MIN, hi = INT32_MAX; return true;
    case StateType::I64: lo = INT64_MIN, hi = INT64_MAX; return true;
    default: hi = 0; return false;
    }
}

// One element's text into its bytes, within its type.
static bool parseElement(StateType type, const char* text, unsigned char* bytes, char* error, size_t errorSize) {
    // An empty element, as in "1,,3", is rejected here.
    if (*text == 0) return fail(error, errorSize, "an empty value");
    char* end = nullptr;
    if (type == StateType::F32 || type == StateType::F64) {
        double v = std::strtod(text, &end);
        // The whole text must be consumed, so "1.5x" is rejected.
        if (*end != 0) return fail(error, errorSize, "'%s' is not a number", text);
        if (type == StateType::F32) {
            float f = (float)v;
            std::memcpy(bytes, &f, 4);
        } else {
            std::memcpy(bytes, &v, 8);
        }
        return true;
    }
    if (type == StateType::Handler) {
        // The text "none" stores a null handler; any other text must be a registered name.
        StateHandler h = std::strcmp(text, "none") == 0 ? nullptr : findHandler(text);
        if (!h && std::strcmp(text, "none") != 0) return fail(error, errorSize, "no handler named '%s'", text);
        std::memcpy(bytes, &h, sizeof h);
        return true;
    }
    bool isUnsigned = type == StateType::U8 || type == StateType::U16 || type == StateType::U32 || type == StateType::U64;
    // strtoull accepts a leading minus and negates the result, so without this check "-1" would
    // become the type's maximum.
    if (isUnsigned && text[0] == '-') return fail(error, errorSize, "'%s' is below 0", text);
    // Cleared first so that ERANGE afterwards can only come from this conversion.
    errno = 0;
    unsigned long long u = 0;
    long long s = 0;
    if (isUnsigned) u = std::strtoull(text, &end, 10);
    else s = std::strtoll(text, &end, 10);
    if (*end != 0) return fail(error, errorSize, "'%s' is not a whole number", text);
    if (errno == ERANGE) return fail(error, errorSize, "'%s' is out of range", text);
    int64_t lo = 0;
    uint64_t hi = 0;
    stateTypeRange(type, lo, hi);
    // Signed values are compared against hi only when positive, which keeps negatives out of a
    // signed-unsigned comparison. For I8, "200" exceeds 127 and "-129" is below -128; for U64 and
    // I64, only ERANGE limits the value.
    if (isUnsigned ? u > hi : (s < lo || (s > 0 && (unsigned long long)s > hi)))
        return fail(error, errorSize, "'%s' is out of the field's range", text);
    // A negative value keeps its two's-complement bits: -3 becomes 0xFFFFFFFFFFFFFFFD, whose low
    // two bytes FD FF read back as -3 in an I16.
    uint64_t raw = isUnsigned ? (uint64_t)u : (uint64_t)s;
    std::memcpy(bytes, &raw, stateElementSize(type));  // little-endian: the low bytes
    return true;
}

// A text with "\xHH" escapes into at most size bytes, zero-filled behind it.
static bool parseText(const char* text, unsigned char* bytes, size_t size, char* error, size_t errorSize) {
    // used counts output bytes, which can be fewer than input characters because each escape
    // yields one byte.
    size_t used = 0;
    for (const char* p = text; *p; used++) {
        // Checked before each byte is written, so a text of exactly size bytes fills the field
        // with no terminator, which formatState allows.
        if (used >= size) return fail(error, errorSize, "'%s' is longer than the field", text);
        // An escape needs both hex digits; otherwise the backslash is copied as an ordinary byte,
        // so "\x4" stays four bytes.
        if (p[0] == '\\' && p[1] == 'x' && std::isxdigit((unsigned char)p[2]) && std::isxdigit((unsigned char)p[3])) {
            char hex[3] = {p[2], p[3], 0};
            bytes[used] = (unsigned char)std::strtoul(hex, nullptr, 16);
            p += 4;
        } else {
            bytes[used] = (unsigned char)*p++;
        }
    }
    std::memset(bytes + used, 0, size - used);
    return true;
}

bool writeState(const char* name, const char* value, char* error, size_t errorSize) {
    StateEntry e;
    if (!resolveState(name, e)) return fail(error, errorSize, "unknown name '%s'", name);
    // All parsing goes into this buffer; the state is touched only by the final copy.
    unsigned char bytes[4096];
    // For "usedPrn[2]", resolveState gives a count of 1, so only that one element is parsed and
    // written.
    size_t size = e.type == StateType::Text ? e.count : stateElementSize(e.type) * e.count;
    if (size > sizeof bytes) return fail(error, errorSize, "'%s' is too large to set", name);
    if (e.type == StateType::Text) {
        if (!parseText(value, bytes, size, error, errorSize)) return false;
    } else {
        // A whole array takes a comma list of every element.
        const char* p = value;
        // Each element takes the text up to the next comma. With count 3, "1,2" fails as too few
        // after the second element, and "1,2,3,4" fails as too many at the third, where a comma
        // still follows.
        for (uint16_t i = 0; i < e.count; i++) {
            const char* comma = std::strchr(p, ',');
            size_t length = comma ? (size_t)(comma - p) : std::strlen(p);
            char one[64];
            // An element of 64 characters or more cannot fit the local copy and is rejected.
            if (length >= sizeof one) return fail(error, errorSize, "'%s' is not a value", value);
            std::memcpy(one, p, length);
            one[length] = 0;
            if (!parseElement(e.type, one, bytes + i * stateElementSize(e.type), error, errorSize)) return false;
            if (i + 1 < e.count) {
                if (!comma) return fail(error, errorSize, "'%s' has too few elements for '%s'", value, name);
                p = comma + 1;
            } else if (comma) {
                return fail(error, errorSize, "'%s' has too many elements for '%s'", value, name);
            }
        }
    }
    // The entry keeps its address as const for reading; writing casts that away.
    std::memcpy(const_cast<void*>(e.address), bytes, size);
    return true;
}
