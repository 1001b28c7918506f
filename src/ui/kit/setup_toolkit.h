// The pieces every setup page is built from: title bar, list rows, scroll bar, soft-key bar
// with the knob symbol, step multiplier labels, overlay frames and menu cell marks; the shared
// editing state; a table-driven runner for the common list page; the yes/no and warning pages and
// the MESSAGE pages; the catalogue of setup pages that scripts open and the README lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ui/kit/page.h"

struct MifImage;

extern uint8_t listTop;          // list entry shown in the first visible row
extern uint8_t editMode;         // 1 while the highlighted row is being edited
extern uint8_t editCursor;       // character being edited in a text row
extern uint16_t stepMultiplier;  // step per knob click on numeric rows: 1, 10, 100, 1000 (10000 on CALIBRATE)

constexpr uint8_t visibleRows = 11;  // list rows a setup page shows at once

// drawSetupKeys flags.
enum : uint8_t { setupKeyBack = 1, setupKeySave = 2 };

void drawTitleBar(const char* title, const char* subtitle);
// The soft-key bar's line and separators alone, for pages with captions of their own.
void drawSoftKeyBar();
void drawSetupKeys(uint8_t flags);
void drawKnobIcon();
void drawPageArrowRight();
void drawPageArrowLeft(int16_t x);
// row is the visible row (list index minus listTop); rows outside 0..10 draw nothing.
void drawListRow(int8_t row, const char* label, const char* value);
// As drawListRow; in edit mode the highlighted row shows its character at editCursor in red.
void drawTextEditRow(int8_t row, const char* label, const char* text, uint8_t length);
void drawListScrollBar(int16_t selected, int16_t count);
// row is the list index; drawn only while that row is highlighted.
void drawStepLabel(uint8_t row);
void drawStepLabelTenths(uint8_t row);
void drawStepLabelHundredths(uint8_t row);
void drawMenuCellMarks(uint8_t cell);
void drawOverlayFrame(const char* title, const char* caption1, const char* caption2, const char* caption3,
                      const char* caption4, const char* caption5);

void exitToMainScreen();
void backToMainMenu(uint8_t row);
// Key 7 (+1) or 8 (-1) on the character at cursor of a text of length characters: the next or
// previous code within 32..126, wrapping; a code outside them (a recalled image) becomes 32 going
// up and 126 going down. Terminators before the cursor become spaces, so the text stays one string.
void stepTextCharacter(char* text, uint8_t length, uint8_t cursor, int32_t direction);
// Opens a page as a menu cell does: the row given highlighted, no edit mode, multiplier 1.
void openSetupPage(PageHandler page, uint8_t row = 0);

// Key 3 on a page of whole-unit (or hundredths) steps: 1 -> 10 -> 100 -> 1000 -> 1.
void stepMultiplierNext();
// Key 3 on a page of tenths: 1 <-> 10.
void stepMultiplierTenths();

// ---- The common list page ----
//
// A setup page is a table of rows; runSetupPage draws it and acts on the key. Everything that
// differs between pages is data in the row or page record: a row kind, its field, its range and
// end rule, the condition that shows it, texts computed when drawn, hooks after a change.

enum : uint8_t {
    rowOnOff,       // toggles 0 and max (1 when max is 0); shows "OFF"/"ON" or the row's two names (any non-zero is ON)
    rowChoice,      // next or previous of names[0..max - min], wrapping; a value past them shows "?"
    rowNumber,      // adds or subtracts the step; past an end as the row's end rule says
    rowNumberStop,  // a number whose end rule is endStop whatever the row says
    rowText,        // the characters of a text field, codes 32..126
    rowAction,      // a push runs the row's action; there is no edit mode
    rowInfo,        // a line drawn and counted (scroll bar) but passed over by the highlight
};

