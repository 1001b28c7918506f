#include "host/headless/headless_host.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gfx/palette.h"
#include "gfx/primitives.h"
#include "host/controls.h"
#include "host/gps_link.h"
#include "host/gps_sim.h"
#include "host/gps_sim_command.h"
#include "host/headless/png_writer.h"
#include "host/headless/sim_socket.h"
#include "host/host_state.h"
#include "host/keys.h"
#include "host/nav_diagnostics.h"
#include "host/script_text.h"
#include "host/sim_link.h"
#include "host/sim_plans.h"
#include "host/startup_screens.h"
#include "host/tick.h"
#include "host/unit.h"
#include "links/altitude_encoder.h"
#include "links/autopilot.h"
#include "nav/nmea_link.h"
#include "platform/card_files.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "records/records.h"
#include "ui/kit/setup_toolkit.h"

namespace {

constexpr size_t textWindowLines = 5000;  // newest lines kept per text window
// Bytes that reach the serial port between two frames: a 9600-baud line at 30 frames a second.
// Fewer than the shortest sentence, so that no two sentences complete between the same two frames
// and the parts of a GSV cycle each find their one-sentence mailbox empty, as in the window.
constexpr size_t serialBytesPerFrame = 32;
constexpr size_t serialFileLimit = 16u << 20;  // largest file "serial" feeds (bytes)
constexpr size_t cardCommandFileLimit = 16u << 20;  // largest file "card put" and "card expect" read (bytes)

struct ScriptState {
    std::vector<std::string> lines;
    std::string scriptName;
    std::string baseDir;
    size_t next = 0;           // index of the next line to run
    int32_t framesLeft = 0;    // frames still to run before the next line
    int32_t pressesLeft = 0;   // presses of pressKey still to come, each followed by one frame
    uint8_t pressKey = 0;      // the key of the press command under way
    bool ended = false;        // end of script, a failure or a malformed line
    int32_t exitCode = 0;
};

ScriptState script;

class HeadlessPlatform : public Platform {
  public:
    uint8_t presented[frameBufferSize] = {};       // what the panel shows
    std::map<std::string, int32_t> controls;       // check boxes and scroll bars by name
    std::map<std::string, std::string> labels;     // label texts by name
    std::deque<std::string> memo[2];               // Memo1, Memo2
    bool lamp = false;
    int64_t clockMs = 0;                           // milliseconds since 1970-01-01 UTC
    bool serialIsOpen = false;
    int32_t serialBaud = gpsPortDesignBaud;
    std::deque<uint8_t> serialBytes;               // bytes waiting in the serial port
    std::deque<uint8_t> serialLine;                // bytes still on their way down the line
    FILE* encoderPort = nullptr;                   // --encoder-port: the encoder's bytes go here

