/*
 * Defines storage for the host check-box flags; all start at zero.
 */
#include "platform/host_flags.h"

uint8_t alarmsEnabled;
uint8_t ahrsPresent;
uint8_t compassPresent;
uint8_t sdCardMounted;
uint8_t telmConnected;
uint8_t calibrateEnabled;
uint8_t altSensorStatus;
uint8_t asiSensorStatus;
