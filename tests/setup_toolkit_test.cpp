// The setup page toolkit on small pages built here: list scrolling, the highlight's wrap, each
// row kind's editing, the step multiplier, the scroll-bar thumb, the drawing pieces' geometry and
// the yes/no confirmation. One page is also written as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/headless/png_writer.h"
#include "platform/state_registry.h"
#include "records/records.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

namespace {

// Globals the demo rows edit through SETUP_VALUE; SetUp puts each one back before every test,
// because the toolkit reads and writes them in place.
uint8_t demoDisplay;
uint8_t demoUnit;
uint8_t demoLimit;
uint8_t demoPercent;
int16_t demoOffset;
// Seven bytes hold the six characters of the NAME row (max 6) plus its terminator; SetUp copies
// "N12345" with its terminator.
char demoName[7];
// Five bytes, while the CODE row asks for ten characters; TextRowNeverOverwritesItsTerminator
// depends on this mismatch, since only four characters fit before the terminator.
char demoShortField[5];
uint8_t demoAlarms[6];
uint16_t demoVolts;
uint16_t demoFactor;
// Counters bumped by the page's changed and leave hooks and by the RESET ALL action, so the tests
// can see how often each ran.
int32_t changes;
int32_t actions;
int32_t leaves;

// Three names, so indexes 0 to 2 match the SPEED UNIT row's min and max.
const char* const unitNames[] = {"MPH", "KM/H", "KTS"};

// The BACK target of demoPage; the tests only compare currentPage against its address, and it
// clears keyCode as a page would.
void demoParent() { keyCode = 0; }
// Stand-ins for the main screen and the main menu, which the toolkit leaves to.
void demoMainScreen() { keyCode = 0; }
void demoMainMenu() { keyCode = 0; }

// Tests pick rows by index: 4 is PERCENT, 5 NAME, 6 UTC OFFSET, 7 the action and 12 CODE. Row 2
// reaches a member of unitSettings through SETUP_FIELD. Row 3 is the only one that stops at its
// ends instead of wrapping. Row 6 keeps its own step of 30.
const SetupRow demoRows[] = {
    {.label = "DISPLAY: ", .kind = rowOnOff, .field = SETUP_VALUE(demoDisplay)},
    {.label = "SPEED UNIT: ", .kind = rowChoice, .field = SETUP_VALUE(demoUnit), .min = 0, .max = 2, .names = unitNames},
    {.label = "VNE: ", .kind = rowNumber, .field = SETUP_FIELD(unitSettings, vne), .min = 50, .max = 300},
    {.label = "LIMIT: ", .kind = rowNumberStop, .field = SETUP_VALUE(demoLimit), .min = 0, .max = 100},
    {.label = "PERCENT: ", .kind = rowNumber, .field = SETUP_VALUE(demoPercent), .min = 0, .max = 100},
    {.label = "NAME: ", .kind = rowText, .field = SETUP_VALUE(demoName), .max = 6},
    {.label = "UTC OFFSET: ", .kind = rowNumber, .field = SETUP_VALUE(demoOffset), .min = -780, .max = 780, .step = 30},
    {.label = "RESET ALL", .kind = rowAction, .action = [] { actions++; }},
    {.label = "ALARM 1: ", .kind = rowOnOff, .field = SETUP_VALUE(demoAlarms[0])},
    {.label = "ALARM 2: ", .kind = rowOnOff, .field = SETUP_VALUE(demoAlarms[1])},
    {.label = "ALARM 3: ", .kind = rowOnOff, .field = SETUP_VALUE(demoAlarms[2])},
    {.label = "ALARM 4: ", .kind = rowOnOff, .field = SETUP_VALUE(demoAlarms[3])},
    {.label = "CODE: ", .kind = rowText, .field = SETUP_VALUE(demoShortField), .max = 10},
};
// parentRow 4 is the highlight BACK leaves on the parent (ExitAndBack expects selectedRow 4). The
// changed lambda counts every edit and leave counts every exit.
const SetupPage demoPage = {
    .title = "DEMO SETUP",
    .subtitle = "TOOLKIT PAGE",
    .rows = demoRows,
    .keyFlags = setupKeyBack,
    .parent = demoParent,
    .parentRow = 4,
    .changed = [] { changes++; },
    .leave = [] { leaves++; },
};
// 13, taken from the array size so that it follows any row added or removed.
constexpr uint8_t demoRowCount = sizeof demoRows / sizeof demoRows[0];

// One and two decimals: the values are stored in tenths and hundredths, which decides what the
// step multiplier may be on these rows (StepMultiplier).
const SetupRow tenthsRows[] = {
    {.label = "VOLTS DISPLAY: ", .kind = rowOnOff, .field = SETUP_VALUE(demoDisplay)},
    {.label = "LOW ALARM: ", .kind = rowNumber, .field = SETUP_VALUE(demoVolts), .min = 80, .max = 300, .decimals = 1},
    {.label = "FACTOR: ", .kind = rowNumber, .field = SETUP_VALUE(demoFactor), .min = 0, .max = 5000, .decimals = 2},
};
// No parent is given, so BACK from this page goes to the main menu (ExitAndBack).
const SetupPage tenthsPage = {.title = "EFIS SETUP", .subtitle = "VOLTS SETUP", .rows = tenthsRows, .keyFlags = setupKeyBack};

// The count is passed explicitly here, so LongListScrollsWithTheHighlight can call runSetupPage
// with a shorter count and show only part of the list.
void demoFrame() { runSetupPage(demoPage, demoRowCount); }
void tenthsFrame() { runSetupPage(tenthsPage, 3); }

// Reads the frame buffer row by row, at index y * screenWidth + x, with no bounds check, so
// callers keep x and y on the screen.
uint8_t pixel(int16_t x, int16_t y) { return frameBuffer[y * screenWidth + x]; }

// Scans an inclusive rectangle and stops at the first pixel of the colour; a rectangle with x0 >
// x1 or y0 > y1 is never scanned and gives false.
bool areaHas(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
    for (int16_t y = y0; y <= y1; y++)
        for (int16_t x = x0; x <= x1; x++)
            if (pixel(x, y) == colour) return true;
    return false;
}

// Fixture for the plain toolkit pages; each test begins on demoFrame with nothing highlighted or
// being edited.
class Toolkit : public ::testing::Test {
  protected:
    // The toolkit keeps its state in globals shared by every test, so all of it is reset here;
    // table-driven tests call SetUp again before each case.
    void SetUp() override {
        buildTrigTables();
        // The defaults give unitSettings.vne its start value: the packed field case reaches 240
        // after two steps of 10, so it starts at 220.
        applySettingsDefaults();
        selectedRow = listTop = editMode = editCursor = 0;
        // A multiplier of 1 means single steps; StepMultiplier shows it cycling 1, 10, 100, 1000.
        stepMultiplier = 1;
        keyCode = 0;
        currentPage = demoFrame;
        mainScreenHandler = demoMainScreen;
        mainMenuHandler = demoMainMenu;
        demoDisplay = demoUnit = demoLimit = demoPercent = 0;
        demoOffset = 0;
        std::memcpy(demoName, "N12345", 7);
        std::memset(demoShortField, 0, sizeof demoShortField);
        std::memset(demoAlarms, 0, sizeof demoAlarms);
        demoVolts = 120;
        demoFactor = 100;
        changes = actions = leaves = 0;
    }
    // Runs one frame with one key. The check that keyCode is 0 afterwards shows the frame consumed
    // the key, so no key acts twice.
    static void press(uint8_t key, void (*frame)() = demoFrame) {
        keyCode = key;
        frame();
        EXPECT_EQ(keyCode, 0);
    }
};

// Eleven list rows are visible, 18 pixels apart from y 50; with 12 rows and the last highlighted,
// listTop becomes 11 - 11 + 1 = 1.
TEST_F(Toolkit, LongListScrollsWithTheHighlight) {
    // Twelve of the rows shown: the last highlighted puts entry 1 in the first visible row.
    selectedRow = 11;
    runSetupPage(demoPage, 12);
    EXPECT_EQ(listTop, 1);
    // The eleventh visible row lies at y 50 + 18 * 10 = 230.
    EXPECT_TRUE(areaHas(100, 50 + 18 * 10, 200, 60 + 18 * 10, colourRed));  // highlight on the last visible row
    // Key 7 on the last row wraps the highlight to row 0.
    keyCode = 7;
    runSetupPage(demoPage, 12);
    EXPECT_EQ(selectedRow, 0);
    // A second frame draws with the new highlight: the list is back at the top, and only the first
    // row (y 50 to 60) is red.
    runSetupPage(demoPage, 12);
    EXPECT_EQ(listTop, 0);
    EXPECT_TRUE(areaHas(100, 50, 200, 60, colourRed));
    EXPECT_FALSE(areaHas(100, 68, 460, 245, colourRed));
    // A short page never scrolls.
    selectedRow = 2;
    tenthsFrame();
    EXPECT_EQ(listTop, 0);
    // A highlight past a list that got shorter comes back onto its last row.
    selectedRow = 12;
    // Five rows are counted while the highlight sits at 12, so the frame clamps it to 5 - 1 = 4.
    runSetupPage(demoPage, 5);
    EXPECT_EQ(selectedRow, 4);
}

// Outside edit mode, key 7 moves the highlight down and key 8 moves it up, each wrapping at the
// ends of the 13 rows.
TEST_F(Toolkit, HighlightWrapsAndEditModeHoldsIt) {
    selectedRow = demoRowCount - 1;
    press(7);
    EXPECT_EQ(selectedRow, 0);
    press(8);
    EXPECT_EQ(selectedRow, demoRowCount - 1);
    selectedRow = 4;
    // Push (key 6) on PERCENT enters edit mode.
    press(6);
    ASSERT_EQ(editMode, 1);
    // In edit mode the knob keys change the value and leave the highlight where it is.
    for (uint8_t key : {7, 7, 8, 7, 8, 8, 8}) press(key);
    EXPECT_EQ(selectedRow, 4);
    EXPECT_EQ(demoPercent, 100);  // 0 +1 +1 -1 +1 -1 -1 -1 wraps below 0 to 100
}

// Shows the push toggling edit mode only on frames that carry the key.
TEST_F(Toolkit, EachKeyActsOncePerFrame) {
    selectedRow = 4;
    press(6);
    EXPECT_EQ(editMode, 1);
    demoFrame();  // a frame without a key leaves edit mode alone
    EXPECT_EQ(editMode, 1);
    press(7);
    EXPECT_EQ(demoPercent, 1);
    EXPECT_EQ(changes, 1);
    // With the multiplier at 10 one step adds 10, so 1 becomes 11.
    stepMultiplier = 10;
    press(7);
    EXPECT_EQ(demoPercent, 11);
    press(6);
    EXPECT_EQ(editMode, 0);
    // After the second push, key 7 moves the highlight from 4 to 5 and PERCENT keeps 11.
    press(7);  // moves on: no more editing
    EXPECT_EQ(demoPercent, 11);
    EXPECT_EQ(selectedRow, 5);
}

// Each case pushes into edit mode on one row, plays its digit keys and reads the edited global
// back through the value function.
TEST_F(Toolkit, RowKindsEdit) {
    struct Case {
        const char* what;
        uint8_t row;
        void (*prepare)();
        uint16_t multiplier;
        const char* keys;  // after the push into edit mode
        int32_t (*value)();
        int32_t expected;
    } cases[] = {
        {"on/off", 0, [] {}, 1, "7", [] { return (int32_t)demoDisplay; }, 1},
        {"on/off back", 0, [] {}, 1, "78", [] { return (int32_t)demoDisplay; }, 0},
        {"on/off from a stray value", 0, [] { demoDisplay = 7; }, 1, "7", [] { return (int32_t)demoDisplay; }, 0},
        {"choice up wraps", 1, [] { demoUnit = 2; }, 1, "7", [] { return (int32_t)demoUnit; }, 0},
        {"choice down wraps", 1, [] {}, 1, "8", [] { return (int32_t)demoUnit; }, 2},
        {"choice out of range", 1, [] { demoUnit = 9; }, 1, "7", [] { return (int32_t)demoUnit; }, 0},
        {"packed field", 2, [] {}, 10, "77", [] { return (int32_t)unitSettings.vne; }, 240},
        {"packed field wraps", 2, [] {}, 100, "7", [] { return (int32_t)unitSettings.vne; }, 50},
        {"packed field wraps down", 2, [] { unitSettings.vne = 60; }, 100, "8", [] { return (int32_t)unitSettings.vne; }, 300},
        {"wide step wraps in range", 4, [] { demoPercent = 100; }, 1000, "7", [] { return (int32_t)demoPercent; }, 0},
        {"wide step stops at the top", 3, [] { demoLimit = 100; }, 1000, "7", [] { return (int32_t)demoLimit; }, 100},
        {"stop at the bottom", 3, [] { demoLimit = 5; }, 10, "8", [] { return (int32_t)demoLimit; }, 0},
        {"stop below the top", 3, [] { demoLimit = 95; }, 10, "7", [] { return (int32_t)demoLimit; }, 100},
        {"fixed step ignores the multiplier", 6, [] {}, 1000, "77", [] { return (int32_t)demoOffset; }, 60},
        {"signed field wraps", 6, [] { demoOffset = -780; }, 1, "8", [] { return (int32_t)demoOffset; }, 780},
    };
    // SetUp runs first and prepare after it, so each case's start value overrides the defaults and
    // no state carries over from the case before.
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        selectedRow = c.row;
        stepMultiplier = c.multiplier;
        press(6);
        ASSERT_EQ(editMode, 1) << c.what;
        // The keys are stored as digit characters; subtracting '0' turns '7' into key code 7.
        for (const char* k = c.keys; *k; k++) press((uint8_t)(*k - '0'));
        EXPECT_EQ(c.value(), c.expected) << c.what;
        // Editing never moves the highlight, whatever the value did.
        EXPECT_EQ(selectedRow, c.row) << c.what;
    }
}

