// The browser host: the unit in a web page. The page's script owns the loop (one pass per
// animation frame, the tick every 50 ms of page time) and calls these functions; everything the
// unit asks of its platform is answered here, from state the page sets through them.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/controls.h"
#include "host/gps_link.h"
#include "host/gps_sim.h"
#include "host/gps_sim_command.h"
#include "host/headless/png_writer.h"
#include "host/host_state.h"
#include "host/keys.h"
#include "host/script_text.h"
#include "host/session_recorder.h"
#include "host/startup_screens.h"
#include "host/tick.h"
#include "host/unit.h"
#include "nav/nmea_link.h"
#include "platform/card_files.h"
#include "platform/platform.h"
#include "platform/state_registry.h"

namespace {

constexpr int32_t labelsMax = 96;         // value labels the page keeps
constexpr int32_t labelTextMax = 48;      // bytes of one label's text, terminator included
constexpr int32_t serialQueueSize = 1 << 16;  // bytes waiting in the GPS port at most
constexpr int32_t simLineMax = 16384;     // bytes on the simulated receiver's line at most

// A number from the page as a whole number: NaN and what lies beyond the 64-bit range are bounded
// here, since converting them would be undefined.
int64_t wholeNumber(double value) {
    if (value != value) return 0;
    if (value >= 9.0e18) return INT64_MAX;
    if (value <= -9.0e18) return INT64_MIN;
    return (int64_t)value;
}

struct Label {
    char name[24];
    char text[labelTextMax];
};

// A byte queue of fixed size: the port's bytes arrive between frames and never allocate.
struct ByteQueue {
    uint8_t bytes[serialQueueSize];
    int32_t head = 0;   // index of the oldest byte
    int32_t count = 0;  // bytes waiting
    int32_t push(const uint8_t* from, int32_t n, int32_t limit) {
        int32_t taken = 0;
        while (taken < n && count < limit) {
            bytes[(head + count) % serialQueueSize] = from[taken++];
            count++;
        }
        return taken;
    }
    int32_t pop(uint8_t* to, int32_t n) {
        int32_t given = 0;
        while (given < n && count > 0) {
            to[given++] = bytes[head];
            head = (head + 1) % serialQueueSize;
            count--;
        }
        return given;
    }
    void clear() { head = count = 0; }
};

class WebPlatform : public Platform {
  public:
    uint8_t presented[frameBufferSize] = {};  // what the panel shows
    int32_t controls[256] = {};               // positions, by index of hostControls
    Label labels[labelsMax] = {};
    int32_t labelCount = 0;
    bool lamp = false;
    double clockMs = 1767225600000.0;         // ms since 1970 UTC: the page's clock, or the ticks'
    bool portOpen = false;                    // the Web Serial receiver is connected
    int32_t portBaud = gpsPortDesignBaud;
    ByteQueue arrived;                        // bytes in the GPS port, from either source
    ByteQueue simLine;                        // the simulated receiver's bytes still on the line
    double simLineBudget = 0;                 // bytes the line may deliver now

