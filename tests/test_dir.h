// A scratch folder of this test process's own, so parallel test runs never share files.
#pragma once
#include <filesystem>
#include <string>

#include <unistd.h>

inline std::string testDir() {
    static std::string dir = [] {
        std::string d = std::filesystem::temp_directory_path() / ("efis_test_" + std::to_string(getpid()));
        // A folder left by an earlier process of the same number starts empty again.
        std::error_code ec;
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// An empty card (a folder holding only SDCARD) in the scratch folder, made the working folder as
// the unit's card is.
inline void enterEmptyCard() {
    std::filesystem::path card = std::filesystem::path(testDir()) / "card";
    std::filesystem::current_path(testDir());
    std::filesystem::remove_all(card);
    std::filesystem::create_directories(card / "SDCARD");
    std::filesystem::current_path(card);
}
