/*
 * Lists the card's checklists (names ending ECL in CHECKLST) or pictures (names ending MIF in
 * INFOPAGE) with two passes of cardListFolder callbacks that share a Scan. openInfoFileList counts
 * the matching names and all entries, then loadInfoFileWindow refills an 11-slot window that
 * starts up to ten matches before the highlighted one. openInfoFile loads the chosen slot into the
 * background or the checklist text, sets infoViewMode, and records kind and path in unitSettings.
 * The globals here are shared with the selection overlay and the information display.
 */
#include "records/pages/info_files.h"

#include <cstdio>
#include <cstring>

#include "gfx/mif.h"
#include "nav/navigation.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/pages/checklist_text.h"
#include "records/pages/info_display.h"
#include "records/persistence.h"
#include "records/records.h"
#include "ui/kit/page.h"

uint8_t listChecklists;
uint16_t infoFileCount;
uint16_t infoDirEntryCount;
uint16_t infoListIndex;
char infoFileNames[infoWindowRows][infoSlotLength];
char infoFullNames[infoWindowRows][infoNameMax];

static const char* checklistFolder = "SDCARD\\CHECKLST";
static const char* pictureFolder = "SDCARD\\INFOPAGE";

// Only the last three characters are checked, in any case: "pre.ecl" and "PREECL" both match a
// checklist, while a name shorter than three characters never matches.
bool infoNameMatches(const char* name, bool checklist) {
    const size_t n = std::strlen(name);
    if (n < 3) return false;
    const char* want = checklist ? "ECL" : "MIF";
    for (int k = 0; k < 3; k++)
        if (toUpperAscii((uint8_t)name[n - 3 + k]) != (uint8_t)want[k]) return false;
    return true;
}

static const char* listFolder() { return listChecklists == 1 ? checklistFolder : pictureFolder; }

namespace {
// In the counting pass, matching and entries are the totals. In the window pass, entries caps the
// walk at infoDirEntryCount and first is how many matches to skip.
struct Scan {
    bool checklist;
    uint32_t matching;  // matching names seen
    uint32_t entries;   // names seen
    uint32_t first;     // the first matching number copied into a slot
    uint8_t filled;     // slots filled
};

void countEntry(const char* name, void* context) {
    Scan& s = *static_cast<Scan*>(context);
    // Both counts stop at 65535 so that they fit the uint16_t globals.
    if (infoNameMatches(name, s.checklist) && s.matching < 65535) s.matching++;
    if (s.entries < 65535) s.entries++;
}

void windowEntry(const char* name, void* context) {
    Scan& s = *static_cast<Scan*>(context);
    // Only as many entries as the scan saw: files added since are not in the count either.
    if (s.entries >= infoDirEntryCount || s.filled >= infoWindowRows) return;
    s.entries++;
    if (!infoNameMatches(name, s.checklist)) return;
    // Post-increment: with first = 5, matches 0 to 4 are skipped and the sixth fills slot 0.
    if (s.matching++ < s.first) return;
    // strncpy leaves no terminator when it truncates, so the last byte is set by hand; whole names
    // keep up to 255 characters.
    std::strncpy(infoFullNames[s.filled], name, infoNameMax - 1);
    infoFullNames[s.filled][infoNameMax - 1] = 0;
    // The shown copy is clipped to 19 characters.
    std::strncpy(infoFileNames[s.filled], name, infoSlotLength - 1);
    infoFileNames[s.filled][infoSlotLength - 1] = 0;
    s.filled++;
}
}  // namespace

void openInfoFileList() {
    // With the card out, the folders are missing as well: the card folder itself stays on the host.
    Scan s{listChecklists == 1, 0, 0, 0, 0};
    // The folder is listed only with the card mounted; no card and a failed listing both go to the
    // insert-card page, which returns to the main screen.
    if (sdCardMounted == 1) cardListFolder(listFolder(), countEntry, &s);
    if (sdCardMounted != 1 || cardLastResult != CardResult::ok) {
        overlayCountdown = 0;
        returnPage = mainScreenHandler;
        currentPage = insertCardPage;
        return;
    }
    infoFileCount = (uint16_t)s.matching;
    infoDirEntryCount = (uint16_t)s.entries;
    // A non-empty folder opens the selection window with its first file highlighted in slot 0.
    if (infoFileCount > 0) {
        overlayHandler = infoFileListOverlay;
        overlayCountdown = overlayOpenTime;
        infoListIndex = 0;
        selectedRow = 0;
        loadInfoFileWindow(0);
        return;
    }
    // A folder with no matching names shows NO FILES instead.
    overlayCountdown = 0;
    returnPage = mainScreenHandler;
    currentPage = noFilesPage;
}

void loadInfoFileWindow(uint16_t index) {
    // Indexes past the count are ignored, and nothing is read without a card.
    if (index > infoFileCount) return;
    if (sdCardMounted != 1) return;
    // Cleared slots read as empty, so the overlay skips them and openInfoFile refuses them.
    std::memset(infoFileNames, 0, sizeof infoFileNames);
    std::memset(infoFullNames, 0, sizeof infoFullNames);
    // Index 15 starts the window at match 5, which puts match 15 in slot 10, the last one; an
    // index up to 10 starts at match 0 with the index in its own slot.
    Scan s{listChecklists == 1, 0, 0, index <= 10 ? 0u : (uint32_t)(index - 10), 0};
    cardListFolder(listFolder(), windowEntry, &s);
}

void openInfoFile(uint8_t slot) {
    // An empty or out-of-range slot does nothing.
    if (slot >= infoWindowRows || infoFullNames[slot][0] == 0) return;
    const char* name = infoFullNames[slot];
    static char path[cardPathMax];  // the chosen file's card path
    // Only a name ending in MIF is loaded as a picture; any other name is read as checklist text.
    if (infoNameMatches(name, false)) {
        clearBackground();
        std::snprintf(path, sizeof path, "%s\\%s", pictureFolder, name);
        loadMifToBackground(0, 0, path);
        infoViewMode = 1;
    } else {
        std::snprintf(path, sizeof path, "%s\\%s", checklistFolder, name);
        clearBackground();
        loadChecklistText(path);
        infoViewMode = 2;
        infoCurrentLine = 0;
    }
    // infoFileKind is the view mode, 1 for a picture and 2 for text.
    unitSettings.infoFileKind = infoViewMode;
    // The settings keep 49 characters of the path and its terminator.
    size_t kept = std::strlen(path);
    if (kept > sizeof unitSettings.infoFilePath - 1) kept = sizeof unitSettings.infoFilePath - 1;
    // The field is zeroed first, so a path shorter than the field ends in zeros.
    std::memset(unitSettings.infoFilePath, 0, sizeof unitSettings.infoFilePath);
    std::memcpy(unitSettings.infoFilePath, path, kept);
    saveSettings();
}
