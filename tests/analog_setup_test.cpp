// The analog input setup pages: the rows each slot shows by its mode, ECU and sender, every range
// at both ends, the pressure limits after a unit change, the sender reset, the calibration page's
// steps and its BACK and EXIT, zeroing the current sensors, recalled images beyond every table,
// the return rows, and the README's pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ems/analog_input_setup.h"
#include "ems/analog_row_groups.h"
#include "ems/current_setup.h"
#include "ems/fuel_pressure_setup.h"
#include "ems/fuel_setup.h"
#include "ems/sender_calibration.h"
#include "ems/zero_current.h"
#include "engine_fixture.h"
#include "gfx/primitives.h"
#include "gfx/text.h"
#include "host/host_state.h"
#include "page_driver.h"
#include "platform/state_registry.h"
#include "screen_file.h"
#include "ui/kit/page.h"
#include "ui/main_screen.h"

namespace {

// Fixture for the analog setup pages. Before each test it registers every named field so that set,
// get and applySettings can reach fields by name. It builds the trig tables and installs the top
// pages. It also zeroes keyCode and sets stepMultiplier to 1, because both are globals that would
// otherwise carry over from the previous test.
class AnalogSetup : public EngineFixture {
  protected:
    // The engine fixture's own setup runs first, so the registrations and pages added here sit on
    // top of its state.
    void SetUp() override {
        EngineFixture::SetUp();
        registerAllState();
        buildTrigTables();
        installTopPages();
        keyCode = 0;
        stepMultiplier = 1;
    }
    // Writes a field by its registered name from text, for example
    // set("unitSettings.pressureChannels[1].displayMax", "150"). An ASSERT inside a void helper
    // only returns from the helper, so the test goes on, but the failure is recorded with
    // writeState's error text.
    static void set(const char* name, const char* value) {
        char error[128];
        ASSERT_TRUE(writeState(name, value, error, sizeof error)) << name << ": " << error;
    }
    // Reads a field back as formatState prints it, so the range tests can compare plain text such
    // as "150" or "-999".
    static std::string get(const char* name) {
        char text[256];
        EXPECT_TRUE(formatState(name, text, sizeof text)) << name;
        return text;
    }
    // Slots 0 to 3 carry the titles OIL TEMPERATURE, OIL PRESSURE, ANALOG AUX 1 and AUX 2. The
    // frame drawn here fills pageRows and pageRowCount, which the tests read right after opening.
    static void openSlot(uint8_t slot) {
        openAnalogInputSetup(slot);
        pageFrame();
    }
    // The value a row shows: the text after its label.
    static std::string value(uint8_t position) { return pageRowValue(position); }
    // Keys 7 or 8 in edit mode on the row at a position, with the multiplier given.
    static void turn(uint8_t position, uint8_t key, uint16_t multiplier = 1) { pageTurnRow(position, key, multiplier); }
    // BACK to the EMS setup menu lands on the cell that opened the page.
    static void expectEmsMenu(uint8_t cell) {
        // Checked as an ASSERT first so that a null handler does not pass the next comparison by
        // matching a null currentPage.
        ASSERT_NE(emsSetupMenuHandler, nullptr);
        EXPECT_EQ(currentPage, emsSetupMenuHandler);
        EXPECT_EQ(selectedRow, cell);
    }
};

// ---- Rows shown ----

struct RowsCase {
    // Named in SCOPED_TRACE, so a failing case reports which setup it was.
    const char* what;
    uint8_t slot;
    const char* settings;  // "name=value;..." applied before the page opens
    // Compared with the whole first drawn row, value included, for example "OIL TEMPERATURE
    // DISPLAY: OFF". An empty string skips that check.
    const char* rows;      // labels of the rows drawn
};

// Splits "a=1;b=2" at each ';' and writes each pair. The first item is "a=1", with '=' at 1, so
// the name is "a" and the value "1". Next, at becomes 4, find returns npos, "b=2" is written and
// the loop breaks. An empty list writes nothing. A failed write returns from this helper and
// leaves the later items unwritten.
void applySettings(const char* list) {
    std::string all = list;
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find(';', at);
        std::string item = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
        size_t eq = item.find('=');
        char error[128];
        ASSERT_TRUE(writeState(item.substr(0, eq).c_str(), item.substr(eq + 1).c_str(), error, sizeof error))
            << item << ": " << error;
        if (end == std::string::npos) break;
        // Steps past the ';' to the start of the next item.
        at = end + 1;
    }
}

// The rows every pressure slot shows after its type and sender rows. The page draws two rows
// labelled HIGH ALARM and two labelled LOW ALARM.
const char* const pressureTail =
    "LABEL|PRESSURE UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW CAUTION|LOW ALARM|LOW ALARM";
const char* const temperatureTail =
    "LABEL|TEMPERATURE UNIT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW CAUTION|LOW ALARM|LOW ALARM";
// Current slots have no LABEL or unit row. The two literals join into the single label "ZERO
// CURRENT SENSOR".
const char* const currentRows =
    "DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW CAUTION|LOW ALARM|LOW ALARM|ZERO CURRENT "
    "SENSOR|CURRENT SENSOR GAIN";
// Generic slots start with CALIBRATE SENDER. "LOW CAUTION" is split across the two literals and
// joins back into one label.
const char* const genericRows =
    "CALIBRATE SENDER|LABEL|UNIT LABEL|DECIMAL PT|DISPLAY MAX|DISPLAY MIN|HIGH ALARM|HIGH ALARM|HIGH CAUTION|LOW "
    "CAUTION|LOW ALARM|LOW ALARM";

// Joins parts with '|' and skips empty parts entirely, with no separator. So join({"A|B", "C"}) is
// "A|B|C" and join({"", tail}) is tail alone.
std::string join(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) {
        if (!out.empty() && *p) out.push_back('|');
        out.append(p);
    }
    return out;
}