// What a numeric row does when a step would leave min..max.
enum : uint8_t {
    endWrap,       // restarts at the other end
    endStop,       // stays at the end
    endZero,       // becomes 0 (past either end)
    endNeighbour,  // takes the value of the other neighbour: min and max are the neighbouring
                   // fields (a range function), so passing the upper one gives the lower one's value
};

// How a row's value is stored. Settings records are packed: values are read and written
// through memcpy, never through a typed pointer.
enum : uint8_t { fieldU8, fieldI8, fieldU16, fieldI16, fieldU32, fieldI32, fieldText, fieldF32 };

template <typename T>
constexpr uint8_t fieldTypeOf() {
    if constexpr (std::is_same_v<T, char>) return fieldText;
    else if constexpr (std::is_same_v<T, uint8_t>) return fieldU8;
    else if constexpr (std::is_same_v<T, int8_t>) return fieldI8;
    else if constexpr (std::is_same_v<T, uint16_t>) return fieldU16;
    else if constexpr (std::is_same_v<T, int16_t>) return fieldI16;
    else if constexpr (std::is_same_v<T, uint32_t>) return fieldU32;
    else if constexpr (std::is_same_v<T, int32_t>) return fieldI32;
    else if constexpr (std::is_same_v<T, float>) return fieldF32;
    else static_assert(sizeof(T) == 0, "field type cannot be edited");
}

struct SetupField {
    void* address = nullptr;  // may be unaligned
    uint8_t type = fieldU8;   // fieldU8 .. fieldF32 (floats are shown, never edited)
    uint8_t size = 0;         // bytes (the whole array for a text)
    const char* name = "";    // "unitSettings.vne": the name print knows it by
    // A field of a record chosen at run time (the channel a menu cell selected, a working copy):
    // the record's address, read each time the field is used; the field lies offset bytes into it.
    // A null record reads 0 and takes no writes.
    void* (*base)() = nullptr;
    uint16_t offset = 0;
};

// Where a field lies now: its address, or its offset into the record its base chooses.
void* setupFieldAddress(const SetupField& field);

// A field of a packed record: SETUP_FIELD(unitSettings, vne), SETUP_FIELD(sensorInputs, tcRaw[3]).
#define SETUP_FIELD(record, field)                                                                   \
    SetupField {                                                                                     \
        reinterpret_cast<char*>(&record) + offsetof(std::remove_reference_t<decltype(record)>, field), \
            fieldTypeOf<std::remove_all_extents_t<std::remove_cvref_t<decltype(record.field)>>>(),      \
            (uint8_t)sizeof(record.field),                                                           \
            #record "." #field                                                                       \
    }
// A plain global: SETUP_VALUE(someCounter).
#define SETUP_VALUE(variable)                                                                      \
    SetupField {                                                                                   \
        (void*)&(variable), fieldTypeOf<std::remove_all_extents_t<std::remove_reference_t<decltype(variable)>>>(), \
            (uint8_t)sizeof(variable), #variable                                                   \
    }

// A field of whichever record `reference` (a pointer, or an expression giving one) points at
// when it is used: SETUP_BOUND_FIELD(PressureChannel, editedPressureChannel, displayMax).
#define SETUP_BOUND_FIELD(Record, reference, field)                                                   \
    SetupField {                                                                                    \
        nullptr, fieldTypeOf<std::remove_all_extents_t<std::remove_cvref_t<decltype(Record::field)>>>(), \
            (uint8_t)sizeof(Record::field), #reference "." #field,                                  \
            +[]() -> void* { return (void*)(reference); }, (uint16_t)offsetof(Record, field)         \
    }

struct SetupRange {
    int32_t min;
    int32_t max;
};

using SetupText = void (*)(char* out, size_t size);  // writes a text computed when it is drawn

