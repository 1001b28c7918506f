// Recording a session: every input the window delivers to the unit, written as a script of the
// headless host with "frames N" between events, so that a replay takes each input in the frame
// the unit took it. Each event's line is flushed at once: a window that is killed leaves a script
// that replays up to its last event.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Starts a recording into path. An existing file is replaced only with replace; never the file
// named by playing (a recording must not truncate the script it plays). clockSeconds is the
// host clock the unit reads from now on. False with the reason when it cannot start.
bool startRecording(const char* path, bool replace, const char* playing, const char* cardFolder,
                    int64_t clockSeconds, std::string& reason);
// Writes what is still pending and closes the file.
void stopRecording();
bool sessionRecording();
// The file being written, or "".
const char* recordingPath();
// Why the last recording stopped by itself (a write failed), or "".
const char* recordingError();

// The host's frame loop has passed one frame boundary (the end of its event processing).
void recordFrameBoundary();
// One tick of the host's timer fired.
void recordTick();
// An input that is a whole script line ("power on", "set ScrollBar3 40", "# a comment").
void recordLine(const std::string& line);
void recordKey(uint8_t code);
// Bytes the GPS input delivered to the unit.
void recordSerialBytes(const uint8_t* bytes, int32_t count);

// Presses of each key code (1..8) since the program started, counted whatever the host (the
// lessons wait for the pilot's keys by these).
extern uint32_t hostKeyPresses[9];
// A key from the host's keys: counted, recorded while recording, then given to the unit.
void hostKey(uint8_t code);
