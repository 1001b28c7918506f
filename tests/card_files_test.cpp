// The card-file library on a card folder of the test's own: every write either lands whole or
// leaves the old file byte for byte with no scratch file behind, and names are found whatever
// their case.
#include "platform/card_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Content that differs by seed, each byte being seed + 7 × i wrapped to 8 bits, so a file left
// unchanged can be told from one rewritten.
Bytes pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = (uint8_t)(seed + i * 7);
    return b;
}

// The test's own hand: files written and read without the library.
void put(const std::string& path, const Bytes& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next line runs, and any existing file is truncated first.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// A missing file opens no stream and reads as an empty vector.
Bytes bytesOf(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Every entry of a folder, sorted: shows a scratch file left behind or a second spelling.
std::vector<std::string> entries(const std::string& folder = "SDCARD") {
    // Names sort by byte, so upper case comes before lower case: ROUTE3.ERT sorts before
    // Route2.ert. Folders are listed as well, so a leftover subfolder or scratch shows up.
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

class CardFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        enterEmptyCard();
    }
    // Lifts both injected faults so that a test which stops early does not carry them into the
    // next one. −1 means no write limit, as WriteLimitCountsEveryWriteSinceItWasSet shows.
    void TearDown() override {
        cardFailWritesAfter(-1);
        cardFailRename(false);
    }
};

// The old file is 5000 bytes and the new ones 2018 or 0 bytes, so a file that was not truncated
// would keep a tail. entries shows that no scratch file, derived or named, is left beside the
// target.
TEST_F(CardFiles, ReplaceWritesTheWholeFile) {
    struct Case {
        const char* name;
        const char* before;  // host file present before, or nullptr
        size_t size;
        const char* scratch;
    } cases[] = {
        {"new file", nullptr, 3200, nullptr},
        {"over an old file", "SDCARD/TALVOR3.EFS", 2018, nullptr},
        {"empty content", "SDCARD/TALVOR3.EFS", 0, nullptr},
        {"named scratch", "SDCARD/TALVOR3.EFS", 2018, "SDCARD\\TALVOR3.TMP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh SDCARD folder, so only its own old file exists.
        fs::remove_all("SDCARD");
        fs::create_directory("SDCARD");
        if (c.before) put(c.before, pattern(5000, 9));
        Bytes content = pattern(c.size, 1);
        EXPECT_EQ(cardReplace("SDCARD\\TALVOR3.EFS", content.data(), content.size(), c.scratch), CardResult::ok);
        EXPECT_EQ(cardLastResult, CardResult::ok);
        EXPECT_EQ(bytesOf("SDCARD/TALVOR3.EFS"), content);
        EXPECT_EQ(entries(), Names{"TALVOR3.EFS"});
    }
}

// The limit is the number of bytes the card accepts before writes fail. cardBytesWritten ends
// exactly at it, the target keeps its 100 old bytes, and no scratch file is left.
TEST_F(CardFiles, WriteFailureKeepsTheOldFile) {
    const Bytes old = pattern(100, 50);
    const Bytes record = pattern(48, 3);
    // Where the card fills up: before the first byte, inside a record, on a record boundary and
    // one byte short of the whole file.
    for (int64_t limit : {0, 1, 47, 48, 49, 1000, 3199}) {
        SCOPED_TRACE(limit);
        // The old file is rewritten each round, so every limit starts from the same file.
        put("SDCARD/ROUTE1.ERT", old);
        Bytes file = pattern(3200, 7);
        cardFailWritesAfter(limit);
        EXPECT_EQ(cardReplace("SDCARD\\ROUTE1.ERT", file.data(), file.size(), "SDCARD\\TEMP.ERT"),
                  CardResult::writeFailed);
        EXPECT_EQ(cardBytesWritten, limit);
        EXPECT_EQ(bytesOf("SDCARD/ROUTE1.ERT"), old);
        EXPECT_EQ(entries(), Names{"ROUTE1.ERT"});

        // The same through the writer, a record at a time: the failure sticks to the writer.
        cardFailWritesAfter(limit);
        CardWriter w;
        ASSERT_EQ(cardWriteBegin(w, "SDCARD\\ROUTE1.ERT", "SDCARD\\TEMP.ERT"), CardResult::ok);
        CardResult first = CardResult::ok;
        // 67 records of 48 bytes are 3216 bytes, more than the largest limit of 3199; 66 records
        // reach only 3168. So the loop always meets the failure.
        for (int i = 0; i < 67 && first == CardResult::ok; i++) first = cardWrite(w, record.data(), record.size());
        EXPECT_EQ(first, CardResult::writeFailed);
        // Once failed, the writer keeps returning writeFailed for later writes and for the commit,
        // and the commit leaves the old file in place.
        EXPECT_EQ(cardWrite(w, record.data(), record.size()), CardResult::writeFailed);
        EXPECT_EQ(cardWriteCommit(w), CardResult::writeFailed);
        EXPECT_EQ(bytesOf("SDCARD/ROUTE1.ERT"), old);
        EXPECT_EQ(entries(), Names{"ROUTE1.ERT"});
    }
}

// The limit counts bytes across calls: 60 plus 40 reach exactly 100 and succeed, the next single
// byte fails, and a write of zero bytes succeeds because it writes nothing.
TEST_F(CardFiles, WriteLimitCountsEveryWriteSinceItWasSet) {
    Bytes sixty = pattern(60, 1);
    cardFailWritesAfter(100);
    EXPECT_EQ(cardReplace("SDCARD\\A.EWD", sixty.data(), 60), CardResult::ok);
    EXPECT_EQ(cardReplace("SDCARD\\B.EWD", sixty.data(), 40), CardResult::ok);  // exactly the limit
    EXPECT_EQ(cardReplace("SDCARD\\C.EWD", sixty.data(), 1), CardResult::writeFailed);
    EXPECT_EQ(cardReplace("SDCARD\\D.EWD", sixty.data(), 0), CardResult::ok);  // nothing to write
    cardFailWritesAfter(-1);
    EXPECT_EQ(cardReplace("SDCARD\\C.EWD", sixty.data(), 60), CardResult::ok);
    EXPECT_EQ(entries(), (Names{"A.EWD", "B.EWD", "C.EWD", "D.EWD"}));
}

TEST_F(CardFiles, RenameFailureKeepsBothNames) {
    Bytes old = pattern(48, 1), fresh = pattern(96, 2);
    put("SDCARD/WAYPOINT.EWD", old);
    put("SDCARD/ROUTE1.ERT", fresh);
    // A failed rename leaves cardReplace's target with its old bytes and no scratch beside it, and
    // leaves cardRename's source where it was. Once renames work again, the same rename goes
    // through.
    cardFailRename(true);
    EXPECT_EQ(cardReplace("SDCARD\\WAYPOINT.EWD", fresh.data(), fresh.size(), "SDCARD\\TEMP.EWD"),
              CardResult::renameFailed);
    EXPECT_EQ(cardRename("SDCARD\\ROUTE1.ERT", "SDCARD\\ROUTE2.ERT"), CardResult::renameFailed);
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), old);
    EXPECT_EQ(bytesOf("SDCARD/ROUTE1.ERT"), fresh);
    EXPECT_EQ(entries(), (Names{"ROUTE1.ERT", "WAYPOINT.EWD"}));
    cardFailRename(false);
    EXPECT_EQ(cardRename("SDCARD\\ROUTE1.ERT", "SDCARD\\ROUTE2.ERT"), CardResult::ok);
    EXPECT_EQ(entries(), (Names{"ROUTE2.ERT", "WAYPOINT.EWD"}));
}

