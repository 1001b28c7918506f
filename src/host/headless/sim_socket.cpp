/*
 * Keeps one non-blocking IPv4 UDP socket in simSocket: simSocketOpen binds it, simSocketRead takes
 * one waiting datagram at a time and names its sender as ADDR:PORT, and simSocketClose releases
 * it. Opening first closes any earlier socket.
 */
#include "host/headless/sim_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
int simSocket = -1;  // the bound socket, -1 when closed
}

// Returns nullptr once bound, else a reason text, and the socket is then left closed.
const char* simSocketOpen(const char* address, uint16_t port) {
    simSocketClose();
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    if (inet_pton(AF_INET, address, &at.sin_addr) != 1) return "not an IPv4 address";
    int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return std::strerror(errno);
    if (bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        // The reason is taken before close, which may change errno.
        const char* reason = std::strerror(errno);
        close(s);
        return reason;
    }
    simSocket = s;
    return nullptr;
}

void simSocketClose() {
    if (simSocket >= 0) close(simSocket);
    simSocket = -1;
}

// Returns -1 when closed or when nothing waits. Otherwise it returns the datagram's whole length,
// which may exceed size: a 2000-byte datagram read into 1025 bytes returns 2000.
int64_t simSocketRead(char* buffer, size_t size, char* sender, size_t senderSize) {
    if (simSocket < 0) return -1;
    sockaddr_in from{};
    socklen_t length = sizeof from;
    // MSG_TRUNC reports a datagram's whole length, so that a cut one is known as too long.
    ssize_t n = recvfrom(simSocket, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) return -1;
    char host[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &from.sin_addr, host, sizeof host);
    std::snprintf(sender, senderSize, "%s:%u", host, (unsigned)ntohs(from.sin_port));
    return n;
}