// Each case resets the defaults, applies its settings and opens its slot. It then compares the
// labels of the drawn rows, joined with '|', with want at the same index.
TEST_F(AnalogSetup, RowsFollowSlotModeEcuAndSender) {
    // The default oil pressure setup, a resistive VDO sender, adds TYPE, SENDER and MODEL rows
    // before the common tail.
    const std::string pressureVdo = join({"TYPE|SENDER|MODEL", pressureTail});
    const RowsCase cases[] = {
        {"slot 0 default temperature", 0, "", ""},
        {"slot 1 default VDO", 1, "", ""},
        {"slot 0 off", 0, "unitSettings.oilTempInputMode=0", "OIL TEMPERATURE DISPLAY: OFF"},
        {"slot 0 mode 7 counts as off", 0, "unitSettings.oilTempInputMode=7", "OIL TEMPERATURE DISPLAY: ON"},
        {"slot 2 mode 9 is ? and off", 2, "unitSettings.aux1InputMode=9", "MODE: ?"},
        {"slot 1 USER", 1, "unitSettings.pressureChannels[1].sender=0", ""},
        {"slot 1 UMA", 1, "unitSettings.pressureChannels[1].sensorType=1", ""},
        {"slot 1 0.5-4.5V", 1, "unitSettings.pressureChannels[1].sensorType=1;unitSettings.pressureChannels[1].sender=2", ""},
        {"slot 1 4-20mA", 1, "unitSettings.pressureChannels[1].sensorType=2", ""},
        {"slot 1 ROTAX DIRECT", 1, "unitSettings.ecuType=1;unitSettings.ecuConnect=1", ""},
        {"slot 1 ROTAX TELM keeps senders", 1, "unitSettings.ecuType=1", ""},
        {"slot 1 UL POWER", 1, "unitSettings.ecuType=2", ""},
        {"slot 0 UL POWER temperature", 0, "unitSettings.ecuType=2", ""},
        {"slot 0 LM335", 0, "unitSettings.temperatureChannels[0].sender=4", ""},
        {"slot 0 USER", 0, "unitSettings.temperatureChannels[0].sender=5", ""},
        {"slot 2 COOLANT TEMP DIRECT", 2, "unitSettings.ecuType=1;unitSettings.ecuConnect=1", ""},
        {"slot 2 COOLANT TEMP TELM", 2, "unitSettings.ecuType=1", ""},
        {"slot 2 COOLANT TEMP off", 2, "unitSettings.ecuType=1;unitSettings.aux1InputMode=0", ""},
        {"slot 3 NTC", 3, "unitSettings.chtProbe=3", "MODE: CHT NTC"},
        {"slot 2 NTC", 2, "unitSettings.chtProbe=3", "MODE: CHT NTC"},
        {"slot 3 generic", 3, "", ""},
        {"slot 2 current", 2, "unitSettings.aux1InputMode=3", ""},
        {"slot 3 UL POWER temperature keeps senders", 3, "unitSettings.ecuType=2;unitSettings.aux2InputMode=2", ""},
    };
    // Indexed in step with cases. The ROTAX DIRECT cases drop the type and sender rows, the TELM
    // case keeps them, and COOLANT TEMP with AUX 1 off draws no rows at all.
    const std::string want[] = {
        join({"OIL TEMPERATURE DISPLAY|SENDER", temperatureTail}),
        join({"OIL PRESSURE DISPLAY", pressureVdo.c_str()}),
        "OIL TEMPERATURE DISPLAY",
        "OIL TEMPERATURE DISPLAY",
        "MODE",
        join({"OIL PRESSURE DISPLAY|TYPE|SENDER|CALIBRATE SENDER", pressureTail}),
        join({"OIL PRESSURE DISPLAY|TYPE|SENDER|MODEL", pressureTail}),
        join({"OIL PRESSURE DISPLAY|TYPE|SENDER|PRESSURE @ 0.5V|PRESSURE @ 4.5V", pressureTail}),
        join({"OIL PRESSURE DISPLAY|TYPE|SENDER|PRESSURE @ 4mA|PRESSURE @ 20mA", pressureTail}),
        join({"OIL PRESSURE DISPLAY", pressureTail}),
        join({"OIL PRESSURE DISPLAY", pressureVdo.c_str()}),
        join({"OIL PRESSURE DISPLAY", pressureTail}),
        join({"OIL TEMPERATURE DISPLAY", temperatureTail}),
        join({"OIL TEMPERATURE DISPLAY|SENDER|CAL", temperatureTail}),
        join({"OIL TEMPERATURE DISPLAY|SENDER|CALIBRATE SENDER", temperatureTail}),
        temperatureTail,
        join({"SENDER", temperatureTail}),
        "",
        "MODE",
        "MODE",
        join({"MODE", genericRows}),
        join({"MODE", currentRows}),
        join({"MODE|SENDER", temperatureTail}),
    };
    // Keeps the two arrays the same length, so adding a case without its expected rows fails to
    // compile.
    static_assert(sizeof cases / sizeof cases[0] == sizeof want / sizeof want[0]);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].what);
        // Defaults are restored before each case so that one case's settings never reach the next.
        applySettingsDefaults();
        applySettings(cases[i].settings);
        openSlot(cases[i].slot);
        EXPECT_EQ(pageRowLabels(), want[i]);
        // Only cases that name a first row check its full text.
        if (*cases[i].rows) {
            EXPECT_STREQ(pageRows[0], cases[i].rows);
        }
    }
}

// Slot 2 is titled COOLANT TEMP only with ecuType 1; with 0 or 2 it stays ANALOG AUX 1.
TEST_F(AnalogSetup, TitlesBySlotAndEcu) {
    const struct {
        uint8_t slot, ecu;
        const char* title;
    } cases[] = {{0, 0, "OIL TEMPERATURE SETUP"}, {1, 0, "OIL PRESSURE SETUP"}, {2, 0, "ANALOG AUX 1"},
                 {2, 1, "COOLANT TEMP"},          {2, 2, "ANALOG AUX 1"},      {3, 1, "ANALOG AUX 2"}};
    for (const auto& c : cases) {
        unitSettings.ecuType = c.ecu;
        openSlot(c.slot);
        EXPECT_STREQ(analogInputSetup.subtitle, c.title);
        // Opening a slot points the edited pressure and generic channels at that slot's array
        // elements, seen here through their registered names.
        EXPECT_EQ(get("editedPressureChannel"), "pressureChannels[" + std::to_string(c.slot) + "]");
        EXPECT_EQ(get("editedGenericChannel"), "genericChannels[" + std::to_string(c.slot) + "]");
    }
    // The current setup and fuel pressure setup pages point the edited channels at their own
    // single channels instead.
    openCurrentSetup();
    EXPECT_EQ(get("editedCurrentChannel"), "mainCurrentChannel");
    openFuelPressureSetup();
    EXPECT_EQ(get("editedPressureChannel"), "fuelPressureChannel");
}