    HeadlessPlatform() {
        for (int32_t i = 0; i < hostControlCount; i++) {
            const HostControl& c = hostControls[i];
            controls[c.name] = c.initial;
            if (c.label) {
                char text[16];
                controlLabelText(c, c.initial, text, sizeof text);
                labels[c.label] = text;
            }
        }
        clockMs = 1767225600000LL;  // 2026-01-01T00:00:00Z until the script sets the clock
    }
    void presentFrame() override { std::memcpy(presented, frameBuffer, sizeof presented); }
    void processHostEvents() override;
    void messageBox(const char* text) override { std::printf("message: %s\n", text); }
    void appendLine(TextWindow window, const char* line) override {
        std::deque<std::string>& m = memo[window == TextWindow::Memo1 ? 0 : 1];
        m.emplace_back(line);
        if (m.size() > textWindowLines) m.pop_front();
    }
    void clearLines(TextWindow window) override { memo[window == TextWindow::Memo1 ? 0 : 1].clear(); }
    void setAlarmLamp(bool lit) override { lamp = lit; }
    int32_t readControl(const char* name) override {
        auto it = controls.find(name);
        return it == controls.end() ? 0 : it->second;
    }
    void setLabel(const char* name, const char* text) override { labels[name] = text; }
    int64_t utcNow() override { return clockMs / 1000; }
    bool serialOpen() override { return serialIsOpen = true; }
    void serialClose() override { serialIsOpen = false; }
    bool serialConnected() override { return serialIsOpen; }
    void serialSetBaud(int32_t baud) override { serialBaud = baud; }
    void encoderSend(const uint8_t* bytes, int32_t count, int32_t) override {
        if (!encoderPort || count <= 0) return;
        if (std::fwrite(bytes, 1, (size_t)count, encoderPort) != (size_t)count || std::fflush(encoderPort) != 0) {
            std::printf("message: encoder port: %s; closed\n", std::strerror(errno));
            std::fclose(encoderPort);
            encoderPort = nullptr;
        }
    }
    int32_t serialRead(uint8_t* buffer, int32_t maxBytes) override {
        int32_t n = 0;
        while (n < maxBytes && !serialBytes.empty()) {
            buffer[n++] = serialBytes.front();
            serialBytes.pop_front();
        }
        return n;
    }
};

HeadlessPlatform* host;
void sendDownSerialLine(const char* bytes, size_t count, void*);

bool fail(int32_t code, const char* fmt, const char* a = "", const char* b = "", const char* c = "") {
    std::fprintf(stderr, "%s:%zu: ", script.scriptName.c_str(), script.next);
    std::fprintf(stderr, fmt, a, b, c);
    std::fputc('\n', stderr);
    script.exitCode = code;
    script.ended = true;
    return false;
}

std::string resolvePath(const std::string& name) {
    if (name.empty() || name[0] == '/') return name;
    return script.baseDir + "/" + name;
}

bool lookupValue(const std::string& name, std::string& value) {
    if (name == "encoderLine" || name == "encoderLineHex") {  // the line's bytes, escaped or in hex
        value.clear();
        uint8_t length = encoderLineLength < encoderLineSize ? encoderLineLength : encoderLineSize - 1;
        for (uint8_t i = 0; i < length; i++) {
            uint8_t b = (uint8_t)encoderLine[i];
            char part[8];
            if (name == "encoderLineHex") std::snprintf(part, sizeof part, "%02X", b);
            else if (b == '\r') std::snprintf(part, sizeof part, "\\r");
            else if (b < 32 || b > 126 || b == '\\') std::snprintf(part, sizeof part, "\\x%02x", b);
            else std::snprintf(part, sizeof part, "%c", b);
            value += part;
        }
        return true;
    }
    if (name == "pageRows") {  // every row the last frame drew, joined
        value.clear();
        for (uint8_t i = 0; i < pageRowCount && i < pageRowsMax; i++) value += (i ? " | " : "") + std::string(pageRows[i]);
        return true;
    }
    char text[4096];
    if (formatState(name.c_str(), text, sizeof text)) {
        value = text;
        return true;
    }
    auto label = host->labels.find(name);
    if (label != host->labels.end()) {
        value = label->second;
        return true;
    }
    auto control = host->controls.find(name);
    if (control != host->controls.end()) {
        value = std::to_string(control->second);
        return true;
    }
    if (name == "Shape1") {  // the alarm lamp as last painted: 1 red, 0 maroon
        value.assign(1, host->lamp ? '1' : '0');
        return true;
    }
    if (name == "Memo1" || name == "Memo2") {
        const std::deque<std::string>& m = host->memo[name == "Memo1" ? 0 : 1];
        value = m.empty() ? "" : m.back();
        return true;
    }
    return false;
}

using Command = bool (*)(const std::vector<std::string>& words);

bool cmdPower(const std::vector<std::string>& w) {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail(2, "usage: power on|off");
    if (w[1] == "off") {
        Button2Click();
        return true;
    }
    if (unitRunning) return true;  // "&On" while running is ignored
    Button1Click();                // runs the unit; the script goes on between its frames
    return true;
}

bool cmdFrames(const std::vector<std::string>& w) {
    int64_t n;
    if (w.size() != 2 || !parseInt(w[1], n) || n < 0 || n > 100000000) return fail(2, "usage: frames N");
    if (unitRunning) script.framesLeft = (int32_t)n;
    return true;
}

bool cmdKey(const std::vector<std::string>& w) {
    uint8_t code = w.size() == 2 ? keyCodeByName(w[1].c_str()) : 0;
    if (code == 0) return fail(2, "usage: key 1..8|soft1..soft5|push|plus|minus");
    keyClick(code);
    return true;
}

bool cmdTick(const std::vector<std::string>& w) {
    int64_t n;
    if (w.size() != 2 || !parseInt(w[1], n) || n < 0 || n > 100000000) return fail(2, "usage: tick N");
    for (int64_t i = 0; i < n; i++) {
        Timer1Timer();
        host->clockMs += tickPeriodMs;
        gpsSimAdvance(tickPeriodMs, sendDownSerialLine, nullptr);
    }
    return true;
}

bool cmdClock(const std::vector<std::string>& w) {
    int64_t seconds;
    if (w.size() != 2 || !parseClock(w[1], seconds)) return fail(2, "usage: clock YYYY-MM-DDTHH:MM:SSZ");
    host->clockMs = seconds * 1000;
    return true;
}

bool cmdSnap(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail(2, "usage: snap FILE.png");
    std::string path = resolvePath(w[1]);
    if (!writeIndexedPng(path.c_str(), host->presented, screenWidth, screenHeight, paletteRgb.data()))
        return fail(1, "snap: cannot write %s", path.c_str());
    return true;
}

// serial FILE [crlf]: the file's bytes go down the serial line, a share of them between each two
// frames; with crlf a line feed without a carriage return before it gets one (logs stored with
// bare line feeds).
bool cmdSerial(const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "crlf")) return fail(2, "usage: serial FILE [crlf]");
    std::string path = resolvePath(w[1]);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(1, "serial: cannot read %s", path.c_str());
    bool addCr = w.size() == 3;
    int previous = 0;
    size_t count = 0;
    for (int c; (c = std::fgetc(f)) != EOF; previous = c) {
        if (++count > serialFileLimit) {
            std::fclose(f);
            return fail(1, "serial: %s is larger than 16 MB", path.c_str());
        }
        if (addCr && c == '\n' && previous != '\r') host->serialLine.push_back('\r');
        host->serialLine.push_back((uint8_t)c);
    }
    std::fclose(f);
    return true;
}