// A text row edits one character at a time: push enters at cursor 0, the knob changes the
// character under the cursor, and each further push moves the cursor on.
TEST_F(Toolkit, TextRowsEditCharacterByCharacter) {
    selectedRow = 5;
    press(6);
    EXPECT_EQ(editCursor, 0);
    press(7);
    // Key 7 raises 'N' to 'O'; the push then moves to index 1, where key 8 lowers '1' to '0'.
    EXPECT_STREQ(demoName, "O12345");
    press(6);
    press(8);
    EXPECT_STREQ(demoName, "O02345");
    // The last push of the field leaves edit mode.
    for (int i = 0; i < 4; i++) press(6);
    // Four more pushes bring the cursor to index 5, the last of six characters, and edit mode is
    // still on there.
    EXPECT_EQ(editCursor, 5);
    EXPECT_EQ(editMode, 1);
    press(6);
    EXPECT_EQ(editMode, 0);

    struct Case {
        char from;
        uint8_t key;
        char to;
    } cases[] = {{'~', 7, ' '}, {' ', 8, '~'}, {'A', 7, 'B'}, {'A', 8, '@'}, {'\x01', 7, ' '}, {'\x01', 8, '~'},
                 {'\xC8', 7, ' '}, {'\xC8', 8, '~'}, {'\x7F', 7, ' '}, {'\x1F', 8, '~'}};
    for (const Case& c : cases) {
        demoName[0] = c.from;
        // Edit mode and the cursor are set directly, with no push, so each case touches only the
        // first character.
        editMode = 1;
        editCursor = 0;
        press(c.key);
        // Cast through uint8_t because '\xC8' may be a negative char; this prints it as 200.
        EXPECT_EQ(demoName[0], c.to) << (int)(uint8_t)c.from << " key " << (int)c.key;
    }
}

