// The settings file on a card of the test's own: the check value, save and recall at the
// defaults, every damaged file refused with the settings untouched, every failed save keeping
// the old file, and the pages around them (MISCELLANEOUS SETUP, AIRCRAFT REGISTRATION,
// INFORMATION with the serial-number entry, INVALID SETTINGS FILE) with their pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "gfx/primitives.h"
#include "host/host_state.h"
#include "platform/card_files.h"
#include "platform/host_flags.h"
#include "records/fuel_arrangement.h"
#include "records/pages/information_page.h"
#include "records/pages/invalid_settings_page.h"
#include "records/pages/misc_setup_page.h"
#include "records/pages/registration_page.h"
#include "records/pages/serial_number_page.h"
#include "records/pages/settings_file.h"
#include "records/records.h"
#include "screen_file.h"
#include "test_dir.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"
#include "ui/main_menu.h"
#include "ui/main_screen.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char* const efs = "SDCARD/TALVOR3.EFS";  // the settings file as the host names it
const char* const tmp = "SDCARD/TALVOR3.TMP";

Bytes bytesOf(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void put(const char* path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

Bytes settingsBytes() {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&unitSettings);
    return Bytes(p, p + sizeof unitSettings);
}

// The file the unit saves for the present settings, made by the test's own hand.
Bytes fileOfSettings() {
    Bytes file = settingsBytes();
    file.resize(settingsFileSize);
    sealSettingsFile(file.data());
    return file;
}

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) registerAllState();  // the page catalogue and the page names
        registered = true;
        enterEmptyCard();
        cardFailWritesAfter(-1);
        cardFailRename(false);
        buildTrigTables();
        std::memset(&unitSettings, 0, sizeof unitSettings);
        applySettingsDefaults();
        applyCalibrationDefaults();
        deriveFuelArrangement();
        installTopPages();
        sdCardMounted = 1;
        openMiscSetup();
        returnPage = nullptr;
        keyCode = 0;
    }
    void TearDown() override {
        cardFailWritesAfter(-1);
        cardFailRename(false);
    }
    static void frame() {
        clearPageRows();
        currentPage();
    }
    static void press(uint8_t key) {
        keyCode = key;
        frame();
        EXPECT_EQ(keyCode, 0);
    }
    // A push on a row of MISCELLANEOUS SETUP.
    static void pushRow(uint8_t row) {
        openMiscSetup();
        selectedRow = row;
        press(6);
    }
    static std::string row(uint8_t i) { return i < pageRowCount ? pageRows[i] : "(none)"; }
    // The rows or lines the last frame drew, joined by "|".
    static std::string rows() {
        std::string all;
        for (uint8_t i = 0; i < pageRowCount; i++) {
            if (i) all += '|';
            all += pageRows[i];
        }
        return all;
    }
    // What a save or recall left: the page, its return page and the row MISCELLANEOUS SETUP shows.
    static void expectOutcome(PageHandler page, uint8_t row, const std::string& what) {
        EXPECT_EQ(currentPage, page) << what;
        EXPECT_EQ(returnPage, miscSetupPage) << what;
        EXPECT_EQ(selectedRow, row) << what;
    }
};

TEST(SettingsCrc, KnownValuesAndTheBitwiseLoop) {
    // The file bytes, high byte first, of known inputs.
    struct Case {
        Bytes input;
        uint8_t high, low;
    } cases[] = {
        {Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x4B, 0x37},
        {Bytes{}, 0xFF, 0xFF},
        {Bytes(2016, 0), 0xEB, 0xFF},
        {[] {
             Bytes b(2016, 0);
             b[0] = 0x32, b[1] = 0x01;
             return b;
         }(),
         0x32, 0xEC},
    };
    for (const Case& c : cases) {
        Bytes file = c.input;
        file.resize(settingsFileSize);  // the check value of the first 2016 bytes, as the file holds it
        uint16_t crc = settingsCrc(c.input.data(), c.input.size());
        EXPECT_EQ(crc >> 8, c.high) << c.input.size();
        EXPECT_EQ(crc & 0xFF, c.low) << c.input.size();
        if (c.input.size() == settingsImageSize) {
            sealSettingsFile(file.data());
            EXPECT_EQ(file[2016], c.high);
            EXPECT_EQ(file[2017], c.low);
            EXPECT_TRUE(settingsCheckValueRight(file.data()));
        }
    }
    // The two tables give what the bit-by-bit loop gives, on buffers of every length up to 3000.
    std::mt19937 random(7);
    Bytes buffer(3000);
    for (int run = 0; run < 200; run++) {
        for (uint8_t& b : buffer) b = (uint8_t)random();
        size_t length = random() % buffer.size();
        ASSERT_EQ(settingsCrc(buffer.data(), length), settingsCrcBitwise(buffer.data(), length)) << length;
    }
}

