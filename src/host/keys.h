// The unit's keys as the host window offers them: soft keys 1-5, the knob push and its two turns.
// Each handler goes through keyClick, so a click while a key is pending is dropped; a session
// being recorded writes each key as the unit took it.
#pragma once
#include "platform/keys.h"

void Image2Click();  // soft key 1
void Image3Click();  // soft key 2
void Image4Click();  // soft key 3
void Image5Click();  // soft key 4
void Image7Click();  // soft key 5
void Image8Click();  // knob push
void Button3Click(); // knob "+" (clockwise)
void Button4Click(); // knob "-" (anticlockwise)

// The computer keyboard's way to the unit's keys, one table for the window and the web page.
// Keys are named as the browser names them (KeyboardEvent.key, the space bar as "Space"); the
// window names its keys the same way. Soft keys and the push act once per press; the knob turns
// on while its key is held.
struct KeyboardBinding {
    const char* key;
    void (*press)();
    bool repeats;
};
extern const KeyboardBinding keyboardBindings[];
extern const int32_t keyboardBindingCount;
// The binding of a key name; nullptr for a key the unit does not take.
const KeyboardBinding* findKeyboardBinding(const char* key);
