// The host's developer buttons: findings about a copy of the navigation database, and a picture
// file as byte lists, written as lines into Memo1. They never touch the unit's own database file
// or its open state.
#pragma once

constexpr const char* navCopyPath = "SDCARD\\NAVIDATA\\NAVIDATA.EWD";  // the copy the buttons examine
constexpr const char* iconSourcePath = "icon.MIF";  // beside the card folder, not on the card

void BitBtn1Click();  // Icons: the bytes of icon.MIF, ten a line, then the fillers of the last line
void Button6Click();  // All: the header, every band and record of the copy
void Button7Click();  // In Long: the nearby-record scan over the copy with a verdict per record
void Button8Click();  // Internal Memory: clears Memo1 and lists the nearest list's entries
void Button9Click();  // Search: the header lines and a record count into searchResultCount
