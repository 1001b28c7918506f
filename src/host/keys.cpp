/*
 * Maps each host key handler to a unit key number from 1 to 8 through hostKey. It also holds the
 * keyboard table that ties browser key names to those handlers, searched by name.
 */
#include "host/keys.h"

#include <cstring>

#include "host/session_recorder.h"

void Image2Click() { hostKey(1); }
void Image3Click() { hostKey(2); }
void Image4Click() { hostKey(3); }
void Image5Click() { hostKey(4); }
void Image7Click() { hostKey(5); }
void Image8Click() { hostKey(6); }
void Button3Click() { hostKey(7); }
void Button4Click() { hostKey(8); }

// Several names share one handler: Enter and Space both push the knob, and the arrows and +/- both
// turn it. Only the turns have repeats set.
const KeyboardBinding keyboardBindings[] = {
    {"F1", Image2Click, false},          {"F2", Image3Click, false},        {"F3", Image4Click, false},
    {"F4", Image5Click, false},          {"F5", Image7Click, false},        {"Enter", Image8Click, false},
    {"Space", Image8Click, false},       {"ArrowRight", Button3Click, true}, {"ArrowUp", Button3Click, true},
    {"+", Button3Click, true},           {"ArrowLeft", Button4Click, true}, {"ArrowDown", Button4Click, true},
    {"-", Button4Click, true},
};
const int32_t keyboardBindingCount = sizeof keyboardBindings / sizeof keyboardBindings[0];

// A linear strcmp search in table order; the first match wins.
const KeyboardBinding* findKeyboardBinding(const char* key) {
    for (const KeyboardBinding& b : keyboardBindings)
        if (std::strcmp(b.key, key) == 0) return &b;
    return nullptr;
}
