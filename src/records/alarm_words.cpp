/*
 * Defines the two alarm words and the lamp flag, all zero at start.
 */
#include "records/alarm_words.h"

uint32_t alarmFlags;
uint32_t alarmAcknowledged;
uint8_t alarmLamp;