// The five-byte field gives indexes 0 to 3 to edit: a terminator byte raised by key 7 becomes ' ',
// and the push on index 3 leaves edit mode.
TEST_F(Toolkit, TextRowNeverOverwritesItsTerminator) {
    // A five-byte field asked to hold ten characters edits four, and grows with spaces.
    selectedRow = 12;
    press(6);
    for (int i = 0; i < 4; i++) {
        press(7);
        press(6);
    }
    EXPECT_EQ(editMode, 0);
    EXPECT_EQ(selectedRow, 12);
    // The terminator at index 4 is never reached, even though the row's max is 10.
    EXPECT_EQ(demoShortField[4], 0);
    EXPECT_STREQ(demoShortField, "    ");
    // A cursor left beyond the field by another page is pulled back inside it.
    editMode = 1;
    // Cursor 200 is clamped to index 3, the last editable one, where key 8 turns ' ' into '~'.
    editCursor = 200;
    press(8);
    EXPECT_EQ(demoShortField[4], 0);
    EXPECT_EQ(demoShortField[3], '~');
}

// An action row runs its action on a push and clears any leftover edit mode, so the next key 7
// moves the highlight from 7 to 8.
TEST_F(Toolkit, ActionRowsRunOnAPush) {
    selectedRow = 7;
    editMode = 1;  // left over: an action row has no edit mode
    press(6);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(editMode, 0);
    press(7);
    EXPECT_EQ(selectedRow, 8);
}

// Key 3 on a whole-unit page steps the multiplier 1, 10, 100, 1000 and back to 1, even on an
// on/off row.
TEST_F(Toolkit, StepMultiplier) {
    // Whole units: any row, four steps round.
    std::string seen;
    selectedRow = 0;
    for (int i = 0; i < 5; i++) {
        press(3);
        seen += std::to_string(stepMultiplier) + " ";
    }
    EXPECT_EQ(seen, "10 100 1000 1 10 ");

    // Tenths: only on a tenths row, and only 1 <-> 10.
    stepMultiplier = 1;
    selectedRow = 0;
    // On the tenths page key 3 does nothing on the on/off row; on the tenths row it only toggles
    // between 1 and 10.
    press(3, tenthsFrame);
    EXPECT_EQ(stepMultiplier, 1);
    selectedRow = 1;
    press(3, tenthsFrame);
    EXPECT_EQ(stepMultiplier, 10);
    press(3, tenthsFrame);
    EXPECT_EQ(stepMultiplier, 1);
    // Key 3 also works in edit mode: with the multiplier at 10, key 7 adds 10 tenths, so 120
    // becomes 130.
    press(6, tenthsFrame);
    press(3, tenthsFrame);
    press(7, tenthsFrame);
    EXPECT_EQ(demoVolts, 130);

    // A multiplier left over from another page is set back when a tenths row shows its label.
    stepMultiplier = 1000;
    editMode = 0;
    selectedRow = 1;
    tenthsFrame();
    EXPECT_EQ(stepMultiplier, 1);
    // Hundredths know 1000 (X10.0).
    stepMultiplier = 1000;
    // A two-decimal row keeps 1000 but resets a value not in its set, such as 5, to 1.
    selectedRow = 2;
    tenthsFrame();
    EXPECT_EQ(stepMultiplier, 1000);
    stepMultiplier = 5;
    tenthsFrame();
    EXPECT_EQ(stepMultiplier, 1);
    // A stray multiplier on a whole-unit row reads as 1.
    stepMultiplier = 7;
    selectedRow = 4;
    demoFrame();
    EXPECT_EQ(stepMultiplier, 1);
}

// Key 1 (EXIT) goes to the main screen, clearing edit mode and listTop and running the page's
// leave hook.
TEST_F(Toolkit, ExitAndBack) {
    selectedRow = 3;
    editMode = 1;
    listTop = 2;
    press(1);
    EXPECT_EQ(currentPage, demoMainScreen);
    EXPECT_EQ(editMode, 0);
    EXPECT_EQ(listTop, 0);
    EXPECT_EQ(leaves, 1);

    currentPage = demoFrame;
    stepMultiplier = 100;
    editMode = 1;
    // Key 2 (BACK) goes to the parent with the highlight on parentRow 4; it keeps the multiplier
    // at 100 and runs leave again.
    press(2);
    EXPECT_EQ(currentPage, demoParent);
    EXPECT_EQ(selectedRow, 4);
    EXPECT_EQ(editMode, 0);
    EXPECT_EQ(stepMultiplier, 100);
    EXPECT_EQ(leaves, 2);

    // Without a parent page BACK goes to the main menu and resets the multiplier.
    currentPage = tenthsFrame;
    // The tenths page has no parent: BACK goes to the main menu, highlights its row 0 and resets
    // the multiplier to 1.
    press(2, tenthsFrame);
    EXPECT_EQ(currentPage, demoMainMenu);
    EXPECT_EQ(stepMultiplier, 1);
    EXPECT_EQ(selectedRow, 0);
}

