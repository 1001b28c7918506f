/*
 * Provides the shared pieces of the setup screens: the title and soft-key bars, list rows, scroll
 * bar and multiplier captions, typed access to setup fields, a generic list page, yes/no pages and
 * a catalogue of named pages. Each page handler runs once per frame. runSetupPage draws the title
 * bar, which clears the screen, then the shown rows, readouts and soft keys, and last acts once on
 * keyCode. All pages share the globals listTop, editMode, editCursor and stepMultiplier, together
 * with selectedRow and currentPage. For that reason every way in or out of a page resets some of
 * them, and the caption drawers correct a multiplier left over from another page. Each frame the
 * text of every row is also recorded in pageRows.
 */
#include "ui/kit/setup_toolkit.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "gfx/icon_data.h"
#include "gfx/mif.h"
#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "platform/state_registry.h"
#include "records/fuel_arrangement.h"
#include "records/persistence.h"
#include "records/working_state.h"

// Shown-row index of the first visible row, recomputed every frame by runSetupPage from
// selectedRow.
uint8_t listTop;
// 0 while the knob moves the highlight, 1 while keys 7 and 8 step the highlighted row's value;
// every way of leaving a page clears it.
uint8_t editMode;
// Character position edited in a text row while editMode is 1.
uint8_t editCursor;
// Shared by all pages; the caption drawers set a value they cannot show back to 1 or to the
// policy's first entry.
uint16_t stepMultiplier = 1;

// Caption x of the five soft keys: slot 0 EXIT, slot 1 BACK, slot 2 SAVE or the default multiplier
// caption.
static constexpr int16_t keyCaptionX[5] = {36, 112, 186, 260, 334};  // soft-key bar captions
static constexpr int16_t keyCaptionY = 254;