    void presentFrame() override { std::memcpy(presented, frameBuffer, sizeof presented); }
    void processHostEvents() override {}  // the page's events run between passes
    void messageBox(const char* text) override {
        EM_ASM({ efisHostMessage(UTF8ToString($0)); }, text);
    }
    void appendLine(TextWindow window, const char* line) override {
        EM_ASM({ efisHostLine($0, UTF8ToString($1)); }, window == TextWindow::Memo1 ? 1 : 2, line);
    }
    void setAlarmLamp(bool lit) override { lamp = lit; }
    int32_t readControl(const char* name) override {
        for (int32_t i = 0; i < hostControlCount; i++)
            if (std::strcmp(hostControls[i].name, name) == 0) return controls[i];
        return 0;
    }
    void setLabel(const char* name, const char* text) override {
        Label* l = findLabel(name, true);
        if (!l) return;
        std::snprintf(l->text, sizeof l->text, "%s", text);
    }
    Label* findLabel(const char* name, bool make) {
        for (int32_t i = 0; i < labelCount; i++)
            if (std::strcmp(labels[i].name, name) == 0) return &labels[i];
        if (!make || labelCount >= labelsMax || std::strlen(name) >= sizeof labels[0].name) return nullptr;
        Label* l = &labels[labelCount++];
        std::snprintf(l->name, sizeof l->name, "%s", name);
        l->text[0] = 0;
        return l;
    }
    int64_t utcNow() override { return wholeNumber(clockMs) / 1000; }
    bool serialOpen() override {
        arrived.clear();
        EM_ASM({ efisSerialOpen($0); }, portBaud);
        return portOpen = true;
    }
    void serialClose() override {
        portOpen = false;
        EM_ASM({ efisSerialClose(); });
    }
    bool serialConnected() override { return portOpen; }
    void serialSetBaud(int32_t baud) override {
        portBaud = baud;
        if (portOpen) EM_ASM({ efisSerialOpen($0); }, baud);
    }
    int32_t serialRead(uint8_t* buffer, int32_t maxBytes) override { return arrived.pop(buffer, maxBytes); }
};

WebPlatform web;
std::string text;  // the last text handed to the page

// Moves the simulated receiver's bytes down the line at the port's rate (ten bits a byte), as the
// window's line does, and lets the receive event take what has arrived.
void simulatedReceiverTick() {
    if (gpsSimMode == GpsSimMode::off && web.simLine.count == 0) return;
    if (gpsSimMode != GpsSimMode::off)
        gpsSimAdvance(tickPeriodMs, [](const char* bytes, size_t count, void*) {
            web.simLine.push(reinterpret_cast<const uint8_t*>(bytes), (int32_t)count, simLineMax);
        }, nullptr);
    web.simLineBudget += (double)gpsPortBaud / 10.0 * tickPeriodMs / 1000.0;
    uint8_t chunk[512];
    for (int32_t n; web.simLineBudget >= 1 && (n = web.simLine.pop(chunk, std::min<int32_t>((int32_t)web.simLineBudget, sizeof chunk))) > 0;) {
        web.arrived.push(chunk, n, serialQueueSize);
        web.simLineBudget -= n;
    }
    if (web.arrived.count > 0) ComPort1RxChar();
    if (web.simLine.count == 0) web.simLineBudget = 0;  // an idle line saves up nothing
}

int64_t pageClockMs() { return (int64_t)emscripten_get_now(); }


void appendJsonString(std::string& out, const char* s) {
    out += '"';
    for (; s && *s; s++) {
        if (*s == '"' || *s == '\\') out += '\\';
        if ((unsigned char)*s < 0x20) continue;
        out += *s;
    }
    out += '"';
}

}  // namespace

