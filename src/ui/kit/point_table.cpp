/*
 * Runs a setup list made of a head row followed by one row per column for each point, with one or
 * two columns per point. runPointTable draws the visible rows, notes every row, and shows the step
 * caption of the highlighted column. It then handles one key: the knob moves the highlight or, in
 * edit mode, steps a value; key 6 toggles edit mode or stores a captured reading; key 3 cycles the
 * step multiplier. Every value passes through the table's callbacks, and a null callback skips its
 * part.
 */
#include "ui/kit/point_table.h"

#include <cstdio>

#include "gfx/palette.h"
#include "gfx/text.h"

// There is one head row plus one row per point and column: 8 points in 2 columns give 17 rows. The
// total is capped at 255 so it fits a uint8_t.
uint8_t pointTableRows(const PointTable& table) {
    uint8_t points = table.points ? table.points() : 0;
    // The column count is held to 1..2, as in columnsOf.
    uint8_t columns = table.columnCount < 1 ? 1 : table.columnCount > 2 ? 2 : table.columnCount;
    int32_t rows = 1 + (int32_t)points * columns;
    return (uint8_t)(rows > 255 ? 255 : rows);
}

static uint8_t columnsOf(const PointTable& table) {
    return table.columnCount < 1 ? 1 : table.columnCount > 2 ? 2 : table.columnCount;
}

// A cycle holds up to six multipliers and ends at the first zero; the result is the index of the
// multiplier, or -1 when it is absent.
static int32_t policyAt(const StepPolicy& policy, uint16_t multiplier) {
    for (int32_t i = 0; i < 6 && policy.cycle[i] != 0; i++)
        if (policy.cycle[i] == multiplier) return i;
    return -1;
}

// A multiplier the rows do not take (left from another row) goes back to their first, and the
// caption of the one in force is drawn over key 3.
static void drawColumnStep(const PointColumn& column) {
    const StepPolicy* policy = column.steps ? column.steps() : nullptr;
    if (!policy || policy->cycle[0] == 0) return;
    int32_t at = policyAt(*policy, stepMultiplier);
    if (at < 0) {
        stepMultiplier = policy->cycle[0];
        at = 0;
    }
    if (policy->labels[at]) drawText(186, 254, policy->labels[at], 8, 0, colourWhite);
}

static void stepColumnMultiplier(const PointColumn& column) {
    const StepPolicy* policy = column.steps ? column.steps() : nullptr;
    if (!policy || policy->cycle[0] == 0) return;
    int32_t at = policyAt(*policy, stepMultiplier);
    // The multiplier moves to the next entry, wrapping to the first after the last or the zero.
    // With the cycle 1, 10, 100, a multiplier of 100 becomes 1.
    stepMultiplier = (at < 0 || at + 1 >= 6 || policy->cycle[at + 1] == 0) ? policy->cycle[0] : policy->cycle[at + 1];
}

static void stepPoint(const PointColumn& column, uint8_t point, int32_t direction) {
    // An edit callback replaces the read-step-write path entirely.
    if (column.edit) {
        column.edit(point, direction);
        return;
    }
    if (!column.read || !column.write) return;
    const StepPolicy* policy = column.steps ? column.steps() : nullptr;
    // Without a policy, a step is 1 whatever stepMultiplier holds.
    int64_t step = policy ? stepMultiplier : 1;
    // The sum is formed in 64 bits, so it cannot overflow before landSetupStep brings it into
    // column.range.
    int64_t result = (int64_t)column.read(point) + direction * step;
    column.write(point, (int32_t)landSetupStep(result, direction, column.range, endWrap));
}

