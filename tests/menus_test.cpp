// The main menu and the EFIS and EMS setup menus: moving over the cells and pages with and
// without CALIBRATE, the highlight clamped to the reachable cells, the cells that open pages and
// BACK to the cell that opened a menu.
#include <gtest/gtest.h>

#include "page_driver.h"

#include "ems/analog_row_groups.h"
#include "gfx/primitives.h"
#include "host/unit.h"
#include "platform/host_flags.h"
#include "host/host_state.h"
#include "platform/state_registry.h"
#include "records/records.h"
#include "ui/efis_setup_menu.h"
#include "ui/ems_setup_menu.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"

namespace {

// Each test starts on the main menu with CALIBRATE withdrawn, the card mounted, the first cell
// highlighted and no key pending. The case loops call SetUp again so that one case's page, row or
// flag cannot leak into the next.
class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        registerAllState();
        applySettingsDefaults();
        installTopPages();
        calibrateEnabled = 0;
        sdCardMounted = 1;
        currentPage = mainMenuPage;
        selectedRow = 0;
        keyCode = 0;
    }
    // Looks up the registered name of the current handler and returns "?" when it has none, so
    // EXPECT_STREQ always compares two strings and a failure prints something readable.
    static const char* pageName() {
        const char* name = handlerName(currentPage);
        return name ? name : "?";
    }
};