// Each case lists the first and last thumb row found in column 465. The track spans y 45 to 245:
// with one entry the thumb fills all of it, with 22 entries it is 10 rows tall, and selected 40 of
// 22 is drawn where the last entry would be.
TEST_F(Toolkit, ScrollBarThumb) {
    struct Case {
        int16_t selected, count, top, bottom;
    } cases[] = {{0, 22, 45, 54}, {21, 22, 234, 243}, {0, 1, 45, 245}, {5, 11, 135, 153}, {40, 22, 234, 243}};
    for (const Case& c : cases) {
        clearScreen();
        drawListScrollBar(c.selected, c.count);
        int16_t top = -1, bottom = -1;
        for (int16_t y = 0; y < screenHeight; y++)
            if (pixel(465, y) == colourWhite) {
                if (top < 0) top = y;
                bottom = y;
            }
        EXPECT_EQ(top, c.top) << c.selected << "/" << c.count;
        EXPECT_EQ(bottom, c.bottom) << c.selected << "/" << c.count;
        // The thumb is white through x 475 and black at 476.
        EXPECT_EQ(pixel(475, c.top), colourWhite);
        EXPECT_EQ(pixel(476, c.top), colourBlack);
    }
    // No entries: the track alone.
    clearScreen();
    // With no entries only the line at x 470 is drawn from y 45 to 245; no thumb appears in
    // columns 465 to 469.
    drawListScrollBar(0, 0);
    EXPECT_EQ(pixel(470, 45), colourWhite);
    EXPECT_EQ(pixel(470, 245), colourWhite);
    EXPECT_EQ(pixel(470, 246), colourBlack);
    EXPECT_FALSE(areaHas(465, 0, 469, 271, colourWhite));
}

TEST_F(Toolkit, DrawingPiecesGeometry) {
    // The title bar ends with a white rule along y 40 across the full width; y 41 stays black.
    drawTitleBar("EMS SETUP", "RPM 1 SETUP");
    EXPECT_TRUE(areaHas(5, 2, 25, 30, colourRed));     // "T"
    EXPECT_TRUE(areaHas(30, 2, 100, 30, colourWhite)); // "alvor"
    EXPECT_TRUE(areaHas(380, 0, 478, 14, colourRed));  // title, right-aligned
    EXPECT_TRUE(areaHas(380, 20, 478, 34, colourWhite));
    for (int16_t x : {0, 240, 479}) EXPECT_EQ(pixel(x, 40), colourWhite);
    EXPECT_EQ(pixel(240, 41), colourBlack);

    // The soft-key bar has white separators at x 74, 148, 222, 296 and 371 from y 251 down to 271,
    // with black just inside them.
    drawSetupKeys(setupKeyBack | setupKeySave);
    for (int16_t x : {74, 148, 222, 296, 371}) {
        EXPECT_EQ(pixel(x, 251), colourWhite);
        EXPECT_EQ(pixel(x, 271), colourWhite);
    }
    EXPECT_EQ(pixel(75, 260), colourBlack);
    EXPECT_TRUE(areaHas(20, 254, 52, 266, colourWhite));    // EXIT
    EXPECT_TRUE(areaHas(95, 254, 130, 266, colourWhite));   // BACK
    EXPECT_TRUE(areaHas(170, 254, 205, 266, colourWhite));  // SAVE
    EXPECT_EQ(pixel(428, 254), colourWhite);                // knob arc at 270 degrees
    EXPECT_EQ(pixel(443, 261), colourWhite);                // and at 319
    EXPECT_EQ(pixel(410, 265), colourWhite);                // left arrowhead
    EXPECT_EQ(pixel(445, 264), colourWhite);                // right arrowhead
    clearScreen();
    // With no flags, the BACK and SAVE captions are left out.
    drawSetupKeys(0);
    EXPECT_FALSE(areaHas(95, 254, 130, 266, colourWhite));
    EXPECT_FALSE(areaHas(170, 254, 205, 266, colourWhite));

    clearScreen();
    // The right arrow's tip is at (354, 261) and its barbs reach y 253 and 269 at x 346.
    drawPageArrowRight();
    EXPECT_EQ(pixel(315, 258), colourWhite);
    EXPECT_EQ(pixel(345, 264), colourWhite);
    EXPECT_EQ(pixel(346, 253), colourWhite);
    EXPECT_EQ(pixel(346, 269), colourWhite);
    EXPECT_EQ(pixel(354, 261), colourWhite);
    EXPECT_EQ(pixel(354, 260), colourBlack);
    EXPECT_EQ(pixel(355, 261), colourBlack);
    clearScreen();
    // The left arrow's tip is at the x it is given, here (314, 261), with nothing left of it.
    drawPageArrowLeft(314);
    EXPECT_EQ(pixel(314, 261), colourWhite);
    EXPECT_EQ(pixel(313, 261), colourBlack);
    EXPECT_EQ(pixel(322, 253), colourWhite);
    EXPECT_EQ(pixel(322, 269), colourWhite);
    EXPECT_EQ(pixel(353, 264), colourWhite);
    EXPECT_EQ(pixel(354, 261), colourBlack);

    clearScreen();
    drawMenuCellMarks(5);  // column 1, lower row
    // The cell origin x 128 and row offset 100 follow from cell 5; marks at the cell's corners are
    // red, and nothing left of x 128 is.
    int16_t x0 = 128, dy = 100;
    EXPECT_EQ(pixel(x0 + 2, 48 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 14, 49 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 15, 48 + dy), colourBlack);
    EXPECT_EQ(pixel(x0 + 94, 48 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 93, 60 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 3, 61 + dy), colourBlack);
    EXPECT_EQ(pixel(x0 + 2, 128 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 94, 140 + dy), colourRed);
    EXPECT_EQ(pixel(x0 + 50, 140 + dy), colourBlack);
    EXPECT_FALSE(areaHas(0, 0, 127, 271, colourRed));

    // Filling blue first shows what the overlay paints and what it leaves alone: the key bar is
    // black up to the white separator at 371, and blue from 372 on.
    fillScreen(colourBlue);
    drawOverlayFrame("TIMER", "EXIT", "ON", "UP", "STOP", "RESET");
    EXPECT_EQ(pixel(10, 260), colourBlack);
    EXPECT_EQ(pixel(371, 260), colourWhite);
    EXPECT_EQ(pixel(372, 260), colourBlue);
    EXPECT_EQ(pixel(200, 250), colourWhite);
    // The title tab's edge runs at x 148 from y 229; inside the tab the separator at 74 is not
    // drawn, and above the bar the screen stays blue.
    EXPECT_EQ(pixel(148, 229), colourWhite);
    EXPECT_EQ(pixel(149, 229), colourBlue);
    EXPECT_EQ(pixel(148, 240), colourWhite);
    EXPECT_EQ(pixel(74, 240), colourBlack);  // the tab has no separator at 74
    EXPECT_EQ(pixel(74, 260), colourWhite);
    EXPECT_EQ(pixel(200, 240), colourBlue);
    EXPECT_TRUE(areaHas(50, 231, 100, 243, colourRed));  // title in the tab
}