// A filled triangle as horizontal spans: for each row, the span between the leftmost and the
// rightmost crossing of its three edges.
static void fillTriangle(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    const int16_t xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    // Top and bottom rows of the triangle are its smallest and largest vertex y.
    int16_t top = y0, bottom = y0;
    for (int16_t y : ys) {
        if (y < top) top = y;
        if (y > bottom) bottom = y;
    }
    for (int32_t y = top; y <= bottom; y++) {
        // Start inverted so that a row no edge crosses leaves left > right and draws nothing.
        int32_t left = 32767, right = -32768;
        for (int32_t e = 0; e < 3; e++) {
            int32_t ax = xs[e], ay = ys[e], bx = xs[(e + 1) % 3], by = ys[(e + 1) % 3];
            // Skip edges whose y extent does not include this row.
            if (y < (ay < by ? ay : by) || y > (ay > by ? ay : by)) continue;
            // A horizontal edge has no single crossing, so both of its ends widen the span.
            if (ay == by) {
                if (ax < left) left = ax;
                if (bx < left) left = bx;
                if (ax > right) right = ax;
                if (bx > right) right = bx;
                continue;
            }
            // Rounded crossing of the edge with row y.
            int32_t num = 2 * (y - ay) * (bx - ax), den = 2 * (by - ay);
            // Keep den positive so the sign test below depends on num alone.
            if (den < 0) num = -num, den = -den;
            // Negative offsets round their magnitude, so rounding is symmetric about the edge's
            // start.
            int32_t x = ax + (num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
            if (x < left) left = x;
            if (x > right) right = x;
        }
        if (left <= right) drawHSpan((int16_t)left, (int16_t)right, (int16_t)y, colour);
    }
}

void drawTitleBar(const char* title, const char* subtitle) {
    // Clears the whole screen, so this must be the first drawing of a frame.
    clearScreen();
    drawText(5, 2, "T", 20, 1, colourRed);
    drawText(30, 2, "alvor", 20, 1, colourWhite);
    drawText(478, 0, title, 10, 2, colourRed);
    drawText(478, 20, subtitle, 10, 2, colourWhite);
    // Rule under the title area at y 40.
    drawHSpan(0, screenWidth - 1, 40, colourWhite);
}

void drawKnobIcon() {
    // Knob picture right of the last key divider: an arc of dots with an arrowhead at each end.
    drawArcDots(428, 274, 20, 220, 320, colourWhite);
    fillTriangle(408, 259, 418, 264, 410, 268, colourWhite);
    fillTriangle(438, 264, 448, 259, 446, 268, colourWhite);
}

void drawSoftKeyBar() {
    drawHSpan(0, screenWidth - 1, 250, colourWhite);
    // Dividers between the five soft keys; the area right of x 371 holds the knob icon.
    for (int16_t x : {74, 148, 222, 296, 371}) drawVSpan(250, screenHeight - 1, x, colourWhite);
}

void drawSetupKeys(uint8_t flags) {
    drawSoftKeyBar();
    // EXIT and the knob are always drawn; BACK and SAVE only when their flags are set.
    drawText(keyCaptionX[0], keyCaptionY, "EXIT", 8, 0, colourWhite);
    drawKnobIcon();
    if (flags & setupKeyBack) drawText(keyCaptionX[1], keyCaptionY, "BACK", 8, 0, colourWhite);
    if (flags & setupKeySave) drawText(keyCaptionX[2], keyCaptionY, "SAVE", 8, 0, colourWhite);
}

void drawPageArrowRight() {
    fillBox(315, 258, 345, 264, colourWhite);
    // Arrowhead columns shrink by one pixel at each end: 17 pixels tall at x 346, down to 1 at x
    // 354.
    for (int16_t k = 0; k <= 8; k++) drawVSpan((int16_t)(253 + k), (int16_t)(269 - k), (int16_t)(346 + k), colourWhite);
}

void drawPageArrowLeft(int16_t x) {
    // Mirror of the right arrow: spans grow from 1 pixel at x to 17 at x + 8, then the shaft
    // starts at x + 9.
    for (int16_t k = 0; k <= 8; k++) drawVSpan((int16_t)(261 - k), (int16_t)(261 + k), (int16_t)(x + k), colourWhite);
    fillBox((int16_t)(x + 9), 258, (int16_t)(x + 39), 264, colourWhite);
}

// row counts visible lines, while selectedRow counts shown rows, hence the listTop offset.
static bool rowHighlighted(int8_t row) { return listTop + row == selectedRow; }

void drawListRow(int8_t row, const char* label, const char* value) {
    // Rows outside the window are skipped; row 3 is drawn at y 50 + 54 = 104.
    if (row < 0 || row >= (int8_t)visibleRows) return;
    int16_t y = (int16_t)(50 + 18 * row);
    bool highlighted = rowHighlighted(row);
    // In edit mode only the value turns red, marking what keys 7 and 8 change.
    drawText(100, y, label, 8, 1, highlighted && editMode == 0 ? colourRed : colourWhite);
    drawText(textEndX, y, value, 8, 1, highlighted ? colourRed : colourWhite);
}

void drawTextEditRow(int8_t row, const char* label, const char* text, uint8_t length) {
    if (row < 0 || row >= (int8_t)visibleRows) return;
    int16_t y = (int16_t)(50 + 18 * row);
    bool highlighted = rowHighlighted(row);
    drawText(100, y, label, 8, 1, highlighted && editMode == 0 ? colourRed : colourWhite);
    int16_t valueX = textEndX;
    drawText(valueX, y, text, 8, 1, highlighted ? colourRed : colourWhite);
    // Only the highlighted row in edit mode is drawn a second time, character by character.
    if (!highlighted || editMode != 1) return;
    // Again one character at a time, so that the one under the cursor stands out (a text shown
    // longer than its editable part, such as a position and its degree sign, goes white after it).
    int16_t x = valueX;
    // The 255 bound keeps the uint8_t index from wrapping if no terminator is found.
    for (uint8_t i = 0; i < 255 && text[i] != 0; i++) {
        const char one[2] = {text[i], 0};
        drawText(x, y, one, 8, 1, i == editCursor && i < length ? colourRed : colourWhite);
        // Each character starts at textEndX as read after the previous drawText, the same way the
        // value follows its label.
        x = textEndX;
    }
}

// Track at x 470, y 45 to 245; thumb height is 200 / count pixels, kept in tenths: count 8 and
// selected 3 give step 250, top (750 + 450) / 10 = 120, bottom 145.
void drawListScrollBar(int16_t selected, int16_t count) {
    drawVSpan(45, 245, 470, colourWhite);
    // With no rows only the track is drawn, and 2000 / count is never reached with 0.
    if (count <= 0) return;
    if (selected < 0) selected = 0;
    if (selected >= count) selected = (int16_t)(count - 1);
    int32_t step = 2000 / count;
    int32_t top = (step * selected + 450) / 10;
    int32_t bottom = top + step / 10;
    fillBox(465, (int16_t)top, 475, (int16_t)bottom, colourWhite);
}

static void drawStepCaptionIn(uint8_t slot, const char* text) {
    // A slot past the fifth falls back to slot 2.
    drawText(keyCaptionX[slot < 5 ? slot : 2], keyCaptionY, text, 8, 0, colourWhite);
}
static void drawStepCaption(const char* text) { drawStepCaptionIn(2, text); }

void drawStepLabel(uint8_t row) {
    // row is the shown-row index; only the highlighted row gets a caption.
    if (row != selectedRow) return;
    switch (stepMultiplier) {
    case 10: drawStepCaption("X10"); break;
    case 100: drawStepCaption("X100"); break;
    case 1000: drawStepCaption("X1000"); break;
    default:
        // Any other multiplier, such as one left by another page's policy, is forced to 1 while it
        // is drawn.
        stepMultiplier = 1;
        drawStepCaption("X1");
        break;
    }
}

// For values stored in tenths, multiplier 1 steps 0.1, so captions show the real step; 1000 or any
// other value resets to 1 and draws no caption this frame.
void drawStepLabelTenths(uint8_t row) {
    if (row != selectedRow) return;
    switch (stepMultiplier) {
    case 1: drawStepCaption("X0.1"); break;
    case 10: drawStepCaption("X1.0"); break;
    case 100: drawStepCaption("X10.0"); break;
    default: stepMultiplier = 1; break;
    }
}

// Same for values in hundredths: 1, 10, 100 and 1000 map to 0.01 through 10.0; anything else
// resets to 1 without a caption.
void drawStepLabelHundredths(uint8_t row) {
    if (row != selectedRow) return;
    switch (stepMultiplier) {
    case 1: drawStepCaption("X0.01"); break;
    case 10: drawStepCaption("X0.1"); break;
    case 100: drawStepCaption("X1.0"); break;
    case 1000: drawStepCaption("X10.0"); break;
    default: stepMultiplier = 1; break;
    }
}

void drawMenuCellMarks(uint8_t cell) {
    // Cells 0-3 form the top row and 4-7 the bottom row; any other cell draws nothing.
    if (cell > 7) return;
    // Cells are 128 pixels wide and rows 100 pixels apart; the marks are red corner brackets
    // around x0 + 2 to x0 + 94, y 48 to 140.
    int16_t x0 = (int16_t)(128 * (cell % 4));
    int16_t dy = cell < 4 ? 0 : 100;
    for (int16_t x : {(int16_t)(x0 + 2), (int16_t)(x0 + 82)}) {
        fillBox(x, (int16_t)(48 + dy), (int16_t)(x + 12), (int16_t)(49 + dy), colourRed);
        fillBox(x, (int16_t)(139 + dy), (int16_t)(x + 12), (int16_t)(140 + dy), colourRed);
    }
    for (int16_t x : {(int16_t)(x0 + 2), (int16_t)(x0 + 93)}) {
        fillBox(x, (int16_t)(50 + dy), (int16_t)(x + 1), (int16_t)(60 + dy), colourRed);
        fillBox(x, (int16_t)(128 + dy), (int16_t)(x + 1), (int16_t)(138 + dy), colourRed);
    }
}

void drawOverlayFrame(const char* title, const char* caption1, const char* caption2, const char* caption3,
                      const char* caption4, const char* caption5) {
    // Blanks the soft-key bar up to x 370 and redraws its dividers, leaving the knob area right of
    // x 371 as it was.
    fillBox(0, 250, 370, 271, colourBlack);
    drawHSpan(0, 371, 250, colourWhite);
    drawVSpan(250, 271, 371, colourWhite);
    // Title tab above the first two keys, boxed from y 229 to the bar.
    fillBox(0, 230, 148, 249, colourBlack);
    drawHSpan(0, 148, 229, colourWhite);
    drawVSpan(250, 271, 74, colourWhite);
    drawVSpan(230, 271, 148, colourWhite);
    drawVSpan(250, 271, 222, colourWhite);
    drawVSpan(250, 271, 296, colourWhite);
    drawText(74, 231, title, 8, 0, colourRed);
    const char* captions[5] = {caption1, caption2, caption3, caption4, caption5};
    static constexpr int16_t captionX[5] = {37, 112, 186, 260, 334};
    for (int32_t i = 0; i < 5; i++) drawText(captionX[i], 254, captions[i], 8, 0, colourWhite);
}

// Leaving for the main screen also re-derives the fuel arrangement and saves settings, so every
// EXIT stores what was edited.
void exitToMainScreen() {
    currentPage = mainScreenHandler;
    overlayCountdown = 0;
    editMode = 0;
    listTop = 0;
    waypointPageMode = waypointModeNone;
    deriveFuelArrangement();
    saveSettings();
}

void backToMainMenu(uint8_t row) {
    // The row becomes the highlighted main-menu cell.
    selectedRow = row;
    currentPage = mainMenuHandler;
    stepMultiplier = 1;
    editMode = 0;
}

// Resets scroll, edit mode and multiplier so nothing carries over from the previous page.
void openSetupPage(PageHandler page, uint8_t row) {
    selectedRow = row;
    listTop = 0;
    editMode = 0;
    stepMultiplier = 1;
    currentPage = page;
}

void stepMultiplierNext() {
    // Cycles 1, 10, 100, 1000, then back to 1; any other value restarts at 1.
    switch (stepMultiplier) {
    case 1: stepMultiplier = 10; break;
    case 10: stepMultiplier = 100; break;
    case 100: stepMultiplier = 1000; break;
    default: stepMultiplier = 1; break;
    }
}

// Toggles 1 and 10; any value other than 1 becomes 1.
void stepMultiplierTenths() { stepMultiplier = stepMultiplier == 1 ? 10 : 1; }

// ---- The common list page ----

char pageRows[pageRowsMax][pageRowSize];
// Count of rows recorded in pageRows; rows past pageRowsMax are dropped, and each is cut to
// pageRowSize by snprintf.
uint8_t pageRowCount;

void clearPageRows() { pageRowCount = 0; }

void notePageRow(const char* label, const char* value) {
    if (pageRowCount >= pageRowsMax) return;
    // A null label or value is recorded as empty.
    std::snprintf(pageRows[pageRowCount++], pageRowSize, "%s%s", label ? label : "", value ? value : "");
}

void drawPageLine(int16_t x, int16_t y, const char* text, uint8_t font, uint8_t align, uint8_t colour) {
    drawText(x, y, text, font, align, colour);
    // Records the line as a row with an empty value.
    notePageRow(text, "");
}

void* setupFieldAddress(const SetupField& field) {
    // With a base hook the record is looked up at each call and the field sits offset bytes into
    // it; a null record gives a null address.
    if (!field.base) return field.address;
    char* record = static_cast<char*>(field.base());
    return record ? record + field.offset : nullptr;
}

int32_t readSetupField(const SetupField& field) {
    void* address = setupFieldAddress(field);
    // A field without an address reads as 0.
    if (!address) return 0;
    switch (field.type) {
    // memcpy reads fields at any alignment.
    case fieldU8: { uint8_t v; std::memcpy(&v, address, 1); return v; }
    case fieldI8: { int8_t v; std::memcpy(&v, address, 1); return v; }
    case fieldU16: { uint16_t v; std::memcpy(&v, address, 2); return v; }
    case fieldI16: { int16_t v; std::memcpy(&v, address, 2); return v; }
    case fieldU32: {
        uint32_t v;
        std::memcpy(&v, address, 4);
        // Values above INT32_MAX saturate: 0xFFFFFFFF reads as 2147483647.
        return v > 0x7FFFFFFFu ? 0x7FFFFFFF : (int32_t)v;
    }
    case fieldI32: { int32_t v; std::memcpy(&v, address, 4); return v; }
    case fieldF32: {
        float v;
        std::memcpy(&v, address, 4);
        // NaN reads 0, out-of-range floats saturate, and the rest truncate toward zero (-2.7 reads
        // -2).
        if (!(v == v)) return 0;  // NaN
        if (v >= 2147483647.0f) return 0x7FFFFFFF;
        if (v <= -2147483648.0f) return (int32_t)0x80000000u;
        return (int32_t)v;
    }
    // Text fields and unknown types read 0.
    default: return 0;
    }
}

double readSetupFieldDouble(const SetupField& field) {
    void* address = setupFieldAddress(field);
    // Floats keep their fraction and U32 keeps its full range here; other types go through
    // readSetupField.
    if (address && field.type == fieldF32) {
        float v;
        std::memcpy(&v, address, 4);
        return v;
    }
    if (address && field.type == fieldU32) {
        uint32_t v;
        std::memcpy(&v, address, 4);
        return v;
    }
    return readSetupField(field);
}

void writeSetupField(const SetupField& field, int32_t value) {
    void* address = setupFieldAddress(field);
    if (!address) return;
    switch (field.type) {
    // Values are cut to the field's width: 300 written to a U8 stores 44, so callers bring values
    // into range first.
    case fieldU8: { uint8_t v = (uint8_t)value; std::memcpy(address, &v, 1); break; }
    case fieldI8: { int8_t v = (int8_t)value; std::memcpy(address, &v, 1); break; }
    case fieldU16: { uint16_t v = (uint16_t)value; std::memcpy(address, &v, 2); break; }
    case fieldI16: { int16_t v = (int16_t)value; std::memcpy(address, &v, 2); break; }
    case fieldU32: { uint32_t v = (uint32_t)value; std::memcpy(address, &v, 4); break; }
    case fieldI32: std::memcpy(address, &value, 4); break;
    default: break;  // texts are edited by character, floats are only shown
    }
}

uint8_t setupRowDecimals(const SetupRow& row) {
    // A decimals hook takes precedence over the fixed count; more than 2 is treated as 0.
    uint8_t decimals = row.decimalsOf ? row.decimalsOf() : row.decimals;
    return decimals <= 2 ? decimals : 0;
}

uint8_t appendSetupRows(SetupRow* table, uint8_t count, uint8_t capacity, const SetupRow* rows, uint8_t rowCount) {
    // Copies until capacity is reached and returns the new count; a null table or rows copies
    // nothing.
    for (uint8_t i = 0; i < rowCount && count < capacity && table && rows; i++) table[count++] = rows[i];
    return count;
}

// A range hook takes precedence over the row's fixed min and max.
SetupRange setupRowRange(const SetupRow& row) { return row.range ? row.range() : SetupRange{row.min, row.max}; }

const char* const* setupRowNames(const SetupRow& row) { return row.namesOf ? row.namesOf() : row.names; }

static bool isNumeric(const SetupRow& row) { return row.kind == rowNumber || row.kind == rowNumberStop; }
// Numeric rows that take the step multiplier (rather than a fixed step).
static bool takesMultiplier(const SetupRow& row) { return isNumeric(row) && row.step == 0; }
// Info rows are never highlighted or edited.
static bool selectable(const SetupRow& row) { return row.kind != rowInfo; }
// rowNumberStop always stops at the range ends, whatever row.end says.
static uint8_t endRule(const SetupRow& row) { return row.kind == rowNumberStop ? (uint8_t)endStop : row.end; }

// Characters a text row edits: its length, kept inside the field so that the terminator in the
// field's last byte is never overwritten.
static uint8_t textLength(const SetupRow& row) {
    // 0 for a missing address, a non-text field or an empty field; otherwise max 12 in a 9-byte
    // field gives 8.
    if (!setupFieldAddress(row.field) || row.field.type != fieldText || row.field.size == 0) return 0;
    int32_t length = row.max;
    if (length > row.field.size - 1) length = row.field.size - 1;
    return length < 0 ? 0 : (uint8_t)length;
}

void setupRowLabelText(const SetupRow& row, char* out, size_t size) {
    if (size == 0) return;
    // out starts empty, so a hook that writes nothing gives an empty label.
    out[0] = 0;
    if (row.labelText) row.labelText(out, size);
    else std::snprintf(out, size, "%s", row.label ? row.label : "");
}

void setupRowValueText(const SetupRow& row, char* out, size_t size) {
    if (size == 0) return;
    // Empty first, so kinds without a value (action, info) give an empty value.
    out[0] = 0;
    if (row.format) {
        row.format(out, size);
        return;
    }
    int32_t v = readSetupField(row.field);
    const char* const* names = setupRowNames(row);
    switch (row.kind) {
    case rowOnOff:
        // names[0] is the off text and names[1] the on text; any nonzero value counts as on.
        std::snprintf(out, size, "%s", names ? names[v != 0] : (v != 0 ? "ON" : "OFF"));
        break;
    case rowChoice: {
        SetupRange range = setupRowRange(row);
        // The index is computed in 64 bits; with range 1..3, value 5 gives index 4 > 2, shown as
        // "?", as is any value when there are no names.
        int64_t index = (int64_t)v - range.min;
        bool known = names && index >= 0 && index <= (int64_t)range.max - range.min;
        std::snprintf(out, size, "%s", known ? names[index] : "?");
        break;
    }
    case rowNumber:
    case rowNumberStop: {
        const char* suffix = row.suffixOf ? row.suffixOf() : row.suffix;
        if (!suffix) suffix = "";
        uint8_t decimals = setupRowDecimals(row);
        // Stored values are scaled: 125 with one decimal shows "12.5".
        if (decimals == 1) std::snprintf(out, size, "%.1f%s", v / 10.0, suffix);
        else if (decimals == 2) std::snprintf(out, size, "%.2f%s", v / 100.0, suffix);
        else std::snprintf(out, size, "%ld%s", (long)v, suffix);
        break;
    }
    case rowText: {
        uint8_t length = textLength(row);
        size_t n = 0;
        const char* text = (const char*)setupFieldAddress(row.field);
        // Copying stops at the editable length, at the buffer's room or at the terminator,
        // whichever comes first.
        while (n < length && n + 1 < size && text[n] != 0) {
            out[n] = text[n];
            n++;
        }
        out[n] = 0;
        break;
    }
    default: break;  // action and info rows are their label
    }
}

int64_t landSetupStep(int64_t result, int32_t direction, SetupRange range, uint8_t end) {
    // An in-range result is kept; with range 0..9 and wrap, 12 going up lands on 0 and -3 going
    // down on 9.
    if (result >= range.min && result <= range.max) return result;
    switch (end) {
    // endStop clamps to the nearer end; endZero lands on 0.
    case endStop: return result > range.max ? range.max : range.min;
    case endZero: return 0;
    default:  // endWrap, endNeighbour
        // A result past max lands on min when going up, otherwise on max; endNeighbour takes this
        // same path here.
        if (result > range.max) return direction > 0 ? range.min : range.max;
        return direction < 0 ? range.max : range.min;
    }
}

// A knob click on a numeric row: computed wide, then brought into the range, then stored, so
// that neither a big step nor the field's own width can wrap it before the range test.
static void stepNumber(const SetupRow& row, int32_t direction) {
    // A row's fixed step takes precedence over the shared multiplier: 95 + 10 in range 0..100 with
    // stop lands on 100.
    int64_t step = row.step != 0 ? row.step : stepMultiplier;
    int64_t result = (int64_t)readSetupField(row.field) + direction * step;
    writeSetupField(row.field, (int32_t)landSetupStep(result, direction, setupRowRange(row), endRule(row)));
}

static void stepChoice(const SetupRow& row, int32_t direction) {
    // Choice rows always wrap, whatever row.end says.
    int64_t result = (int64_t)readSetupField(row.field) + direction;
    writeSetupField(row.field, (int32_t)landSetupStep(result, direction, setupRowRange(row), endWrap));
}

// The cursor position after `from` that the row does not pass over; the length when none is left.
static uint8_t nextCursor(const SetupRow& row, int32_t from) {
    uint8_t length = textLength(row);
    // from -1 finds the first position; bit p of cursorSkips skips position p, and positions 16
    // and up are never skipped.
    int32_t p = from + 1;
    while (p < length && p < 16 && ((row.cursorSkips >> p) & 1)) p++;
    return (uint8_t)(p < length ? p : length);
}

void stepTextCharacter(char* text, uint8_t length, uint8_t cursor, int32_t direction) {
    if (!text || cursor >= length) return;
    // A shorter text grows with spaces up to the cursor, so that it stays one string.
    for (uint8_t i = 0; i < cursor; i++)
        if (text[i] == 0) text[i] = ' ';
    uint8_t c = (uint8_t)text[cursor];
    // A non-printable character starts at space going up or at '~' going down; printable ones wrap
    // between 126 and 32.
    if (c < 32 || c > 126) c = direction > 0 ? 32 : 126;
    else if (direction > 0) c = c == 126 ? 32 : (uint8_t)(c + 1);
    else c = c == 32 ? 126 : (uint8_t)(c - 1);
    text[cursor] = (char)c;
}

static void stepText(const SetupRow& row, int32_t direction) {
    uint8_t length = textLength(row);
    if (length == 0) return;
    // Keeps the cursor on the last character if the length has shrunk.
    if (editCursor >= length) editCursor = (uint8_t)(length - 1);
    stepTextCharacter((char*)setupFieldAddress(row.field), length, editCursor, direction);
}

bool stepSetupRow(const SetupRow& row, int32_t direction) {
    // Flipped before the edit hook, so hooks also see the reversed direction.
    if (row.reversed) direction = -direction;
    if (row.edit) {
        row.edit(direction);
    } else {
        switch (row.kind) {
        // On/off rows toggle between 0 and row.max (1 when max is 0); the direction is ignored.
        case rowOnOff: writeSetupField(row.field, readSetupField(row.field) == 0 ? (row.max != 0 ? row.max : 1) : 0); break;
        case rowChoice: stepChoice(row, direction); break;
        case rowNumber:
        case rowNumberStop: stepNumber(row, direction); break;
        case rowText: stepText(row, direction); break;
        // Action, info and unknown rows report nothing done and skip the changed hook.
        default: return false;
        }
    }
    // Runs after an edit hook as well as after a built-in step.
    if (row.changed) row.changed();
    return true;
}

// The edit handler of the highlighted row, for key 6 and, in edit mode, keys 7 and 8.
static void editRow(const SetupPage& page, const SetupRow& row, uint8_t key) {
    // Key 6 runs an action row, enters edit mode, moves a text cursor to its next position, or
    // leaves edit mode after the last position.
    if (key == 6) {
        if (row.kind == rowAction) {
            if (row.action) row.action();
        } else if (row.kind == rowInfo) {
            // nothing to edit
        } else if (editMode == 0) {
            editMode = 1;
            // Text rows start at their first position that is not skipped.
            editCursor = row.kind == rowText ? nextCursor(row, -1) : 0;
        } else if (row.kind == rowText && nextCursor(row, editCursor) < textLength(row)) {
            editCursor = nextCursor(row, editCursor);
        } else {
            editMode = 0;
        }
        return;
    }
    // Key 7 steps up and key 8 down; the page hook runs only when the row was actually stepped.
    if (stepSetupRow(row, key == 7 ? 1 : -1) && page.changed) page.changed();
}

static uint8_t policyLength(const StepPolicy& policy) {
    uint8_t n = 0;
    while (n < 6 && policy.cycle[n] != 0) n++;
    return n;
}

static int32_t policyIndex(const StepPolicy& policy, uint16_t multiplier) {
    for (uint8_t i = 0; i < policyLength(policy); i++)
        if (policy.cycle[i] == multiplier) return i;
    return -1;
}

// The multiplier caption of the highlighted row; a multiplier the page does not use (left over
// from another page) is set back to the page's first.
static void drawPolicyLabel(const StepPolicy& policy, const SetupRow& row, uint8_t position) {
    if (policyLength(policy) == 0) return;
    // Drawing itself repairs the multiplier, so a value from another page never reaches stepNumber
    // unseen.
    int32_t at = policyIndex(policy, stepMultiplier);
    if (at < 0) {
        stepMultiplier = policy.cycle[0];
        at = 0;
    }
    uint8_t decimals = setupRowDecimals(row);
    // Label sets for tenths and hundredths are used only when their first entry is set; otherwise
    // the plain labels.
    const char* const* labels = decimals == 1 && policy.tenthLabels[0]       ? policy.tenthLabels
                                : decimals == 2 && policy.hundredthLabels[0] ? policy.hundredthLabels
                                                                             : policy.labels;
    // Without any policy labels the built-in captions are used.
    if (labels[0]) {
        // policy.key is 1-based, the caption slots 0-based.
        if (labels[at]) drawStepCaptionIn((uint8_t)(policy.key - 1), labels[at]);
    } else if (decimals == 1) {
        drawStepLabelTenths(position);
    } else if (decimals == 2) {
        drawStepLabelHundredths(position);
    } else {
        drawStepLabel(position);
    }
}

static void multiplierKey(const SetupPage& page, const uint8_t* shown, uint8_t count) {
    const SetupRow& row = page.rows[shown[selectedRow]];
    if (page.steps) {
        const StepPolicy& policy = *page.steps;
        uint8_t length = policyLength(policy);
        // Unless anyRow is set, only a row that takes the multiplier cycles it.
        if (length == 0 || (!policy.anyRow && !takesMultiplier(row))) return;
        int32_t at = policyIndex(policy, stepMultiplier);
        // Steps to the next entry, wrapping to the first after the last or from a value not in the
        // cycle: with {1, 10, 100}, 100 goes to 1.
        stepMultiplier = policy.cycle[at < 0 || at + 1 >= length ? 0 : at + 1];
        return;
    }
    // Without a policy the scan finds whether any shown row takes the multiplier and whether one
    // of them is in tenths.
    bool numeric = false, tenths = false;
    for (uint8_t i = 0; i < count; i++) {
        if (!takesMultiplier(page.rows[shown[i]])) continue;
        numeric = true;
        if (setupRowDecimals(page.rows[shown[i]]) == 1) tenths = true;
    }
    if (!numeric) return;
    if (takesMultiplier(row)) {
        // A tenths row toggles 1 and 10; other multiplier rows run the full cycle.
        if (setupRowDecimals(row) == 1) stepMultiplierTenths();
        else stepMultiplierNext();
    } else if (!tenths) {
        stepMultiplierNext();
    }
}

// The soft key that steps the page's multiplier.
static uint8_t stepKey(const SetupPage& page) { return page.steps ? page.steps->key : 3; }

static void leavePage(const SetupPage& page) {
    // Edit mode is cleared before the page's leave hook runs.
    editMode = 0;
    if (page.leave) page.leave();
}

// BACK: to the parent page, the menu in the parent slot, or the main menu. While a menu of the
// floor above is not installed, its slot leads to the main-menu cell that opens that menu.
static void backToParent(const SetupPage& page) {
    // A parentRowOf hook takes precedence over the fixed parentRow.
    uint8_t row = page.parentRowOf ? page.parentRowOf() : page.parentRow;
    if (page.parent) {
        selectedRow = row;
        currentPage = page.parent;
    } else if (page.parentSlot && *page.parentSlot) {
        // A menu, as the main menu: no multiplier.
        selectedRow = row;
        currentPage = *page.parentSlot;
        stepMultiplier = 1;
    } else if (page.parentSlot == &efisSetupMenuHandler) {
        backToMainMenu(3);
    } else if (page.parentSlot == &emsSetupMenuHandler) {
        backToMainMenu(4);
    } else {
        backToMainMenu(row);
    }
}

// The rows shown, as indexes into the table, in order.
static uint8_t shownRows(const SetupPage& page, uint8_t rowCount, uint8_t* shown) {
    uint8_t n = 0;
    // A page without rows shows none; a row without a shown hook is always shown.
    if (!page.rows) return 0;
    for (uint8_t i = 0; i < rowCount && i < maxSetupRows; i++)
        if (!page.rows[i].shown || page.rows[i].shown()) shown[n++] = i;
    return n;
}

uint8_t setupRowPosition(const SetupPage& page, uint8_t row) {
    uint8_t shown[maxSetupRows];
    // Returns n, one past the last position, when the row is not shown.
    uint8_t n = shownRows(page, page.rowCount, shown);
    for (uint8_t k = 0; k < n; k++)
        if (shown[k] == row) return k;
    return n;
}

// The next selectable position from `from` in the direction given, wrapping; `from` when none.
static uint8_t nextSelectable(const SetupPage& page, const uint8_t* shown, uint8_t n, uint8_t from, int32_t direction) {
    int32_t p = from;
    for (uint8_t i = 0; i < n; i++) {
        // Adding n keeps p non-negative when going down: from 0 with n 5 and direction -1 gives 4.
        p = (p + direction + n) % n;
        if (selectable(page.rows[shown[p]])) return (uint8_t)p;
    }
    return from;
}

void setupReadoutText(const SetupReadout& readout, char* out, size_t size) {
    // Empty unless a text hook or format fills it.
    if (size == 0) return;
    out[0] = 0;
    if (readout.text) {
        readout.text(out, size);
    } else if (readout.format) {
        // With a divisor above 1 the format gets a double (1234 / 10 with "%.1f" gives "123.4"),
        // otherwise an int, so the format must match.
        if (readout.divisor > 1) std::snprintf(out, size, readout.format, readSetupFieldDouble(readout.value) / readout.divisor);
        else std::snprintf(out, size, readout.format, (int)readSetupField(readout.value));
    }
}

void drawSetupReadout(const SetupReadout& readout) {
    // A readout with neither a text hook nor a format draws nothing.
    if (!readout.text && !readout.format) return;
    char text[96];
    setupReadoutText(readout, text, sizeof text);
    drawText(readout.x, readout.y, text, readout.font, readout.align, readout.colour);
}

void runSetupPage(const SetupPage& page) { runSetupPage(page, page.rowCount); }

void runSetupPage(const SetupPage& page, uint8_t rowCount) {
    // The policy's fixup runs before anything is drawn or read.
    if (page.steps && page.steps->fixup) page.steps->fixup();

    // 1. Title bar.
    drawTitleBar(page.title, page.subtitle);

    // 2. The rows shown; the highlight kept on one of them that it may rest on; the first
    // visible row.
    uint8_t shown[maxSetupRows];
    uint8_t n = shownRows(page, rowCount, shown);
    // The highlight is clamped into the shown rows, then moved back from an unselectable row.
    if (n == 0) selectedRow = 0;
    else if (selectedRow >= n) selectedRow = (uint8_t)(n - 1);
    if (n > 0 && !selectable(page.rows[shown[selectedRow]])) selectedRow = nextSelectable(page, shown, n, selectedRow, -1);
    // Keeps the highlight on the window's last line when scrolled: with 10 visible rows,
    // selectedRow 12 gives listTop 3.
    listTop = n > visibleRows && selectedRow >= visibleRows ? (uint8_t)(selectedRow - (visibleRows - 1)) : 0;
    // Edit mode cannot survive on a view-only page or an action or info row.
    if (n > 0 && (page.viewOnly || page.rows[shown[selectedRow]].kind == rowAction ||
                  !selectable(page.rows[shown[selectedRow]])))
        editMode = 0;

    // 3. The rows and the step label of the highlighted numeric row.
    for (uint8_t k = 0; k < n; k++) {
        const SetupRow& row = page.rows[shown[k]];
        char label[96], value[96];
        setupRowLabelText(row, label, sizeof label);
        setupRowValueText(row, value, sizeof value);
        // Every shown row is recorded, including those scrolled out of view.
        notePageRow(label, value);
        int32_t visible = k - listTop;
        if (visible >= 0 && visible < visibleRows) {
            // A line that cannot be highlighted stays white, even as the only row of a page.
            if (row.kind == rowInfo) drawText(100, (int16_t)(50 + 18 * visible), label, 8, 1, colourWhite);
            else if (row.kind == rowText) drawTextEditRow((int8_t)visible, label, value, textLength(row));
            else drawListRow((int8_t)visible, label, value);
        }
        // The multiplier caption is drawn only for the highlighted row that takes it, and never on
        // view-only pages.
        if (k != selectedRow || !takesMultiplier(row) || page.viewOnly) continue;
        if (page.steps) drawPolicyLabel(*page.steps, row, k);
        else if (setupRowDecimals(row) == 1) drawStepLabelTenths(k);
        else if (setupRowDecimals(row) == 2) drawStepLabelHundredths(k);
        else drawStepLabel(k);
    }
    // The readouts, then the page's own draw hook, are drawn over the rows.
    for (uint8_t i = 0; i < page.readoutCount && page.readouts; i++) drawSetupReadout(page.readouts[i]);
    if (page.draw) page.draw();

    // 4-5. Scroll bar and soft keys.
    drawListScrollBar(selectedRow, n);
    drawSetupKeys(page.keyFlags);
    // Extra-key captions are drawn only in slots 4 and 5.
    if (page.extraKey && page.extraKey->key >= 4 && page.extraKey->key <= 5)
        drawText(keyCaptionX[page.extraKey->key - 1], keyCaptionY, page.extraKey->caption, 8, 0, colourWhite);

    // 6. The key, acted on once.
    uint8_t key = keyCode;
    // Cleared on read so that one key press acts in one frame only.
    keyCode = 0;
    switch (key) {
    case 1:
        leavePage(page);
        exitToMainScreen();
        break;
    case 2:
        // BACK does nothing unless the page shows it.
        if (!(page.keyFlags & setupKeyBack)) break;
        leavePage(page);
        backToParent(page);
        break;
    case 3:
        // SAVE, when flagged, takes key 3 from the multiplier.
        if (page.keyFlags & setupKeySave) {
            if (page.save) page.save();
        } else if (n > 0 && stepKey(page) == 3 && !page.viewOnly) {
            multiplierKey(page, shown, n);
        }
        break;
    case 4:
    case 5:
        // The multiplier takes key 4 or 5 first; the extra key's action runs only on the other
        // one.
        if (stepKey(page) == key) {
            if (n > 0 && !page.viewOnly) multiplierKey(page, shown, n);
        } else if (page.extraKey && page.extraKey->key == key && page.extraKey->action) {
            page.extraKey->action();
        }
        break;
    case 6:
        if (n > 0 && !page.viewOnly) editRow(page, page.rows[shown[selectedRow]], 6);
        break;
    case 7:
    case 8:
        if (n == 0) break;
        // In edit mode the knob steps the value, otherwise it moves the highlight.
        if (editMode == 1) editRow(page, page.rows[shown[selectedRow]], key);
        else selectedRow = nextSelectable(page, shown, n, selectedRow, key == 7 ? 1 : -1);
        break;
    default: break;
    }
}

// ---- Yes/no and warning pages ----

void openChoicePage(PageHandler page) {
    // Choice pages start with the first choice highlighted.
    selectedRow = 0;
    editMode = 0;
    currentPage = page;
}

static void choiceFirst(const ChoicePage& page) {
    editMode = 0;
    // An onFirst hook replaces the default return to the parent, or to the main screen when there
    // is none.
    if (page.onFirst) {
        page.onFirst();
        return;
    }
    selectedRow = page.parentRow;
    currentPage = page.parent ? page.parent : mainScreenHandler;
}

static void choiceSecond(const ChoicePage& page) {
    editMode = 0;
    // Runs the hook first; only when secondShowsDone is set does it also save calibration and show
    // the done page.
    if (page.onSecond) page.onSecond();
    if (!page.secondShowsDone) return;
    saveCalibration();
    selectedRow = page.parentRow;
    showDone(page.parent ? page.parent : mainScreenHandler);
}

void runChoicePage(const ChoicePage& page) {
    drawTitleBar(page.title, page.subtitle);
    if (page.heading) drawPageLine(240, page.headingY, page.heading, 20, 0, colourRed);
    for (int32_t i = 0; i < 4 && page.lines[i]; i++) drawPageLine(page.lineX, page.lineY[i], page.lines[i], 10, 0, colourWhite);
    if (page.picture) drawMifImage(page.pictureX, page.pictureY, page.picture);
    if (page.first) {
        // Only rows 0 and 1 exist here; any other value starts over at 0.
        if (selectedRow > 1) selectedRow = 0;
        drawText(170, page.captionY, page.first, 10, 0, selectedRow == 0 ? colourRed : colourWhite);
        drawText(310, page.captionY, page.second ? page.second : "", 10, 0, selectedRow == 1 ? colourRed : colourWhite);
        // The choices are recorded with "> " marking the highlighted one.
        notePageRow(selectedRow == 0 ? "> " : "  ", page.first);
        notePageRow(selectedRow == 1 ? "> " : "  ", page.second);
    }
    if (page.live.text || page.live.format) {
        char text[96];
        setupReadoutText(page.live, text, sizeof text);
        drawPageLine(page.live.x, page.live.y, text, page.live.font, page.live.align, page.live.colour);
    }
    if (page.softKeys) drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    switch (key) {
    case 7:
    case 8:
        // Either knob key toggles between the two choices.
        if (page.first) selectedRow = selectedRow == 1 ? 0 : 1;
        break;
    case 6:
        // Without a first caption, key 6 always takes the second choice.
        if (!page.first || selectedRow == 1) choiceSecond(page);
        else choiceFirst(page);
        break;
    case 1:
        // EXIT and BACK act only when the page shows its soft keys.
        if (page.softKeys) {
            editMode = 0;
            if (page.leave) page.leave();
            exitToMainScreen();
        }
        break;
    case 2:
        if (page.softKeys) choiceFirst(page);
        break;
    default: break;
    }
}

// The generic confirmation of openConfirmation: one page whose texts and action are set when it opens.
static ChoicePage confirmation;

void openConfirmation(const char* title, const char* subtitle, const char* line1, const char* line2,
                      void (*action)(), PageHandler parent, uint8_t parentRow) {
    // Starts from a fresh ChoicePage, so opening another confirmation replaces the texts and
    // action of the last one.
    confirmation = ChoicePage{};
    confirmation.title = title ? title : "";
    confirmation.subtitle = subtitle ? subtitle : "";
    confirmation.lines[0] = line1 ? line1 : "";
    confirmation.lines[1] = line2 ? line2 : "";
    confirmation.picture = &iconWarning;
    confirmation.onSecond = action;
    // A null parent returns to the main screen.
    confirmation.parent = parent ? parent : mainScreenHandler;
    confirmation.parentRow = parentRow;
    openChoicePage(confirmationPage);
}

// Handler for the one shared confirmation page.
void confirmationPage() { runChoicePage(confirmation); }

// ---- The catalogue of setup pages ----

static std::vector<const SetupPage*> catalogue;  // filled once at start-up, never during a frame

void registerSetupPage(const SetupPage& page) {
    // Nameless pages are ignored; the handler is registered on every call.
    if (!page.name) return;
    if (page.handler) registerHandler(page.name, page.handler);
    // The first page under a name stays in the catalogue; later duplicates add nothing.
    if (!findSetupPage(page.name)) catalogue.push_back(&page);
}

const SetupPage* findSetupPage(const char* name) {
    // Linear search by strcmp; a null name finds nothing.
    for (const SetupPage* page : catalogue)
        if (name && std::strcmp(page->name, name) == 0) return page;
    return nullptr;
}

int32_t setupPageCount() { return (int32_t)catalogue.size(); }

const SetupPage* setupPageAt(int32_t index) {
    // An index out of range gives nullptr.
    return index >= 0 && index < setupPageCount() ? catalogue[(size_t)index] : nullptr;
}