TEST_F(CardFiles, CreateNeverTruncates) {
    Bytes old = pattern(48, 1);
    put("SDCARD/ROUTE1.ERT", old);
    put("SDCARD/Route2.ert", old);
    // A name counts as taken in any case, so ROUTE2.ERT collides with the stored Route2.ert, and
    // neither existing file is truncated. A new name gives an empty file; a missing folder gives
    // notFound.
    EXPECT_EQ(cardCreate("SDCARD\\ROUTE1.ERT"), CardResult::exists);
    EXPECT_EQ(cardCreate("SDCARD\\ROUTE2.ERT"), CardResult::exists);  // FAT holds one of the two
    EXPECT_EQ(bytesOf("SDCARD/ROUTE1.ERT"), old);
    EXPECT_EQ(bytesOf("SDCARD/Route2.ert"), old);
    EXPECT_EQ(cardCreate("SDCARD\\ROUTE3.ERT"), CardResult::ok);
    EXPECT_EQ(bytesOf("SDCARD/ROUTE3.ERT"), Bytes{});
    EXPECT_EQ(cardCreate("SDCARD\\NOFOLDER\\X.ERT"), CardResult::notFound);
    EXPECT_EQ(entries(), (Names{"ROUTE1.ERT", "ROUTE3.ERT", "Route2.ert"}));
}