// Row 0 is drawn at y 50; the label starts near x 100 and the value further right.
TEST_F(Toolkit, ListRowColours) {
    // Highlighted and not editing: label and value red. Editing: label white, value red.
    listTop = 0;
    selectedRow = 0;
    clearScreen();
    drawListRow(0, "DISPLAY: ", "ON");
    EXPECT_TRUE(areaHas(100, 50, 130, 60, colourRed));
    EXPECT_FALSE(areaHas(100, 50, 130, 60, colourWhite));
    editMode = 1;
    clearScreen();
    drawListRow(0, "DISPLAY: ", "ON");
    EXPECT_TRUE(areaHas(100, 50, 130, 60, colourWhite));
    EXPECT_TRUE(areaHas(140, 50, 200, 60, colourRed));
    // Rows outside the eleven visible ones draw nothing.
    clearScreen();
    // Visible rows are 0 to 10; both -1 and 11 are outside that range and draw nothing.
    drawListRow(-1, "X", "Y");
    drawListRow(11, "X", "Y");
    EXPECT_FALSE(areaHas(0, 0, 479, 271, colourWhite));
    EXPECT_FALSE(areaHas(0, 0, 479, 271, colourRed));
    // A text row in edit mode: only the character under the cursor is red.
    clearScreen();
    // With editCursor 2 the red pixels start right of x 120 and span less than 12 pixels, about
    // one character.
    editCursor = 2;
    drawTextEditRow(0, "NAME: ", "ABCDEF", 6);
    int16_t redLeft = 480, redRight = -1;
    for (int16_t y = 50; y < 62; y++)
        for (int16_t x = 100; x < 300; x++)
            if (pixel(x, y) == colourRed) {
                if (x < redLeft) redLeft = x;
                if (x > redRight) redRight = x;
            }
    EXPECT_GT(redLeft, 120);
    EXPECT_LT(redRight - redLeft, 12);
}

// Counted by the confirmation's action, to show whether YES or NO ran it.
int32_t confirmedActions;
void confirmParentPage() { keyCode = 0; }

TEST_F(Toolkit, ConfirmationPage) {
    confirmedActions = 0;
    auto action = [] { confirmedActions++; };
    // Opening installs confirmationPage and highlights NO at selectedRow 0; the last argument is
    // the row the parent gets back.
    openConfirmation("EMS SETUP", "CURRENT SETUP", "ZERO CURRENT SENSOR", "ARE YOU SURE?", action, confirmParentPage, 3);
    EXPECT_EQ(currentPage, confirmationPage);
    EXPECT_EQ(selectedRow, 0);
    confirmationPage();
    EXPECT_TRUE(areaHas(155, 160, 185, 175, colourRed));    // NO
    EXPECT_FALSE(areaHas(290, 160, 330, 175, colourRed));   // YES
    // The warning picture's area must hold at least one non-black pixel.
    bool picture = false;  // the warning picture at (45, 75)
    for (int16_t y = 75; y < 117; y++)
        for (int16_t x = 45; x < 95; x++) picture |= pixel(x, y) != colourBlack;
    EXPECT_TRUE(picture);
    // Key 5 is ignored here and the page stays.
    press(5, confirmationPage);
    EXPECT_EQ(currentPage, confirmationPage);
    // Push on NO returns to the parent on row 3 without running the action.
    press(6, confirmationPage);  // on NO
    EXPECT_EQ(currentPage, confirmParentPage);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(confirmedActions, 0);

    openConfirmation("EMS SETUP", "CURRENT SETUP", "ZERO CURRENT SENSOR", "ARE YOU SURE?", action, confirmParentPage, 3);
    // Key 7 moves to YES; two presses of key 8 go 1 to 0 and wrap back to 1, so the push lands on
    // YES.
    press(7, confirmationPage);
    EXPECT_EQ(selectedRow, 1);
    confirmationPage();
    EXPECT_TRUE(areaHas(290, 160, 330, 175, colourRed));
    press(8, confirmationPage);
    press(8, confirmationPage);
    press(6, confirmationPage);  // on YES
    // YES runs the action once, then shows messagePage with the parent as its return page; key 1
    // there goes back to it.
    EXPECT_EQ(confirmedActions, 1);
    EXPECT_EQ(currentPage, messagePage);
    EXPECT_EQ(returnPage, confirmParentPage);
    EXPECT_EQ(selectedRow, 3);
    press(1, messagePage);
    EXPECT_EQ(currentPage, confirmParentPage);
}

TEST_F(Toolkit, DemoPageSnapshot) {
    // The first push enters edit mode at cursor 0; the next two move it to index 2.
    selectedRow = 5;
    press(6);
    press(6);
    press(6);  // editing the third character of NAME
    demoFrame();
    // Written to the build directory for a person to look at; only the write itself is checked.
    std::string path = std::string(EFIS_BINARY_DIR) + "/toolkit_demo.png";
    ASSERT_TRUE(writeIndexedPng(path.c_str(), frameBuffer, screenWidth, screenHeight, paletteRgb.data()));
    editMode = 0;
    // Row 12 of 13 makes the list scroll, so the second picture shows the lower rows.
    selectedRow = 12;
    demoFrame();
    path = std::string(EFIS_BINARY_DIR) + "/toolkit_demo_scrolled.png";
    ASSERT_TRUE(writeIndexedPng(path.c_str(), frameBuffer, screenWidth, screenHeight, paletteRgb.data()));
    selectedRow = 1;
    stepMultiplier = 10;
    tenthsFrame();
    path = std::string(EFIS_BINARY_DIR) + "/toolkit_tenths.png";
    ASSERT_TRUE(writeIndexedPng(path.c_str(), frameBuffer, screenWidth, screenHeight, paletteRgb.data()));
}

// ---- The row kinds and page data that setup pages of every subsystem share ----

uint8_t gateOn;         // shows rows 1 and 2
// With the end rule endZero, stepping past either end gives 0 instead of wrapping.
int16_t bearing;        // -180..180, 0 past either end
int16_t lowG;           // -100..0 tenths, the knob reversed
uint16_t lowSpeed = 50, midSpeed = 100, highSpeed = 150;  // mid lies between its neighbours
// Eleven bytes: the ten characters of "01/01/2022" and the terminator.
char dateText[11];
uint8_t scaleIndex;
int16_t customValue;
int32_t liveReading;
// Counters for the row hook, the page hook, the step policy's fixup and the extra key's action.
int32_t rowChanges, pageChanges, fixups, zaps;

// Supplies the INFO row's text, built at draw time from the current bearing, so bearing 0 shows
// "INFO 0".
void gateLabel(char* out, size_t size) { std::snprintf(out, size, "INFO %d", (int)bearing); }
const char* const metricScales[] = {"5", "10", "20"};
const char* const imperialScales[] = {"1000", "2000", "4000"};
// The SCALE row's names are chosen on each call: metric while the gate is on, imperial while it is
// off.
const char* const* scaleNamesByGate() { return gateOn ? metricScales : imperialScales; }
// Returns the neighbours' current values, so MID's range follows lowSpeed and highSpeed as they
// are when it is edited.
SetupRange midRange() { return {lowSpeed, highSpeed}; }
// Takes the place of the toolkit's own step: each knob step moves the value by 5 in the given
// direction, and the cast wraps the sum into int16_t.
void customEdit(int32_t direction) { customValue = (int16_t)(customValue + 5 * direction); }
void extRunner();

