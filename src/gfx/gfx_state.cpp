// The gfx state that the headless host can print.
#include "gfx/mif.h"
#include "gfx/text.h"
#include "platform/state_registry.h"

void registerGfxState() {
    registerValue("textStartX", textStartX);
    registerValue("textEndX", textEndX);
    registerValue("mifResult", mifResult);
    registerValue("mifWidth", mifWidth);
    registerValue("mifHeight", mifHeight);
    registerValue("mifPacketBytes", mifPacketBytes);
}