// serial-text TEXT: the rest of the script line as it stands, then CR LF, down the serial line.
bool cmdSerialText(const std::vector<std::string>& w) {
    if (w.size() < 2) return fail(2, "usage: serial-text TEXT");
    const std::string& line = script.lines[script.next - 1];
    size_t start = line.find("serial-text") + std::strlen("serial-text");
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) start++;
    size_t end = line.size();
    while (end > start && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t')) end--;
    for (size_t i = start; i < end; i++) host->serialLine.push_back((uint8_t)line[i]);
    host->serialLine.push_back('\r');
    host->serialLine.push_back('\n');
    return true;
}

// press KEY [N]: the key, then one frame; N times.
bool cmdPress(const std::vector<std::string>& w) {
    int64_t n = 1;
    uint8_t code = w.size() >= 2 ? keyCodeByName(w[1].c_str()) : 0;
    if (code == 0 || w.size() > 3 || (w.size() == 3 && (!parseInt(w[2], n) || n < 1 || n > 100000)))
        return fail(2, "usage: press 1..8|soft1..soft5|push|plus|minus [N]");
    keyClick(code);
    if (!unitRunning) return true;
    script.pressKey = code;
    script.pressesLeft = (int32_t)n - 1;
    script.framesLeft = 1;
    return true;
}

// setting NAME VALUE: writes named state as a recalled settings image or a sensor link would.
bool cmdSetting(const std::vector<std::string>& w) {
    if (w.size() < 3) return fail(2, "usage: setting NAME VALUE");
    std::string value = restOfLine(script.lines[script.next - 1], 2);
    char error[160];
    if (!writeScriptSetting(w[1].c_str(), value.c_str(), error, sizeof error)) return fail(2, "setting: %s", error);
    return true;
}

// open NAME: opens a setup page as its menu cell or parent row does, between two frames.
bool cmdOpen(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail(2, "usage: open PAGE");
    const SetupPage* page = findSetupPage(w[1].c_str());
    if (!page || !page->open) return fail(2, "open: no setup page '%s'", w[1].c_str());
    overlayCountdown = 0;  // a menu that opens a page has closed its quick menu
    page->open();
    return true;
}

bool cmdPrint(const std::vector<std::string>& w) {
    if (w.size() < 2) return fail(2, "usage: print NAME...");
    for (size_t i = 1; i < w.size(); i++) {
        std::string value;
        if (!lookupValue(w[i], value)) return fail(2, "print: unknown name '%s'", w[i].c_str());
        std::printf("%s=%s\n", w[i].c_str(), value.c_str());
    }
    std::fflush(stdout);
    return true;
}