// Eight rows. BEARING and INFO show only while the gate is on, so the rows after them change
// position (LOW G is position 1 with the gate shut and 3 with it open). The cursorSkips bits 2 and
// 5 are the two '/' places in the date.
const SetupRow extRows[] = {
    {.label = "GATE: ", .kind = rowOnOff, .field = SETUP_VALUE(gateOn)},
    {.label = "BEARING: ", .kind = rowNumber, .field = SETUP_VALUE(bearing), .min = -180, .max = 180, .step = 1,
     .end = endZero, .shown = [] { return gateOn != 0; }},
    {.label = "INFO", .kind = rowInfo, .shown = [] { return gateOn != 0; }, .labelText = gateLabel},
    {.label = "LOW G: ", .kind = rowNumber, .field = SETUP_VALUE(lowG), .min = -100, .max = 0, .decimals = 1, .reversed = 1},
    {.label = "MID: ", .kind = rowNumber, .field = SETUP_VALUE(midSpeed), .end = endNeighbour, .range = midRange,
     .changed = [] { rowChanges++; }, .suffix = "kt"},
    {.label = "DATE: ", .kind = rowText, .field = SETUP_VALUE(dateText), .max = 10, .cursorSkips = 1 << 2 | 1 << 5},
    {.label = "SCALE: ", .kind = rowChoice, .field = SETUP_VALUE(scaleIndex), .max = 2, .namesOf = scaleNamesByGate},
    {.label = "CUSTOM: ", .kind = rowNumber, .field = SETUP_VALUE(customValue), .min = -1000, .max = 1000,
     .edit = customEdit},
};
// This page cycles the multiplier through 1, 10 and 100, each with its own key-3 label;
// ReadoutsAndAnExtraKey and PageStepPolicy show fixup running across frames.
const StepPolicy extSteps = {.cycle = {1, 10, 100}, .labels = {"S1", "S10", "S100"}, .fixup = [] { fixups++; }};
// Both readouts show liveReading: the first as is, the second divided by 100 and printed with two
// decimals, so 101325 shows as 1013.25mb.
const SetupReadout extReadouts[] = {{.x = 350, .y = 60, .format = "LIVE %d", .value = SETUP_VALUE(liveReading)},
                                    {.x = 350, .y = 80, .format = "%.2fmb", .value = SETUP_VALUE(liveReading), .divisor = 100}};
// Key 5 runs this action and shows ZAP over that key.
const SetupKey zapKey = {.key = 5, .caption = "ZAP", .action = [] { zaps++; }};
// Instead of a fixed parent, BACK reads the handler held in efisSetupMenuHandler: if it is null
// BACK goes to the main menu on row 3, otherwise to that handler on parentRow 2. The open lambda
// goes through openSetupPage, which resets the highlight and the multiplier.
const SetupPage extPage = {
    .title = "TEST",
    .subtitle = "ROW KINDS",
    .rows = extRows,
    .parentSlot = &efisSetupMenuHandler,
    .parentRow = 2,
    .changed = [] { pageChanges++; },
    .rowCount = setupRowCount(extRows),
    .steps = &extSteps,
    .readouts = extReadouts,
    .readoutCount = 2,
    .extraKey = &zapKey,
    .name = "extRunner",
    .handler = extRunner,
    .open = [] { openSetupPage(extRunner); },
};
// Unlike demoFrame, no count is passed; the page's own rowCount is used.
void extRunner() { runSetupPage(extPage); }

// Joins the texts the last frame wrote into pageRows with '|', in drawing order.
std::string rowsDrawn() {
    std::string all;
    for (uint8_t i = 0; i < pageRowCount; i++) all += std::string(i ? "|" : "") + pageRows[i];
    return all;
}

class ToolkitRows : public Toolkit {
  protected:
    // Also clears the menu slot, so BACK goes to the main menu unless a test installs a handler.
    void SetUp() override {
        Toolkit::SetUp();
        gateOn = 0;
        bearing = 0;
        lowG = -50;
        lowSpeed = 50, midSpeed = 100, highSpeed = 150;
        std::memcpy(dateText, "01/01/2022", 11);
        scaleIndex = 0;
        customValue = 0;
        liveReading = 0;
        rowChanges = pageChanges = fixups = zaps = 0;
        efisSetupMenuHandler = nullptr;
        currentPage = extRunner;
    }
    // clearPageRows runs first, so pageRows holds only this frame's rows.
    static void frame() {
        clearPageRows();
        extRunner();
    }
    static void key(uint8_t code) {
        keyCode = code;
        frame();
        EXPECT_EQ(keyCode, 0);
    }
    // Position p highlighted and in edit mode.
    static void editAt(uint8_t position) {
        selectedRow = position;
        // Edit mode is cleared first so that the push enters it instead of leaving it.
        editMode = 0;
        key(6);
        ASSERT_EQ(editMode, 1);
    }
};

TEST_F(ToolkitRows, RowsShownByAConditionAreNumberedInOrder) {
    frame();
    // With the gate shut six rows show, and LOW G -50 tenths prints as -5.0.
    EXPECT_EQ(pageRowCount, 6);
    EXPECT_EQ(rowsDrawn(), "GATE: OFF|LOW G: -5.0|MID: 100kt|DATE: 01/01/2022|SCALE: 1000|CUSTOM: 0");
    // Row index 3 (LOW G) sits at position 1; hidden row 1 reports 6, the count of rows shown.
    EXPECT_EQ(setupRowPosition(extPage, 3), 1);
    EXPECT_EQ(setupRowPosition(extPage, 1), 6);  // not shown: past the rows shown
    // The scroll bar counts the rows shown: the last of six has its thumb at the bottom.
    selectedRow = 5;
    frame();
    // With six rows the last highlight puts the thumb at the bottom of the track, 243, and the top
    // at 45 is empty.
    EXPECT_EQ(pixel(470, 243), colourWhite);
    EXPECT_EQ(pixel(465, 243), colourWhite);
    EXPECT_EQ(pixel(465, 45), colourBlack);
    // Position 1 is LOW G while the gate is shut, BEARING once it is open.
    editAt(1);
    // On a reversed row key 8 raises the value, so -50 becomes -49.
    key(8);
    EXPECT_EQ(lowG, -49);  // the reversed knob: - raises it
    key(6);
    gateOn = 1;
    frame();
    EXPECT_EQ(pageRowCount, 8);
    // With the gate open eight rows show; LOW G moves to position 3 and SCALE uses the metric
    // names.
    EXPECT_EQ(std::string(pageRows[1]), "BEARING: 0");
    EXPECT_EQ(std::string(pageRows[2]), "INFO 0");
    EXPECT_EQ(std::string(pageRows[6]), "SCALE: 5");  // names by the gate
    EXPECT_EQ(setupRowPosition(extPage, 3), 3);
    // A list that gets shorter brings the highlight back onto its last row.
    selectedRow = 7;
    gateOn = 0;
    frame();
    // Seven is past the six rows left once the gate shuts, so the highlight becomes 5.
    EXPECT_EQ(selectedRow, 5);
}

