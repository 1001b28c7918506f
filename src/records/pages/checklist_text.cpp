/*
 * Splits text into fixed-width lines for the information display one byte at a time, so a memory
 * buffer and a card file go through identical rules. A caller runs checklistBegin, feeds bytes to
 * checklistByte until it returns false or the input ends, then calls checklistEnd so that a
 * trailing unterminated line is counted.
 */
#include "records/pages/checklist_text.h"

#include <cstdio>

#include "platform/card_files.h"

void checklistBegin(ChecklistReader& reader, char (*lines)[infoLineLength]) {
    reader.lines = lines;
    for (int n = 0; n < infoMaxLines; n++) lines[n][0] = 0;
    reader.count = 0;
    reader.column = 0;
}

static void finishLine(ChecklistReader& reader) {
    // A full 60-byte line has no room for a terminator, so it is left without one.
    if (reader.column < infoLineLength) reader.lines[reader.count][reader.column] = 0;
    reader.count++;
    reader.column = 0;
}

bool checklistByte(ChecklistReader& reader, uint8_t byte) {
    if (reader.count >= infoMaxLines) return false;
    if (byte == '\n') finishLine(reader);
    else if (byte != '\r' && reader.column < infoLineLength) reader.lines[reader.count][reader.column++] = (char)byte;
    // Returns false as soon as the 30th line is finished, so the caller stops feeding bytes.
    return reader.count < infoMaxLines;
}

void checklistEnd(ChecklistReader& reader) {
    if (reader.count < infoMaxLines && reader.column > 0) finishLine(reader);
}

uint8_t checklistFromBytes(const uint8_t* bytes, size_t size, char (*lines)[infoLineLength]) {
    ChecklistReader reader;
    checklistBegin(reader, lines);
    for (size_t i = 0; i < size && checklistByte(reader, bytes[i]); i++) {
    }
    checklistEnd(reader);
    return reader.count;
}

int loadChecklistText(const char* path) {
    FILE* f = cardOpen(path);
    if (!f) return 0;
    ChecklistReader reader;
    checklistBegin(reader, infoLines);
    // Static, so the 512-byte buffer does not take stack space.
    static uint8_t chunk[512];  // file bytes read at a time
    bool more = true;
    while (more) {
        size_t n = std::fread(chunk, 1, sizeof chunk, f);
        // fread returns 0 at end of file and on a read error alike, so either one ends the loop
        // and keeps the lines already read.
        if (n == 0) break;
        for (size_t i = 0; i < n && more; i++) more = checklistByte(reader, chunk[i]);
    }
    std::fclose(f);
    checklistEnd(reader);
    // The lines were written straight into infoLines, so only the count is left to set.
    infoLineCount = reader.count;
    return 1;
}
