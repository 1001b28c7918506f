// An input file read whole into memory by a tool, up to a limit; false with the reason.
#pragma once
#include <cstdio>
#include <string>

#include "platform/card_files.h"

// Reads the open file to its end and closes it; tooLarge is the reason beyond limit bytes.
inline bool readWholeStream(FILE* f, std::string& bytes, size_t limit, const char* tooLarge, std::string& error) {
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.append(buffer, n);
        if (bytes.size() > limit) {
            std::fclose(f);
            error = tooLarge;
            return false;
        }
    }
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) error = "cannot read the file";
    return !bad;
}

inline bool readWholeFile(const char* hostPath, std::string& bytes, size_t limit, const char* tooLarge,
                          std::string& error) {
    FILE* f = hostOpen(hostPath);
    if (!f) {
        error = std::string("cannot open: ") + cardErrorText(cardLastResult);
        return false;
    }
    return readWholeStream(f, bytes, limit, tooLarge, error);
}