bool cmdExpect(const std::vector<std::string>& w) {
    if (w.size() < 3) return fail(2, "usage: expect NAME VALUE");
    std::string want = w[2];
    for (size_t i = 3; i < w.size(); i++) want += " " + w[i];
    std::string got;
    if (!lookupValue(w[1], got)) return fail(2, "expect: unknown name '%s'", w[1].c_str());
    if (!sameValue(got, want))
        return fail(1, "expect %s: got '%s', want '%s'", w[1].c_str(), got.c_str(), want.c_str());
    return true;
}

// Moves a scroll bar like the pilot would: never beyond its range, and its handler runs only
// when the position really changes.
bool cmdSet(const std::vector<std::string>& w) {
    int64_t value;
    if (w.size() != 3 || !parseInt(w[2], value)) return fail(2, "usage: set SCROLLBAR VALUE");
    const HostControl* c = findHostControl(w[1].c_str());
    if (!c || c->kind != ControlKind::ScrollBar) return fail(2, "set: no scroll bar '%s'", w[1].c_str());
    int32_t position = clampToControl(*c, value);
    int32_t& held = host->controls[c->name];
    if (held == position) return true;
    held = position;
    if (c->onChange) c->onChange();
    return true;
}

bool cmdCheck(const std::vector<std::string>& w) {
    if (w.size() != 3 || (w[2] != "on" && w[2] != "off")) return fail(2, "usage: check CHECKBOX on|off");
    const HostControl* c = findHostControl(w[1].c_str());
    if (!c || c->kind != ControlKind::CheckBox) return fail(2, "check: no check box '%s'", w[1].c_str());
    host->controls[c->name] = w[2] == "on" ? 1 : 0;
    return true;
}

// The card commands are the test's own hand and eye on the card: they write, remove and compare
// exactly the names given, beside the card-file library and untouched by its failure switches.

// Words of a card command line; a word in double quotes may hold spaces ("SDCARD\MY ROUTE.ERT").
bool splitCardWords(const std::string& line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
        if (i >= line.size() || line[i] == '#') break;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') j++;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return true;
}

// Reads a whole file; nullptr when done, else the reason.
const char* readHostFile(const std::string& path, std::vector<uint8_t>& bytes) {
    return readBoundedFile(path, bytes, cardCommandFileLimit, "larger than 16 MB");
}

// card put HOSTFILE CARDPATH: the host file's bytes become the card file; no folder is made.
bool cardPut(const std::vector<std::string>& w, const char* path) {
    std::string from = resolvePath(w[2]);
    std::vector<uint8_t> bytes;
    if (const char* error = readHostFile(from, bytes)) return fail(1, "card put: %s: %s", from.c_str(), error);
    FILE* f = std::fopen(path, "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) return fail(1, "card put: cannot write %s: %s", w[3].c_str(), std::strerror(errno));
    return true;
}

// card remove CARDPATH: a file, or a folder that is empty.
bool cardRemoveCommand(const std::vector<std::string>& w, const char* path) {
    if (std::remove(path) != 0) return fail(1, "card remove: cannot remove %s: %s", w[2].c_str(), std::strerror(errno));
    return true;
}

// card mkdir CARDPATH: the folder and any folder above it that is missing.
bool cardMkdir(const std::vector<std::string>& w, const char* path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return fail(1, "card mkdir: cannot make %s: %s", w[2].c_str(), ec.message().c_str());
    return true;
}

// card expect CARDPATH HOSTFILE|missing: the card file holds the host file's bytes, or is absent.
bool cardExpect(const std::vector<std::string>& w, const char* path) {
    std::error_code ec;
    bool present = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    if (w[3] == "missing") {
        if (present) return fail(1, "card expect %s: the file exists, want it missing", w[2].c_str());
        return true;
    }
    std::string wantPath = resolvePath(w[3]);
    std::vector<uint8_t> got, want;
    if (const char* error = readHostFile(wantPath, want)) return fail(1, "card expect: %s: %s", wantPath.c_str(), error);
    if (!present) return fail(1, "card expect %s: no such file", w[2].c_str());
    if (const char* error = readHostFile(path, got)) return fail(1, "card expect %s: %s", w[2].c_str(), error);
    if (got == want) return true;
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) at++;
    std::string sizes = std::to_string(got.size()) + " bytes, want " + std::to_string(want.size());
    return fail(1, "card expect %s: differs from byte %s on (%s)", w[2].c_str(), std::to_string(at).c_str(), sizes.c_str());
}