TEST_F(CardFiles, RenameNeverReplaces) {
    Bytes a = pattern(48, 1), b = pattern(48, 2);
    put("SDCARD/A.ERT", a);
    put("SDCARD/B.ERT", b);
    struct Case {
        const char* from;
        const char* to;
        CardResult result;
    } cases[] = {
        {"SDCARD\\B.ERT", "SDCARD\\A.ERT", CardResult::exists},
        {"SDCARD\\B.ERT", "SDCARD\\a.ert", CardResult::exists},  // the same name on a FAT card
        {"SDCARD\\b.ert", "SDCARD\\A.Ert", CardResult::exists},
        {"SDCARD\\C.ERT", "SDCARD\\D.ERT", CardResult::notFound},
        {"SDCARD\\B.ERT", "SDCARD\\NOFOLDER\\B.ERT", CardResult::renameFailed},
        {"SDCARD\\B.ERT", "SDCARD\\..\\B.ERT", CardResult::badPath},
    };
    // Every refused rename leaves both files and their names as they were. A destination existing
    // in any case gives exists, a missing source gives notFound, a missing destination folder
    // gives renameFailed, and a .. component gives badPath.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(cardRename(c.from, c.to), c.result);
        EXPECT_EQ(bytesOf("SDCARD/A.ERT"), a);
        EXPECT_EQ(bytesOf("SDCARD/B.ERT"), b);
        EXPECT_EQ(entries(), (Names{"A.ERT", "B.ERT"}));
    }
}

TEST_F(CardFiles, RenameCanChangeTheCaseOfItsOwnName) {
    Bytes b = pattern(48, 2);
    // A file may be renamed onto itself in another case, and its one entry takes the new spelling.
    // Renaming to the identical spelling changes nothing. The source path, folder included, is
    // matched in any case.
    put("SDCARD/Route1.ert", b);
    // The name takes the spelling asked for.
    EXPECT_EQ(cardRename("SDCARD\\ROUTE1.ERT", "SDCARD\\ROUTE1.ERT"), CardResult::ok);
    EXPECT_EQ(entries(), Names{"ROUTE1.ERT"});
    EXPECT_EQ(cardRename("sdcard\\route1.ert", "sdcard\\Route1.ert"), CardResult::ok);
    EXPECT_EQ(entries(), Names{"Route1.ert"});
    EXPECT_EQ(cardRename("SDCARD\\Route1.ert", "SDCARD\\Route1.ert"), CardResult::ok);
    EXPECT_EQ(entries(), Names{"Route1.ert"});
    EXPECT_EQ(bytesOf("SDCARD/Route1.ert"), b);
    EXPECT_EQ(cardRename("SDCARD\\route1.ert", "SDCARD\\OTHER.ERT"), CardResult::ok);
    EXPECT_EQ(entries(), Names{"OTHER.ERT"});
}

