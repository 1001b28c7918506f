// A page driven as the frame loop drives it: one frame (the rows it draws noted), a key and its
// frame, and the rows the last frame drew.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

inline void pageFrame() {
    clearPageRows();
    currentPage();
}

// The key, then a frame, which must take it; times over.
inline void pressKey(uint8_t key, int32_t times = 1) {
    for (int32_t i = 0; i < times; i++) {
        keyCode = key;
        pageFrame();
        EXPECT_EQ(keyCode, 0);
    }
}

inline std::string pageRow(uint8_t i) { return i < pageRowCount ? pageRows[i] : "(none)"; }
