// Card files: every read and write of the memory card, and of card files the tools are given,
// goes through here.
//
// A card path is "SDCARD\NAME" (folders separated by backslashes), relative to the working
// directory, which is the card folder. A host path is a file name as the host writes it; the tools
// use those. Both kinds behave alike:
//
// - A name that is missing under its exact spelling is looked up ignoring case, one folder at a
//   time, because a card written on another computer may hold "Waypoint.ewd" for "WAYPOINT.EWD".
//   A file found that way is read, replaced, renamed or removed under its stored name, so that a
//   card never holds two names that FAT would take as one.
// - Writes never touch the old file until the new one is complete: the bytes go to a scratch file
//   in the same folder, every write is checked, the file is flushed to the medium and closed, and
//   only then renamed over the target. On any failure the scratch file is removed, the target
//   keeps every byte it had, and the call returns the reason.
// - Nothing throws, and nothing allocates but the C library's own file and folder handles.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

enum class CardResult : uint8_t {
    ok = 0,
    badPath,       // empty, absolute or leaving the card folder, or scratch and target not alike
    tooLong,       // a path longer than cardPathMax
    notFound,      // no such file or folder
    exists,        // the name is taken (under any case)
    openFailed,    // the file or folder cannot be opened or created
    writeFailed,   // a write wrote less than it was given
    syncFailed,    // the bytes could not be flushed to the medium
    closeFailed,   // closing the written file failed
    renameFailed,  // the rename was refused
    removeFailed,  // the file cannot be removed
    notOpen,       // a write or commit on a writer that was never begun, or already finished
};

// A short text for messages and tools ("cannot write the file").
const char* cardErrorText(CardResult result);

constexpr size_t cardPathMax = 512;  // bytes of a host path, terminator included

extern CardResult cardLastResult;  // outcome of the last call of this library
extern int64_t cardWriteLimit;     // bytes the library may write before its writes fail; -1 never
extern int64_t cardBytesWritten;   // bytes written through the library since cardFailWritesAfter
extern uint8_t cardRenameFails;    // 1: every rename fails
extern uint32_t cardChanges;       // changes completed on the card (written, created, renamed, removed);
                                   // a host that must save the card elsewhere watches it

// Maps a card path to the host's file name (backslashes become slashes). False when the path is
// empty, absolute, holds a ".." folder or does not fit out.
bool cardPathToHost(const char* cardPath, char* out, size_t outSize);

// Opens a file for reading (binary); nullptr when it cannot (cardLastResult says why).
FILE* cardOpen(const char* cardPath);
FILE* hostOpen(const char* hostPath);

// Creates an empty file; never truncates or replaces one (exists when the name is taken).
CardResult cardCreate(const char* cardPath);
CardResult hostCreate(const char* hostPath);

// Writes size bytes as the whole new content of the file, atomically. scratchPath names the
// scratch file in the same folder (nullptr: the target's name plus ".TMP").
CardResult cardReplace(const char* cardPath, const void* bytes, size_t size, const char* scratchCardPath = nullptr);
CardResult hostReplace(const char* hostPath, const void* bytes, size_t size, const char* scratchHostPath = nullptr);

// Renames a file; never replaces one: a target name that exists under any case is refused
// (exists), except the file's own name, so that a name can change its case.
CardResult cardRename(const char* fromCardPath, const char* toCardPath);
CardResult hostRename(const char* fromHostPath, const char* toHostPath);

// Removes a file (not a folder).
CardResult cardRemove(const char* cardPath);
CardResult hostRemove(const char* hostPath);

// Calls visit(name, context) for each plain file in a folder ("SDCARD\CHECKLST"), with its name
// as stored, in the folder's own order; returns the count (0 when the folder cannot be read).
int32_t cardListFolder(const char* cardFolder, void (*visit)(const char* name, void* context), void* context);
int32_t hostListFolder(const char* hostFolder, void (*visit)(const char* name, void* context), void* context);

// A file written piece by piece, then put in place at once: begin, write the pieces, commit (or
// abort). Every begun writer must be committed or aborted; beginning it again aborts what it had.
// After a failure, later writes do nothing and commit returns the first failure; the scratch file
// is already gone by then.
struct CardWriter {
    int fd = -1;                          // the scratch file while open
    CardResult result = CardResult::notOpen;  // ok while writing, else why it stopped
    char target[cardPathMax] = {};        // host path of the file to replace, as stored
    char scratch[cardPathMax] = {};       // host path of the scratch file
};

CardResult cardWriteBegin(CardWriter& writer, const char* targetCardPath, const char* scratchCardPath = nullptr);
CardResult hostWriteBegin(CardWriter& writer, const char* targetHostPath, const char* scratchHostPath = nullptr);
CardResult cardWrite(CardWriter& writer, const void* bytes, size_t size);
CardResult cardWriteCommit(CardWriter& writer);
// Removes the scratch file; the target stays as it was. Does nothing on a writer not open.
void cardWriteAbort(CardWriter& writer);

// Test switches, so that every caller's failure path can be driven. Both stay set until changed.
// After cardFailWritesAfter(n), writes through this library fail once n bytes in all have been
// written since the call (-1: never). cardFailRename(true) makes every rename fail.
void cardFailWritesAfter(int64_t bytes);
void cardFailRename(bool fail);

// cardWriteLimit, cardBytesWritten, cardRenameFails and cardLastResult for print and expect.
void registerCardFileState();