// Each path component is matched in any case. Where two stored names differ only in case, the
// exact spelling wins; otherwise the first in byte order wins, so Route2.ERT comes before
// route2.ert because R is below r.
TEST_F(CardFiles, OpenFindsANameWrittenInAnotherCase) {
    fs::create_directories("SDCARD/InfoPage");
    put("SDCARD/Waypoint.ewd", pattern(48, 1));
    put("SDCARD/InfoPage/Chart1.mif", pattern(10, 2));
    put("SDCARD/ROUTE1.ERT", pattern(10, 3));
    put("SDCARD/route1.ert", pattern(10, 4));
    put("SDCARD/Route2.ERT", pattern(10, 5));
    put("SDCARD/route2.ert", pattern(10, 6));
    struct Case {
        const char* cardPath;
        const char* stored;  // host file it must open, or nullptr
        CardResult result;
    } cases[] = {
        {"SDCARD\\WAYPOINT.EWD", "SDCARD/Waypoint.ewd", CardResult::ok},
        {"sdcard\\waypoint.EWD", "SDCARD/Waypoint.ewd", CardResult::ok},
        {"SDCARD\\INFOPAGE\\CHART1.MIF", "SDCARD/InfoPage/Chart1.mif", CardResult::ok},
        {"SDCARD\\route1.ert", "SDCARD/route1.ert", CardResult::ok},   // the exact name first
        {"SDCARD\\ROUTE2.ERT", "SDCARD/Route2.ERT", CardResult::ok},   // else the first in byte order
        {"SDCARD\\NAVIDATA.EWD", nullptr, CardResult::notFound},
        {"SDCARD\\NOFOLDER\\CHART1.MIF", nullptr, CardResult::notFound},
        {"SDCARD\\INFOPAGE", nullptr, CardResult::openFailed},         // a folder is no file
        {"SDCARD\\WAYPOINT.EWD\\X", nullptr, CardResult::openFailed},
        {"", nullptr, CardResult::badPath},
        {"\\SDCARD\\WAYPOINT.EWD", nullptr, CardResult::badPath},
        {"/etc/passwd", nullptr, CardResult::badPath},
        {"SDCARD\\..\\..\\WAYPOINT.EWD", nullptr, CardResult::badPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardPath);
        FILE* f = cardOpen(c.cardPath);
        EXPECT_EQ(cardLastResult, c.result);
        ASSERT_EQ(f != nullptr, c.stored != nullptr);
        if (!f) continue;
        // 64 bytes covers every file here, the largest being 48 bytes, so got holds the whole
        // file.
        Bytes got(64);
        got.resize(std::fread(got.data(), 1, got.size(), f));
        std::fclose(f);
        EXPECT_EQ(got, bytesOf(c.stored));
    }
    // The folder prefix plus cardPathMax characters is past the limit, which gives tooLong and no
    // file.
    std::string tooLong = "SDCARD\\" + std::string(cardPathMax, 'A');
    EXPECT_EQ(cardOpen(tooLong.c_str()), nullptr);
    EXPECT_EQ(cardLastResult, CardResult::tooLong);
}

TEST_F(CardFiles, ReplaceAndRemoveKeepTheStoredName) {
    // The folder is stored as SdCard, so finding it needs the case-blind match too. The leftover
    // temp.ewd matches the scratch name TEMP.EWD and is not left behind, and the replaced file
    // keeps its stored spelling, Waypoint.ewd.
    fs::rename("SDCARD", "SdCard");
    put("SdCard/Waypoint.ewd", pattern(48, 1));
    put("SdCard/temp.ewd", pattern(5, 1));  // left over from an earlier write
    Bytes fresh = pattern(96, 2);
    EXPECT_EQ(cardReplace("SDCARD\\WAYPOINT.EWD", fresh.data(), fresh.size(), "SDCARD\\TEMP.EWD"), CardResult::ok);
    EXPECT_EQ(entries("SdCard"), Names{"Waypoint.ewd"});
    EXPECT_EQ(bytesOf("SdCard/Waypoint.ewd"), fresh);
    EXPECT_EQ(cardRemove("SDCARD\\WAYPOINT.EWD"), CardResult::ok);
    // The second remove finds nothing, and cardRemove refuses a folder with removeFailed, leaving
    // the folder in place.
    EXPECT_EQ(cardRemove("SDCARD\\WAYPOINT.EWD"), CardResult::notFound);
    fs::create_directory("SdCard/CHECKLST");
    EXPECT_EQ(cardRemove("SDCARD\\CHECKLST"), CardResult::removeFailed);  // folders stay
    EXPECT_EQ(entries("SdCard"), Names{"CHECKLST"});
}

