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
