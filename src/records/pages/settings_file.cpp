#include "records/pages/settings_file.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/card_files.h"
#include "records/fuel_arrangement.h"
#include "records/pages/invalid_settings_page.h"
#include "records/pages/misc_setup_page.h"
#include "records/persistence.h"
#include "ui/kit/page.h"
#include "ui/kit/setup_toolkit.h"

uint8_t settingsFileResult;

namespace {

constexpr uint16_t crcPolynomial = 0xA001;  // 0x8005 reflected

// The CRC step of one table index: eight shifts of the index through the polynomial.
constexpr uint16_t crcStep(uint8_t index) {
    uint16_t crc = index;
    for (int bit = 0; bit < 8; bit++) crc = (crc & 1) ? (uint16_t)((crc >> 1) ^ crcPolynomial) : (uint16_t)(crc >> 1);
    return crc;
}

// The usual pair: the high and the low byte of the step for each index.
template <bool high>
constexpr std::array<uint8_t, 256> crcTable() {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; i++) table[i] = (uint8_t)(high ? crcStep((uint8_t)i) >> 8 : crcStep((uint8_t)i) & 0xFF);
    return table;
}

constexpr std::array<uint8_t, 256> crcHigh = crcTable<true>();
constexpr std::array<uint8_t, 256> crcLow = crcTable<false>();

// Read and checked into here, never straight into the settings, so a bad file changes nothing.
uint8_t fileBuffer[settingsFileSize];

void showInvalid(uint8_t result) {
    settingsFileResult = result;
    returnPage = miscSetupPage;
    currentPage = invalidSettingsPage;
}

}  // namespace

uint16_t settingsCrc(const uint8_t* bytes, size_t length) {
    uint8_t high = 0xFF, low = 0xFF;
    for (size_t i = 0; i < length; i++) {
        uint8_t index = low ^ bytes[i];
        low = high ^ crcLow[index];
        high = crcHigh[index];
    }
    return (uint16_t)(high << 8 | low);
}

uint16_t settingsCrcBitwise(const uint8_t* bytes, size_t length) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; i++) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; bit++) crc = (crc & 1) ? (uint16_t)((crc >> 1) ^ crcPolynomial) : (uint16_t)(crc >> 1);
    }
    return crc;
}

void sealSettingsFile(uint8_t* file) {
    uint16_t crc = settingsCrc(file, settingsImageSize);
    file[settingsImageSize] = (uint8_t)(crc >> 8);
    file[settingsImageSize + 1] = (uint8_t)(crc & 0xFF);
}

uint16_t storedSettingsCrc(const uint8_t* file) {
    return (uint16_t)(file[settingsImageSize] << 8 | file[settingsImageSize + 1]);
}

bool settingsCheckValueRight(const uint8_t* file) {
    return storedSettingsCrc(file) == settingsCrc(file, settingsImageSize);
}

void saveSettingsFile() {
    selectedRow = 2;
    std::memcpy(fileBuffer, &unitSettings, settingsImageSize);
    sealSettingsFile(fileBuffer);
    // Written whole to the scratch file, flushed, closed and renamed over the old file: a failure
    // anywhere leaves the old file as it was (and a scratch file left by an earlier failure is
    // simply written again).
    if (cardReplace(settingsFilePath, fileBuffer, sizeof fileBuffer, settingsScratchPath) != CardResult::ok) {
        showInvalid(settingsFileNotWritten);
        return;
    }
    settingsFileResult = settingsFileOk;
    showDone(miscSetupPage);
}

void recallSettingsFile() {
    selectedRow = 3;
    FILE* f = cardOpen(settingsFilePath);
    if (!f) {
        showInvalid(settingsFileMissing);
        return;
    }
    // A later firmware may write more: only the first 2018 bytes are the image and its check value.
    size_t got = std::fread(fileBuffer, 1, sizeof fileBuffer, f);
    std::fclose(f);
    if (got < sizeof fileBuffer) {
        showInvalid(settingsFileShort);
        return;
    }
    if (!settingsCheckValueRight(fileBuffer)) {
        showInvalid(settingsFileWrongCheck);
        return;
    }
    // Copied as it stands: every reader bounds what it takes from the settings.
    std::memcpy(&unitSettings, fileBuffer, settingsImageSize);
    unitSettings.firmwareVersion = runningFirmwareVersion;
    saveSettings();
    deriveFuelArrangement();
    settingsFileResult = settingsFileOk;
    showDone(miscSetupPage);
}