TEST_F(CardFiles, ScratchMustBeASeparateFileBesideTheTarget) {
    Bytes old = pattern(48, 1), fresh = pattern(96, 2);
    put("SDCARD/WAYPOINT.EWD", old);
    fs::create_directory("SDCARD/SUB");
    put("victim", old);
    // The symbolic link leads out of the card folder to victim. Each case checks that a refused
    // scratch changes neither victim, the target nor the folder's entries.
    fs::create_symlink("../victim", "SDCARD/LINK.TMP");
    struct Case {
        const char* target;
        const char* scratch;
        CardResult result;
    } cases[] = {
        {"SDCARD\\WAYPOINT.EWD", "SDCARD\\waypoint.ewd", CardResult::badPath},  // itself
        {"SDCARD\\WAYPOINT.EWD", "SDCARD\\SUB\\TEMP.EWD", CardResult::badPath},
        {"SDCARD\\WAYPOINT.EWD", "TEMP.EWD", CardResult::badPath},
        {"SDCARD\\WAYPOINT.EWD", "SDCARD\\LINK.TMP", CardResult::openFailed},   // never through a link
        {"SDCARD\\NOFOLDER\\X.EWD", nullptr, CardResult::notFound},
        {"SDCARD\\WAYPOINT.EWD", "", CardResult::badPath},
    };
    // The scratch must differ from the target even in case, sit in the target's own folder, and be
    // neither a link nor empty. With no scratch given, a missing target folder gives notFound.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " via " + (c.scratch ? c.scratch : "derived"));
        EXPECT_EQ(cardReplace(c.target, fresh.data(), fresh.size(), c.scratch), c.result);
        EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), old);
        EXPECT_EQ(bytesOf("victim"), old);
        EXPECT_EQ(entries(), (Names{"LINK.TMP", "SUB", "WAYPOINT.EWD"}));
    }
    // A name that fits but leaves no room for the derived scratch name.
    std::string longName = "SDCARD\\" + std::string(cardPathMax - 10, 'A');
    // The name is 7 + cardPathMax − 10 = cardPathMax − 3 characters. The derived scratch adds
    // .TMP, as AbortKeepsTheOldFile shows, which makes it cardPathMax + 1.
    EXPECT_EQ(cardReplace(longName.c_str(), fresh.data(), fresh.size()), CardResult::tooLong);
}

// Four 48-byte records are copied through the writer while the old file is still open for reading,
// skipping record 2, bytes 96 to 143. Until the commit, the scratch and the target sit side by
// side.
TEST_F(CardFiles, WriterCopiesAFileMinusOneRecord) {
    Bytes file;
    for (uint8_t i = 0; i < 4; i++) {
        Bytes r = pattern(48, (uint8_t)(i * 40));
        file.insert(file.end(), r.begin(), r.end());
    }
    put("SDCARD/WAYPOINT.EWD", file);
    // The old file is read while the new one is written, as deleting a waypoint does.
    FILE* in = cardOpen("SDCARD\\WAYPOINT.EWD");
    ASSERT_NE(in, nullptr);
    CardWriter w;
    ASSERT_EQ(cardWriteBegin(w, "SDCARD\\WAYPOINT.EWD", "SDCARD\\TEMP.EWD"), CardResult::ok);
    uint8_t record[48];
    for (int i = 0; std::fread(record, 1, sizeof record, in) == sizeof record; i++)
        if (i != 2) {
            ASSERT_EQ(cardWrite(w, record, sizeof record), CardResult::ok);
        }
    std::fclose(in);
    EXPECT_EQ(entries(), (Names{"TEMP.EWD", "WAYPOINT.EWD"}));
    EXPECT_EQ(cardWriteCommit(w), CardResult::ok);
    file.erase(file.begin() + 96, file.begin() + 144);
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), file);
    EXPECT_EQ(entries(), Names{"WAYPOINT.EWD"});
    // A committed writer is closed, so a second commit and any write give notOpen.
    EXPECT_EQ(cardWriteCommit(w), CardResult::notOpen);  // nothing left to commit
    EXPECT_EQ(cardWrite(w, record, 1), CardResult::notOpen);
}

