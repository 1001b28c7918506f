// The named-state registry on state of its own: elements of arrays, handlers by name, and values
// written from text within each field's type.
#include "platform/state_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

uint8_t u8Value;
int8_t i8Value;
uint16_t u16Array[3];
int32_t i32Value;
uint32_t u32Value;
float f32Value;
char textField[7];
StateHandler handlerValue;
void pageA() {}
void pageB() {}

struct Registered {
    Registered() {
        registerValue("u8Value", u8Value);
        registerValue("i8Value", i8Value);
        registerValue("u16Array", u16Array);
        registerValue("i32Value", i32Value);
        registerValue("u32Value", u32Value);
        registerValue("f32Value", f32Value);
        registerValue("textField", textField);
        registerValue("handlerValue", handlerValue);
        registerHandler("pageA", pageA);
        registerHandler("pageB", pageB);
        registerHandler("pageAgain", pageA);  // a second name for a handler is not taken
    }
} registered;

std::string print(const char* name) {
    char out[256];
    return formatState(name, out, sizeof out) ? out : "<unknown>";
}

TEST(StateRegistry, WritesWithinTheFieldsType) {
    struct Case {
        const char* name;
        const char* value;
        bool ok;
        const char* printed;  // what print shows afterwards (unchanged on failure)
    } cases[] = {
        {"u8Value", "255", true, "255"},
        {"u8Value", "256", false, "255"},
        {"u8Value", "-1", false, "255"},
        {"u8Value", "12x", false, "255"},
        {"u8Value", "", false, "255"},
        {"i8Value", "-128", true, "-128"},
        {"i8Value", "-129", false, "-128"},
        {"i8Value", "128", false, "-128"},
        {"u32Value", "4294967295", true, "4294967295"},
        {"u32Value", "4294967296", false, "4294967295"},
        {"i32Value", "-2147483648", true, "-2147483648"},
        {"i32Value", "99999999999999999999", false, "-2147483648"},
        {"f32Value", "1.5", true, "1.5"},
        {"f32Value", "nan", true, "nan"},
        {"f32Value", "one", false, "nan"},
        {"u16Array", "1,2,3", true, "1,2,3"},
        {"u16Array", "1,2", false, "1,2,3"},
        {"u16Array", "1,2,3,4", false, "1,2,3"},
        {"u16Array", "1,70000,3", false, "1,2,3"},
        {"u16Array[1]", "7", true, "7"},
        {"u16Array[3]", "7", false, "<unknown>"},
        {"textField", "ABCDEFG", true, "ABCDEFG"},  // a full field keeps no terminator
        {"textField", "ABCDEFGH", false, "ABCDEFG"},
        {"textField", "A\\xB0", true, "A\xB0"},
        {"handlerValue", "pageB", true, "pageB"},
        {"handlerValue", "pageC", false, "pageB"},
        {"handlerValue", "none", true, "none"},
        {"noSuchName", "1", false, "<unknown>"},
    };
    for (const Case& c : cases) {
        char error[160] = "";
        EXPECT_EQ(writeState(c.name, c.value, error, sizeof error), c.ok) << c.name << " " << c.value;
        EXPECT_EQ(c.ok, error[0] == 0) << c.name << " " << c.value << ": " << error;
        EXPECT_EQ(print(c.name), c.printed) << c.name << " " << c.value;
    }
    EXPECT_EQ(print("u16Array"), "1,7,3");
    // The text was zero-filled behind its two characters.
    EXPECT_EQ(std::memcmp(textField, "A\xB0\0\0\0\0\0", 7), 0);
}

TEST(StateRegistry, ElementsAndHandlerNames) {
    u16Array[0] = 10, u16Array[1] = 20, u16Array[2] = 30;
    EXPECT_EQ(print("u16Array[0]"), "10");
    EXPECT_EQ(print("u16Array[2]"), "30");
    for (const char* bad : {"u16Array[]", "u16Array[x]", "u16Array[-1]", "u16Array[99999999]", "[1]", "textField[0]",
                            "u8Value[0]x", "u16Array[1"})
        EXPECT_EQ(print(bad), "<unknown>") << bad;
    EXPECT_EQ(print("u8Value[0]"), print("u8Value"));  // a single value is an array of one

    handlerValue = pageA;
    EXPECT_EQ(print("handlerValue"), "pageA");
    EXPECT_EQ(findHandler("pageAgain"), nullptr);
    handlerValue = nullptr;
    EXPECT_EQ(print("handlerValue"), "none");
    // A handler that registered no name prints its address, which no name expectation matches.
    handlerValue = [] {};
    EXPECT_EQ(print("handlerValue").rfind("0x", 0), 0u);
}

}  // namespace