bool cardFailWritesCommand(const std::vector<std::string>& w, const char*) {
    int64_t n = -1;
    if (w[2] != "off" && (!parseInt(w[2], n) || n < 0)) return fail(2, "usage: card fail-writes-after N|off");
    cardFailWritesAfter(n);
    return true;
}

bool cardFailRenameCommand(const std::vector<std::string>& w, const char*) {
    if (w[2] != "on" && w[2] != "off") return fail(2, "usage: card fail-rename on|off");
    cardFailRename(w[2] == "on");
    return true;
}

struct CardCommand {
    const char* name;
    size_t words;        // words of the line, "card" included
    int8_t cardPathWord; // index of the CARDPATH word, -1 none
    const char* usage;
    bool (*run)(const std::vector<std::string>& words, const char* hostPath);
};

const CardCommand cardCommands[] = {
    {"put", 4, 3, "usage: card put HOSTFILE CARDPATH", cardPut},
    {"remove", 3, 2, "usage: card remove CARDPATH", cardRemoveCommand},
    {"mkdir", 3, 2, "usage: card mkdir CARDPATH", cardMkdir},
    {"expect", 4, 2, "usage: card expect CARDPATH HOSTFILE|missing", cardExpect},
    {"fail-writes-after", 3, -1, "usage: card fail-writes-after N|off", cardFailWritesCommand},
    {"fail-rename", 3, -1, "usage: card fail-rename on|off", cardFailRenameCommand},
};

bool cmdCard(const std::vector<std::string>&) {
    std::vector<std::string> w;
    if (!splitCardWords(script.lines[script.next - 1], w)) return fail(2, "card: a quoted name has no closing quote");
    const CardCommand* found = nullptr;
    for (const CardCommand& c : cardCommands)
        if (w.size() >= 2 && w[1] == c.name) found = &c;
    if (!found)
        return fail(2, "card: %s%sneeds put, remove, mkdir, expect, fail-writes-after or fail-rename",
                    w.size() >= 2 ? w[1].c_str() : "", w.size() >= 2 ? " is unknown; card " : "");
    if (w.size() != found->words) return fail(2, found->usage);
    char path[cardPathMax] = "";
    if (found->cardPathWord >= 0 && !cardPathToHost(w[(size_t)found->cardPathWord].c_str(), path, sizeof path))
        return fail(2, "card %s: '%s' is not a card path (SDCARD\\NAME, inside the card folder)", found->name,
                    w[(size_t)found->cardPathWord].c_str());
    return found->run(w, path);
}

// The simulated receiver's bytes go down the serial line like a receiver's.
void sendDownSerialLine(const char* bytes, size_t count, void*) {
    for (size_t i = 0; i < count; i++) host->serialLine.push_back((uint8_t)bytes[i]);
}

// gps-sim ...: the simulated receiver, started at the script's clock; its bytes go down the
// serial line on the script's ticks (tick 20 is one epoch).
bool cmdGpsSim(const std::vector<std::string>& w) {
    std::string error;
    int32_t code = gpsSimCommand(w, host->clockMs / 1000, script.baseDir, error);
    if (code != 0) return fail(code, "%s", error.c_str());
    return true;
}

// servo bank|pitch POSITION [fault]: stands for the servo bus receiver. The servo reports a
// position now (tickCount stamps its message) and a fault with `fault`, none without.
bool cmdServo(const std::vector<std::string>& w) {
    const char* usage = "usage: servo bank|pitch POSITION [fault]";
    int64_t position;
    if (w.size() < 3 || w.size() > 4 || (w[1] != "bank" && w[1] != "pitch")) return fail(2, usage);
    if (!parseInt(w[2], position) || position < 0 || position > 65535) return fail(2, usage);
    if (w.size() == 4 && w[3] != "fault") return fail(2, usage);
    reportServo(w[1] == "pitch" ? servoPitch : servoBank, (uint16_t)position, w.size() == 4);
    return true;
}

