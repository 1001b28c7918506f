// The settings file on the card: the whole settings image followed by its CRC-16/MODBUS check
// value, saved from and recalled into unitSettings from MISCELLANEOUS SETUP. efis-settings reads
// and writes the same image with the same code.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/records.h"

constexpr size_t settingsImageSize = sizeof(UnitSettings);     // 2016: the settings bytes
constexpr size_t settingsFileSize = settingsImageSize + 2;     // 2018: then the check value
constexpr const char* settingsFilePath = "SDCARD\\TALVOR3.EFS";
constexpr const char* settingsScratchPath = "SDCARD\\TALVOR3.TMP";  // written first, then renamed over it
constexpr uint16_t runningFirmwareVersion = 306;               // 3.06, stamped into every recall

// CRC-16/MODBUS (reflected polynomial 0xA001, start 0xFFFF, no final XOR) by the two 256-entry
// byte tables: 0x4B37 for "123456789". The file stores it high byte first.
uint16_t settingsCrc(const uint8_t* bytes, size_t length);
// The same, one bit at a time: the reference the tables are checked against.
uint16_t settingsCrcBitwise(const uint8_t* bytes, size_t length);

// Writes the check value of a file's first 2016 bytes into its bytes 2016 and 2017: crc >> 8,
// then crc & 0xFF, whatever the host's own byte order.
void sealSettingsFile(uint8_t* file);
// The check value stored in a file's bytes 2016 and 2017, high byte first.
uint16_t storedSettingsCrc(const uint8_t* file);
// True when the check value stored in 2018 file bytes is the CRC of their first 2016.
bool settingsCheckValueRight(const uint8_t* file);

// What the last save or recall found; INVALID SETTINGS FILE says which of these in one page.
enum : uint8_t {
    settingsFileOk = 0,
    settingsFileMissing = 1,     // no file, or it cannot be opened
    settingsFileShort = 2,       // fewer than 2018 bytes
    settingsFileWrongCheck = 3,  // the check value is not the image's CRC
    settingsFileNotWritten = 4,  // a write, flush, close or rename failed; the old file stands
};
extern uint8_t settingsFileResult;

// SAVE SETTINGS TO SD CARD: the image goes to TALVOR3.TMP, which then replaces TALVOR3.EFS; DONE
// only once it has, else INVALID SETTINGS FILE with the old file as it was. Returns to
// MISCELLANEOUS SETUP at row 2.
void saveSettingsFile();
// RECALL SETTINGS FROM SD CARD: the first 2018 bytes of TALVOR3.EFS, taken only with the right
// check value; then the firmware version 306, saveSettings, the fuel arrangement and DONE. Any
// fault shows INVALID SETTINGS FILE and leaves unitSettings byte for byte. Returns to row 3.
void recallSettingsFile();
