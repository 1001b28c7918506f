/*
 * Holds the pending key code and maps key names to codes, numbered from 1 in table order.
 */
#include "platform/keys.h"

#include <cstring>

uint8_t keyCode = 0;

void keyClick(uint8_t code) {
    if (keyCode == 0) keyCode = code;
}

uint8_t keyCodeByName(const char* name) {
    static const char* const names[8] = {"soft1", "soft2", "soft3", "soft4", "soft5", "push", "plus", "minus"};
    for (uint8_t i = 0; i < 8; i++)
        if (std::strcmp(name, names[i]) == 0) return (uint8_t)(i + 1);
    // A single digit '1'..'8' maps to itself, so "6" equals "push".
    if (name[0] >= '1' && name[0] <= '8' && name[1] == 0) return (uint8_t)(name[0] - '0');
    return 0;
}
