// Driving a page as the frame loop does, for the page tests: one frame with the rows it draws
// noted, a key acted on in a frame, and the rows the last frame drew.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

inline void pageFrame() {
    clearPageRows();
    currentPage();
}

// The key, then one frame, which must take it; times over.
inline void pagePress(uint8_t key, int32_t times = 1) {
    for (int32_t i = 0; i < times; i++) {
        keyCode = key;
        pageFrame();
        EXPECT_EQ(keyCode, 0);
    }
}

// Row i of the last frame, or "(none)" past its rows.
inline std::string pageRow(uint8_t i) { return i < pageRowCount ? pageRows[i] : "(none)"; }

// The labels of the rows the last frame drew (the text before each colon), joined by "|".
inline std::string pageRowLabels() {
    std::string all;
    for (uint8_t i = 0; i < pageRowCount; i++) {
        if (i) all.push_back('|');
        const char* colon = std::strchr(pageRows[i], ':');
        all.append(pageRows[i], colon ? (size_t)(colon - pageRows[i]) : std::strlen(pageRows[i]));
    }
    return all;
}

// The value a row of the last frame shows: the text after its label's colon and space.
inline std::string pageRowValue(uint8_t position) {
    if (position >= pageRowCount) return "";
    const char* colon = std::strchr(pageRows[position], ':');
    return colon ? colon + 2 : "";
}

// The row at a position taken into edit mode with a push, then the keys ('7' up, '8' down ...)
// one frame each; the row stays in edit mode.
inline void pageEditRow(uint8_t position, const char* keys) {
    selectedRow = position;
    pageFrame();
    pagePress(6);
    EXPECT_EQ(editMode, 1);
    for (const char* k = keys; *k; k++) pagePress((uint8_t)(*k - '0'));
}

// Key 7 or 8 once in edit mode on the row at a position with the multiplier given, then the push
// that leaves edit mode.
inline void pageTurnRow(uint8_t position, uint8_t key, uint16_t multiplier = 1) {
    selectedRow = position;
    pageFrame();
    pagePress(6);
    stepMultiplier = multiplier;
    pagePress(key);
    pagePress(6);
}

// A row edited on a named page from a prepared state, for tables of ranges and end rules: the
// page, the row's position, the multiplier, the keys, and the value the edit must leave.
struct RowEditCase {
    const char* what;
    const char* page;
    uint8_t position;
    void (*prepare)();
    uint16_t multiplier;
    const char* keys;
    int32_t (*value)();
    int32_t expected;
};
