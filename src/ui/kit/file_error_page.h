// The MESSAGE pages of the card: "FILE ERROR" when a card file cannot be written, read, renamed
// or removed (the file is then as it was), and beside it the other card messages, each a
// CardMessage and a handler that runs it. Any key goes back to returnPage.
#pragma once
#include <cstdint>

#include "ui/kit/page.h"

struct CardMessage {
    const char* lines[2] = {};     // one or two lines, font 20, white; nullptr: none
    int16_t x = 260;               // their centre
    int16_t y[2] = {120, 0};       // their tops
    void (*leave)() = nullptr;     // on the key, before going back (a list row to land on)
};

// One frame of a card message: the title bar "MESSAGE", the message picture at (60, 115) and
// the lines; on any key leave, then returnPage (the main screen when none is set).
void runCardMessage(const CardMessage& message);

// FILE ERROR, going back to the page given on any key.
void showFileError(PageHandler returnTo);
void fileErrorPage();