struct SetupRow {
    const char* label = "";           // "VNE: "; the value follows it directly
    uint8_t kind = rowAction;         // rowOnOff .. rowInfo
    SetupField field = {};            // the value edited (unused by rowAction and rowInfo)
    int32_t min = 0;                  // numeric range, or the value of names[0]
    int32_t max = 0;                  // numeric range, the value of the last name, or a text's length
    const char* const* names = nullptr;  // choice texts; on/off rows: nullptr for "OFF"/"ON"
    uint8_t decimals = 0;             // numbers: shown in whole units (0), tenths (1) or hundredths (2)
    uint8_t (*decimalsOf)() = nullptr;  // numbers: the scale by a setting instead (a unit, a decimal point)
    int32_t step = 0;                 // numbers: 0 steps by stepMultiplier, else this fixed step
    SetupText format = nullptr;       // the value's text instead of the row's own formatting
    void (*action)() = nullptr;       // rowAction: what a push does
    uint8_t end = endWrap;            // numbers: endWrap .. endNeighbour
    uint8_t reversed = 0;             // 1: the knob turns the other way (+ lowers the value)
    bool (*shown)() = nullptr;        // the row exists only while this holds; nullptr: always
    SetupText labelText = nullptr;    // the label computed when drawn ("PITCH ZERO (+3\xB0)")
    const char* const* (*namesOf)() = nullptr;  // the names computed when drawn (by a unit)
    SetupRange (*range)() = nullptr;  // min..max computed when used (bounds from other fields)
    void (*changed)() = nullptr;      // after this row changed the value, before the page's hook
    void (*edit)(int32_t direction) = nullptr;  // keys 7 (+1) and 8 (-1) in edit mode instead of the kind's
    uint16_t cursorSkips = 0;         // text rows: bit i set: the cursor passes over position i
    const char* suffix = nullptr;     // numbers: the unit after the value ("%")
    const char* (*suffixOf)() = nullptr;  // numbers: the unit after the value, by a setting ("mph")
    const char* doc = nullptr;        // README: the range or choices where they are computed, or what a push does
    const char* when = nullptr;       // README: when a row with a condition is shown
};

// The step multiplier of a page, as data. Without one, key 3 steps 1 -> 10 -> 100 -> 1000 on
// pages of whole units and 1 <-> 10 on tenths rows, with the labels of drawStepLabel...
struct StepPolicy {
    uint16_t cycle[6] = {};       // key 3 steps through these in turn, then back to the first; 0 ends
    const char* labels[6] = {};   // caption of each multiplier, over key 3 while a row that takes it is highlighted
    // Captions of rows in tenths and in hundredths (by the row's scale), where they differ from labels.
    const char* tenthLabels[6] = {};
    const char* hundredthLabels[6] = {};
    uint8_t anyRow = 0;           // 1: key 3 acts whatever row is highlighted; 0: only on rows that take it
    void (*fixup)() = nullptr;    // each frame before the rows are drawn (a unit that changes the step)
    uint8_t key = 3;              // the soft key that steps it, whose slot shows its label (4 or 5 need labels)
};

// A live reading on a setup page: one line at a fixed place, drawn every frame.
struct SetupReadout {
    int16_t x = 0, y = 0;
    uint8_t font = 10;
    uint8_t align = 1;                 // 0 centred, 1 left, 2 right
    uint8_t colour = 247;              // red
    const char* format = nullptr;      // printf format of one value
    SetupField value = {};             // the live value
    int32_t divisor = 0;               // 0: the value as a whole number; else value / divisor as a double
    SetupText text = nullptr;          // the whole line instead of format and value
};

// A soft key beside EXIT, BACK and the multiplier: its caption and what it does.
struct SetupKey {
    uint8_t key = 0;                   // 4 or 5 (key 3 is the multiplier's)
    const char* caption = "";
    void (*action)() = nullptr;
};

