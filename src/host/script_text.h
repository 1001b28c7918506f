// The words of the script language that both hosts speak: reading a script file within bounds,
// splitting a line into words, numbers, clock times, hex bytes and key names. A script may come
// from anywhere, so every reader here bounds what it takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t scriptLineLimit = 65536;      // longest script line (characters)
constexpr size_t scriptFileLimit = 64u << 20;  // largest script file (bytes)
constexpr size_t serialHexLimit = 4096;        // most bytes one serial-hex line carries

// The file's lines, without their line feeds; false with the reason ("line 7: longer than ...").
bool readScriptLines(const char* path, std::vector<std::string>& lines, std::string& reason);
// A whole host file of at most limit bytes; nullptr when read, else the reason ("cannot read it",
// or tooLarge).
const char* readBoundedFile(const std::string& path, std::vector<uint8_t>& bytes, size_t limit, const char* tooLarge);
// A line's words, split at blanks; a '#' that starts a word starts a comment.
std::vector<std::string> splitWords(const std::string& line);
// The rest of a line after its first n words, without the blanks around it.
std::string restOfLine(const std::string& line, size_t n);
bool parseInt(const std::string& text, int64_t& out);
// "2026-05-01T12:30:00Z" into seconds since 1970, and back.
bool parseClock(const std::string& text, int64_t& seconds);
std::string formatClock(int64_t seconds);
// Words of two hex digits each ("24 47 50 0D 0A") after the first `first` words; false on
// anything else or more than serialHexLimit bytes.
bool parseHexBytes(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>& bytes);
// "soft1".."soft5", "push", "plus", "minus" for codes 1..8; "" else.
const char* keyName(uint8_t code);
// A word as an error message may show it: at most 40 characters, anything unprintable as \xNN.
std::string shownWord(const std::string& word);
// An expect's or wait-for's value against the value shown: equal, equal with runs of blanks
// folded, or the same number.
bool sameValue(const std::string& got, const std::string& want);
