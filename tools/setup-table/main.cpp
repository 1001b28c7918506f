// efis-setup-table: writes the README's table of setup pages from the pages' own row tables,
// between the two marker lines, so that the table says what the pages do.
//
//   efis-setup-table README.md           rewrites the table
//   efis-setup-table --check README.md   exits 1 when the table differs from the pages
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "host/host_state.h"
#include "platform/card_files.h"
#include "records/records.h"
#include "ui/kit/setup_toolkit.h"

namespace {

// The table replaces everything from the newline after this marker up to the end marker. Both
// marker lines therefore survive each rewrite, and the tool can be run again on its own output.
const char* const beginMarker = "<!-- setup-pages:begin (efis-setup-table writes this table) -->";
const char* const endMarker = "<!-- setup-pages:end -->";
const char* const usage = "usage: efis-setup-table [--check] README.md\n";

// Reports the file and reason on stderr and returns 1. main returns this as the exit status for
// every failure except bad usage, which exits with 2.
int fail(const char* file, const std::string& reason) {
    std::fprintf(stderr, "efis-setup-table: %s: %s\n", file, reason.c_str());
    return 1;
}

// A cell of the table: the unit's texts are Windows-1252 (the degree sign is 0xB0); the README is
// UTF-8, and a bar would end the cell.
std::string cell(const std::string& text) {
    // Byte 0xB0 becomes the two-byte UTF-8 degree sign and bars are escaped. Other printable ASCII
    // passes through, and every other byte, such as control codes or other high bytes, is dropped.
    std::string out;
    for (unsigned char c : text) {
        if (c == 0xB0) out += "\xC2\xB0";
        else if (c == '|') out += "\\|";
        else if (c >= 32 && c < 127) out += (char)c;
    }
    return out;
}

std::string code(const char* name) {
    std::string out = "`";
    out.append(name);
    out.push_back('`');
    return out;
}

// Strips trailing spaces and colons, so "Units: " gives "Units". A null label gives an empty
// string.
std::string trimmedLabel(const char* label) {
    std::string text = label ? label : "";
    while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
    return text;
}

// Values are fixed point. With 1 decimal, 125 prints as "12.5"; with 2, it prints as "1.25". Any
// other decimals count prints the integer unchanged.
std::string number(int32_t value, uint8_t decimals) {
    char text[32];
    if (decimals == 1) std::snprintf(text, sizeof text, "%.1f", value / 10.0);
    else if (decimals == 2) std::snprintf(text, sizeof text, "%.2f", value / 100.0);
    else std::snprintf(text, sizeof text, "%ld", (long)value);
    return text;
}

std::string joinNames(const char* const* names, int32_t count, const char* separator) {
    std::string out;
    // A null array gives an empty string. A null entry still counts as a name, so it gets its
    // separators and leaves an empty slot.
    for (int32_t i = 0; names && i < count; i++) {
        if (i) out.append(separator);
        out.append(names[i] ? names[i] : "");
    }
    return out;
}

std::string rangeText(const SetupRow& row) {
    // A row's own doc text overrides anything derived from its kind.
    if (row.doc) return row.doc;
    switch (row.kind) {
    case rowOnOff: return row.names ? joinNames(row.names, 2, "/") : "OFF/ON";
    // One name per value from min to max inclusive, so min 0 and max 2 lists three names.
    case rowChoice: return joinNames(setupRowNames(row), row.max - row.min + 1, ", ");
    case rowText: return std::to_string(row.max) + " characters, codes 32..126";
    case rowNumber:
    case rowNumberStop: {
        std::string text = row.range ? std::string("from other fields") : number(row.min, row.decimals) + ".." +
                                                                         number(row.max, row.decimals);
        if (row.suffix) text.append(" ").append(row.suffix);
        if (row.suffixOf) text.append(" (in the unit shown)");
        // Stop rows always report stopping, whatever row.end holds. Other rows index the
        // four-entry table, and a value of 4 or more shows "?".
        uint8_t end = row.kind == rowNumberStop ? (uint8_t)endStop : row.end;
        static const char* const ends[] = {"wraps", "stops", "0 past either end", "past one neighbour takes the other's value"};
        text += std::string(", ") + (end < 4 ? ends[end] : "?");
        // A zero step means the page's step multiplier decides the increment.
        text += row.step ? ", step " + number(row.step, row.decimals) : ", step by the multiplier";
        if (row.reversed) text += ", + lowers it";
        return text;
    }
    default: return "";
    }
}

std::string pageTitle(const SetupPage& page) {
    // Gives the subtitle alone, the title alone, or "title / subtitle" when both are non-empty.
    std::string title = page.subtitle && *page.subtitle ? page.subtitle : page.title ? page.title : "";
    if (page.title && *page.title && page.subtitle && *page.subtitle) title = std::string(page.title) + " / " + title;
    return title;
}

std::string buildTable() {
    std::string out = "| Page (print name) | Reached from | Row | Field | Range or choices | Shown when |\n"
                      "|---|---|---|---|---|---|\n";
    for (int32_t p = 0; p < setupPageCount(); p++) {
        const SetupPage& page = *setupPageAt(p);
        bool firstLine = true;
        // Only a page's first line carries its title, print name and "reached from" cell. Later
        // lines leave those two cells blank, so each page reads as one group.
        auto line = [&](const std::string& label, const std::string& field, const std::string& range, const std::string& when) {
            out.append("| ");
            if (firstLine) {
                out.append(cell(pageTitle(page))).append(" (").append(code(page.name)).append(") | ");
                out.append(cell(page.reached ? page.reached : ""));
            } else {
                out.append("|");
            }
            // The parts are appended as given. Callers run free text through cell themselves; code
            // spans and fixed italic labels are passed unchanged.
            for (const std::string* part : {&label, &field, &range, &when}) out.append(" | ").append(*part);
            out.append(" |\n");
            firstLine = false;
        };
        for (uint8_t i = 0; page.rows && i < page.rowCount; i++) {
            const SetupRow& row = page.rows[i];
            // Action and info rows, and rows with no field name, get an empty Field cell.
            bool edits = row.kind != rowAction && row.kind != rowInfo && row.field.name && *row.field.name;
            line(cell(trimmedLabel(row.label)), edits ? code(row.field.name) : std::string(), cell(rangeText(row)),
                 cell(row.when ? row.when : ""));
        }
        if (page.steps) {
            std::string steps = "steps ";
            // The cycle ends at its first zero entry or after six entries. An entry without a
            // label is shown by its number.
            for (int32_t k = 0; k < 6 && page.steps->cycle[k]; k++) {
                if (k) steps.append(", ");
                steps.append(page.steps->labels[k] ? page.steps->labels[k] : std::to_string(page.steps->cycle[k]));
            }
            line("*key " + std::to_string(page.steps->key) + "*", "`stepMultiplier`", cell(steps), "");
        }
        if (page.doc) line(page.rows ? "*the page*" : "", "", cell(page.doc), "");
        // A page with no rows, steps or doc still gets one line, so every registered page appears
        // in the table.
        if (firstLine) line("", "", "", "");
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Accepts only "FILE" or "--check FILE". A last argument starting with '-' is rejected, so a
    // mistyped option is never taken as the README.
    bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if ((argc != 2 && !check) || argv[argc - 1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    const char* file = argv[argc - 1];

    // The pages as the unit registers them, on the default settings (names that depend on a
    // setting are listed for its default).
    applySettingsDefaults();
    applyCalibrationDefaults();
    registerAllState();
    // The table depends only on the registered pages, not on the README, so it is built before the
    // file is read.
    std::string table = buildTable();

    FILE* f = hostOpen(file);
    if (!f) return fail(file, std::string("cannot open: ") + cardErrorText(cardLastResult));
    std::string text;
    char chunk[4096];
    // Reads the whole file in 4096-byte chunks until fread returns 0. ferror then tells a read
    // error apart from end of file.
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return fail(file, "cannot read it");

    size_t begin = text.find(beginMarker);
    // The end marker is searched for only after the begin marker, so an end marker earlier in the
    // file is ignored.
    size_t end = begin == std::string::npos ? std::string::npos : text.find(endMarker, begin);
    if (begin == std::string::npos || end == std::string::npos)
        return fail(file, std::string("no table markers: put the lines ") + beginMarker + " and " + endMarker + " where the table goes");
    size_t from = text.find('\n', begin);
    // Refuses the file when nothing follows the begin marker's line or when the end marker shares
    // that line. Either way, there is no place to put the table.
    if (from == std::string::npos || from > end) return fail(file, "the begin marker must stand on a line of its own");
    from++;
    // Keeps the text through the begin marker's line, inserts the new table, then resumes at the
    // end marker. Whatever stood between the markers is discarded.
    std::string updated = text.substr(0, from) + table + text.substr(end);
    if (check) {
        // Check mode never writes. It exits with 0 when the README already matches and with 1
        // otherwise.
        if (updated == text) return 0;
        return fail(file, "the setup page table differs from the pages; build/efis-setup-table README.md writes it");
    }
    // An up-to-date README is left untouched rather than rewritten.
    if (updated == text) return 0;
    // A failed write keeps the README as it was.
    CardResult r = hostReplace(file, updated.data(), updated.size());
    // The result code from hostReplace is turned into text for the message.
    if (r != CardResult::ok) return fail(file, std::string("cannot write: ") + cardErrorText(r));
    return 0;
}