extern "C" {

// Once, before anything else: the card folder is the working directory already.
EMSCRIPTEN_KEEPALIVE void efisInit() {
    platform = &web;
    for (int32_t i = 0; i < hostControlCount && i < 256; i++) {
        const HostControl& c = hostControls[i];
        web.controls[i] = c.initial;
        if (c.label) {
            char t[16];
            controlLabelText(c, c.initial, t, sizeof t);
            web.setLabel(c.label, t);
        }
    }
    registerAllState();
    prepareUnit();
}

// The table of the sensor panel's controls, as JSON, for the page to build its panel from.
EMSCRIPTEN_KEEPALIVE const char* efisControls() {
    text = "[";
    for (int32_t i = 0; i < hostControlCount; i++) {
        const HostControl& c = hostControls[i];
        if (i) text += ",";
        text += "{\"name\":";
        appendJsonString(text, c.name);
        text += ",\"caption\":";
        appendJsonString(text, c.caption);
        text += c.kind == ControlKind::CheckBox ? ",\"kind\":\"check\"" : ",\"kind\":\"scroll\"";
        text += ",\"min\":" + std::to_string(c.minimum) + ",\"max\":" + std::to_string(c.maximum) +
                ",\"initial\":" + std::to_string(c.initial) + ",\"sheet\":" + std::to_string(c.sheet) +
                ",\"step\":" + std::to_string(c.step) + ",\"label\":";
        if (c.label) appendJsonString(text, c.label);
        else text += "null";
        text += ",\"group\":";
        if (c.group) appendJsonString(text, c.group);
        else text += "null";
        text += "}";
    }
    text += "]";
    return text.c_str();
}

// The keyboard table, as JSON, for the page's list of keys: key name, the unit's key it presses
// and whether holding it repeats.
EMSCRIPTEN_KEEPALIVE const char* efisKeyboard() {
    static const struct {
        void (*press)();
        const char* name;
    } unitKeys[] = {{Image2Click, "soft key 1"}, {Image3Click, "soft key 2"}, {Image4Click, "soft key 3"},
                    {Image5Click, "soft key 4"}, {Image7Click, "soft key 5"}, {Image8Click, "push the knob"},
                    {Button3Click, "turn the knob clockwise"}, {Button4Click, "turn the knob anticlockwise"}};
    text = "[";
    for (int32_t i = 0; i < keyboardBindingCount; i++) {
        const char* does = "";
        for (const auto& k : unitKeys)
            if (k.press == keyboardBindings[i].press) does = k.name;
        if (i) text += ",";
        text += "{\"key\":";
        appendJsonString(text, keyboardBindings[i].key);
        text += ",\"does\":";
        appendJsonString(text, does);
        text += keyboardBindings[i].repeats ? ",\"repeats\":true}" : ",\"repeats\":false}";
    }
    text += "]";
    return text.c_str();
}

// A key of the computer's keyboard by its name; false when the unit does not take it (the page
// leaves it to the browser then).
EMSCRIPTEN_KEEPALIVE int efisKeyboardKey(const char* name, int autoRepeat) {
    const KeyboardBinding* b = findKeyboardBinding(name);
    if (!b) return 0;
    if (b->repeats || !autoRepeat) b->press();
    return 1;
}

// A key of the unit's face: 1..5 soft keys, 6 the push, 7 clockwise, 8 anticlockwise.
EMSCRIPTEN_KEEPALIVE void efisFaceKey(int code) {
    if (code >= 1 && code <= 8) hostKey((uint8_t)code);
}

EMSCRIPTEN_KEEPALIVE void efisPower(int on) {
    if (on) powerOnStepped();
    else Button2Click();
}

// One pass of the unit's loop; 1 while it runs.
EMSCRIPTEN_KEEPALIVE int efisStep() { return unitStep() ? 1 : 0; }

// 0 off, 1 in its start-up screens, 2 running its pages.
EMSCRIPTEN_KEEPALIVE int efisRunning() { return unitRunning ? (unitStarting() ? 1 : 2) : 0; }

// The tick, and 50 ms more on the unit's clock (the page sets the clock again from its own before
// each pass, unless a test holds it).
EMSCRIPTEN_KEEPALIVE void efisTick() {
    Timer1Timer();
    web.clockMs += tickPeriodMs;
    simulatedReceiverTick();
}

EMSCRIPTEN_KEEPALIVE void efisSetClock(double msSince1970) { web.clockMs = (double)wholeNumber(msSince1970); }

// 1: the start-up screens also end after their time on the page's clock (a person watching);
// 0: they run to their frame counts, as in a script.
EMSCRIPTEN_KEEPALIVE void efisPaceStartup(int paced) { startupScreenClockMs = paced ? pageClockMs : nullptr; }

// The frame the panel shows, as RGBA bytes for the canvas (480 x 272 x 4).
EMSCRIPTEN_KEEPALIVE const uint8_t* efisFrameRgba() {
    static uint8_t rgba[frameBufferSize * 4];
    for (int32_t i = 0; i < frameBufferSize; i++) {
        uint32_t c = paletteRgb[web.presented[i]];
        rgba[i * 4] = (uint8_t)(c >> 16);
        rgba[i * 4 + 1] = (uint8_t)(c >> 8);
        rgba[i * 4 + 2] = (uint8_t)c;
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

EMSCRIPTEN_KEEPALIVE int efisLamp() { return web.lamp ? 1 : 0; }

// Frames run since the page started; the page's frame loop test watches it.
EMSCRIPTEN_KEEPALIVE uint32_t efisFrameCount() { return frameCount; }

// Changes completed on the card: the page saves the card to the browser's storage when it moves.
EMSCRIPTEN_KEEPALIVE uint32_t efisCardChanges() { return cardChanges; }

// The screen picture as the headless host's snap writes it, into a file of the page's memory.
EMSCRIPTEN_KEEPALIVE int efisSnap(const char* path) {
    return writeIndexedPng(path, web.presented, screenWidth, screenHeight, paletteRgb.data()) ? 1 : 0;
}

// Moves a control like the pilot would: within its range, its handler run only on a change.
EMSCRIPTEN_KEEPALIVE int efisSetControl(const char* name, double value) {
    const HostControl* c = findHostControl(name);
    if (!c) return 0;
    int32_t position = clampToControl(*c, wholeNumber(value));
    int32_t& held = web.controls[c - hostControls];
    if (held == position) return position;
    held = position;
    if (c->onChange) c->onChange();
    return position;
}

EMSCRIPTEN_KEEPALIVE int efisControl(const char* name) { return web.readControl(name); }

EMSCRIPTEN_KEEPALIVE const char* efisLabel(const char* name) {
    Label* l = web.findLabel(name, false);
    return l ? l->text : "";
}

// Named state as the headless host's print gives it ("currentPage"); "" for an unknown name.
EMSCRIPTEN_KEEPALIVE const char* efisState(const char* name) {
    static char out[4096];
    if (!formatState(name, out, sizeof out)) out[0] = 0;
    return out;
}

// A gps-sim line as a script gives it (route, gpx, circuit, fault, pause, resume, stop); "" when
// done, else the reason. A GPX file is read from the page's memory (baseDir).
EMSCRIPTEN_KEEPALIVE const char* efisGpsSim(const char* line, const char* baseDir) {
    std::vector<std::string> words = splitWords(line);
    std::string error;
    int32_t code = gpsSimCommand(words, web.utcNow(), baseDir, error);
    if (code == 0) {
        if (words.size() >= 2 && words[1] == "stop") web.simLine.clear();
        if (words.size() >= 2 && words[1] != "fault" && words[1] != "pause" && words[1] != "resume") web.simLineBudget = 0;
    }
    text = code == 0 ? "" : error;
    return text.c_str();
}

// A line of the simulated receiver's state for the page's status bar; "" while it is off.
EMSCRIPTEN_KEEPALIVE const char* efisGpsSimStatus() {
    static char line[160];
    gpsSimStatusText(line, sizeof line);
    return line;
}

// "&GPS Connect" and "&Disconnect": the page opens and closes its Web Serial port when asked.
EMSCRIPTEN_KEEPALIVE void efisGpsConnect() { Button5Click(); }
EMSCRIPTEN_KEEPALIVE void efisGpsDisconnect() { Button12Click(); }
EMSCRIPTEN_KEEPALIVE int efisGpsBaud() { return web.portBaud; }

// Where the page puts bytes read from the receiver on its Web Serial port, at most
// serialChunkMax at a time; efisSerialBytes then hands them to the receive event.
constexpr int32_t serialChunkMax = 4096;
static uint8_t serialChunk[serialChunkMax];
EMSCRIPTEN_KEEPALIVE uint8_t* efisSerialBuffer() { return serialChunk; }
EMSCRIPTEN_KEEPALIVE int efisSerialBufferSize() { return serialChunkMax; }
EMSCRIPTEN_KEEPALIVE void efisSerialBytes(int count) {
    if (!web.portOpen || count <= 0) return;
    if (count > serialChunkMax) count = serialChunkMax;
    for (int32_t given = 0; given < count;) {
        int32_t n = web.arrived.push(serialChunk + given, count - given, serialQueueSize);
        given += n;
        ComPort1RxChar();
        if (n == 0) break;
    }
}

// A file the page was given (in its memory at hostPath) put on the card as SDCARD\name, through
// the card library like every write of the card. "" when done, else the reason.
EMSCRIPTEN_KEEPALIVE const char* efisCardPut(const char* hostPath, const char* name) {
    constexpr size_t uploadLimit = 16u << 20;  // bytes of a file put on the card at most
    text.clear();
    size_t length = std::strlen(name);
    bool plain = length > 0 && length <= 64 && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
    for (size_t i = 0; plain && i < length; i++)
        if (name[i] == '/' || name[i] == '\\' || (unsigned char)name[i] < 0x20) plain = false;
    if (!plain) return text.assign("not a file name the card can hold").c_str();
    std::vector<uint8_t> bytes;
    if (const char* e = readBoundedFile(hostPath, bytes, uploadLimit, "larger than 16 MB")) return text.assign(e).c_str();
    std::string cardPath = std::string("SDCARD\\") + name;
    CardResult r = cardReplace(cardPath.c_str(), bytes.data(), bytes.size());
    if (r != CardResult::ok) text = cardErrorText(r);
    return text.c_str();
}

}  // extern "C"

int main() { return 0; }
