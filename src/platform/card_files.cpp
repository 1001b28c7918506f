#include "platform/card_files.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/state_registry.h"

CardResult cardLastResult = CardResult::ok;
int64_t cardWriteLimit = -1;
int64_t cardBytesWritten = 0;
uint8_t cardRenameFails = 0;
uint32_t cardChanges = 0;

namespace {

constexpr const char* scratchSuffix = ".TMP";  // a derived scratch name: the target's plus this

CardResult done(CardResult result) {
    cardLastResult = result;
    return result;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

// Equal ignoring the case of ASCII letters; other bytes must match exactly (whatever the locale).
bool sameIgnoringCase(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; i++)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// Copies a path into out as the host names it. A card path maps its backslashes to slashes and
// must stay inside the card folder.
CardResult mapPath(const char* path, bool card, char* out, size_t outSize) {
    if (!path || !path[0]) return CardResult::badPath;
    size_t n = std::strlen(path);
    if (n + 1 > outSize) return CardResult::tooLong;
    if (!card) {
        std::memcpy(out, path, n + 1);
        return CardResult::ok;
    }
    if (path[0] == '\\' || path[0] == '/') return CardResult::badPath;
    for (size_t i = 0; i <= n; i++) out[i] = path[i] == '\\' ? '/' : path[i];
    for (size_t start = 0; start < n;) {
        size_t end = start;
        while (end < n && out[end] != '/') end++;
        if (end - start == 2 && out[start] == '.' && out[start + 1] == '.') return CardResult::badPath;
        start = end + 1;
    }
    return CardResult::ok;
}

// Replaces path[start..end) (terminated at end) by the entry of its folder that equals it
// ignoring case, the first in byte order when several do. False when none does.
bool takeStoredName(char* path, size_t start, size_t end) {
    DIR* dir;
    if (start == 0) {
        dir = opendir(".");
    } else if (start == 1) {
        dir = opendir("/");
    } else {
        path[start - 1] = 0;
        dir = opendir(path);
        path[start - 1] = '/';
    }
    if (!dir) return false;
    size_t length = end - start;
    char best[256];
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (std::strlen(entry->d_name) != length || length >= sizeof best) continue;
        if (!sameIgnoringCase(entry->d_name, path + start, length)) continue;
        if (!found || std::memcmp(entry->d_name, best, length) < 0) std::memcpy(best, entry->d_name, length);
        found = true;
    }
    closedir(dir);
    if (found) std::memcpy(path + start, best, length);
    return found;
}

// Gives each folder and the file of a host path its stored spelling where the exact one is
// missing. Case folding keeps lengths, so this works in place. Folding stops at the first name
// that matches nothing: nothing below it can exist.
void foldCase(char* path) {
    struct stat st;
    if (lstat(path, &st) == 0) return;  // the usual case: the exact name exists
    size_t n = std::strlen(path);
    for (size_t start = path[0] == '/' ? 1 : 0; start < n;) {
        size_t end = start;
        while (end < n && path[end] != '/') end++;
        bool dots = (end - start == 1 && path[start] == '.') ||
                    (end - start == 2 && path[start] == '.' && path[start + 1] == '.');
        if (end > start && !dots) {
            char saved = path[end];
            path[end] = 0;
            bool present = lstat(path, &st) == 0 || takeStoredName(path, start, end);
            path[end] = saved;
            if (!present) return;
        }
        start = end + 1;
    }
}

// A path mapped and folded to the name the host stores.
CardResult resolve(const char* path, bool card, char* out) {
    CardResult r = mapPath(path, card, out, cardPathMax);
    if (r == CardResult::ok) foldCase(out);
    return r;
}

size_t nameStart(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? (size_t)(slash - path) + 1 : 0;
}

bool exists(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

// After a rename or create the folder's entry is flushed too. Best effort: the change itself is
// already complete when this runs.
void syncFolder(const char* path) {
    cardChanges++;
    char folder[cardPathMax];
    size_t start = nameStart(path);
    if (start == 0) {
        std::strcpy(folder, ".");
    } else {
        size_t n = start > 1 ? start - 1 : 1;  // keep "/" for a file in the root
        std::memcpy(folder, path, n);
        folder[n] = 0;
    }
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

CardResult failWriter(CardWriter& w, CardResult result) {
    if (w.fd >= 0) close(w.fd);
    w.fd = -1;
    unlink(w.scratch);
    w.result = result;
    return done(result);
}

// A writer that could not begin keeps the reason: its writes and its commit return it.
CardResult beginFailed(CardWriter& w, CardResult result) {
    w.result = result;
    return done(result);
}

CardResult writeBegin(CardWriter& w, const char* target, const char* scratch, bool card) {
    if (w.fd >= 0) cardWriteAbort(w);
    w.scratch[0] = 0;
    CardResult r = resolve(target, card, w.target);
    if (r != CardResult::ok) return beginFailed(w, r);
    if (scratch) {
        r = resolve(scratch, card, w.scratch);
    } else {
        size_t n = std::strlen(w.target), extra = std::strlen(scratchSuffix);
        if (n + extra + 1 > sizeof w.scratch) return beginFailed(w, CardResult::tooLong);
        std::memcpy(w.scratch, w.target, n);
        std::memcpy(w.scratch + n, scratchSuffix, extra + 1);
        foldCase(w.scratch);
    }
    if (r != CardResult::ok) return beginFailed(w, r);
    // The rename that commits must stay in one folder, and must not be the target onto itself.
    size_t folder = nameStart(w.target);
    const char* targetName = w.target + folder;
    const char* scratchName = w.scratch + nameStart(w.scratch);
    if (nameStart(w.scratch) != folder || std::memcmp(w.scratch, w.target, folder) != 0)
        return beginFailed(w, CardResult::badPath);
    if (std::strlen(targetName) == std::strlen(scratchName) &&
        sameIgnoringCase(targetName, scratchName, std::strlen(targetName)))
        return beginFailed(w, CardResult::badPath);
    // A scratch name that is a link would truncate what it points at: refused.
    w.fd = open(w.scratch, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (w.fd < 0) return beginFailed(w, errno == ENOENT ? CardResult::notFound : CardResult::openFailed);
    w.result = CardResult::ok;
    return done(CardResult::ok);
}

CardResult replaceAt(const char* path, const void* bytes, size_t size, const char* scratch, bool card) {
    static CardWriter w;  // two path buffers: kept off the stack of the page that saves
    CardResult r = writeBegin(w, path, scratch, card);
    if (r == CardResult::ok) r = cardWrite(w, bytes, size);
    if (r == CardResult::ok) r = cardWriteCommit(w);
    return r;
}

CardResult createAt(const char* path, bool card) {
    char p[cardPathMax];
    CardResult r = resolve(path, card, p);
    if (r != CardResult::ok) return done(r);
    if (exists(p)) return done(CardResult::exists);
    int fd = open(p, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return done(CardResult::exists);
        return done(errno == ENOENT ? CardResult::notFound : CardResult::openFailed);
    }
    if (close(fd) != 0) {
        unlink(p);
        return done(CardResult::closeFailed);
    }
    syncFolder(p);
    return done(CardResult::ok);
}

// The rename itself, refusing to replace a file that appears under the target name meanwhile.
// File systems without the no-replace flag get a link and an unlink; those without links (FAT)
// a plain rename, the target having been found free just before.
bool renameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE  // the browser's file system has neither the flag nor links
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
#endif
    if (link(from, to) == 0) {
        unlink(from);
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
    return rename(from, to) == 0;
}

CardResult renameAt(const char* fromPath, const char* toPath, bool card) {
    char from[cardPathMax], to[cardPathMax];
    CardResult r = resolve(fromPath, card, from);
    if (r == CardResult::ok) r = resolve(toPath, card, to);
    if (r != CardResult::ok) return done(r);
    if (!exists(from)) return done(CardResult::notFound);
    bool ownName = std::strcmp(from, to) == 0;  // the same file, the new name differing in case
    if (!ownName && exists(to)) return done(CardResult::exists);
    if (cardRenameFails) return done(CardResult::renameFailed);
    if (ownName) {
        // Take the new spelling of the name as given; the folders keep their stored spelling.
        char given[cardPathMax];
        mapPath(toPath, card, given, sizeof given);
        size_t start = nameStart(to);
        std::memcpy(to + start, given + start, std::strlen(given + start));
        if (std::strcmp(from, to) != 0 && rename(from, to) != 0) return done(CardResult::renameFailed);
    } else if (!renameNoReplace(from, to)) {
        return done(errno == EEXIST ? CardResult::exists : CardResult::renameFailed);
    }
    syncFolder(to);
    return done(CardResult::ok);
}

CardResult removeAt(const char* path, bool card) {
    char p[cardPathMax];
    CardResult r = resolve(path, card, p);
    if (r != CardResult::ok) return done(r);
    struct stat st;
    if (lstat(p, &st) != 0) return done(errno == ENOENT ? CardResult::notFound : CardResult::removeFailed);
    if (S_ISDIR(st.st_mode) || unlink(p) != 0) return done(CardResult::removeFailed);
    cardChanges++;
    return done(CardResult::ok);
}

FILE* openAt(const char* path, bool card) {
    char p[cardPathMax];
    CardResult r = resolve(path, card, p);
    if (r != CardResult::ok) {
        done(r);
        return nullptr;
    }
    FILE* f = std::fopen(p, "rb");
    if (!f) {
        done(errno == ENOENT ? CardResult::notFound : CardResult::openFailed);
        return nullptr;
    }
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {  // a folder opens, but is no file
        std::fclose(f);
        done(CardResult::openFailed);
        return nullptr;
    }
    done(CardResult::ok);
    return f;
}

int32_t listAt(const char* folder, bool card, void (*visit)(const char* name, void* context), void* context) {
    char p[cardPathMax];
    CardResult r = resolve(folder, card, p);
    if (r != CardResult::ok) {
        done(r);
        return 0;
    }
    DIR* dir = opendir(p);
    if (!dir) {
        done(errno == ENOENT ? CardResult::notFound : CardResult::openFailed);
        return 0;
    }
    int32_t count = 0;
    while (const dirent* entry = readdir(dir)) {
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
        visit(entry->d_name, context);
        count++;
    }
    closedir(dir);
    done(CardResult::ok);
    return count;
}

}  // namespace

const char* cardErrorText(CardResult result) {
    switch (result) {
    case CardResult::ok: return "done";
    case CardResult::badPath: return "not a valid file name";
    case CardResult::tooLong: return "file name too long";
    case CardResult::notFound: return "no such file or folder";
    case CardResult::exists: return "a file of that name exists";
    case CardResult::openFailed: return "cannot open the file";
    case CardResult::writeFailed: return "cannot write the file";
    case CardResult::syncFailed: return "cannot flush the file to the card";
    case CardResult::closeFailed: return "cannot close the file";
    case CardResult::renameFailed: return "cannot rename the file";
    case CardResult::removeFailed: return "cannot remove the file";
    case CardResult::notOpen: return "the file is not open for writing";
    }
    return "unknown card error";
}

bool cardPathToHost(const char* cardPath, char* out, size_t outSize) {
    return mapPath(cardPath, true, out, outSize) == CardResult::ok;
}

FILE* cardOpen(const char* cardPath) { return openAt(cardPath, true); }
FILE* hostOpen(const char* hostPath) { return openAt(hostPath, false); }
CardResult cardCreate(const char* cardPath) { return createAt(cardPath, true); }
CardResult hostCreate(const char* hostPath) { return createAt(hostPath, false); }
CardResult cardRename(const char* fromCardPath, const char* toCardPath) { return renameAt(fromCardPath, toCardPath, true); }
CardResult hostRename(const char* fromHostPath, const char* toHostPath) { return renameAt(fromHostPath, toHostPath, false); }
CardResult cardRemove(const char* cardPath) { return removeAt(cardPath, true); }
CardResult hostRemove(const char* hostPath) { return removeAt(hostPath, false); }

CardResult cardReplace(const char* cardPath, const void* bytes, size_t size, const char* scratchCardPath) {
    return replaceAt(cardPath, bytes, size, scratchCardPath, true);
}
CardResult hostReplace(const char* hostPath, const void* bytes, size_t size, const char* scratchHostPath) {
    return replaceAt(hostPath, bytes, size, scratchHostPath, false);
}

int32_t cardListFolder(const char* cardFolder, void (*visit)(const char* name, void* context), void* context) {
    return listAt(cardFolder, true, visit, context);
}
int32_t hostListFolder(const char* hostFolder, void (*visit)(const char* name, void* context), void* context) {
    return listAt(hostFolder, false, visit, context);
}

CardResult cardWriteBegin(CardWriter& writer, const char* targetCardPath, const char* scratchCardPath) {
    return writeBegin(writer, targetCardPath, scratchCardPath, true);
}
CardResult hostWriteBegin(CardWriter& writer, const char* targetHostPath, const char* scratchHostPath) {
    return writeBegin(writer, targetHostPath, scratchHostPath, false);
}

CardResult cardWrite(CardWriter& w, const void* bytes, size_t size) {
    if (w.fd < 0 || w.result != CardResult::ok) return done(w.result);
    // The test switch lets the bytes up to its limit through, then fails like a full card.
    size_t allowed = size;
    bool cut = false;
    if (cardWriteLimit >= 0 && cardWriteLimit - cardBytesWritten < (int64_t)size) {
        allowed = cardWriteLimit > cardBytesWritten ? (size_t)(cardWriteLimit - cardBytesWritten) : 0;
        cut = true;
    }
    const char* p = static_cast<const char*>(bytes);
    while (allowed > 0) {
        ssize_t n = write(w.fd, p, allowed);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failWriter(w, CardResult::writeFailed);
        p += n;
        allowed -= (size_t)n;
        cardBytesWritten += n;
    }
    if (cut) return failWriter(w, CardResult::writeFailed);
    return done(CardResult::ok);
}

CardResult cardWriteCommit(CardWriter& w) {
    if (w.fd < 0 || w.result != CardResult::ok) return done(w.result);
    if (fsync(w.fd) != 0) return failWriter(w, CardResult::syncFailed);
    int fd = w.fd;
    w.fd = -1;
    if (close(fd) != 0) return failWriter(w, CardResult::closeFailed);
    if (cardRenameFails || rename(w.scratch, w.target) != 0) return failWriter(w, CardResult::renameFailed);
    syncFolder(w.target);
    w.result = CardResult::notOpen;  // finished: a second commit has nothing to commit
    return done(CardResult::ok);
}

void cardWriteAbort(CardWriter& w) {
    if (w.fd >= 0) {
        close(w.fd);
        unlink(w.scratch);
    }
    w.fd = -1;
    w.result = CardResult::notOpen;
}

void cardFailWritesAfter(int64_t bytes) {
    cardWriteLimit = bytes < 0 ? -1 : bytes;
    cardBytesWritten = 0;
}

void cardFailRename(bool fail) { cardRenameFails = fail ? 1 : 0; }

void registerCardFileState() {
    registerValue("cardWriteLimit", cardWriteLimit);
    registerValue("cardBytesWritten", cardBytesWritten);
    registerValue("cardRenameFails", cardRenameFails);
    registerState("cardLastResult", StateType::U8, &cardLastResult, 1);
}
