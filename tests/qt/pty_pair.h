// A pseudo-terminal pair: the test writes into or reads from the controller, the window opens
// the other end as its serial device.
#pragma once
#include <pty.h>
#include <string>
#include <unistd.h>

struct PtyPair {
    int controller = -1, device = -1;
    std::string name;
    PtyPair() {
        char path[256];
        if (openpty(&controller, &device, path, nullptr, nullptr) == 0) name = path;
    }
    ~PtyPair() {
        if (controller >= 0) close(controller);
        if (device >= 0) close(device);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;
    void write(const std::string& bytes) const {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(controller, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += (size_t)n;
        }
    }
};
