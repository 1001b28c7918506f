// Checklists: plain text on the card, read into the information display's lines.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/pages/info_display.h"

// The byte rules, one byte at a time, so that the unit's file reader and efis-checklist read alike:
// a line feed ends a line, a carriage return is ignored, a line keeps its first 60 bytes, and at
// most 30 lines are read. A line shorter than 60 bytes ends with a terminator; a full one has none.
struct ChecklistReader {
    char (*lines)[infoLineLength];  // infoMaxLines lines to fill
    uint8_t count;                  // lines finished, 0..30
    uint8_t column;                 // bytes of the current line, 0..60 (never wraps on a long line)
};

// Empties every line and starts at the first.
void checklistBegin(ChecklistReader& reader, char (*lines)[infoLineLength]);
// Takes one byte; false once 30 lines are read (later bytes are not wanted).
bool checklistByte(ChecklistReader& reader, uint8_t byte);
// At the end of the file: an unfinished line that holds something counts like a finished one,
// so that a checklist whose editor left out the last line feed keeps its last item.
void checklistEnd(ChecklistReader& reader);

// The whole rule over a byte buffer; returns the number of lines (0..30).
uint8_t checklistFromBytes(const uint8_t* bytes, size_t size, char (*lines)[infoLineLength]);

// Reads a checklist file into infoLines and infoLineCount; 0 (and nothing changed) when the file
// cannot be opened, else 1.
int loadChecklistText(const char* path);