// The mode row stores each slot's own values. Slot 0 switches between 0 and 2, and slot 1 goes
// from 0 to 1. For slot 3, key 7 from 4 wraps to 0 and key 8 from 0 wraps back to 4.
TEST_F(AnalogSetup, ModeRowsStoreTheirOwnValues) {
    unitSettings.oilTempInputMode = 0;
    openSlot(0);
    turn(0, 7);
    EXPECT_EQ(+unitSettings.oilTempInputMode, 2);
    EXPECT_EQ(value(0), "ON");
    turn(0, 8);
    EXPECT_EQ(+unitSettings.oilTempInputMode, 0);
    unitSettings.oilTempInputMode = 3;  // CURRENT: shown ON, toggles off
    openSlot(0);
    EXPECT_EQ(value(0), "ON");
    turn(0, 7);
    EXPECT_EQ(+unitSettings.oilTempInputMode, 0);
    unitSettings.oilPressInputMode = 0;
    openSlot(1);
    turn(0, 7);
    EXPECT_EQ(+unitSettings.oilPressInputMode, 1);
    // From 4, key 7 gives 0, and key 8 then returns to 4, so the slot 3 list wraps at both ends.
    unitSettings.aux2InputMode = 4;
    openSlot(3);
    turn(0, 7);
    EXPECT_EQ(+unitSettings.aux2InputMode, 0);
    turn(0, 8);
    EXPECT_EQ(+unitSettings.aux2InputMode, 4);
    // A recalled mode of 200 shows "?" and leaves only the mode row on the page.
    unitSettings.aux2InputMode = 200;
    openSlot(3);
    EXPECT_EQ(value(0), "?");
    EXPECT_EQ(pageRowCount, 1);
}

// ---- Ranges ----

struct RangeCase {
    const char* what;
    int slot;  // -1: CURRENT SETUP
    const char* settings;
    uint8_t row;
    // The registered name of the field that the turned row edits, written before the page opens
    // and read back after one turn.
    const char* field;
    // Start and result are text as writeState and formatState handle it.
    const char* start;
    uint8_t key;
    uint16_t multiplier;
    // Going past either end of a range wraps to the other end. For example, psi DISPLAY MAX at 150
    // goes up to 1, and the gain at 5 stepped down by 10 (giving -5, below 1) wraps to 1000.
    const char* result;
};