// Each case gives the CALIBRATE flag, the starting cell, the key and the expected cell. Key 8 from
// cell 0 wraps back to the last reachable cell, 16 without CALIBRATE and 17 with it. Key 7 wraps
// forward to 0, and keys 2 and 3 leave the highlight where it is. The menu stays current in every
// case.
TEST_F(Menus, MainMenuKeysOverItsPages) {
    struct Case {
        uint8_t calibrate, from, key, to;
    } cases[] = {
        {0, 0, 8, 16}, {0, 16, 7, 0},  {1, 16, 7, 17}, {1, 17, 7, 0},  {1, 0, 8, 17},
        {0, 3, 4, 16}, {1, 3, 4, 17},  {0, 9, 4, 7},   {0, 16, 4, 15}, {0, 2, 5, 8},
        {0, 12, 5, 16}, {0, 16, 5, 0}, {1, 17, 5, 0},  {0, 5, 2, 5},   {0, 5, 3, 5},
        // A highlight beyond the last reachable cell becomes that cell before the key acts.
        {0, 17, 8, 15}, {0, 200, 7, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        calibrateEnabled = c.calibrate;
        selectedRow = c.from;
        pagePress(c.key);
        EXPECT_EQ(selectedRow, c.to) << "from " << (int)c.from << " key " << (int)c.key << " calibrate "
                                     << (int)c.calibrate;
        EXPECT_EQ(currentPage, mainMenuPage);
    }
    // CALIBRATE withdrawn while highlighted: SENSOR INFO is highlighted from the next frame on.
    calibrateEnabled = 1;
    selectedRow = 17;
    pageFrame();
    // Only frames run here, with no key, so the move from cell 17 to cell 16 happens as the page
    // draws once CALIBRATE is gone.
    calibrateEnabled = 0;
    pageFrame();
    EXPECT_EQ(selectedRow, 16);
    // Key 1 leaves the main menu for the main screen.
    pagePress(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

// Key 6 opens the page of the highlighted cell. CALIBRATE is on so that cell 17 is reachable.
// Cells 14 and 15 open nothing and leave the main menu current.
TEST_F(Menus, MainMenuCellsOpenTheirPages) {
    struct Case {
        uint8_t cell;
        const char* page;
    } cases[] = {
        {0, "flightLogPage"},      {1, "waypointSetupPage"}, {2, "routeSetupPage"},     {3, "efisSetupMenuPage"},
        {4, "emsSetupMenuPage"},   {5, "compassSetupPage"},  {6, "horizonSetupPage"},   {7, "gpsSetupPage"},
        {8, "slipSetupPage"},      {9, "gForceSetupPage"},   {10, "timersSetupPage"},   {11, "dataRecordingPage"},
        {12, "displaySetupPage"},  {13, "miscSetupPage"},    {14, "mainMenuPage"},      {15, "mainMenuPage"},
        {16, "sensorInfoPage"},    {17, "calibrateWarningPage"},
    };
    for (const Case& c : cases) {
        SetUp();
        calibrateEnabled = 1;
        selectedRow = c.cell;
        // Set high so that the check below sees that opening a page resets the step multiplier to
        // 1.
        stepMultiplier = 100;
        pagePress(6);
        EXPECT_STREQ(pageName(), c.page) << "cell " << (int)c.cell;
        if (currentPage != mainMenuPage) {
            EXPECT_EQ(stepMultiplier, 1) << "cell " << (int)c.cell;
        }
    }
}

// The five cells wrap both ways: key 8 from 0 goes to 4, and key 7 from 4 goes back to 0.
TEST_F(Menus, EfisSetupMenuCellsAndBack) {
    currentPage = efisSetupMenuPage;
    struct Step {
        uint8_t key, row;
    } steps[] = {{8, 4}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 0}};
    for (const Step& s : steps) {
        pagePress(s.key);
        EXPECT_EQ(selectedRow, s.row);
    }
    // Page names in cell order. Each page opened with key 6 is left with BACK, which must put the
    // highlight back on the cell that opened it.
    const char* pages[] = {"altitudeSetupPage", "asiSetupPage", "vsiSetupPage", "voltsSetupPage", "oatSetupPage"};
    for (uint8_t cell = 0; cell < 5; cell++) {
        currentPage = efisSetupMenuPage;
        selectedRow = cell;
        pagePress(6);
        EXPECT_STREQ(pageName(), pages[cell]);
        pagePress(2);  // BACK from the setup page to its cell
        EXPECT_EQ(currentPage, efisSetupMenuPage);
        EXPECT_EQ(selectedRow, cell);
    }
    // A row left by another page is clamped.
    selectedRow = 9;
    // Key 0 does nothing else here, so this frame only clamps row 9 to the last cell, 4.
    pagePress(0);
    EXPECT_EQ(selectedRow, 4);
    // BACK from this menu returns to the main menu on cell 3, the cell that opens it.
    pagePress(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 3);
}

// Each step sets the row and then presses one key. Key 5 moves the highlight between pages (3 and
// 0 to 8, 10 to 7). Keys 7 and 8 wrap between 11 and 0. Keys 3 and 4 change nothing from 5, and
// key 0 clamps row 40 to the last cell, 11.
TEST_F(Menus, EmsSetupMenuPagesAndBack) {
    currentPage = emsSetupMenuPage;
    struct Step {
        uint8_t from, key, to;
    } steps[] = {{3, 5, 8}, {10, 5, 7}, {0, 5, 8}, {11, 7, 0}, {0, 8, 11}, {7, 7, 8}, {8, 8, 7}, {5, 4, 5}, {5, 3, 5}, {40, 0, 11}};
    for (const Step& s : steps) {
        selectedRow = s.from;
        pagePress(s.key);
        EXPECT_EQ(selectedRow, s.to) << "from " << (int)s.from << " key " << (int)s.key;
    }
    // Each cell opens its page (FUEL waits for the fuel setup pages); BACK returns to the cell.
    const char* pages[emsSetupMenuCellCount] = {"rpm1SetupPage", "rpm2SetupPage", "egtSetupPage", "chtSetupPage",
                                                "emsSetupMenuPage", "mapSetupPage", "analogInputPage", "analogInputPage",
                                                "analogInputPage", "analogInputPage", "currentSetupPage", "ecuSetupPage"};
    for (uint8_t cell = 0; cell < emsSetupMenuCellCount; cell++) {
        currentPage = emsSetupMenuPage;
        selectedRow = cell;
        pagePress(6);
        EXPECT_STREQ(pageName(), pages[cell]) << "cell " << (int)cell;
        // Cells 6 to 9 share one page and each selects its slot, with cell 6 as slot 0.
        if (cell >= 6 && cell <= 9) {
            EXPECT_EQ(analogSlot, cell - 6);
        }
        // The FUEL cell opens nothing, so there is no BACK to check for it.
        if (currentPage == emsSetupMenuPage) continue;
        pagePress(2);
        EXPECT_EQ(currentPage, emsSetupMenuPage) << "BACK from cell " << (int)cell;
        EXPECT_EQ(selectedRow, cell);
    }
    currentPage = emsSetupMenuPage;
    // BACK returns to the main menu on cell 4, the cell that opens this menu.
    pagePress(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 4);
    currentPage = emsSetupMenuPage;
    pagePress(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

// Highlighting cell 16 shows the page that holds cell 17. That cell's 50 by 50 square stays all
// zero until CALIBRATE is offered.
TEST_F(Menus, CalibrateIsDrawnOnlyWhileOffered) {
    // Cell 17 is column 1 of page 3: its picture starts at (151, 54).
    auto cellDrawn = [] {
        for (int y = 54; y < 104; y++)
            for (int x = 151; x < 201; x++)
                if (frameBuffer[y * 480 + x] != 0) return true;
        return false;
    };
    selectedRow = 16;
    pageFrame();
    EXPECT_FALSE(cellDrawn());
    calibrateEnabled = 1;
    pageFrame();
    EXPECT_TRUE(cellDrawn());
}

}  // namespace
