// What a command-line tool does with a command it does not run: --help prints the usage, no
// command prints it as an error, anything else is named in one line. Returns the exit status.
#pragma once
#include <cstdio>
#include <string>

inline int toolUsage(const std::string& command, const char* usage, const char* expected) {
    if (command == "--help" || command == "-h") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (command.empty()) std::fputs(usage, stderr);
    else std::fputs(expected, stderr);
    return 2;
}