void runPointTable(const PointTable& table) {
    const char* title = table.title;
    const char* subtitle = table.subtitle;
    if (table.titles) table.titles(&title, &subtitle);
    drawTitleBar(title ? title : "", subtitle ? subtitle : "");

    uint8_t columns = columnsOf(table);
    uint8_t rows = pointTableRows(table);
    // rows is at least 1, so rows - 1 never wraps.
    if (selectedRow >= rows) selectedRow = (uint8_t)(rows - 1);
    uint8_t visible = table.visible < 1 ? 1 : table.visible > visibleRows ? visibleRows : table.visible;
    // listTop keeps selectedRow on the last visible line. With 5 lines and selectedRow 7, rows
    // 3..7 show.
    listTop = selectedRow >= visible ? (uint8_t)(selectedRow - (visible - 1)) : 0;

    // Row 0, then each point's rows; only those in the visible window are drawn.
    char label[96], value[96];
    setupRowLabelText(table.head, label, sizeof label);
    setupRowValueText(table.head, value, sizeof value);
    notePageRow(label, value);
    if (listTop == 0) drawListRow(0, label, value);
    for (uint8_t row = 1; row < rows; row++) {
        // With 2 columns, row 5 is point 2, column 0.
        uint8_t point = (uint8_t)((row - 1) / columns);
        const PointColumn& column = table.columns[(row - 1) % columns];
        if (column.labelOf) column.labelOf(point, label, sizeof label);
        else std::snprintf(label, sizeof label, column.label ? column.label : "", point + 1);
        int32_t v = column.read ? column.read(point) : 0;
        if (column.format) column.format(v, value, sizeof value);
        else std::snprintf(value, sizeof value, "%ld", (long)v);
        notePageRow(label, value);
        int32_t at = (int32_t)row - listTop;
        if (at >= 0 && at < visible) drawListRow((int8_t)at, label, value);
        // Only the highlighted row draws its step caption, which may also reset stepMultiplier.
        if (row == selectedRow) drawColumnStep(column);
    }
    if (table.live.text || table.live.format) {
        char text[96];
        setupReadoutText(table.live, text, sizeof text);
        drawPageLine(table.live.x, table.live.y, text, table.live.font, table.live.align, table.live.colour);
    }
    drawListScrollBar(selectedRow, rows);
    drawSetupKeys(setupKeyBack);

    uint8_t key = keyCode;
    keyCode = 0;
    bool onPoint = selectedRow > 0;
    uint8_t point = onPoint ? (uint8_t)((selectedRow - 1) / columns) : 0;
    uint8_t columnIndex = onPoint ? (uint8_t)((selectedRow - 1) % columns) : 0;
    // On row 0, column 0 is bound, but only row-0 paths run below.
    const PointColumn& column = table.columns[columnIndex];
    switch (key) {
    case 1:
        // A leave callback takes over both EXIT (true) and BACK (false) in place of the default
        // handling.
        if (table.leave) {
            table.leave(true);
            break;
        }
        editMode = 0;
        if (table.exit) table.exit();
        exitToMainScreen();
        break;
    case 2:
        if (table.leave) {
            table.leave(false);
            break;
        }
        editMode = 0;
        if (table.back) table.back();
        break;
    case 3:
        if (onPoint) stepColumnMultiplier(column);
        break;
    case 6:
        // With capture active on a point row, key 6 writes the captured reading into captureColumn
        // (column 0 when it is out of range) instead of toggling edit mode.
        if (onPoint && table.captures && table.captures() && table.capture) {
            const PointColumn& target = table.columns[table.captureColumn < columns ? table.captureColumn : 0];
            if (target.write) target.write(point, table.capture());
            if (table.changed) table.changed();
        } else {
            editMode = editMode ? 0 : 1;
        }
        break;
    case 7:
    case 8: {
        int32_t direction = key == 7 ? 1 : -1;
        if (editMode == 0) {
            // The highlight wraps: with 17 rows, key 8 on row 0 gives row 16.
            selectedRow = (uint8_t)((selectedRow + direction + rows) % rows);
        } else {
            if (onPoint) stepPoint(column, point, direction);
            else stepSetupRow(table.head, direction);
            if (table.changed) table.changed();
        }
        break;
    }
    default: break;
    }
}