TEST_F(ToolkitRows, InfoRowsAreDrawnAndCountedButPassedOver) {
    gateOn = 1;
    selectedRow = 1;
    // The INFO row at position 2 is skipped both ways: key 7 goes from 1 to 3 and key 8 from 3
    // back to 1.
    key(7);
    EXPECT_EQ(selectedRow, 3);
    key(8);
    EXPECT_EQ(selectedRow, 1);
    // A highlight left on the info row steps back to the row before it.
    selectedRow = 2;
    // A highlight left on INFO moves back to position 1 on the next frame.
    frame();
    EXPECT_EQ(selectedRow, 1);
    // The info row is white at its place, never red.
    selectedRow = 3;
    frame();
    // INFO is drawn at y 50 + 2 * 18 = 86, in white even while the highlight is next to it.
    EXPECT_TRUE(areaHas(100, 86, 140, 96, colourWhite));
    EXPECT_FALSE(areaHas(100, 86, 140, 96, colourRed));
    EXPECT_EQ(pageRowCount, 8);
}

// Each case opens the gate, so positions are 1 BEARING, 3 LOW G, 4 MID and 6 SCALE.
TEST_F(ToolkitRows, EndRulesAtBothEnds) {
    struct Case {
        const char* what;
        uint8_t position;
        void (*prepare)();
        uint16_t multiplier;
        uint8_t keyCode;
        int32_t (*value)();
        int32_t expected;
    } cases[] = {
        {"zero past the top", 1, [] { bearing = 180; }, 1, 7, [] { return (int32_t)bearing; }, 0},
        {"zero past the bottom", 1, [] { bearing = -180; }, 1, 8, [] { return (int32_t)bearing; }, 0},
        {"zero inside", 1, [] { bearing = -5; }, 1, 8, [] { return (int32_t)bearing; }, -6},
        {"reversed: + lowers", 3, [] {}, 10, 7, [] { return (int32_t)lowG; }, -60},
        {"reversed: + past the bottom wraps to the top", 3, [] { lowG = -100; }, 1, 7, [] { return (int32_t)lowG; }, 0},
        {"reversed: - past the top wraps to the bottom", 3, [] { lowG = 0; }, 1, 8, [] { return (int32_t)lowG; }, -100},
        {"neighbour: past the upper takes the lower", 4, [] { midSpeed = 150; }, 1, 7, [] { return (int32_t)midSpeed; }, 50},
        {"neighbour: past the lower takes the upper", 4, [] { midSpeed = 50; }, 1, 8, [] { return (int32_t)midSpeed; }, 150},
        {"neighbour: a big step past the upper", 4, [] { midSpeed = 145; }, 10, 7, [] { return (int32_t)midSpeed; }, 50},
        {"neighbour in unsigned: 5 - 10 is below, not 65531", 4, [] { lowSpeed = 0, midSpeed = 5; }, 10, 8,
         [] { return (int32_t)midSpeed; }, 150},
        {"a number above its range, down: the top", 4, [] { midSpeed = 60000; }, 1, 8, [] { return (int32_t)midSpeed; }, 150},
        {"a number above its range, up: the bottom", 4, [] { midSpeed = 60000; }, 1, 7, [] { return (int32_t)midSpeed; }, 50},
        {"a choice past its names, up: the first", 6, [] { scaleIndex = 200; }, 1, 7, [] { return (int32_t)scaleIndex; }, 0},
        {"a choice past its names, down: the last", 6, [] { scaleIndex = 200; }, 1, 8, [] { return (int32_t)scaleIndex; }, 2},
    };
    for (const Case& c : cases) {
        // SetUp first shuts the gate; each case opens it again before editing.
        SetUp();
        c.prepare();
        stepMultiplier = c.multiplier;
        gateOn = 1;
        editAt(c.position);
        key(c.keyCode);
        EXPECT_EQ(c.value(), c.expected) << c.what;
    }
    // A choice past its names shows "?".
    SetUp();
    // After SetUp the gate is shut, so SCALE is at position 4; index 3 has no name.
    scaleIndex = 3;
    frame();
    EXPECT_EQ(std::string(pageRows[4]), "SCALE: ?");
}

TEST_F(ToolkitRows, RowHooksAndEditFunctions) {
    // An edit on MID runs the row's changed hook and then the page's, once each.
    editAt(2);  // MID
    key(7);
    EXPECT_EQ(midSpeed, 101);
    EXPECT_EQ(rowChanges, 1);
    EXPECT_EQ(pageChanges, 1);
    key(6);
    // CUSTOM goes through customEdit: +5 +5 -5 leaves 5, and each step runs the page hook (1 + 3 =
    // 4). The row has no hook of its own, so rowChanges stays at 1.
    editAt(5);  // CUSTOM, through its own edit function
    key(7);
    key(7);
    key(8);
    EXPECT_EQ(customValue, 5);
    EXPECT_EQ(rowChanges, 1);
    EXPECT_EQ(pageChanges, 4);
}

TEST_F(ToolkitRows, TextCursorPassesOverItsSkippedPositions) {
    editAt(3);  // DATE
    std::vector<int> cursors = {editCursor};
    // Records the cursor after each push until the push on index 9 leaves edit mode.
    while (editMode == 1) {
        key(6);
        if (editMode == 1) cursors.push_back(editCursor);
    }
    EXPECT_EQ(cursors, (std::vector<int>{0, 1, 3, 4, 6, 7, 8, 9}));
    editAt(3);
    // Two pushes go 0 to 1 and then to 3, over the '/' at 2; key 7 raises '0' to '1'.
    key(6);
    key(6);  // on position 3
    key(7);
    EXPECT_STREQ(dateText, "01/11/2022");
}

TEST_F(ToolkitRows, PageStepPolicy) {
    // Key 3 steps through the page's cycle on rows that take the multiplier, nowhere else.
    selectedRow = 0;
    // Row 0 (GATE) does not take the multiplier, so key 3 leaves it at 1.
    key(3);
    EXPECT_EQ(stepMultiplier, 1);
    selectedRow = 1;  // LOW G
    std::string seen;
    // LOW G takes it; the page's cycle of 1, 10, 100 replaces the default one that goes up to
    // 1000.
    for (int i = 0; i < 4; i++) {
        key(3);
        seen += std::to_string(stepMultiplier) + " ";
    }
    EXPECT_EQ(seen, "10 100 1 10 ");
    // The label of the multiplier over key 3; a multiplier the page does not use is set back.
    stepMultiplier = 1000;
    frame();
    EXPECT_EQ(stepMultiplier, 1);
    // The label sits inside the third key cell, between separators 148 and 222.
    EXPECT_TRUE(areaHas(170, 254, 200, 266, colourWhite));
    clearScreen();
    selectedRow = 0;  // no label on a row without the multiplier
    frame();
    EXPECT_FALSE(areaHas(150, 254, 220, 266, colourWhite));
    EXPECT_GE(fixups, 3);
}