// The cases imply these ranges: psi 1..150, bar tenths 1..100, psi(0.1) 1..999, °F -40..570, °C
// -40..300, generic -999..999 and gain 1..1000. An unknown pressure unit takes bar's range, and
// LM335 CAL stops at ±30 instead of wrapping.
TEST_F(AnalogSetup, EveryRangeAtBothEnds) {
    const RangeCase cases[] = {
        {"psi max up", 1, "unitSettings.pressureChannels[1].unit=1", 6, "unitSettings.pressureChannels[1].displayMax", "150", 7, 1, "1"},
        {"psi max down", 1, "unitSettings.pressureChannels[1].unit=1", 6, "unitSettings.pressureChannels[1].displayMax", "1", 8, 1, "150"},
        {"psi(0.1) max", 1, "unitSettings.pressureChannels[1].unit=2", 6, "unitSettings.pressureChannels[1].displayMax", "999", 7, 1, "1"},
        {"psi(0.1) x10", 1, "unitSettings.pressureChannels[1].unit=2", 6, "unitSettings.pressureChannels[1].displayMax", "995", 7, 10, "1"},
        {"bar max", 1, "", 6, "unitSettings.pressureChannels[1].displayMax", "100", 7, 1, "1"},
        {"bar low alarm down", 1, "", 13, "unitSettings.pressureChannels[1].lowAlarm", "1", 8, 1, "100"},
        {"unknown unit takes bar", 1, "unitSettings.pressureChannels[1].unit=7", 6, "unitSettings.pressureChannels[1].displayMax", "100", 7, 1, "1"},
        {"0.5V point below 0", 1,
         "unitSettings.pressureChannels[1].unit=1;unitSettings.pressureChannels[1].sensorType=1;unitSettings.pressureChannels[1].sender=2",
         3, "unitSettings.pressureChannels[1].pressureAtLow", "0", 8, 1, "150"},
        {"4.5V point past psi(0.1)", 1,
         "unitSettings.pressureChannels[1].unit=2;unitSettings.pressureChannels[1].sensorType=1;unitSettings.pressureChannels[1].sender=2",
         4, "unitSettings.pressureChannels[1].pressureAtHigh", "999", 7, 1, "0"},
        {"UMA model wraps", 1, "unitSettings.pressureChannels[1].sensorType=1", 3, "unitSettings.pressureChannels[1].umaModel", "11", 7, 1, "0"},
        {"F max", 0, "unitSettings.engineTempUnit=1", 4, "unitSettings.temperatureChannels[0].displayMax", "570", 7, 1, "-40"},
        {"F min", 0, "unitSettings.engineTempUnit=1", 5, "unitSettings.temperatureChannels[0].displayMin", "-40", 8, 1, "570"},
        {"C max", 0, "", 4, "unitSettings.temperatureChannels[0].displayMax", "300", 7, 1, "-40"},
        {"sender wraps", 0, "", 1, "unitSettings.temperatureChannels[0].sender", "5", 7, 1, "0"},
        {"LM335 CAL stops up", 0, "unitSettings.temperatureChannels[0].sender=4", 2, "unitSettings.temperatureChannels[0].calOffset", "30", 7, 1, "30"},
        {"LM335 CAL stops down", 0, "unitSettings.temperatureChannels[0].sender=4", 2, "unitSettings.temperatureChannels[0].calOffset", "-30", 8, 1, "-30"},
        {"generic max", 3, "", 5, "unitSettings.genericChannels[3].displayMax", "999", 7, 1, "-999"},
        {"generic min", 3, "", 6, "unitSettings.genericChannels[3].displayMin", "-999", 8, 1, "999"},
        {"generic x100", 3, "", 5, "unitSettings.genericChannels[3].displayMax", "950", 7, 100, "-999"},
        {"decimal point wraps", 3, "", 4, "unitSettings.genericChannels[3].decimalPoint", "0", 8, 1, "2"},
        {"current max", 2, "unitSettings.aux1InputMode=3", 1, "unitSettings.currentChannels[2].displayMax", "100", 7, 1, "-100"},
        {"gain up", -1, "unitSettings.currentDisplay=1", 10, "unitSettings.mainCurrentChannel.gain", "1000", 7, 1, "1"},
        {"gain down", -1, "unitSettings.currentDisplay=1", 10, "unitSettings.mainCurrentChannel.gain", "1", 8, 1, "1000"},
        {"gain down by more than itself", -1, "unitSettings.currentDisplay=1", 10, "unitSettings.mainCurrentChannel.gain", "5", 8, 10, "1000"},
        {"main current low alarm", -1, "unitSettings.currentDisplay=1", 8, "unitSettings.mainCurrentChannel.lowAlarm", "-100", 8, 1, "100"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        applySettingsDefaults();
        applySettings(c.settings);
        set(c.field, c.start);
        // A negative slot means the CURRENT SETUP page, where row 10 is the gain and row 8 the low
        // alarm.
        if (c.slot < 0) openCurrentSetup();
        else openAnalogInputSetup((uint8_t)c.slot);
        pageFrame();
        turn(c.row, c.key, c.multiplier);
        // Read back through formatState, so a signed result such as -999 compares as text.
        EXPECT_EQ(get(c.field), c.result);
    }
}

// With two decimals, the stored 150 reads 1.50 and is followed by the channel's unit label as
// stored. Key 3 then cycles the step multiplier 1, 10, 100 and back to 1.
TEST_F(AnalogSetup, ValueFormatsAndStepLabelsFollowTheScale) {
    unitSettings.genericChannels[3].decimalPoint = 2;
    unitSettings.genericChannels[3].displayMax = 150;
    openSlot(3);
    EXPECT_STREQ(pageRows[5], "DISPLAY MAX: 1.50%  ");
    selectedRow = 5;
    // Each frame is drawn before the check, and each key 3 press moves the multiplier on to the
    // next value.
    for (uint16_t want : {1, 10, 100}) {
        pageFrame();
        EXPECT_EQ(stepMultiplier, want);
        pagePress(3);
    }
    EXPECT_EQ(stepMultiplier, 1);
    // The gain row's two formats.
    unitSettings.currentDisplay = 1;
    // The gain row shows the gain, the main current and, in brackets, the raw current reading.
    openCurrentSetup();
    mainCurrentTenths = 99;
    mainCurrent = 9;
    sensorInputs.currentRaw = 2100;
    pageFrame();
    // At 99 tenths the current is shown with one decimal, as 9.9A.
    EXPECT_STREQ(pageRows[10], "CURRENT SENSOR GAIN: 315 9.9A (2100)");
    mainCurrentTenths = -100;
    mainCurrent = -10;
    pageFrame();
    EXPECT_STREQ(pageRows[10], "CURRENT SENSOR GAIN: 315 -10A (2100)");
    // Pressure values in psi are whole, in bar tenths with the unit after them.
    openSlot(1);
    // Bar values are kept in tenths, so a stored 100 reads 10.0 bar. After a switch to psi, the
    // same stored 100 reads 100 psi with no conversion.
    EXPECT_STREQ(pageRows[6], "DISPLAY MAX: 10.0 bar");
    unitSettings.pressureChannels[1].unit = 1;
    pageFrame();
    EXPECT_STREQ(pageRows[6], "DISPLAY MAX: 100 psi");
    // An unknown unit 7 is named "?" but still formats the value as bar tenths.
    unitSettings.pressureChannels[1].unit = 7;
    pageFrame();
    EXPECT_STREQ(pageRows[5], "PRESSURE UNIT: ?");
    EXPECT_STREQ(pageRows[6], "DISPLAY MAX: 10.0 ?");
}

// The multiplier caption drawn over key 3 is the one of the row's scale.
TEST_F(AnalogSetup, StepCaptionsByScale) {
    // The caption scales the multiplier by the decimal point. A multiplier of 10 with one decimal
    // is "X1.0", and 100 with two decimals is "X1.00".
    const struct {
        uint8_t decimalPoint;
        uint16_t multiplier;
        const char* caption;
    } cases[] = {{0, 1, "X1"},    {0, 100, "X100"},   {1, 1, "X0.1"},  {1, 10, "X1.0"},
                 {2, 1, "X0.01"}, {2, 10, "X0.10"},   {2, 100, "X1.00"}};
    for (const auto& c : cases) {
        unitSettings.genericChannels[3].decimalPoint = c.decimalPoint;
        openSlot(3);
        selectedRow = 5;
        stepMultiplier = c.multiplier;
        pageFrame();
        // The caption alone: the same frame without it differs only in its place.
        uint8_t with[20 * 60];
        // Saves the 60 by 20 block at x 156, y 252 that holds the key 3 caption. That block is
        // 215-156+1 = 60 columns and 271-252+1 = 20 rows, the same box the fillBox below clears.
        for (int y = 0; y < 20; y++) std::memcpy(with + y * 60, frameBuffer + (252 + y) * screenWidth + 156, 60);
        // Clears the box and draws the expected caption at the page's position. If every pixel
        // then matches the saved block, the page drew exactly that caption.
        fillBox(156, 252, 215, 271, 0);
        drawText(186, 254, c.caption, 8, 0, 15);
        // Counts the pixels that differ between the page's drawing and the redrawn caption.
        int differ = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 60; x++) differ += with[y * 60 + x] != frameBuffer[(252 + y) * screenWidth + 156 + x];
        EXPECT_EQ(differ, 0) << c.caption;
    }
}

