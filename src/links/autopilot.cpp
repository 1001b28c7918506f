#include "links/autopilot.h"

uint8_t apEngaged;
uint8_t busCommandPending;
