// A command-line tool of the build run as a pilot runs it: its exit status, and what it wrote to
// standard output and standard error, caught in files of a scratch folder.
#pragma once
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct ToolRun {
    int exitCode;
    std::string out, err;
};

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

inline int32_t lines(const std::string& text) { return (int32_t)std::count(text.begin(), text.end(), '\n'); }

// tool with its arguments (quoted by the caller where they hold spaces); work holds the captures.
inline ToolRun runTool(const std::string& tool, const std::string& args, const std::filesystem::path& work) {
    std::filesystem::create_directories(work);
    std::string out = (work / "out.txt").string(), err = (work / "err.txt").string();
    std::string command = "\"" + tool + "\" " + args + " > \"" + out + "\" 2> \"" + err + "\"";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out), readText(err)};
}