// ---- Unit changes and the sender reset ----

TEST_F(AnalogSetup, PressureLimitsAfterAUnitChange) {
    // The from unit, the key on the PRESSURE UNIT row, the starting limits and the limits expected
    // after the change. Key 7 goes 0 to 1 to 2 and wraps to 0, and key 8 goes the other way.
    const struct {
        uint8_t from;
        uint8_t key;
        int16_t max, min;
        int16_t wantMax, wantMin;
        const char* shown;
    } cases[] = {
        {0, 7, 100, 0, 100, 1, "DISPLAY MAX: 100 psi"},     // bar -> psi keeps the number
        {1, 7, 150, 0, 150, 1, "DISPLAY MAX: 15.0 psi"},    // psi -> psi(0.1)
        {1, 8, 150, 20, 100, 20, "DISPLAY MAX: 10.0 bar"},  // psi -> bar: within bar's 100
        {2, 8, 999, 500, 150, 150, "DISPLAY MAX: 150 psi"}, // psi(0.1) -> psi
        {2, 7, 999, -5, 100, 1, "DISPLAY MAX: 10.0 bar"},   // psi(0.1) -> bar, wrapping
        {0, 8, 100, 0, 100, 1, "DISPLAY MAX: 10.0 psi"},    // bar -> psi(0.1), wrapping
    };
    for (const auto& c : cases) {
        applySettingsDefaults();
        PressureChannel& p = unitSettings.pressureChannels[1];
        p.unit = c.from;
        p.displayMax = c.max;
        p.displayMin = c.min;
        // All four limits start at 2000, above every unit's top, so after the change each must
        // have been brought down to pressureTop of the new unit.
        p.lowAlarm = p.highAlarm = p.lowCaution = p.highCaution = 2000;
        openSlot(1);
        // Row 5 is PRESSURE UNIT. The numbers are kept, not converted: bar's 100 stays 100 and
        // reads 10.0 psi under psi(0.1). Only values over the new top are lowered, for example 999
        // to 150 in psi, and a minimum below 1 becomes 1.
        turn(5, c.key);
        EXPECT_EQ(+p.displayMax, c.wantMax);
        EXPECT_EQ(+p.displayMin, c.wantMin);
        // Only highAlarm and lowCaution are checked. Both must equal the new unit's top.
        EXPECT_EQ(+p.highAlarm, (int16_t)pressureTop(p.unit));
        EXPECT_EQ(+p.lowCaution, (int16_t)pressureTop(p.unit));
        EXPECT_STREQ(pageRows[6], c.shown);
    }
}

// Going from VOLTAGE to CURRENT with the 0.5-4.5V sender resets the sender to 0 (USER). Going from
// RESISTIVE to VOLTAGE keeps sender 1, which the voltage list names UMA.
TEST_F(AnalogSetup, SenderResetWhenTheTypeChanges) {
    PressureChannel& p = unitSettings.pressureChannels[1];
    p.sensorType = 1;
    p.sender = 2;  // 0.5-4.5V
    openSlot(1);
    // Row 1 is TYPE, and key 7 moves the type from 1 to 2.
    turn(1, 7);  // VOLTAGE -> CURRENT
    pageFrame();
    EXPECT_EQ(p.sensorType, 2);
    EXPECT_EQ(p.sender, 0);
    EXPECT_STREQ(pageRows[2], "SENDER: USER");
    p.sensorType = 0;
    p.sender = 1;  // VDO
    pageFrame();
    // Sender 1 is valid under both types, so it survives this change.
    turn(1, 7);  // RESISTIVE -> VOLTAGE keeps sender 1 (UMA)
    pageFrame();
    EXPECT_EQ(p.sender, 1);
    EXPECT_STREQ(pageRows[2], "SENDER: UMA");
    // The fuel pressure page resets the fuel pressure channel's.
    unitSettings.fuelPressureChannel.sensorType = 0;
    unitSettings.fuelPressureChannel.sender = 2;
    // The fuel pressure page starts resistive with sender 2. By its first frame the sender is back
    // at 0, which leaves CALIBRATE SENDER as the fourth row.
    openFuelPressureSetup();
    pageFrame();
    EXPECT_EQ(+unitSettings.fuelPressureChannel.sender, 0);
    EXPECT_STREQ(pageRows[3], "CALIBRATE SENDER");
}

// ---- The calibration page ----

struct StepCase {
    // Row 1 edits the first point's display value and row 2 its ADC reading.
    uint8_t row;  // 1 DISPLAY 1, 2 ADC 1
    int32_t start;
    uint8_t key;
    uint16_t multiplier;
    int32_t result;
};

// A single step past either end wraps. ADC 4095 up gives 0 and 0 down gives 4095; DISPLAY 999 up
// gives 0 and 0 down gives 999. A larger step down from inside the range stops at 0: ADC 50 minus
// 100 gives 0 and DISPLAY 5 minus 10 gives 0.
TEST_F(AnalogSetup, CalibrationStepsAtTheEnds) {
    const StepCase cases[] = {
        {2, 4095, 7, 1, 0},    {2, 0, 8, 1, 4095},    {2, 4050, 7, 100, 4150}, {2, 50, 8, 100, 0},
        {2, 0, 8, 100, 4095},  {2, 4094, 7, 10, 4104}, {2, 4200, 7, 1, 0},     {1, 999, 7, 1, 0},
        {1, 0, 8, 1, 999},     {1, 5, 8, 10, 0},       {1, 995, 7, 10, 1005},  {1, -20, 8, 1, 999},
    };
    unitSettings.genericChannels[3].decimalPoint = 0;
    for (const StepCase& c : cases) {
        openSlot(3);
        openSenderCalibration(calibrationGeneric);
        // Points are stored as display, reading pairs, so points[0] is DISPLAY 1 and points[1] is
        // ADC 1.
        workingCalibration.points[c.row == 1 ? 0 : 1] = (uint16_t)c.start;
        pageFrame();
        turn(c.row, c.key, c.multiplier);
        // Display values are signed, so they are read back through int16_t. A stored -20 then
        // compares as -20 and not as 65516.
        int32_t got = c.row == 1 ? (int16_t)workingCalibration.points[0] : workingCalibration.points[1];
        EXPECT_EQ(got, c.result) << c.row << " " << c.start << " key " << (int)c.key << " x" << c.multiplier;
    }
}