struct SetupPage {
    const char* title = "";           // group title, red
    const char* subtitle = "";        // page title, white
    const SetupRow* rows = nullptr;
    uint8_t keyFlags = setupKeyBack;  // setupKeyBack, setupKeySave
    PageHandler parent = nullptr;     // BACK goes here; nullptr: parentSlot, else the main menu
    // BACK goes to the handler held here: a menu of the top floor (&efisSetupMenuHandler).
    const PageHandler* parentSlot = nullptr;
    uint8_t parentRow = 0;            // the row of this page in the parent's list
    void (*changed)() = nullptr;      // after a value changed (the page's persistence hook)
    void (*leave)() = nullptr;        // before EXIT or BACK leaves the page
    void (*save)() = nullptr;         // key 3 when the page shows SAVE
    uint8_t rowCount = 0;             // rows of the table, for runSetupPage(page)
    const StepPolicy* steps = nullptr;  // the page's multiplier; nullptr: the common one
    const SetupReadout* readouts = nullptr;  // live lines
    uint8_t readoutCount = 0;
    const SetupKey* extraKey = nullptr;  // one more soft key (COPY)
    uint8_t (*parentRowOf)() = nullptr;  // BACK's row when it depends on how the page was reached
    void (*draw)() = nullptr;         // what the table does not hold, drawn after the rows
    // The catalogue: how scripts open the page and how the README lists it.
    const char* name = nullptr;       // the name of its handler for print ("altitudeSetupPage")
    PageHandler handler = nullptr;    // the page handler (which calls runSetupPage for a list)
    void (*open)() = nullptr;         // opens it as its menu cell or parent row does
    const char* reached = nullptr;    // README: how the pilot reaches it
    const char* doc = nullptr;        // README: what a page without rows shows
    uint8_t viewOnly = 0;             // 1: the rows are shown and the knob moves over them, nothing is edited
};

constexpr uint8_t maxSetupRows = 64;  // rows a table may hold

template <size_t N>
constexpr uint8_t setupRowCount(const SetupRow (&)[N]) {
    static_assert(N <= maxSetupRows, "a setup table holds at most maxSetupRows rows");
    return (uint8_t)N;
}

// One frame of a list page: title bar, the rows shown, scroll bar, soft keys, then the pending
// key, acted on exactly once. Rows whose condition fails are left out and the others numbered
// in order: selectedRow, the scroll bar and the highlight count the rows shown.
void runSetupPage(const SetupPage& page);
// The same over the first rowCount rows of the table.
void runSetupPage(const SetupPage& page, uint8_t rowCount);
// The position among the rows shown of table row `row` (where MENU or BACK lands on it); the
// number of rows shown when it is not shown.
uint8_t setupRowPosition(const SetupPage& page, uint8_t row);
// Where a step of a value lands when it leaves min..max (result is the value plus the step,
// computed wide), by the end rule: endWrap restarts at the other end, endStop stays at the end,
// endZero gives 0. A value that was already beyond an end (a recalled image) comes back in at
// the end it is nearer going that way: up from above the top wraps to the bottom, down from
// above the top gives the top.
int64_t landSetupStep(int64_t result, int32_t direction, SetupRange range, uint8_t end);
// The value of a field widened to int32 (texts read 0; floats truncated, saturated).
int32_t readSetupField(const SetupField& field);
double readSetupFieldDouble(const SetupField& field);
void writeSetupField(const SetupField& field, int32_t value);
// The text a row shows as its value, and as its label.
void setupRowValueText(const SetupRow& row, char* out, size_t size);
void setupRowLabelText(const SetupRow& row, char* out, size_t size);
// Keys 7 (+1) and 8 (-1) on a row in edit mode: its edit function's or its kind's step, then
// its changed hook; false for rows without a value (actions, lines).
bool stepSetupRow(const SetupRow& row, int32_t direction);
// The scale of a numeric row: 0 whole units, 1 tenths, 2 hundredths (its decimalsOf's, bounded).
uint8_t setupRowDecimals(const SetupRow& row);
// Copies rows after the first count of a table of capacity rows (a page composed of row groups);
// returns the new count.
uint8_t appendSetupRows(SetupRow* table, uint8_t count, uint8_t capacity, const SetupRow* rows, uint8_t rowCount);
// The range of a numeric or choice row: its range function's or min..max.
SetupRange setupRowRange(const SetupRow& row);
// The names of a choice row: its names function's or names.
const char* const* setupRowNames(const SetupRow& row);
// The text of a live reading, and the reading drawn (pageRows holds the rows, not the readings).
void setupReadoutText(const SetupReadout& readout, char* out, size_t size);
void drawSetupReadout(const SetupReadout& readout);

