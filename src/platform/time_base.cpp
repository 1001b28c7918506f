/*
 * Defines the tick count and blink-phase globals; all start at zero.
 */
#include "platform/time_base.h"

uint32_t tickCount;
uint8_t fastBlinkCounter;
uint8_t fastBlink;
uint8_t slowTickCounter;
uint8_t slowBlinkCounter;
uint8_t slowBlink;