// The point count runs from 2 to 16 and wraps: 16 up gives 2 and 2 down gives 16. A recalled 0, 17
// or 255 goes to 2 on key 7 and to 16 on key 8.
TEST_F(AnalogSetup, CalibrationPointCountWrapsAndIsBounded) {
    const struct {
        uint8_t start, key, result;
    } cases[] = {{16, 7, 2}, {2, 8, 16}, {17, 7, 2}, {17, 8, 16}, {255, 7, 2}, {255, 8, 16}, {0, 8, 16}, {0, 7, 2}};
    for (const auto& c : cases) {
        openSlot(3);
        openSenderCalibration(calibrationGeneric);
        workingCalibration.pointCount = c.start;
        pageFrame();
        turn(0, c.key);
        EXPECT_EQ(workingCalibration.pointCount, c.result) << (int)c.start;
        pageFrame();
        // Each point draws two rows, plus the count row and the live reading line. For 2 points
        // that is 2*2+2 = 6.
        EXPECT_EQ(pageRowCount, 2 * c.result + 2) << "rows and the live line";
    }
    // 16 points down to 2: the rows end at ADC 2, the points beyond keep their values.
    openSenderCalibration(calibrationGeneric);
    // From 16, key 7 wraps to 2. The rows then end at ADC 2, row 4, and the stored points beyond
    // it keep their values, such as the sixth point's reading at points[11].
    workingCalibration.pointCount = 16;
    uint16_t kept = workingCalibration.points[2 * 5 + 1];
    char adc2[32];
    std::snprintf(adc2, sizeof adc2, "ADC 2: %04d", (int)workingCalibration.points[3]);
    turn(0, 7);
    pageFrame();
    EXPECT_EQ(pageRowCount, 6);
    EXPECT_STREQ(pageRows[4], adc2);
    EXPECT_EQ(+workingCalibration.points[2 * 5 + 1], kept);
    // 255 points recalled: 21 drawn, 43 rows, and the highlight wraps over them.
    workingCalibration.pointCount = 255;
    selectedRow = 0;
    pageFrame();
    // Key 8 moves the highlight from the first row up and around to the last editable row.
    pagePress(8);
    EXPECT_EQ(selectedRow, 42);
    pageFrame();
    EXPECT_EQ(std::string(pageRows[42]).substr(0, 7), "ADC 21:");
}

struct BackCase {
    const char* what;
    uint8_t kind;
    const char* settings;
    int slot;  // -1 FUEL PRESSURE SETUP
    // The owner page's CALIBRATE SENDER row, where key 6 opens the calibration and BACK returns.
    uint8_t calibrateRow;
    CalibrationTable* table;
};

// Edits happen on workingCalibration, a copy. Key 2 (BACK) copies it into the channel's table and
// returns to the owner's calibrate row. Key 1 (EXIT) leaves the table as it was and goes to the
// main screen.
TEST_F(AnalogSetup, CalibrationBackCopiesAndExitDrops) {
    const BackCase cases[] = {
        {"pressure", calibrationPressure, "unitSettings.pressureChannels[1].sender=0", 1, 3,
         &unitSettings.pressureChannels[1].calibration},
        {"temperature", calibrationTemperature, "unitSettings.temperatureChannels[0].sender=5", 0, 2, &unitSettings.temperatureChannels[0].calibration},
        {"generic", calibrationGeneric, "", 3, 1, &unitSettings.genericChannels[3].calibration},
        {"fuel pressure", calibrationPressure, "unitSettings.fuelPressureChannel.sender=0", -1, 3, &unitSettings.fuelPressureChannel.calibration},
        {"coolant temp", calibrationTemperature,
         "unitSettings.ecuType=1;unitSettings.aux1InputMode=2;unitSettings.temperatureChannels[2].sender=5", 2, 1,
         &unitSettings.temperatureChannels[2].calibration},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.what);
        // BACK is tried first and EXIT second, each from fresh defaults, so EXIT's check does not
        // see BACK's stored edit.
        for (int leave : {2, 1}) {
            applySettingsDefaults();
            applySettings(c.settings);
            if (c.slot < 0) openFuelPressureSetup();
            else openAnalogInputSetup((uint8_t)c.slot);
            PageHandler owner = currentPage;
            pageFrame();
            // Points[1] is the first point's reading, the value that row 2 edits below.
            uint16_t before = c.table->points[1];
            selectedRow = c.calibrateRow;
            pageFrame();
            pagePress(6);
            ASSERT_EQ(currentPage, senderCalibrationPage);
            EXPECT_EQ(calibrationKind, c.kind);
            pageFrame();
            // Raising ADC 1 by one must change only the copy until the page is left.
            turn(2, 7);
            EXPECT_EQ(+workingCalibration.points[1], before + 1);
            EXPECT_EQ(+c.table->points[1], before) << "edits stay on the copy";
            // Leave by BACK (2) or EXIT (1).
            pagePress((uint8_t)leave);
            if (leave == 2) {
                EXPECT_EQ(+c.table->points[1], before + 1);
                EXPECT_EQ(currentPage, owner);
                EXPECT_EQ(selectedRow, c.calibrateRow);
            } else {
                EXPECT_EQ(+c.table->points[1], before);
                EXPECT_EQ(currentPage, mainScreenHandler);
            }
        }
    }
}