// Without a scratch name the writer derives one by appending .TMP to the target. Aborting removes
// it and keeps the old file, and a second abort is harmless.
TEST_F(CardFiles, AbortKeepsTheOldFile) {
    Bytes old = pattern(48, 1);
    put("SDCARD/WAYPOINT.EWD", old);
    CardWriter w;
    EXPECT_EQ(cardWriteCommit(w), CardResult::notOpen);  // never begun
    ASSERT_EQ(cardWriteBegin(w, "SDCARD\\WAYPOINT.EWD"), CardResult::ok);
    EXPECT_EQ(cardWrite(w, old.data(), 10), CardResult::ok);
    EXPECT_EQ(entries(), (Names{"WAYPOINT.EWD", "WAYPOINT.EWD.TMP"}));
    cardWriteAbort(w);
    cardWriteAbort(w);
    EXPECT_EQ(cardWriteCommit(w), CardResult::notOpen);
    EXPECT_EQ(bytesOf("SDCARD/WAYPOINT.EWD"), old);
    EXPECT_EQ(entries(), Names{"WAYPOINT.EWD"});
    // Beginning again drops the file begun before.
    ASSERT_EQ(cardWriteBegin(w, "SDCARD\\WAYPOINT.EWD"), CardResult::ok);
    // Beginning a second file on the same writer removes the first file's scratch,
    // WAYPOINT.EWD.TMP.
    ASSERT_EQ(cardWriteBegin(w, "SDCARD\\ROUTE1.ERT"), CardResult::ok);
    EXPECT_EQ(entries(), (Names{"ROUTE1.ERT.TMP", "WAYPOINT.EWD"}));
    cardWriteAbort(w);
    // A writer that could not begin keeps its reason.
    EXPECT_EQ(cardWriteBegin(w, "SDCARD\\..\\X"), CardResult::badPath);
    // A writer whose begin failed returns that failure, badPath, for every later write and commit.
    EXPECT_EQ(cardWrite(w, old.data(), 1), CardResult::badPath);
    EXPECT_EQ(cardWriteCommit(w), CardResult::badPath);
}

// A listing counts plain files and links that lead to one, by their stored names, dot files
// included; the subfolder SUB and the broken link are left out. A missing folder gives 0 with
// notFound, and a bad path gives 0 with badPath.
TEST_F(CardFiles, ListingGivesPlainFilesAsStored) {
    fs::create_directories("SDCARD/CheckLst/SUB");
    put("SDCARD/CheckLst/Preflight.MIF", {});
    put("SDCARD/CheckLst/LANDING.MIF", {});
    put("SDCARD/CheckLst/.hidden", {});
    fs::create_symlink("LANDING.MIF", "SDCARD/CheckLst/ALIAS.MIF");
    fs::create_symlink("NOWHERE.MIF", "SDCARD/CheckLst/BROKEN.MIF");
    Names seen;
    // The context pointer passed to cardListFolder comes back on each call; here it is the vector
    // the names go into.
    auto visit = [](const char* name, void* context) { static_cast<Names*>(context)->push_back(name); };
    EXPECT_EQ(cardListFolder("SDCARD\\CHECKLST", visit, &seen), 4);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Names{".hidden", "ALIAS.MIF", "LANDING.MIF", "Preflight.MIF"}));
    EXPECT_EQ(cardListFolder("SDCARD\\INFOPAGE", visit, &seen), 0);
    EXPECT_EQ(cardLastResult, CardResult::notFound);
    EXPECT_EQ(cardListFolder("\\", visit, &seen), 0);
    EXPECT_EQ(cardLastResult, CardResult::badPath);
}