TEST_F(SettingsFile, SaveThenRecallAtDefaults) {
    const Bytes defaults = settingsBytes();
    pushRow(2);
    expectOutcome(messagePage, 2, "save");
    EXPECT_EQ(settingsFileResult, settingsFileOk);
    Bytes file = bytesOf(efs);
    ASSERT_EQ(file.size(), settingsFileSize);
    EXPECT_EQ(file[0], 0x32);
    EXPECT_EQ(file[1], 0x01);
    EXPECT_EQ(file, fileOfSettings());
    EXPECT_FALSE(fs::exists(tmp));
    press(7);  // any key leaves DONE for MISCELLANEOUS SETUP on the row saved
    EXPECT_EQ(currentPage, miscSetupPage);
    EXPECT_EQ(selectedRow, 2);

    // Changed settings come back as they were saved, with the fuel arrangement derived again.
    const uint8_t arrangementAtDefaults = fuelArrangement;
    unitSettings.vne = 199;
    unitSettings.tank2Mode = 0;
    deriveFuelArrangement();
    EXPECT_NE(fuelArrangement, arrangementAtDefaults);
    pushRow(3);
    expectOutcome(messagePage, 3, "recall");
    EXPECT_EQ(settingsBytes(), defaults);
    EXPECT_EQ(fuelArrangement, arrangementAtDefaults);
}

// Every damaged file shows INVALID SETTINGS FILE and leaves the settings byte for byte; a longer
// file is read for its first 2018 bytes, and any firmware's file with a right check value is
// taken and stamped 306.
TEST_F(SettingsFile, RecallTakesOnlyAWholeFileWithItsCheckValue) {
    unitSettings.vne = 199;
    unitSettings.aircraftRegistration[0] = 'X';
    const Bytes good = fileOfSettings();
    applySettingsDefaults();
    const Bytes before = settingsBytes();
    struct Case {
        const char* what;
        Bytes (*file)(const Bytes& good);  // nullptr: no file
        uint8_t result;
    } refused[] = {
        {"an image byte flipped", [](const Bytes& g) { Bytes b = g; b[47] ^= 0x01; return b; }, settingsFileWrongCheck},
        {"a check value byte flipped", [](const Bytes& g) { Bytes b = g; b[2017] ^= 0x80; return b; }, settingsFileWrongCheck},
        {"the check value low byte first", [](const Bytes& g) { Bytes b = g; std::swap(b[2016], b[2017]); return b; },
         settingsFileWrongCheck},
        {"no bytes", [](const Bytes&) { return Bytes{}; }, settingsFileShort},
        {"the image without its check value", [](const Bytes& g) { return Bytes(g.begin(), g.begin() + 2016); },
         settingsFileShort},
        {"one byte short", [](const Bytes& g) { return Bytes(g.begin(), g.begin() + 2017); }, settingsFileShort},
        // 2016 bytes whose last two happen to be the CRC of what comes before: still not a file.
        {"a short file that checks itself", [](const Bytes& g) {
             Bytes b(g.begin(), g.begin() + 2016);
             uint16_t crc = settingsCrc(b.data(), 2014);
             b[2014] = (uint8_t)(crc >> 8), b[2015] = (uint8_t)crc;
             return b;
         }, settingsFileShort},
        {"no file", nullptr, settingsFileMissing},
    };
    for (const Case& c : refused) {
        fs::remove(efs);
        if (c.file) put(efs, c.file(good));
        pushRow(3);
        expectOutcome(invalidSettingsPage, 3, c.what);
        EXPECT_EQ(settingsFileResult, c.result) << c.what;
        EXPECT_EQ(settingsBytes(), before) << c.what;
        press(5);  // any key: back to MISCELLANEOUS SETUP
        EXPECT_EQ(currentPage, miscSetupPage) << c.what;
    }
    // A card written elsewhere: the name in another case is found.
    fs::remove(efs);
    put("SDCARD/talvor3.efs", good);
    pushRow(3);
    expectOutcome(messagePage, 3, "a lower-case name");
    EXPECT_EQ(+unitSettings.vne, 199);
    fs::remove("SDCARD/talvor3.efs");

    Bytes longer = good;
    longer.insert(longer.end(), 10, 0xAA);
    applySettingsDefaults();
    put(efs, longer);
    pushRow(3);
    expectOutcome(messagePage, 3, "ten more bytes");
    EXPECT_EQ(+unitSettings.vne, 199);
    EXPECT_EQ(+unitSettings.aircraftRegistration[0], 'X');

    Bytes older = good;
    older[0] = 300 & 0xFF, older[1] = 300 >> 8;
    sealSettingsFile(older.data());
    put(efs, older);
    applySettingsDefaults();
    pushRow(3);
    expectOutcome(messagePage, 3, "firmware 300");
    EXPECT_EQ(+unitSettings.firmwareVersion, 306);
    EXPECT_EQ(+unitSettings.vne, 199);
}