// The last row shows the raw ADC of the input being calibrated. For fuel pressure that is
// fuelPressureRaw; for a temperature slot it is the slot's analogReading.
TEST_F(AnalogSetup, CalibrationPageTitlesAndLiveLine) {
    unitSettings.fuelPressureChannel.sender = 0;
    sensorInputs.fuelPressureRaw = 777;
    openFuelPressureSetup();
    pageFrame();
    selectedRow = 3;
    pageFrame();
    pagePress(6);
    pageFrame();
    EXPECT_STREQ(pageRows[pageRowCount - 1], "FUEL PRESSURE ADC: 777");
    unitSettings.temperatureChannels[0].sender = 5;
    analogReading[0] = 1234;
    openSlot(0);
    selectedRow = 2;
    pageFrame();
    pagePress(6);
    pageFrame();
    EXPECT_STREQ(pageRows[pageRowCount - 1], "TEMPERATURE SENDER ADC: 1234");
    // DISPLAY values are drawn zero-padded to three digits, so the first point's 10 shows as 010.
    EXPECT_STREQ(pageRows[1], "DISPLAY 1: 010 \xB0" "C");
}

// ---- Zeroing ----

TEST_F(AnalogSetup, ZeroingASlotAndTheMainCurrentFromTheirSliders) {
    // Slot 2 in CURRENT mode, its Input slider at 2050: the plain reading is its zero.
    unitSettings.aux1InputMode = 3;
    // The reading is processed first, so the zero page shows 2050 as its live value. Key 7 then 6
    // stores it, a message page follows, and 6 returns to row 9. After that the slot reads 0
    // tenths at 2050.
    sensorInputs.analogRaw[2] = 2050;
    processAnalogInput(2);
    openSlot(2);
    selectedRow = 9;
    pageFrame();
    pagePress(6);
    ASSERT_EQ(currentPage, zeroCurrentPage);
    pageFrame();
    EXPECT_STREQ(pageRows[pageRowCount - 1], "CURRENT SENSOR ADC: 2050");
    // Key 7 then 6 stores the shown reading as the slot's zero.
    pagePress(7);
    pagePress(6);
    EXPECT_EQ(+calibration.currentZero[2], 2050);
    EXPECT_EQ(currentPage, messagePage);
    // Leaves the message page, back to the setup page and its row.
    pagePress(6);
    EXPECT_EQ(currentPage, analogInputPage);
    EXPECT_EQ(selectedRow, 9);
    processAnalogInput(2);
    EXPECT_EQ(currentTenths[2], 0) << "the slot reads zero at the zeroed reading";

    // NO keeps the zero and comes back to the row; on COOLANT TEMP the row is one higher.
    unitSettings.ecuType = 1;
    // With ecuType 1, slot 2 becomes COOLANT TEMP and its zero row is 8 instead of 9.
    openSlot(2);
    EXPECT_STREQ(analogInputSetup.subtitle, "COOLANT TEMP");
    selectedRow = 8;
    pageFrame();
    pagePress(6);
    // The reading is changed to 100 while the zero page is open, so a stored zero would show up as
    // a change from 2050.
    sensorInputs.analogRaw[2] = 100;
    processAnalogInput(2);
    // Key 6 without 7 goes straight back to the row and keeps the old zero.
    pagePress(6);
    EXPECT_EQ(currentPage, analogInputPage);
    EXPECT_EQ(selectedRow, 8);
    EXPECT_EQ(+calibration.currentZero[2], 2050);

    // The main current: the Current slider's reading times 16.
    const struct {
        // The main zero is the reading times 16: 2100*16 = 33600 and 4095*16 = 65520. A reading of
        // 60000 stores 65520, the same as 4095.
        uint16_t raw, zero;
    } mains[] = {{2100, 33600}, {0, 0}, {4095, 65520}, {60000, 65520}};
    // On the main zero page, key 8 then 6 stores the zero, and another 6 returns to the current
    // setup's row 9.
    for (const auto& m : mains) {
        unitSettings.currentDisplay = 1;
        sensorInputs.currentRaw = m.raw;
        openCurrentSetup();
        selectedRow = 9;
        pageFrame();
        pagePress(6);
        ASSERT_EQ(currentPage, zeroMainCurrentPage);
        pagePress(8);
        pagePress(6);
        EXPECT_EQ(+calibration.currentZero[4], m.zero);
        pagePress(6);
        EXPECT_EQ(currentPage, currentSetupPage);
        EXPECT_EQ(selectedRow, 9);
    }
    sensorInputs.currentRaw = 2100;
    calibration.currentZero[4] = 33600;
    processMainCurrent();
    EXPECT_EQ(mainCurrentTenths, 0);
}

// ---- Pages without rows, BACK, recalled images ----

TEST_F(AnalogSetup, CoolantTempOffHasNoRows) {
    // COOLANT TEMP with AUX 1 off has no rows. Keys 6, 7, 8 and 3 change nothing, key 2 goes to
    // EMS menu cell 8 and key 1 goes to the main screen.
    unitSettings.ecuType = 1;
    unitSettings.aux1InputMode = 0;
    openSlot(2);
    EXPECT_EQ(pageRowCount, 0);
    // None of these keys may enter edit mode or write the mode on a page with no rows.
    for (uint8_t key : {6, 7, 8, 3}) pagePress(key);
    EXPECT_EQ(currentPage, analogInputPage);
    EXPECT_EQ(editMode, 0);
    EXPECT_EQ(+unitSettings.aux1InputMode, 0);
    pagePress(2);
    // Slot 2 sits on menu cell 2 + 6.
    expectEmsMenu(8);
    openSlot(2);
    pagePress(1);
    EXPECT_EQ(currentPage, mainScreenHandler);
}