// ---- The rows of the last frame, as drawn (print pageRows) ----

constexpr uint8_t pageRowsMax = 64;
constexpr size_t pageRowSize = 120;
extern char pageRows[pageRowsMax][pageRowSize];  // label and value of each row drawn, in order
extern uint8_t pageRowCount;                     // rows the last frame drew
// The frame loop clears the list before each page; pages note each row or line they draw.
void clearPageRows();
void notePageRow(const char* label, const char* value);
// A line of a page that is not a list (a warning, a MESSAGE, a reading): drawn and noted.
void drawPageLine(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour);

// ---- Yes/no, warning and MESSAGE pages ----

// A page of a few centred lines, a picture and two captions the knob chooses between (NO/YES,
// BACK/PROCEED), or none (a warning that a push passes). Its handler calls runChoicePage.
struct ChoicePage {
    const char* title = "";
    const char* subtitle = "";
    const char* heading = nullptr;        // red, font 20, centred at (240, headingY)
    int16_t headingY = 80;
    const char* lines[4] = {};            // font 10, white, centred at (lineX, lineY[i]); nullptr ends
    int16_t lineX = 260;
    int16_t lineY[4] = {80, 100, 120, 140};
    const MifImage* picture = nullptr;
    int16_t pictureX = 45, pictureY = 75;
    const char* first = "NO";             // left caption at (170, captionY); nullptr: no captions
    const char* second = "YES";           // right caption at (310, captionY)
    int16_t captionY = 160;
    SetupReadout live = {};               // a live line; none while its format and text are nullptr
    void (*onSecond)() = nullptr;         // push on the second caption (or any push without captions)
    uint8_t secondShowsDone = 1;          // after onSecond: saveCalibration, then DONE back to the parent
    void (*onFirst)() = nullptr;          // push on the first caption, and BACK; nullptr: to the parent
    PageHandler parent = nullptr;         // where NO and DONE go back to
    uint8_t parentRow = 0;                // the parent's row for this page
    uint8_t softKeys = 0;                 // 1: EXIT and BACK are shown and act (a warning page)
    void (*leave)() = nullptr;            // before EXIT leaves for the main screen
};

// The page as it opens: the first caption highlighted (selectedRow 0), no edit mode.
void openChoicePage(PageHandler page);
void runChoicePage(const ChoicePage& page);

// Opens the confirmation page: two question lines under the title bar, NO highlighted. YES runs
// the action, calls saveCalibration and shows the DONE message, which returns to the parent;
// NO goes straight back. Either way the parent's row for this action is highlighted.
void openConfirmation(const char* title, const char* subtitle, const char* line1, const char* line2,
                      void (*action)(), PageHandler parent, uint8_t parentRow);
void confirmationPage();

// "DONE": the MESSAGE page, returning to the page given on any key.
void showDone(PageHandler returnTo);
// A MESSAGE of two words ("ANGLE" / "ERROR"), returning to the page given on any key.
void showMessage(const char* first, const char* second, PageHandler returnTo);
void messageWordsPage();

// ---- The catalogue of setup pages ----

// Each floor registers its pages with its named state: the handler's print name, the page
// opener for the headless "open NAME" and the rows for the README table.
void registerSetupPage(const SetupPage& page);
const SetupPage* findSetupPage(const char* name);
int32_t setupPageCount();
const SetupPage* setupPageAt(int32_t index);