TEST_F(ToolkitRows, ReadoutsAndAnExtraKey) {
    liveReading = 101325;
    // The readout is drawn red at its x and y, and ZAP appears inside the key-5 cell between 296
    // and 371.
    frame();
    char text[32];
    setupReadoutText(extReadouts[0], text, sizeof text);
    EXPECT_STREQ(text, "LIVE 101325");
    setupReadoutText(extReadouts[1], text, sizeof text);
    EXPECT_STREQ(text, "1013.25mb");
    EXPECT_TRUE(areaHas(350, 60, 420, 72, colourRed));
    EXPECT_TRUE(areaHas(310, 254, 360, 266, colourWhite));  // ZAP over key 5
    // Key 4 has no action on this page; only key 5 runs zap.
    key(4);
    EXPECT_EQ(zaps, 0);
    key(5);
    EXPECT_EQ(zaps, 1);
}

TEST_F(ToolkitRows, BackThroughAMenuSlot) {
    // The menu is not installed yet: BACK lands on the main-menu cell that opens it.
    stepMultiplier = 10;
    // With the slot null, BACK goes to the main menu, highlights row 3 and resets the multiplier
    // to 1.
    key(2);
    EXPECT_EQ(currentPage, demoMainMenu);
    EXPECT_EQ(selectedRow, 3);
    EXPECT_EQ(stepMultiplier, 1);
    // Installed: BACK goes to it on the page's own cell.
    efisSetupMenuHandler = demoParent;
    currentPage = extRunner;
    // With a handler in the slot, BACK goes to it on parentRow 2.
    key(2);
    EXPECT_EQ(currentPage, demoParent);
    EXPECT_EQ(selectedRow, 2);
    efisSetupMenuHandler = nullptr;
}

// Counters for the choice pages' hooks; leaves2 counts the warning page's leave hook.
int32_t firstPushes, secondPushes, leaves2;
void choiceParent() { keyCode = 0; }
// No captions are set and softKeys is 1: the knob does nothing, push runs onSecond, key 2 runs
// onFirst, and key 1 leaves to the main screen.
const ChoicePage warningChoice = {
    .title = "SETUP",
    .subtitle = "WARNING",
    .heading = "WARNING",
    .lines = {"LINE ONE", "LINE TWO", "LINE THREE"},
    .lineX = 240,
    .lineY = {140, 160, 180},
    .first = nullptr,
    .live = {.x = 100, .y = 230, .format = "LIVE %d", .value = SETUP_VALUE(liveReading)},
    .onSecond = [] { secondPushes++; },
    .secondShowsDone = 0,
    .onFirst = [] { firstPushes++; },
    .softKeys = 1,
    .leave = [] { leaves2++; },
};
void warningRunner() { runChoicePage(warningChoice); }
// Two captions drawn at y 200 with no soft keys, so EXIT is ignored. secondShowsDone 0 means
// PROCEED does not show DONE, and BACK returns to choiceParent on row 6.
const ChoicePage proceedChoice = {
    .subtitle = "CALIBRATE",
    .lines = {"ONE", "TWO", "THREE"},
    .lineY = {80, 110, 140},
    .first = "BACK",
    .second = "PROCEED",
    .captionY = 200,
    .onSecond = [] { secondPushes++; },
    .secondShowsDone = 0,
    .parent = choiceParent,
    .parentRow = 6,
};
void proceedRunner() { runChoicePage(proceedChoice); }

TEST_F(ToolkitRows, WarningAndChoicePages) {
    firstPushes = secondPushes = leaves2 = 0;
    // clearPageRows comes after opening, so the frame below fills pageRows from empty.
    openChoicePage(warningRunner);
    clearPageRows();
    keyCode = 0;
    warningRunner();
    EXPECT_EQ(rowsDrawn(), "WARNING|LINE ONE|LINE TWO|LINE THREE|LIVE 0");
    EXPECT_TRUE(areaHas(180, 80, 300, 100, colourRed));    // the heading
    EXPECT_TRUE(areaHas(20, 254, 52, 266, colourWhite));   // EXIT
    keyCode = 7;  // no captions: the knob does nothing
    warningRunner();
    keyCode = 6;
    warningRunner();
    EXPECT_EQ(secondPushes, 1);
    keyCode = 2;
    warningRunner();
    EXPECT_EQ(firstPushes, 1);
    keyCode = 1;
    warningRunner();
    EXPECT_EQ(leaves2, 1);
    EXPECT_EQ(currentPage, demoMainScreen);

    // Two captions, the first highlighted first; no soft keys, so EXIT does nothing.
    openChoicePage(proceedRunner);
    keyCode = 1;
    proceedRunner();
    EXPECT_EQ(currentPage, proceedRunner);
    EXPECT_TRUE(areaHas(150, 200, 190, 212, colourRed));  // BACK
    EXPECT_FALSE(areaHas(20, 254, 52, 266, colourWhite));
    // Key 8 from BACK wraps the highlight to PROCEED.
    keyCode = 8;
    proceedRunner();
    keyCode = 6;
    proceedRunner();
    EXPECT_EQ(secondPushes, 2);
    EXPECT_EQ(currentPage, proceedRunner);  // PROCEED opens what its action says, no DONE
    // The highlight is set back to BACK by hand, and the push returns to the parent.
    selectedRow = 0;
    keyCode = 6;
    proceedRunner();
    EXPECT_EQ(currentPage, choiceParent);
    EXPECT_EQ(selectedRow, 6);
}

TEST_F(ToolkitRows, TwoWordMessage) {
    // The message page draws the two words at about y 100 and y 140 and stays until a key comes;
    // it then returns to extRunner.
    showMessage("ANGLE", "ERROR", extRunner);
    EXPECT_EQ(currentPage, messageWordsPage);
    EXPECT_EQ(returnPage, extRunner);
    clearPageRows();
    messageWordsPage();
    EXPECT_EQ(rowsDrawn(), "ANGLE|ERROR");
    EXPECT_TRUE(areaHas(200, 100, 320, 120, colourWhite));
    EXPECT_TRUE(areaHas(200, 140, 320, 160, colourWhite));
    EXPECT_EQ(currentPage, messageWordsPage);  // no key: it stays
    keyCode = 8;
    messageWordsPage();
    EXPECT_EQ(currentPage, extRunner);
    // showDone shows the single-line messagePage instead.
    showDone(extRunner);
    EXPECT_EQ(currentPage, messagePage);
}

TEST_F(ToolkitRows, CatalogueOpensPagesByName) {
    // Registering the same page twice keeps one entry.
    registerSetupPage(extPage);
    registerSetupPage(extPage);
    EXPECT_EQ(setupPageCount(), 1);
    ASSERT_EQ(findSetupPage("extRunner"), &extPage);
    EXPECT_EQ(findSetupPage("nothing"), nullptr);
    // handlerName gives the name registered for a handler.
    EXPECT_STREQ(handlerName(extRunner), "extRunner");
    selectedRow = 4;
    stepMultiplier = 100;
    currentPage = demoMainScreen;
    // open resets the highlight to 0 and the multiplier to 1 on the way in.
    findSetupPage("extRunner")->open();
    EXPECT_EQ(currentPage, extRunner);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(stepMultiplier, 1);
    // Each row names the field it edits, as print knows it.
    EXPECT_STREQ(extRows[4].field.name, "midSpeed");
    EXPECT_STREQ(demoRows[2].field.name, "unitSettings.vne");
}

}  // namespace
