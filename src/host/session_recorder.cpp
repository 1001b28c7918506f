#include "host/session_recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/script_text.h"
#include "host/unit.h"
#include "platform/keys.h"
#include "platform/time_base.h"

uint32_t hostKeyPresses[9];

namespace {

FILE* file = nullptr;         // the recording, open while recording
std::string path;             // its name
std::string error;            // why the last recording stopped by itself
int64_t pendingFrames = 0;    // frame boundaries passed since the last line written
int64_t pendingTicks = 0;     // ticks fired since the last line written

void writeRaw(const std::string& line) {
    if (!file) return;
    if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF || std::fflush(file) != 0) {
        error = path + ": " + std::strerror(errno) + "; the recording stopped";
        std::fclose(file);
        file = nullptr;
    }
}

// Frames first, then ticks: the ticks fired in the frame where the next line's event came.
void flushPending() {
    if (pendingFrames > 0) writeRaw("frames " + std::to_string(pendingFrames));
    pendingFrames = 0;
    if (pendingTicks > 0) writeRaw("tick " + std::to_string(pendingTicks));
    pendingTicks = 0;
}

}  // namespace

bool startRecording(const char* target, bool replace, const char* playing, const char* cardFolder,
                    int64_t clockSeconds, std::string& reason) {
    stopRecording();
    error.clear();
    std::error_code ec;
    if (playing && *playing && std::filesystem::equivalent(target, playing, ec)) {
        reason = std::string(target) + ": is the script being played";
        return false;
    }
    // "x": an existing file is never replaced unless asked.
    FILE* f = std::fopen(target, replace ? "w" : "wx");
    if (!f) {
        reason = std::string(target) + ": " + (errno == EEXIST ? "exists (replace it with --force)" : std::strerror(errno));
        return false;
    }
    file = f;
    path = target;
    pendingFrames = pendingTicks = 0;
    char version[16];
    std::snprintf(version, sizeof version, "%.2f", (double)firmwareVersion);
    writeRaw(std::string("# efis session recording: firmware ") + version + ", card folder " + cardFolder);
    // The ticks the window ran before the recording, so that the blink phases and the tick's
    // counters of the replay start where the window's stood; then the clock.
    if (tickCount > 0) writeRaw("tick " + std::to_string(tickCount));
    writeRaw("clock " + formatClock(clockSeconds));
    if (!file) {
        reason = error;
        return false;
    }
    return true;
}

void stopRecording() {
    if (!file) return;
    if (!unitRunning && pendingTicks == 0) pendingFrames = 0;  // frames of a unit switched off carry nothing
    flushPending();
    if (file) std::fclose(file);
    file = nullptr;
    path.clear();
}

bool sessionRecording() { return file != nullptr; }
const char* recordingPath() { return path.c_str(); }
const char* recordingError() { return error.c_str(); }

void recordFrameBoundary() {
    if (!file) return;
    // Ticks of this frame are written now, so that a recording killed later loses none of them.
    if (pendingTicks > 0) flushPending();
    if (unitRunning) pendingFrames++;
}

void recordTick() {
    if (file) pendingTicks++;
}

void recordLine(const std::string& line) {
    if (!file) return;
    flushPending();
    if (line == "power on") pendingFrames = 0;
    writeRaw(line);
}

void recordKey(uint8_t code) { recordLine(std::string("key ") + keyName(code)); }

void recordSerialBytes(const uint8_t* bytes, int32_t count) {
    if (!file || count <= 0) return;
    for (int32_t at = 0; at < count; at += (int32_t)serialHexLimit) {
        std::string line = "serial-hex";
        char hex[4];
        for (int32_t i = at; i < count && i < at + (int32_t)serialHexLimit; i++) {
            std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
            line += hex;
        }
        recordLine(line);
    }
}

void hostKey(uint8_t code) {
    if (code >= 1 && code <= 8) hostKeyPresses[code]++;
    recordKey(code);
    keyClick(code);
}
