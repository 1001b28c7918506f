// Checklists and information pictures: the checklist byte rules, the name test, the selection
// window over the card's folder, opening a file, and the pages for a missing card or no files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/mif.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/pages/checklist_text.h"
#include "records/pages/info_display.h"
#include "records/pages/info_files.h"
#include "records/persistence.h"
#include "records/records.h"
#include "test_dir.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// The lines as a reader of infoLines sees them: at most 60 bytes each.
std::vector<std::string> linesOf(char (*lines)[infoLineLength], int count) {
    std::vector<std::string> out;
    // strnlen caps each read at infoLineLength, so a line that fills all 60 bytes with no
    // terminator is still read without running into the next row.
    for (int n = 0; n < count; n++) out.emplace_back(lines[n], strnlen(lines[n], infoLineLength));
    return out;
}

TEST(ChecklistText, ByteRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    std::vector<std::string> forty, thirty;
    std::string fortyBytes;
    // Builds "L1\n" through "L40\n" as one file; only the first 30 names go into the expected
    // list.
    for (int n = 1; n <= 40; n++) {
        char line[8];
        std::snprintf(line, sizeof line, "L%d", n);
        fortyBytes += line;
        fortyBytes += '\n';
        if (n <= 30) thirty.push_back(line);
    }
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF ends", "A\r\nB\n", {"A", "B"}},
        {"a lone CR is no line end", "A\rB\n", {"AB"}},
        {"last line without a line feed still counts", "A\nB", {"A", "B"}},
        {"a long line keeps 60 bytes", std::string(75, 'x') + "\nnext\n", {std::string(60, 'x'), "next"}},
        {"300 bytes do not wrap onto the line", std::string(300, 'x') + "\ny\n", {std::string(60, 'x'), "y"}},
        {"40 lines keep 30", fortyBytes, thirty},
        {"a final CR alone adds no line", "A\n\r", {"A"}},
        {"empty lines count", "\n\nA\n", {"", "", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char lines[infoMaxLines][infoLineLength];
        // Filling every row with 'Z' first lets the test catch a row past the count that was not
        // cleared, and a kept line that was left unterminated.
        std::memset(lines, 'Z', sizeof lines);
        // The returned count alone decides how many rows are compared; the loop below then checks
        // that every later row starts with a zero byte.
        uint8_t n = checklistFromBytes((const uint8_t*)c.bytes.data(), c.bytes.size(), lines);
        EXPECT_EQ(linesOf(lines, n), c.lines);
        // Lines past the count start empty.
        for (int k = n; k < infoMaxLines; k++) EXPECT_EQ(lines[k][0], 0);
    }
}

TEST(InfoFiles, NameTest) {
    const struct {
        const char* name;
        bool checklist, matches;
    } cases[] = {
        {"PRE.ECL", true, true},   {"pre.ecl", true, true},  {"Pre.Ecl", true, true},  {"PREECL", true, true},
        {"ECL", true, true},       {"CL", true, false},      {"", true, false},        {"PRE.ECLX", true, false},
        {"PRE.MIF", true, false},  {"CHART.MIF", false, true}, {"chart.mif", false, true}, {"CHART.ECL", false, false},
        {"MIF.TXT", false, false},
    };
    // From these cases: checklist names match when they end in "ECL" in any case, with or without
    // a dot, and picture names when they end in "MIF"; a longer suffix, "CL" or an empty name
    // fails.
    for (const auto& c : cases) EXPECT_EQ(infoNameMatches(c.name, c.checklist), c.matches) << c.name;
}

class InfoCard : public ::testing::Test {
  protected:
    // Puts every page, overlay, key and selection global back to the main screen with no overlay,
    // so tests cannot leak into each other; listChecklists = 1 picks the checklist folder, and the
    // picture test clears it.
    void SetUp() override {
        enterEmptyCard();
        applySettingsDefaults();
        sdCardMounted = 1;
        installTopPages();
        currentPage = mainScreenPage;
        returnPage = nullptr;
        overlayHandler = nullptr;
        overlayCountdown = 0;
        keyCode = 0;
        selectedRow = 0;
        infoViewMode = 0;
        listChecklists = 1;
    }
    static void put(const std::string& path, const std::string& bytes) {
        // Creates the missing folders first so that a file can be written onto a freshly emptied
        // card.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The matching names of a folder in the card's own order.
    static std::vector<std::string> folderOrder(const char* folder, bool checklist) {
        // cardListFolder takes a plain callback with a void* context, so the lambda captures
        // nothing and reaches the filter kind and the result list through this struct.
        struct Seen {
            bool checklist;
            std::vector<std::string> names;
        } seen{checklist, {}};
        // Expectations follow the card's own listing order rather than a sorted one, because the
        // file window does the same.
        cardListFolder(folder, [](const char* name, void* c) {
            Seen& s = *static_cast<Seen*>(c);
            if (infoNameMatches(name, s.checklist)) s.names.push_back(name);
        }, &seen);
        return seen.names;
    }
    static std::vector<std::string> slots() {
        std::vector<std::string> out;
        // A slot whose first byte is zero is unused and is left out.
        for (auto& s : infoFileNames)
            if (s[0]) out.push_back(s);
        return out;
    }
    // One key per overlay run; the overlay must consume the key by setting keyCode back to 0.
    static void press(uint8_t key) {
        keyCode = key;
        infoFileListOverlay();
        EXPECT_EQ(keyCode, 0);
    }
};

TEST_F(InfoCard, TwelveFilesScrollTheWindow) {
    for (int n = 0; n < 12; n++) put("SDCARD/CHECKLST/LIST" + std::to_string(n) + ".ECL", "A\n");
    put("SDCARD/CHECKLST/README.TXT", "not a checklist");
    openInfoFileList();
    ASSERT_EQ(overlayHandler, infoFileListOverlay);
    EXPECT_EQ(infoFileCount, 12);
    // The entry count also includes README.TXT, while the file count holds only the 12 names that
    // match.
    EXPECT_EQ(infoDirEntryCount, 13);
    const std::vector<std::string> order = folderOrder("SDCARD\\CHECKLST", true);
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(slots(), std::vector<std::string>(order.begin(), order.begin() + 11));
    // Key 7 steps down. After 11 presses the index is 11, the row stays on the last of the 11
    // slots, and the window has moved one name down.
    for (int n = 0; n < 11; n++) press(7);
    EXPECT_EQ(infoListIndex, 11);
    EXPECT_EQ(selectedRow, 10);
    EXPECT_EQ(slots(), std::vector<std::string>(order.begin() + 1, order.end()));
    press(7);  // at the last file: no wrap
    EXPECT_EQ(infoListIndex, 11);
    // Key 8 at the top of the window moves it back to the first 11 names, so index 10 lands again
    // on row 10.
    press(8);
    EXPECT_EQ(infoListIndex, 10);
    EXPECT_EQ(selectedRow, 10);
    EXPECT_EQ(slots(), std::vector<std::string>(order.begin(), order.begin() + 11));
    press(8);
    EXPECT_EQ(selectedRow, 9);
    // Key 1 closes the list.
    press(1);
    EXPECT_EQ(overlayCountdown, 0);
}

TEST_F(InfoCard, ElevenFilesNeverMove) {
    for (int n = 0; n < 11; n++) put("SDCARD/CHECKLST/L" + std::to_string(n) + ".ECL", "A\n");
    openInfoFileList();
    const std::vector<std::string> first = slots();
    // With 11 files everything fits in the window, so the twelfth press stops at index 10 and the
    // slots never change.
    for (int n = 0; n < 12; n++) press(7);
    EXPECT_EQ(selectedRow, 10);
    EXPECT_EQ(infoListIndex, 10);
    EXPECT_EQ(slots(), first);
    press(8);
    EXPECT_EQ(selectedRow, 9);
}

TEST_F(InfoCard, ChoosingAChecklistRecordsIt) {
    put("SDCARD/CHECKLST/PREFLIGHT-CHECKS-LONG-NAME.ECL", "ONE\nTWO\nTHREE");
    openInfoFileList();
    // The slot keeps only 19 characters of the name, yet key 6 opens the file by its full name.
    EXPECT_STREQ(infoFileNames[0], "PREFLIGHT-CHECKS-LO");  // 19 characters shown
    press(6);
    EXPECT_EQ(overlayCountdown, 0);
    EXPECT_EQ(infoViewMode, 2);
    EXPECT_EQ(infoLineCount, 3);
    EXPECT_STREQ(infoLines[2], "THREE");
    EXPECT_EQ(infoCurrentLine, 0);
    // Kind 2 marks a checklist and matches view mode 2.
    EXPECT_EQ(+unitSettings.infoFileKind, 2);
    // The whole name opened the file; the settings keep 49 characters of the path.
    EXPECT_EQ(std::string(unitSettings.infoFilePath), std::string("SDCARD\\CHECKLST\\PREFLIGHT-CHECKS-LONG-NAME.ECL").substr(0, 49));
}

TEST_F(InfoCard, ChoosingAPictureLoadsIt) {
    std::filesystem::create_directories("SDCARD/INFOPAGE");
    // The lowercase copy shows that picture names match in any case and that the stored path keeps
    // the name as it is on the card.
    std::filesystem::copy_file(std::string(EFIS_SOURCE_DIR) + "/card/SDCARD/INFOPAGE/AERODROM.MIF",
                               "SDCARD/INFOPAGE/chart.mif");
    listChecklists = 0;
    openInfoFileList();
    press(6);
    EXPECT_EQ(infoViewMode, 1);
    EXPECT_EQ(mifResult, mifOk);
    EXPECT_EQ(+unitSettings.infoFileKind, 1);
    EXPECT_STREQ(unitSettings.infoFilePath, "SDCARD\\INFOPAGE\\chart.mif");
}

TEST_F(InfoCard, FailurePages) {
    // No folder: the card message, back to the main screen.
    openInfoFileList();
    EXPECT_EQ(currentPage, insertCardPage);
    EXPECT_EQ(returnPage, mainScreenPage);
    // An empty folder (a sub-folder is no file): NO FILES.
    std::filesystem::create_directories("SDCARD/CHECKLST/OLD.ECL");
    currentPage = mainScreenPage;
    openInfoFileList();
    EXPECT_EQ(currentPage, noFilesPage);
    EXPECT_EQ(infoDirEntryCount, 0);
    // Key 5 on the NO FILES page returns to the main screen.
    keyCode = 5;
    noFilesPage();
    EXPECT_EQ(currentPage, mainScreenPage);
    // With the card out the folder counts as missing even though it is there.
    put("SDCARD/CHECKLST/A.ECL", "A\n");
    // The mount flag is checked before the folder, so a cleared flag sends the user to the
    // insert-card page.
    sdCardMounted = 0;
    openInfoFileList();
    EXPECT_EQ(currentPage, insertCardPage);
}

TEST_F(InfoCard, AnEmptySlotOnlyCloses) {
    put("SDCARD/CHECKLST/A.ECL", "A\n");
    openInfoFileList();
    std::filesystem::remove("SDCARD/CHECKLST/A.ECL");
    // Reloading the window after the file is removed leaves slot 0 empty. Key 6 on it only closes
    // the list and leaves the view mode and the stored kind at 0.
    loadInfoFileWindow(0);  // the folder shrank since the scan
    press(6);
    EXPECT_EQ(overlayCountdown, 0);
    EXPECT_EQ(infoViewMode, 0);
    EXPECT_EQ(+unitSettings.infoFileKind, 0);
}

TEST_F(InfoCard, AChecklistThatCannotBeOpenedKeepsTheLines) {
    put("SDCARD/CHECKLST/A.ECL", "KEEP\n");
    ASSERT_EQ(loadChecklistText("SDCARD\\CHECKLST\\A.ECL"), 1);
    // A failed open returns 0 and leaves the lines loaded before it untouched.
    EXPECT_EQ(loadChecklistText("SDCARD\\CHECKLST\\GONE.ECL"), 0);
    EXPECT_EQ(infoLineCount, 1);
    EXPECT_STREQ(infoLines[0], "KEEP");
}

}  // namespace