// click NAME: a click on one of the window's developer buttons (shown or not).
bool cmdClick(const std::vector<std::string>& w) {
    if (w.size() != 2) return fail(2, "usage: click BitBtn1|Button6|Button7|Button8|Button9");
    static const struct {
        const char* name;
        void (*click)();
    } buttons[] = {{"BitBtn1", BitBtn1Click}, {"Button6", Button6Click}, {"Button7", Button7Click},
                   {"Button8", Button8Click}, {"Button9", Button9Click}};
    for (const auto& b : buttons)
        if (w[1] == b.name) {
            b.click();
            return true;
        }
    return fail(2, "click: no button '%s'", w[1].c_str());
}

// memo Memo1|Memo2 FILE: every line the text window keeps, one a line, into FILE.
bool cmdMemo(const std::vector<std::string>& w) {
    if (w.size() != 3 || (w[1] != "Memo1" && w[1] != "Memo2")) return fail(2, "usage: memo Memo1|Memo2 FILE");
    std::string text;
    for (const std::string& l : host->memo[w[1] == "Memo1" ? 0 : 1]) text += l + "\n";
    std::string path = resolvePath(w[2]);
    if (hostReplace(path.c_str(), text.data(), text.size()) != CardResult::ok)
        return fail(1, "memo: cannot write %s", path.c_str());
    return true;
}

// serial-hex HEX...: bytes as the GPS input received them, CR and LF included; they reach the
// port at once and the receive event takes them, as in the frame the recording saw them.
bool cmdSerialHex(const std::vector<std::string>& w) {
    std::vector<uint8_t> bytes;
    if (!parseHexBytes(w, 1, bytes)) return fail(2, "usage: serial-hex HEX... (two hex digits a byte, at most 4096 bytes)");
    host->serialBytes.insert(host->serialBytes.end(), bytes.begin(), bytes.end());
    ComPort1RxChar();
    return true;
}

// say TEXT: a lesson's words; the window shows them in its lesson pane.
bool cmdSay(const std::vector<std::string>&) {
    std::printf("say: %s\n", restOfLine(script.lines[script.next - 1], 1).c_str());
    std::fflush(stdout);
    return true;
}

// wait-for key NAME | page NAME | NAME VALUE: the window waits for the pilot; here the key is
// pressed (then one frame), and a page or value must hold already, as an expect.
bool cmdWaitFor(const std::vector<std::string>& w) {
    const char* usage = "usage: wait-for key NAME | wait-for page NAME | wait-for NAME VALUE";
    if (w.size() < 3) return fail(2, usage);
    if (w[1] == "key") {
        uint8_t code = w.size() == 3 ? keyCodeByName(w[2].c_str()) : 0;
        if (code == 0) return fail(2, usage);
        keyClick(code);
        if (unitRunning) script.framesLeft = 1;
        return true;
    }
    std::string name = w[1] == "page" ? "currentPage" : w[1];
    std::string want = restOfLine(script.lines[script.next - 1], 2);
    std::string got;
    if (!lookupValue(name, got)) return fail(2, "wait-for: unknown name '%s'", name.c_str());
    if (!sameValue(got, want))
        return fail(1, "wait-for %s: got '%s', want '%s'", name.c_str(), got.c_str(), want.c_str());
    return true;
}

// The flight-simulator link's hand on the panel: the scroll bar moves, the link runs its handler.
void setSimControl(const char* name, int32_t position) { host->controls[name] = position; }
const SimLinkHost simLinkHost{setSimControl, sendDownSerialLine, nullptr};

// sim-packet TEXT: the rest of the line as one FlightGear packet, sent by "script".
bool cmdSimPacket(const std::vector<std::string>& w) {
    if (w.size() < 2) return fail(2, "usage: sim-packet TEXT");
    std::string text = restOfLine(script.lines[script.next - 1], 1);
    simLinkReceive(simLinkHost, "script", text.data(), text.size(), host->clockMs);
    return true;
}

// Datagrams waiting on --sim-listen's socket, taken between frames like the window's.
void readSimSocket() {
    static char datagram[simPacketMax + 1];
    char sender[simSenderMax];
    for (int32_t n = 0; n < 1000; n++) {
        int64_t length = simSocketRead(datagram, sizeof datagram, sender, sizeof sender);
        if (length < 0) break;
        // A datagram longer than the buffer was cut: its length alone has it ignored.
        size_t count = length > (int64_t)sizeof datagram ? simPacketMax + 1 : (size_t)length;
        simLinkReceive(simLinkHost, sender, datagram, count, host->clockMs);
    }
    simLinkPoll(host->clockMs);
}

