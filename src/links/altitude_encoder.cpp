#include "links/altitude_encoder.h"

int32_t encoderTestAltitude;
