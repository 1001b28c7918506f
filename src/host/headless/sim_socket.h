// The headless host's UDP socket for --sim-listen: non-blocking, read once per frame.
#pragma once
#include <cstddef>
#include <cstdint>

// Opens the socket bound to address:port; nullptr when listening, else the reason.
const char* simSocketOpen(const char* address, uint16_t port);
void simSocketClose();
// One waiting datagram into buffer (at most size bytes, longer ones are cut and then ignored by
// the parser) with its sender as "ADDR:PORT"; the datagram's length, or -1 when none waits.
int64_t simSocketRead(char* buffer, size_t size, char* sender, size_t senderSize);