// Slots 0 to 3 land on menu cells 6 to 9 and the current setup on cell 10. The fuel pressure page
// returns to wherever it was opened from.
TEST_F(AnalogSetup, BackLandsOnTheMenuCell) {
    for (uint8_t slot = 0; slot < 4; slot++) {
        openSlot(slot);
        pagePress(2);
        expectEmsMenu((uint8_t)(slot + 6));
    }
    openCurrentSetup();
    pageFrame();
    pagePress(2);
    expectEmsMenu(10);
    // Opened as FUEL SETUP's row opens it: back to that row (the ninth with one flow sender).
    openFuelPressureSetup();
    pageFrame();
    pagePress(2);
    // Opened without a caller, the page returns to FUEL SETUP's row 8.
    EXPECT_EQ(currentPage, fuelSetupPage);
    EXPECT_EQ(selectedRow, 8);
    // From any page: back to the row given.
    openFuelPressureSetupFrom(mainScreenHandler, 5);
    // Opened with a caller, BACK goes to the page and row that were given.
    pageFrame();
    pagePress(2);
    EXPECT_EQ(currentPage, mainScreenHandler);
    EXPECT_EQ(selectedRow, 5);
}

// Every table index is set past its list, and every text field is filled to the end with 'W' and
// no terminator. Drawing each row of each slot in modes 1 to 4 and 9 must never show five W's. The
// pages past the checks only have to draw.
TEST_F(AnalogSetup, RecalledValuesBeyondEveryTableAreDrawnSafely) {
    // Fills the whole array, leaving no terminating zero in it.
    auto fill = [](char* text, size_t size) { std::memset(text, 'W', size); };
    for (int s = 0; s < 4; s++) {
        fill(unitSettings.pressureChannels[s].label, sizeof unitSettings.pressureChannels[s].label);
        fill(unitSettings.temperatureChannels[s].label, sizeof unitSettings.temperatureChannels[s].label);
        fill(unitSettings.genericChannels[s].label, sizeof unitSettings.genericChannels[s].label);
        fill(unitSettings.genericChannels[s].unitLabel, sizeof unitSettings.genericChannels[s].unitLabel);
        unitSettings.pressureChannels[s].unit = 7;
        unitSettings.pressureChannels[s].sensorType = 9;
        unitSettings.pressureChannels[s].sender = 0;
        unitSettings.pressureChannels[s].calibration.pointCount = 255;
        unitSettings.temperatureChannels[s].sender = 77;
        unitSettings.temperatureChannels[s].calibration.pointCount = 255;
        unitSettings.genericChannels[s].decimalPoint = 9;
        unitSettings.genericChannels[s].calibration.pointCount = 255;
    }
    unitSettings.engineTempUnit = 9;
    unitSettings.fuelPressureChannel.calibration.pointCount = 255;
    unitSettings.fuelPressureChannel.unit = 7;
    unitSettings.fuelPressureChannel.sender = 0;
    unitSettings.fuelPressureChannel.sensorType = 9;
    unitSettings.currentDisplay = 1;
    // Mode 9 is past the list. The others cover pressure, temperature, current and generic in
    // every slot.
    const uint8_t modes[] = {1, 2, 3, 4, 9};
    for (uint8_t mode : modes) {
        unitSettings.oilTempInputMode = unitSettings.oilPressInputMode = unitSettings.aux1InputMode =
            unitSettings.aux2InputMode = mode;
        for (uint8_t slot = 0; slot < 4; slot++) {
            openSlot(slot);
            for (uint8_t r = 0; r < pageRowCount; r++) {
                selectedRow = r;
                pageFrame();
                // Each row is drawn while it is highlighted, so both its plain and selected forms
                // are covered.
                EXPECT_EQ(std::string(pageRows[r]).find("WWWWW"), std::string::npos) << pageRows[r];
            }
        }
    }
    // Labels are drawn cut to their length: four W's for the label and three for the unit label.
    unitSettings.aux2InputMode = 4;
    openSlot(3);
    EXPECT_STREQ(pageRows[2], "LABEL: WWWW");
    EXPECT_STREQ(pageRows[3], "UNIT LABEL: WWW");
    EXPECT_STREQ(pageRows[4], "DECIMAL PT: ?");
    // Decimal point 9 is shown as "?", and its value is drawn in whole units.
    EXPECT_STREQ(pageRows[5], "DISPLAY MAX: 100WWW") << "an unknown decimal point shows whole units";
    for (uint8_t kind = 0; kind < 3; kind++) {
        openSenderCalibration(kind);
        // Kinds 0 to 2 are the pressure, temperature and generic calibrations. With 255 points
        // each draws 44 rows, and key 2 leaves each before the next opens.
        for (uint8_t r = 0; r < 43; r += 7) {
            selectedRow = r;
            pageFrame();
        }
        // 43 point and count rows plus the live line.
        EXPECT_EQ(pageRowCount, 44);
        pagePress(2);
    }
    openFuelPressureSetup();
    pageFrame();
    // Sensor type 9 shows "TYPE: ?", and sender 0 still reads USER.
    EXPECT_STREQ(pageRows[1], "TYPE: ?");
    EXPECT_STREQ(pageRows[2], "SENDER: USER");
    openCurrentSetup();
    pageFrame();
    // The zero pages only have to draw with these settings.
    openZeroCurrent();
    pageFrame();
    openZeroMainCurrent();
    pageFrame();
}

// ---- Pictures ----

TEST_F(AnalogSetup, Pictures) {
    // Each expectScreen compares the frame just drawn with the stored screen of that name.
    openSlot(1);
    pageFrame();
    expectScreen("setup-oil-pressure");
    openSlot(3);
    selectedRow = 5;
    stepMultiplier = 10;
    pageFrame();
    expectScreen("setup-analog-aux2-generic");
    unitSettings.currentDisplay = 1;
    sensorInputs.currentRaw = 2100;
    processMainCurrent();
    openCurrentSetup();
    selectedRow = 10;
    pageFrame();
    expectScreen("setup-current");
    // From the gain row these keys lead to the zero current page drawn next.
    pagePress(8);
    pagePress(6);
    pageFrame();
    expectScreen("setup-zero-current");
    unitSettings.oilPressInputMode = 1;
    unitSettings.pressureChannels[1].sender = 0;
    sensorInputs.analogRaw[1] = 1234;
    processAnalogInput(1);
    openSlot(1);
    selectedRow = 3;
    pageFrame();
    pagePress(6);
    selectedRow = 4;
    pageFrame();
    expectScreen("setup-sender-calibration");
}

}  // namespace