// A save that fails anywhere shows INVALID SETTINGS FILE, never DONE, and the old file stays
// byte for byte; a scratch file left over is simply written again.
TEST_F(SettingsFile, FailedSaveKeepsTheOldFile) {
    unitSettings.vne = 123;
    const Bytes old = fileOfSettings();
    applySettingsDefaults();
    struct Case {
        const char* what;
        void (*arrange)();
    } cases[] = {
        {"the scratch name taken by a folder", [] { fs::create_directory(tmp); }},
        {"no byte written", [] { cardFailWritesAfter(0); }},
        {"writes failing after 1000 bytes", [] { cardFailWritesAfter(1000); }},
        {"the check value's last byte not written", [] { cardFailWritesAfter(2017); }},
        {"the rename refused", [] { cardFailRename(true); }},
    };
    for (const Case& c : cases) {
        put(efs, old);
        c.arrange();
        pushRow(2);
        cardFailWritesAfter(-1);
        cardFailRename(false);
        expectOutcome(invalidSettingsPage, 2, c.what);
        EXPECT_EQ(settingsFileResult, settingsFileNotWritten) << c.what;
        EXPECT_EQ(bytesOf(efs), old) << c.what;
        EXPECT_FALSE(fs::is_regular_file(tmp)) << c.what;
        fs::remove(tmp);
    }
    put(tmp, Bytes(5000, 0x55));
    pushRow(2);
    expectOutcome(messagePage, 2, "a scratch file left over");
    EXPECT_EQ(bytesOf(efs), fileOfSettings());
    EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(SettingsFile, MiscSetupRowsAndKeys) {
    frame();
    EXPECT_EQ(rows(), "WIND SPEED/DIRECTION: ON|AIRCRAFT REGISTRATION|SAVE SETTINGS TO SD CARD|"
                      "RECALL SETTINGS FROM SD CARD|INFORMATION");
    // Row 0 toggles in edit mode; the knob moves over the five rows and wraps.
    press(6);
    press(8);
    EXPECT_EQ(+unitSettings.windDisplay, 0);
    press(6);
    press(8);
    EXPECT_EQ(selectedRow, 4);
    press(7);
    EXPECT_EQ(selectedRow, 0);
    EXPECT_EQ(+unitSettings.windDisplay, 0);

    // Without a card, SAVE and RECALL show the card notice, which returns here; nothing is written.
    sdCardMounted = 0;
    for (uint8_t r : {2, 3}) {
        unitSettings.vne = 150;
        pushRow(r);
        EXPECT_EQ(currentPage, insertCardPage) << (int)r;
        press(1);
        EXPECT_EQ(currentPage, miscSetupPage) << (int)r;
        EXPECT_EQ(selectedRow, r);
        EXPECT_EQ(+unitSettings.vne, 150);
        EXPECT_FALSE(fs::exists(efs));
    }

    // The rows open their pages; BACK goes to the main menu's MISC SETUP cell, EXIT to the main screen.
    pushRow(1);
    EXPECT_EQ(currentPage, registrationPage);
    EXPECT_EQ(editCursor, 0);
    pushRow(4);
    EXPECT_EQ(currentPage, informationPage);
    openMiscSetup();
    stepMultiplier = 10;
    press(2);
    EXPECT_EQ(currentPage, mainMenuPage);
    EXPECT_EQ(selectedRow, 13);
    EXPECT_EQ(stepMultiplier, 1);
    openMiscSetup();
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(SettingsFile, RegistrationEditor) {
    char* reg = unitSettings.aircraftRegistration;
    std::memcpy(reg, "~ A\x01\xB0" "BCD", 9);  // a recalled image: two codes outside 32..126, the terminator last
    reg[8] = 'Z';                              // and a terminator byte that is not one
    pushRow(1);
    frame();
    EXPECT_EQ(row(2), "REGISTRATION: ~ A  BCD");
    // "+" wraps 126 to 32, "-" 32 to 126; a code outside them becomes 32 going up, 126 going down.
    struct Step {
        uint8_t cursor, key;
        char expected;
    } steps[] = {{0, 7, ' '}, {0, 8, '~'}, {1, 8, '~'}, {1, 7, ' '}, {3, 7, ' '}, {4, 8, '~'}, {2, 7, 'B'}};
    for (const Step& s : steps) {
        editCursor = s.cursor;
        press(s.key);
        EXPECT_EQ(reg[s.cursor], s.expected) << (int)s.cursor << " key " << (int)s.key;
    }
    // The push walks the eight characters; after the eighth the editor returns to row 1. The
    // ninth byte is never touched.
    editCursor = 0;
    for (int i = 0; i < 7; i++) press(6);
    EXPECT_EQ(editCursor, 7);
    press(7);
    EXPECT_EQ(reg[7], 'E');
    EXPECT_EQ(currentPage, registrationPage);
    press(6);
    EXPECT_EQ(currentPage, miscSetupPage);
    EXPECT_EQ(selectedRow, 1);
    EXPECT_EQ(reg[8], 'Z');
    EXPECT_EQ(std::string(reg, 8), "~ B ~BCE");

    // A short text grows with spaces up to the character edited, so that it stays one text.
    std::memcpy(reg, "AB\0\0\0\0\0\0", 9);
    pushRow(1);
    editCursor = 4;
    press(7);
    EXPECT_EQ(std::string(reg, 9), std::string("AB   \0\0\0\0", 9));
    // BACK returns to row 1 too; EXIT to the main screen.
    press(2);
    EXPECT_EQ(currentPage, miscSetupPage);
    EXPECT_EQ(selectedRow, 1);
    pushRow(1);
    press(1);
    EXPECT_EQ(currentPage, mainScreenPage);
}

TEST_F(SettingsFile, InformationAndTheSerialNumber) {
    serialNumber = 3000000000u;
    std::memcpy(unitSettings.aircraftRegistration, "ABCDEFGHI", 9);  // no terminator in the field
    std::memcpy(calibration.calibrationDate, "31/12/2025X", 11);
    pushRow(4);
    frame();
    EXPECT_EQ(rows(), "MODEL: TALVOR-EFIS|FIRMWARE VERSION: 3.06|SERIAL NUMBER: 3000000000|AIRCRAFT REG: ABCDEFGH|"
                      "CALIBRATION DATE: 31/12/2025");
    serialNumber = 42;
    frame();
    EXPECT_EQ(row(2), "SERIAL NUMBER: 0000042");

    // Ten presses of key 3 in a row; any other key starts the count again.
    for (int i = 0; i < 9; i++) press(3);
    press(7);
    EXPECT_EQ(informationKeyCount, 0);
    for (int i = 0; i < 9; i++) press(3);
    EXPECT_EQ(currentPage, informationPage);
    EXPECT_EQ(+serialNumber, 42u);
    press(3);
    EXPECT_EQ(currentPage, serialNumberPage);
    EXPECT_EQ(+serialNumber, 0u);
    EXPECT_STREQ(serialDigits, "0000000");
    EXPECT_EQ(selectedRow, 0);

    // 0, 0, 0, 0, 0, 4, 2: the knob steps a digit round, a push moves to the next and wraps.
    press(8);
    EXPECT_EQ(serialDigits[0], '9');
    press(7);
    EXPECT_EQ(serialDigits[0], '0');
    for (int i = 0; i < 5; i++) press(6);
    for (int i = 0; i < 4; i++) press(7);
    press(6);
    press(7);
    press(7);
    press(6);
    EXPECT_EQ(selectedRow, 0);
    frame();
    EXPECT_EQ(row(2), "SERIAL NUMBER: 0000042");
    press(1);  // SAVE
    EXPECT_EQ(+serialNumber, 42u);
    EXPECT_EQ(currentPage, mainScreenPage);

    // BACK from INFORMATION goes to its row of MISCELLANEOUS SETUP.
    pushRow(4);
    press(2);
    EXPECT_EQ(currentPage, miscSetupPage);
    EXPECT_EQ(selectedRow, 4);
}

// The pictures in docs/screens are what the pages draw now (EFIS_WRITE_SCREENS=1 draws them again).
TEST_F(SettingsFile, PicturesOfTheReadme) {
    struct Shot {
        const char* file;
        void (*prepare)();
    } shots[] = {
        {"settings-misc-setup", [] {
             openMiscSetup();
             selectedRow = 2;
         }},
        {"settings-registration", [] {
             std::memcpy(unitSettings.aircraftRegistration, "D-MXYZ  ", 9);
             openRegistration();
             editCursor = 3;
         }},
        {"settings-information", [] {
             serialNumber = 1204;
             std::memcpy(unitSettings.aircraftRegistration, "D-MXYZ  ", 9);
             openInformation();
         }},
        {"settings-invalid", [] {
             put(efs, Bytes(2018, 'A'));
             pushRow(3);
         }},
        {"settings-serial-number", [] {
             openSerialNumberEntry();
             std::memcpy(serialDigits, "0001204", 7);
             selectedRow = 4;
         }},
    };
    for (const Shot& s : shots) {
        SetUp();
        s.prepare();
        frame();
        expectScreen(s.file);
    }
}

}  // namespace
