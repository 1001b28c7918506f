// The records' byte images after the defaults, the power-on working state, the min/max reset and
// the registry that prints any field by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "host/host_state.h"
#include "host/unit.h"
#include "platform/state_registry.h"
#include "records/persistence.h"
#include "records/working_state.h"
#include "ui/kit/page.h"
#include "ui/min_max.h"

// Multi-byte fields are compared by value (unary +): EXPECT_EQ takes references, and a reference
// to a packed field would read it misaligned.
namespace {

// Copies `count` raw bytes starting `offset` bytes into the object at `record`, so a field's
// stored image is compared instead of its value. The caller must keep `offset + count` within the
// object, since nothing here checks it.
std::vector<uint8_t> bytesOf(const void* record, size_t offset, size_t count) {
    const uint8_t* p = static_cast<const uint8_t*>(record) + offset;
    return std::vector<uint8_t>(p, p + count);
}

// Takes the whole object, all `sizeof` bytes of it, so two records or slots can be compared byte
// for byte.
template <typename Record>
std::vector<uint8_t> imageOf(const Record& r) {
    return bytesOf(&r, 0, sizeof r);
}

// Defaults written over a record full of 0xFF.
void defaultsOverGarbage() {
    // Filling both records with 0xFF first means that any byte the defaults leave unwritten shows
    // up as 0xFF rather than as a zero that looks right.
    std::memset(&unitSettings, 0xFF, sizeof unitSettings);
    std::memset(&calibration, 0xFF, sizeof calibration);
    applySettingsDefaults();
    applyCalibrationDefaults();
}

// Gives "<unknown>" when `formatState` refuses the name. The cases in
// `PrintsFieldsOfNestedRecordsByName` expect exactly that text for bad indexes, unknown fields and
// whole records.
std::string printed(const std::string& name) {
    char text[512];
    if (!formatState(name.c_str(), text, sizeof text)) return "<unknown>";
    return text;
}

// Builds a registry name such as "unitSettings.pressureChannels[2].label". The text is cut at 95
// characters by `snprintf`, which is far more than these names need.
std::string slotName(const char* array, int slot, const char* field) {
    char name[96];
    std::snprintf(name, sizeof name, "unitSettings.%s[%d].%s", array, slot, field);
    return name;
}

// One expected run of bytes: where it starts in the record, its bytes in stored order, and a label
// that is printed when the check fails.
struct Bytes {
    size_t offset;
    std::vector<uint8_t> expected;
    const char* what;
};

// Each value must be stored low byte first. For example, 306 is 0x0132 and is stored as 0x32,
// 0x01; -50 as 16 bits is 0xFFCE and is stored as 0xCE, 0xFF; 6000 is 0x1770 and is stored as
// 0x70, 0x17, 0, 0.
TEST(SettingsDefaults, MultiByteFieldsAreLittleEndianAtTheirOffsets) {
    defaultsOverGarbage();
    const Bytes cases[] = {
        {0, {0x32, 0x01}, "firmwareVersion 306"},
        {24, {0xCE, 0xFF}, "oatDisplayMin -50"},
        {47, {0xDC, 0x00}, "vne 220"},
        {103, {0x70, 0x17, 0x00, 0x00}, "rpm1FullScale 6000"},
        {1241, {0x29, 0x03, 0xA8, 0x02, 0x08, 0x02, 0xAB, 0x01, 0x64, 0x01, 0xFB, 0x00}, "tank1Calibration"},
        {1409, {0xB0, 0x04}, "squawkCode 1200"},
        {1521, {0x01, 0x00, 0x00, 0x00}, "apReserved1521 1 as uint32"},
        {1527, {0x01, 0x00}, "apReserved1527 1 as uint16"},
        {1552, {0x64, 0x00, 0x9C, 0xFF, 0xBA, 0xFF, 0x46, 0x00}, "gForceReserved"},
        {1562, {0xCE, 0xFF}, "gNegativeCycle -50"},
        // fuelPressureChannel: VOLTAGE, 0.5-4.5V, psi(0.1), 0..100, "FP  "
        {1278, {0x01, 0x02, 0x02, 0x00, 0x00, 0x64, 0x00, 'F', 'P', ' ', ' ', 0, 0, 0}, "fuelPressureChannel head"},
        // pressureChannels[0]: RESISTIVE, VDO, bar, then its 16-point table from byte 30
        {228, {0x00, 0x01, 0x00, 0x00, 0x00, 0x64, 0x00, 'A', 'U', 'X', ' ', 0, 0, 0}, "pressureChannels[0] head"},
        {228 + 30, {16, 10, 0, 100, 0, 20, 0, 200, 0}, "pressureChannels[0] table start"},
        {228 + 30 + 1 + 15 * 4, {160, 0, 0x40, 0x06, 0, 0}, "pressureChannels[0] 16th point, then empty"},
        // genericChannels[3] table: (0, 0), (100, 4095); the record ends the image
        {1580 + 3 * 109 + 24, {2, 0, 0, 0, 0, 0x64, 0x00, 0xFF, 0x0F, 0, 0}, "genericChannels[3] table"},
        // mainCurrentChannel: 50, -50, -40 on, 40, -30, 30 on, gain 315
        {1485, {0x32, 0x00, 0xCE, 0xFF, 0xD8, 0xFF, 0x01, 0x28, 0x00, 0xE2, 0xFF, 0x1E, 0x00, 0x01, 0x3B, 0x01},
         "mainCurrentChannel"},
    };
    // Only the listed runs are checked here. The bytes between them are covered by
    // `EveryByteIsWrittenWhateverWasThere`.
    for (const Bytes& c : cases)
        EXPECT_EQ(bytesOf(&unitSettings, c.offset, c.expected.size()), c.expected) << c.what;
}

// The last case takes 12 bytes from offset 75: ten characters of text, the terminator, then the
// spare byte, which must also come out zero.
TEST(CalibrationDefaults, ImageBytesAndTheSpareByte) {
    defaultsOverGarbage();
    const Bytes cases[] = {
        {4, {0x00, 0x00, 0x10, 0x27}, "altitudeOffset 0, calReserved6 10000"},
        {16, {0xA0, 0x86, 0x01, 0x00}, "staticHighReal 100000"},
        {47, {0x00, 0x08, 0x00, 0x08, 0x00, 0x08, 0x00, 0x08, 0x00, 0x08}, "currentZero 2048 each"},
        {59, {0x24, 0x97, 0x7F, 0x3B}, "accelScaleX float 0.0039"},
        {71, {0x24, 0x97, 0x7F, 0x3B}, "accelScaleZ float 0.0039"},
        {75, {'0', '1', '/', '0', '1', '/', '2', '0', '2', '2', 0, 0}, "calibrationDate, terminator, spare byte"},
    };
    for (const Bytes& c : cases)
        EXPECT_EQ(bytesOf(&calibration, c.offset, c.expected.size()), c.expected) << c.what;
}

// Running the defaults over zeros and then over 0xFF and comparing the images catches any byte the
// defaults skip, because such a byte would differ (0 against 0xFF).
TEST(SettingsDefaults, EveryByteIsWrittenWhateverWasThere) {
    std::memset(&unitSettings, 0, sizeof unitSettings);
    std::memset(&calibration, 0, sizeof calibration);
    applySettingsDefaults();
    applyCalibrationDefaults();
    std::vector<uint8_t> settingsFromZero = imageOf(unitSettings);
    std::vector<uint8_t> calibrationFromZero = imageOf(calibration);

    defaultsOverGarbage();
    EXPECT_EQ(imageOf(unitSettings), settingsFromZero);
    // The serial number is the only part of the calibration record the defaults leave alone.
    std::vector<uint8_t> cal = imageOf(calibration);
    // The first four calibration bytes keep their 0xFF. `WorkingState` shows that the serial
    // number lives at calibration offset 0.
    EXPECT_EQ(std::vector<uint8_t>(cal.begin(), cal.begin() + 4), std::vector<uint8_t>(4, 0xFF));
    EXPECT_EQ(std::vector<uint8_t>(cal.begin() + 4, cal.end()),
              std::vector<uint8_t>(calibrationFromZero.begin() + 4, calibrationFromZero.end()));
}

TEST(SettingsDefaults, TextsAreZeroPaddedToTheEndOfTheirField) {
    // `findState` only knows names after `registerAllState` has run.
    registerAllState();
    defaultsOverGarbage();
    struct Text {
        std::string name;
        std::string text;
    };
    std::vector<Text> texts = {
        {"unitSettings.voltsLabel", "BAT "},
        {"unitSettings.rpm1Label", "ENGINE"},
        {"unitSettings.rpm2Label", "ROTOR "},
        {"unitSettings.aircraftRegistration", "REG NO  "},
        {"unitSettings.aircraftCallSign", "CALLSIGN"},
        {"unitSettings.infoFilePath", ""},
        {"unitSettings.fuelPressureChannel.label", "FP  "},
        {"calibration.calibrationDate", "01/01/2022"},
    };
    const char* pressureLabels[4] = {"AUX ", "OILP", "AUX ", "AUX "};
    const char* temperatureLabels[4] = {"OILT", "AUX ", "AUX ", "AUX "};
    for (int slot = 0; slot < 4; slot++) {
        texts.push_back({slotName("pressureChannels", slot, "label"), pressureLabels[slot]});
        texts.push_back({slotName("temperatureChannels", slot, "label"), temperatureLabels[slot]});
        texts.push_back({slotName("genericChannels", slot, "label"), "GEN "});
        texts.push_back({slotName("genericChannels", slot, "unitLabel"), "%  "});
    }
    for (const Text& t : texts) {
        const StateEntry* e = findState(t.name.c_str());
        ASSERT_NE(e, nullptr) << t.name;
        ASSERT_EQ(e->type, StateType::Text) << t.name;
        // At least one zero must follow the text, so the expected image is the text and then zeros
        // up to `e->count`. For example, "BAT " in a field of `count` n gives four characters and
        // n-4 zeros.
        ASSERT_LT(t.text.size(), e->count) << t.name << ": the terminator must fit";
        std::vector<uint8_t> expected(e->count, 0);
        std::memcpy(expected.data(), t.text.data(), t.text.size());
        EXPECT_EQ(bytesOf(e->address, 0, e->count), expected) << t.name;
    }
}

TEST(SettingsDefaults, PerSlotChannelsAndTheirTables) {
    defaultsOverGarbage();
    const UnitSettings& s = unitSettings;
    // These are the input modes the defaults choose for the four sensor inputs; the test pins
    // their values.
    EXPECT_EQ(s.oilTempInputMode, 2);
    EXPECT_EQ(s.oilPressInputMode, 1);
    EXPECT_EQ(s.aux1InputMode, 2);
    EXPECT_EQ(s.aux2InputMode, 4);
    for (int slot = 0; slot < 4; slot++) {
        SCOPED_TRACE(slot);
        // Apart from the two labels, the slots of one kind are alike.
        if (slot != 1) {
            EXPECT_EQ(imageOf(s.pressureChannels[slot]), imageOf(s.pressureChannels[0]));
        }
        if (slot != 0) {
            EXPECT_EQ(imageOf(s.temperatureChannels[slot]), imageOf(s.temperatureChannels[1]));
        }
        EXPECT_EQ(imageOf(s.currentChannels[slot]), imageOf(s.mainCurrentChannel));
        EXPECT_EQ(imageOf(s.genericChannels[slot]), imageOf(s.genericChannels[0]));
        EXPECT_EQ(s.temperatureChannels[slot].sender, 1);
        EXPECT_EQ(+s.temperatureChannels[slot].highAlarm, 135);
        EXPECT_EQ(+s.genericChannels[slot].highCaution, 80);
    }
    // Comparing 5 bytes takes in the terminator, so a longer label would fail.
    EXPECT_EQ(std::memcmp(s.pressureChannels[1].label, "OILP", 5), 0);
    // Compares from `displayMax` to the end of the slot, which must match slot 0 there.
    size_t afterLabel = offsetof(PressureChannel, displayMax);
    EXPECT_EQ(bytesOf(&s.pressureChannels[1], afterLabel, sizeof(PressureChannel) - afterLabel),
              bytesOf(&s.pressureChannels[0], afterLabel, sizeof(PressureChannel) - afterLabel));
    EXPECT_EQ(std::memcmp(s.temperatureChannels[0].label, "OILT", 5), 0);

    // Pressure and temperature senders: 16 points (10k, 100k), then 5 empty point slots.
    const CalibrationTable* senderTables[] = {&s.pressureChannels[2].calibration, &s.temperatureChannels[3].calibration,
                                              &s.fuelPressureChannel.calibration};
    for (const CalibrationTable* t : senderTables) {
        EXPECT_EQ(t->pointCount, 16);
        // Point i holds value 10(i+1) and reading 100(i+1): point 0 is (10, 100) and point 15 is
        // (160, 1600). The slots from 16 up to `calibrationPointSlots` must be zero. These are the
        // same bytes that `pressureChannels[0]` shows at its offset 30 + 1 + 15 * 4.
        for (int i = 0; i < calibrationPointSlots; i++) {
            uint16_t value = t->points[2 * i], reading = t->points[2 * i + 1];
            EXPECT_EQ(value, i < 16 ? 10 * (i + 1) : 0) << "point " << i;
            EXPECT_EQ(reading, i < 16 ? 100 * (i + 1) : 0) << "point " << i;
        }
    }
    EXPECT_EQ(s.genericChannels[1].calibration.pointCount, 2);
    EXPECT_EQ(s.backlight, 31);
    // Each byte from `showEfisPage` through `waypointAlertDistance` must be 1.
    for (size_t i = offsetof(UnitSettings, showEfisPage); i <= offsetof(UnitSettings, waypointAlertDistance); i++)
        EXPECT_EQ(bytesOf(&s, i, 1)[0], 1) << "byte " << i;
    // Pinning the span at 14 means the loop above checks 15 bytes. A field added or moved inside
    // the span changes this distance and fails here.
    EXPECT_EQ(offsetof(UnitSettings, waypointAlertDistance) - offsetof(UnitSettings, showEfisPage), 14u);
}

TEST(WorkingState, PlainNamesAreTheRetainedFields) {
    std::memset(&retainedState, 0, sizeof retainedState);
    // 1013250 is 0x000F7602, which appears at `retainedState` offset 8 as 02 76 0F 00.
    baroSetting = 1013250;
    headingBug = -2;  // odd offset: an unaligned field written through its plain name
    airframeHours = 0x1234;
    // `serialNumber` writes into the calibration record: 7654321 is 0x0074CBB1, which is why
    // offset 0 there reads B1 CB 74 00.
    serialNumber = 7654321;
    EXPECT_EQ(bytesOf(&retainedState, 8, 4), (std::vector<uint8_t>{0x02, 0x76, 0x0F, 0x00}));
    EXPECT_EQ(bytesOf(&retainedState, 13, 2), (std::vector<uint8_t>{0xFE, 0xFF}));
    EXPECT_EQ(bytesOf(&retainedState, 40, 2), (std::vector<uint8_t>{0x34, 0x12}));
    EXPECT_EQ(bytesOf(&calibration, 0, 4), (std::vector<uint8_t>{0xB1, 0xCB, 0x74, 0x00}));
    // A read-modify-write through the plain name at an odd offset: -2 + 3 gives 1.
    headingBug += 3;
    EXPECT_EQ(+headingBug, 1);

    // A plain name and its record-qualified name must print the same stored value.
    registerAllState();
    EXPECT_EQ(printed("baroSetting"), "1013250");
    EXPECT_EQ(printed("retainedState.baroSetting"), "1013250");
    EXPECT_EQ(printed("headingBug"), "1");
    EXPECT_EQ(printed("serialNumber"), "7654321");
    EXPECT_EQ(printed("calibration.serialNumber"), "7654321");
}

TEST(PowerOn, DefaultsWorkingStateAndTheTwentySevenByteClear) {
    FakePlatform host;
    // Setting a key and a power-off request between frames lets `Button1Click` get past the
    // start-up screen and return instead of looping.
    host.betweenFrames = [] {
        keyCode = 1;  // ends any start-up screen at once
        powerOffRequest = 1;
    };
    // Each record gets its own fill pattern, so any byte power-on does not touch keeps a pattern
    // the checks below can see.
    std::memset(&unitSettings, 0x5A, sizeof unitSettings);
    std::memset(&retainedState, 0xAB, sizeof retainedState);
    std::memset(&minMax, 0x11, sizeof minMax);
    std::memset(&calibration, 0x77, sizeof calibration);
    serialNumber = 1234567;

    Button1Click();

    EXPECT_EQ(+serialNumber, 1234567u) << "kept across power cycles";
    std::vector<uint8_t> settingsAfterPowerOn = imageOf(unitSettings);
    std::vector<uint8_t> calibrationAfterPowerOn = imageOf(calibration);
    // Only the settings are cleared before the defaults are reapplied. The calibration defaults
    // leave the serial number alone, so it stays 1234567 in both calibration images being
    // compared.
    std::memset(&unitSettings, 0, sizeof unitSettings);
    applySettingsDefaults();
    applyCalibrationDefaults();
    EXPECT_EQ(settingsAfterPowerOn, imageOf(unitSettings));
    EXPECT_EQ(calibrationAfterPowerOn, imageOf(calibration));

    // `altitudeBug` 1000 is 0x03E8, stored as E8 03 00 00. The bytes marked 0xAB are the ones
    // power-on leaves as they were.
    const uint8_t head[] = {
        0,                       // displayPage
        0xAB, 0xAB, 0xAB,        // vfrSubView, vfrEmsSubView, altitudeBugShown: not touched
        0xE8, 0x03, 0x00, 0x00,  // altitudeBug 1000
        0x02, 0x76, 0x0F, 0x00,  // baroSetting 1013250
        0xAB,                    // headingBugShown: not touched
        0x00, 0x00,              // headingBug 0
    };
    // The 15 head bytes plus 27 zeros make the whole record. That total agrees with
    // `airframeHours` ending at byte 42 in `WorkingState`.
    std::vector<uint8_t> expected(sizeof(RetainedState), 0);  // then pitchZero through airframeHours: 27 zeros
    std::memcpy(expected.data(), head, sizeof head);
    EXPECT_EQ(imageOf(retainedState), expected);
    EXPECT_EQ(+minMax.positiveGCycles, 0);
    EXPECT_EQ(+minMax.negativeGCycles, 0);
}

// Only the two cycle counters are checked after the reset; one starts positive and the other
// negative.
TEST(MinMax, ResetStartsTheCycleCountsAgain) {
    minMax.positiveGCycles = 12;
    minMax.negativeGCycles = -3;
    resetMinMax();
    EXPECT_EQ(+minMax.positiveGCycles, 0);
    EXPECT_EQ(+minMax.negativeGCycles, 0);
}

// The top-level rows of a record as data, each with the offset its row gives, so that one loop
// checks them all: a check written out per row makes one huge test function that the compiler
// takes minutes over.
struct FieldAt {
    const char* name;
    size_t offset;
};
// The field lists are expanded twice over, X-macro style: `FIELD_AT` and `ARRAY_AT` turn each
// top-level row into {"name", offset}, using `#name`. `NOT_TOP_LEVEL` drops the other two row
// kinds, so nested rows give no entry.
#define FIELD_AT(offset, type, name, ...) {#name, offset},
#define ARRAY_AT(offset, type, count, name, ...) {#name, offset},
#define NOT_TOP_LEVEL(...)
const FieldAt unitSettingsFields[] = {UNIT_SETTINGS_FIELDS(FIELD_AT, ARRAY_AT, NOT_TOP_LEVEL, NOT_TOP_LEVEL)};
const FieldAt calibrationFields[] = {CALIBRATION_RECORD_FIELDS(FIELD_AT, ARRAY_AT, NOT_TOP_LEVEL, NOT_TOP_LEVEL)};
const FieldAt minMaxFields[] = {MIN_MAX_FIELDS(FIELD_AT, ARRAY_AT, NOT_TOP_LEVEL, NOT_TOP_LEVEL)};

// Checks each registry entry's address against record base plus the offset from the same field
// list, so the registry and the layout cannot drift apart unnoticed.
TEST(Registry, EveryTopLevelFieldIsRegisteredAtItsOffset) {
    registerAllState();
    struct Top {
        const char* prefix;
        const void* record;
        std::span<const FieldAt> fields;
    };
    const Top tops[] = {
        {"unitSettings", &unitSettings, unitSettingsFields},
        {"calibration", &calibration, calibrationFields},
        {"minMax", &minMax, minMaxFields},
    };
    for (const Top& top : tops) {
        for (const FieldAt& f : top.fields) {
            std::string name = std::string(top.prefix) + "." + f.name;
            const StateEntry* e = findState(name.c_str());
            ASSERT_NE(e, nullptr) << name;
            // The base is cast to `const char*` so that adding `f.offset` moves by bytes.
            EXPECT_EQ(e->address, static_cast<const char*>(top.record) + f.offset) << name;
        }
    }
}

// The last three cases expect "<unknown>": index 4 past the four slots, a field that does not
// exist, and a bare record name, which has no single value to print.
TEST(Registry, PrintsFieldsOfNestedRecordsByName) {
    registerAllState();
    defaultsOverGarbage();
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {
        {"unitSettings.vne", "220"},
        {"unitSettings.oatDisplayMin", "-50"},
        {"unitSettings.tank2Calibration", "809,680,520,427,356,251"},
        {"unitSettings.pressureChannels[1].label", "OILP"},
        {"unitSettings.pressureChannels[3].calibration.pointCount", "16"},
        {"unitSettings.genericChannels[3].calibration.pointCount", "2"},
        {"unitSettings.currentChannels[2].gain", "315"},
        {"unitSettings.mainCurrentChannel.lowAlarm", "-40"},
        {"calibration.calibrationDate", "01/01/2022"},
        {"calibration.accelScaleY", "0.0039"},
        {"minMax.maxTc", "0,0,0,0,0,0,0,0,0,0,0,0"},
        {"unitSettings.pressureChannels[4].label", "<unknown>"},
        {"unitSettings.noSuchField", "<unknown>"},
        {"unitSettings", "<unknown>"},
    };
    // `defaultsOverGarbage` does not touch `minMax`, so it is zeroed here to make `maxTc` print
    // twelve zeros.
    std::memset(&minMax, 0, sizeof minMax);
    for (const Case& c : cases) EXPECT_EQ(printed(c.name), c.value) << c.name;
}

}  // namespace