// The host functions take full host paths rather than card paths. They still match each component
// in any case, accept a .. component, and obey the same write limit, keeping the old bytes when a
// write fails.
TEST_F(CardFiles, HostPathsWorkAlike) {
    std::string folder = (fs::current_path() / "SDCARD").string();
    Bytes fresh = pattern(200, 4);
    put(folder + "/Splash.mif", pattern(10, 1));
    EXPECT_EQ(hostReplace((folder + "/SPLASH.MIF").c_str(), fresh.data(), fresh.size()), CardResult::ok);
    EXPECT_EQ(bytesOf(folder + "/Splash.mif"), fresh);
    FILE* f = hostOpen((folder + "/../SDCARD/splash.MIF").c_str());
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(hostCreate((folder + "/SPLASH.MIF").c_str()), CardResult::exists);
    EXPECT_EQ(hostRename((folder + "/Splash.mif").c_str(), (folder + "/CHART.MIF").c_str()), CardResult::ok);
    Names seen;
    EXPECT_EQ(hostListFolder(folder.c_str(), [](const char* name, void* c) { static_cast<Names*>(c)->push_back(name); }, &seen), 1);
    EXPECT_EQ(seen, Names{"CHART.MIF"});
    cardFailWritesAfter(3);
    EXPECT_EQ(hostReplace((folder + "/CHART.MIF").c_str(), "abcdef", 6), CardResult::writeFailed);
    EXPECT_EQ(bytesOf(folder + "/CHART.MIF"), fresh);
    EXPECT_EQ(hostRemove((folder + "/chart.mif").c_str()), CardResult::ok);
    EXPECT_EQ(entries(), Names{});
}


// A host that keeps the card elsewhere (the web page's browser storage) saves it when
// cardChanges moves: every change that lands counts, and a failed or refused one does not.
TEST_F(CardFiles, EveryCompletedChangeCountsAndNoFailedOne) {
    put("SDCARD/OLD.BIN", pattern(10, 1));
    CardWriter writer;
    // Each captureless lambda converts to the plain function pointer in its case, and one writer
    // is shared across the cases.
    struct Case {
        const char* what;
        CardResult (*change)(CardWriter&);
        CardResult result;
        uint32_t counted;
    } cases[] = {
        {"replace", [](CardWriter&) { return cardReplace("SDCARD\\A.BIN", "abc", 3); }, CardResult::ok, 1},
        {"create", [](CardWriter&) { return cardCreate("SDCARD\\B.BIN"); }, CardResult::ok, 1},
        {"create over a name taken", [](CardWriter&) { return cardCreate("SDCARD\\b.bin"); }, CardResult::exists, 0},
        {"rename", [](CardWriter&) { return cardRename("SDCARD\\B.BIN", "SDCARD\\C.BIN"); }, CardResult::ok, 1},
        {"remove", [](CardWriter&) { return cardRemove("SDCARD\\C.BIN"); }, CardResult::ok, 1},
        {"remove of a missing file", [](CardWriter&) { return cardRemove("SDCARD\\C.BIN"); }, CardResult::notFound, 0},
        {"writer committed",
         [](CardWriter& w) {
             cardWriteBegin(w, "SDCARD\\D.BIN");
             cardWrite(w, "xy", 2);
             return cardWriteCommit(w);
         },
         CardResult::ok, 1},
        {"writer aborted",
         [](CardWriter& w) {
             cardWriteBegin(w, "SDCARD\\E.BIN");
             cardWriteAbort(w);
             return CardResult::ok;
         },
         CardResult::ok, 0},
        {"a write that fails",
         [](CardWriter&) {
             // The injected faults are lifted inside the lambda, so they reach no later case.
             cardFailWritesAfter(1);
             CardResult r = cardReplace("SDCARD\\OLD.BIN", "abcdef", 6);
             cardFailWritesAfter(-1);
             return r;
         },
         CardResult::writeFailed, 0},
        {"a rename that fails",
         [](CardWriter&) {
             cardFailRename(true);
             CardResult r = cardReplace("SDCARD\\OLD.BIN", "abcdef", 6);
             cardFailRename(false);
             return r;
         },
         CardResult::renameFailed, 0},
    };
    for (const Case& c : cases) {
        // The counter is read before and after each change, so only that change's increments are
        // compared.
        uint32_t before = cardChanges;
        EXPECT_EQ(c.change(writer), c.result) << c.what;
        EXPECT_EQ(cardChanges - before, c.counted) << c.what;
    }
}

}  // namespace
