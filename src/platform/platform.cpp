/*
 * Holds the single Platform pointer, null until the host sets it.
 */
#include "platform/platform.h"

Platform* platform = nullptr;
