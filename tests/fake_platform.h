// A platform for tests: records what the unit asks of the host, runs a hook between frames.
#pragma once
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/primitives.h"
#include "host/controls.h"
#include "platform/platform.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

// Stands in for the host: everything the unit sends is kept in plain fields a test can read back,
// and reads are answered from those fields; the constructor also installs it as the global
// platform and the destructor sets that back to null.
struct FakePlatform : Platform {
    // Parallel arrays holding at most 64 controls; controlCount says how many are filled.
    int32_t controls[64] = {};
    const char* controlNames[64] = {};
    int32_t controlCount = 0;
    const char* labelNames[64] = {};
    char labelTexts[64][32] = {};
    int32_t labelCount = 0;
    int32_t framesPresented = 0;
    int32_t linesAppended = 0;
    char lastLine[64] = {};
    std::vector<std::string> memo1;  // every line given to Memo1 since it was last cleared
    bool lamp = false;
    bool serialIsOpen = false;
    int64_t now = 1767225600;  // 2026-01-01T00:00:00Z
    std::function<void()> betweenFrames;

    FakePlatform() {
        // Seeds the controls from the host's table, capped at 64, keeping its name pointers rather
        // than copies.
        for (int32_t i = 0; i < hostControlCount && i < 64; i++) setControl(hostControls[i].name, hostControls[i].initial);
        platform = this;
        // The frame loop starts on the main screen, as after power-on.
        installTopPages();
        currentPage = mainScreenPage;
    }
    ~FakePlatform() override { platform = nullptr; }
    // Overwrites a known name, otherwise appends it; once 64 names are held, a new name is dropped
    // without notice.
    void setControl(const char* name, int32_t value) {
        for (int32_t i = 0; i < controlCount; i++)
            if (std::strcmp(controlNames[i], name) == 0) {
                controls[i] = value;
                return;
            }
        if (controlCount >= 64) return;
        controlNames[controlCount] = name;
        controls[controlCount++] = value;
    }
    // The text last set into a label; nullptr when nothing was set.
    const char* label(const char* name) const {
        for (int32_t i = 0; i < labelCount; i++)
            if (std::strcmp(labelNames[i], name) == 0) return labelTexts[i];
        return nullptr;
    }
    void presentFrame() override { framesPresented++; }
    void processHostEvents() override {
        // An empty hook does nothing, so tests that need no action between frames can leave it
        // unset.
        if (betweenFrames) betweenFrames();
    }
    void messageBox(const char*) override {}
    void appendLine(TextWindow window, const char* line) override {
        if (window == TextWindow::Memo1) memo1.emplace_back(line);
        linesAppended++;
        // Only the latest line is kept, cut to 63 characters plus the terminator.
        std::snprintf(lastLine, sizeof lastLine, "%s", line);
    }
    void clearLines(TextWindow window) override {
        if (window == TextWindow::Memo1) memo1.clear();
    }
    void setAlarmLamp(bool lit) override { lamp = lit; }
    int32_t readControl(const char* name) override {
        for (int32_t i = 0; i < controlCount; i++)
            if (std::strcmp(controlNames[i], name) == 0) return controls[i];
        // An unknown control reads as 0.
        return 0;
    }
    void setLabel(const char* name, const char* text) override {
        int32_t i = 0;
        while (i < labelCount && std::strcmp(labelNames[i], name) != 0) i++;
        if (i == labelCount) {
            if (labelCount >= 64) return;
            labelNames[labelCount++] = name;
        }
        // Texts longer than 31 characters are cut, so every stored label stays terminated.
        std::snprintf(labelTexts[i], sizeof labelTexts[i], "%s", text);
    }
    int64_t utcNow() override { return now; }
    bool serialOpen() override { return false; }
    void serialClose() override {}
    // serialOpen always refuses; tests set serialIsOpen directly to report a connection.
    bool serialConnected() override { return serialIsOpen; }
    void serialSetBaud(int32_t) override {}
    int32_t serialRead(uint8_t*, int32_t) override { return 0; }
};
