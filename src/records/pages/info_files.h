// Checklists and information pictures on the card: the file lists of the information layout's
// quick menu, and opening the chosen file.
#pragma once
#include <cstdint>

constexpr uint8_t infoWindowRows = 11;   // names shown at once in the selection window
constexpr uint8_t infoSlotLength = 20;   // a slot keeps 19 characters and the terminator
constexpr uint16_t infoNameMax = 256;    // a card file name, terminator included

extern uint8_t listChecklists;      // 1 the list shows checklists (CHECKLST, *ECL); 0 pictures (INFOPAGE, *MIF)
extern uint16_t infoFileCount;      // matching files found by the last scan, at most 65535
extern uint16_t infoDirEntryCount;  // files of the folder seen by the last scan, at most 65535
extern uint16_t infoListIndex;      // the highlighted file among the matching ones, in folder order
extern char infoFileNames[infoWindowRows][infoSlotLength];  // the window's names as shown, clipped
extern char infoFullNames[infoWindowRows][infoNameMax];     // the same files' whole names, for opening

// True when the name's last three characters are E C L (checklists) or M I F (pictures), in any case.
bool infoNameMatches(const char* name, bool checklist);

// Scans the folder of listChecklists and opens the selection window, NO FILES or the insert-card page.
void openInfoFileList();
// Fills the window's slots with the matching names from index - 10 (or the first) on.
void loadInfoFileWindow(uint16_t index);
// Loads the file of a window slot (a picture or a checklist, by its name) and records the choice
// in the settings; an empty slot does nothing.
void openInfoFile(uint8_t slot);

// The selection window over the main screen, and the page for an empty folder.
void infoFileListOverlay();
void noFilesPage();