struct CommandEntry {
    const char* name;
    Command run;
};

const CommandEntry commands[] = {
    {"power", cmdPower}, {"frames", cmdFrames}, {"key", cmdKey},     {"tick", cmdTick},
    {"clock", cmdClock}, {"snap", cmdSnap},     {"print", cmdPrint}, {"expect", cmdExpect},
    {"set", cmdSet},     {"check", cmdCheck},
    {"serial", cmdSerial}, {"serial-text", cmdSerialText},
    {"press", cmdPress},   {"setting", cmdSetting},
    {"card", cmdCard},     {"open", cmdOpen},
    {"gps-sim", cmdGpsSim}, {"servo", cmdServo}, {"click", cmdClick},
    {"memo", cmdMemo},     {"sim-packet", cmdSimPacket},
    {"serial-hex", cmdSerialHex}, {"say", cmdSay}, {"wait-for", cmdWaitFor},
};

// Runs script lines until one asks for frames, the unit is switched off, or the script ends.
void runLines() {
    while (!script.ended && script.framesLeft == 0) {
        if (script.next >= script.lines.size()) {
            script.ended = true;
            break;
        }
        const std::string& line = script.lines[script.next++];
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        const CommandEntry* found = nullptr;
        for (const CommandEntry& c : commands)
            if (words[0] == c.name) found = &c;
        if (!found) {
            fail(2, "unknown command '%s'", shownWord(words[0]).c_str());
            break;
        }
        bool wasRunning = unitRunning;
        if (!found->run(words)) break;
        if (wasRunning && powerOffRequest) return;  // let the frame loop end
    }
    if (script.ended && unitRunning) {
        powerOffRequest = 1;
        hostClosing = 1;
    }
}

void HeadlessPlatform::processHostEvents() {
    // Serial bytes arrive first; the receive event frames whatever waits in the port.
    for (size_t n = 0; n < serialBytesPerFrame && !serialLine.empty(); n++) {
        serialBytes.push_back(serialLine.front());
        serialLine.pop_front();
    }
    if (!serialBytes.empty()) ComPort1RxChar();
    readSimSocket();
    if (script.framesLeft > 0 && --script.framesLeft > 0) return;
    if (script.pressesLeft > 0 && unitRunning && !powerOffRequest) {
        script.pressesLeft--;
        keyClick(script.pressKey);
        script.framesLeft = 1;
        return;
    }
    script.pressesLeft = 0;
    runLines();
}

}  // namespace

int32_t runHeadlessScript(const char* scriptPath, const char* baseDir, const char* encoderPort, const char* simListen) {
    script = ScriptState{};
    simLinkReset();
    // Every run starts with a card that writes and renames (a test process may run many scripts).
    cardFailWritesAfter(-1);
    cardFailRename(false);
    gpsSimStop();
    script.scriptName = scriptPath;
    script.baseDir = baseDir;
    std::string reason;
    if (!readScriptLines(scriptPath, script.lines, reason)) {
        std::fprintf(stderr, "%s: %s\n", scriptPath, reason.c_str());
        return 2;
    }

    static HeadlessPlatform headless;
    headless = HeadlessPlatform();
    host = &headless;
    platform = host;
    if (encoderPort) {
        headless.encoderPort = std::fopen(encoderPort, "wb");
        if (!headless.encoderPort)
            std::printf("message: encoder port %s: %s; the unit goes on without it\n", encoderPort, std::strerror(errno));
    }
    if (simListen) {
        char address[16];
        uint16_t port = 0;
        const char* reason = parseSimListen(simListen, address, sizeof address, port) ? simSocketOpen(address, port)
                                                                                       : "needs ADDR:PORT";
        if (reason) std::printf("message: sim link %s: %s; the unit goes on without it\n", simListen, reason);
    }
    startupScreenClockMs = nullptr;  // a script counts frames: the start-up screens run to their counts
    registerAllState();
    prepareUnit();
    while (!script.ended) {
        runLines();
        // A run that ends while the unit is on leaves it through its own loop.
    }
    hostClosing = 0;
    simSocketClose();
    if (headless.encoderPort) std::fclose(headless.encoderPort);
    headless.encoderPort = nullptr;
    return script.exitCode;
}
