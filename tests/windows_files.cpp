/*
 * Turns the text printed by objdump -p and windres -O rc for a Windows module into an
 * ObjdumpReport and an RcReport, then checks both against a manifest row. Each parser is a
 * line-driven state machine: a marker line switches the part or block being read, and the lines
 * after it are read by that part until a terminating line. faults needs both parsed reports plus
 * the expected format and returns one message per mismatch. summary formats the same reports into
 * one line. The anonymous helpers do the string splitting, number parsing and size arithmetic they
 * share.
 */
#include "tests/windows_files.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace windows_files {
namespace {

// Splits on '\n' and drops one trailing '\r', so output with CRLF endings still equals the literal
// markers. For example, "\tDLL\r" becomes "\tDLL". Empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// rfind starting at position 0 can only match at index 0, so this is a prefix test that never
// searches further into the string.
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string trimmed(const std::string& s) {
    // Only spaces and tabs count as blank; a line made only of them gives an empty string.
    size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    // The length is the last non-blank index + 1 - begin; for "  ab " that is 3 + 1 - 2 = 2,
    // giving "ab".
    return s.substr(begin, s.find_last_not_of(" \t") + 1 - begin);
}

// The text after `key` up to `end` (or the line's end).
std::string field(const std::string& line, const std::string& key, const std::string& end = ",") {
    // Only the first occurrence of key is used. If end is absent, find returns npos, and substr
    // clamps that huge length to the line's end. For example, "Leaf: Addr: 0x00b108, Size:
    // 0x000020, Codepage: 0" with key "Size: " gives "0x000020".
    size_t at = line.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    return trimmed(line.substr(at, line.find(end, at) - at));
}

// Base 0 lets stoul read "0x"-prefixed hex as well as decimal, so both "0x000409" and "1200"
// parse. Text with no number makes stoul throw, and the exception leaves the parsers.
uint32_t number(const std::string& text) { return static_cast<uint32_t>(std::stoul(text, nullptr, 0)); }

// The numbers of a line of resource data, "0x28L      , 0x46L      ,": only
// 32-bit values (suffix L) count; the data of every resource read here is a
// whole number of them.
std::vector<uint32_t> longs_of(const std::string& line) {
    std::vector<uint32_t> out;
    std::istringstream in(line);
    for (std::string word; std::getline(in, word, ',');) {
        word = trimmed(word);
        // Only pieces ending in L are parsed, with the L stripped: "0x28L" becomes 40. The empty
        // piece after a trailing comma is skipped.
        if (word.size() > 1 && word.back() == 'L') out.push_back(number(word.substr(0, word.size() - 1)));
    }
    return out;
}

// `VALUE "Key", "Value"` inside the version resource; quotes in the value are doubled.
bool version_string(const std::string& line, std::string& key, std::string& value) {
    std::string s = trimmed(line);
    if (!starts_with(s, "VALUE \"")) return false;
    // Index 7 is just past `VALUE "`, so the key runs from there to the next quote.
    size_t key_end = s.find('"', 7);
    if (key_end == std::string::npos) return false;
    key = s.substr(7, key_end - 7);
    size_t open = s.find('"', key_end + 1);
    if (open == std::string::npos) return false;
    value.clear();
    // A doubled quote adds one '"' and skips its twin. The first single quote ends the value with
    // success. Running out of text first returns false, and key and value may then be partly
    // filled. For example, `VALUE "A", "x""y"` gives key A and value x"y.
    for (size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            if (i + 1 < s.size() && s[i + 1] == '"') {
                value += '"';
                ++i;
                continue;
            }
            return true;
        }
        value += s[i];
    }
    return false;
}

std::string dotted(const std::string& numbers) {
    std::string out;
    for (char c : numbers) {
        if (c == ',') out += '.';
        else if (c != ' ') out += c;
    }
    return out;
}

std::string size_text(int64_t width, int64_t height, uint32_t bits) {
    return std::to_string(width) + "x" + std::to_string(height) + " at " + std::to_string(bits) + " bits";
}

// What a stored bitmap of this size holds: the header, the palette of an
// 8-bit bitmap, and rows padded to four bytes.
uint64_t dib_bytes(int64_t width, int64_t height, uint32_t bits) {
    // Rounds each row's bits up to whole 32-bit words, counted in bytes. Width 3 at 8 bits is 24
    // bits, one word, 4 bytes; width 2 at 24 bits is 48 bits, two words, 8 bytes.
    uint64_t stride = ((uint64_t(width) * bits + 31) / 32) * 4;
    // For example, 3x2 at 8 bits is 40 + 1024 + 4*2 = 1072, and 2x2 at 24 bits is 40 + 8*2 = 56.
    return 40 + (bits == 8 ? 256 * 4 : 0) + stride * uint64_t(height);
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    // Words are separated by single spaces. An empty list reads as "nothing", so a message says
    // "exports nothing" rather than ending blank.
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out.empty() ? "nothing" : out;
}

// Windows' own libraries, which every Windows has; the modules may import
// nothing else (no compiler runtime, no C++ library).
bool system_library(std::string name) {
    // Lower-cased first so that objdump's "KERNEL32.dll" matches the set's "kernel32.dll"; only
    // the whole name is compared.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::set<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll",
                                                 "msvcrt.dll"};
    return system.count(name) != 0;
}

}  // namespace

ObjdumpReport parse_objdump(const std::string& text) {
    ObjdumpReport report;
    // Only the export table and the resource directory span several lines; part says which one the
    // current line belongs to.
    enum class Part { None, Exports, Resources } part = Part::None;
    // The resource directory is printed as a tree: the indentation of a
    // table's entries tells types, ids and languages apart.
    size_t type_indent = 0, id_indent = 0, language_indent = 0;
    // next_table records the most recent table heading, so that the next Entry line knows which
    // level's indentation it may set.
    enum class Level { Type, Id, Language } next_table = Level::Type;
    std::string type, id;
    uint32_t language = 0;
    for (const std::string& line : lines_of(text)) {
        // Only the first "file format" line counts. The "\n" end never occurs in a line from
        // lines_of, so the format runs to the line's end: "Fake.gau:     file format pei-i386"
        // gives "pei-i386".
        if (line.find("file format ") != std::string::npos && report.format.empty()) {
            report.format = field(line, "file format ", "\n");
        } else if (line == "\tDLL") {
            report.dll = true;
        } else if (starts_with(line, "\tDLL Name: ")) {
            // 11 is the length of "\tDLL Name: ".
            report.imports.push_back(trimmed(line.substr(11)));
        } else if (line == "[Ordinal/Name Pointer] Table") {
            part = Part::Exports;
        } else if (starts_with(line, "The .rsrc Resource Directory section")) {
            part = Part::Resources;
        } else if (part == Part::Exports) {
            // Export lines look like "\t[   0] ImportTable", with the name after "] ". A blank
            // line, or one without "] ", ends the table.
            size_t close = line.find("] ");
            if (trimmed(line).empty() || close == std::string::npos) {
                part = Part::None;
            } else {
                report.exports.push_back(trimmed(line.substr(close + 2)));
            }
        } else if (part == Part::Resources) {
            // Directory lines begin with a hex offset such as "010", and body is the first
            // character after it. A line not starting with a hex digit (body 0), or one made only
            // of hex digits or empty (npos), ends the directory. " String table starts..." is such
            // a line.
            size_t body = line.find_first_not_of("0123456789abcdef");
            if (body == 0 || body == std::string::npos) {
                part = Part::None;
                continue;
            }
            // The indent is the number of spaces after the offset: "010   Entry" gives 3, "038
            // Entry" gives 5 and "050       Entry" gives 7.
            size_t indent = line.find_first_not_of(' ', body) - body;
            std::string rest = trimmed(line.substr(body));
            if (starts_with(rest, "Type Table:")) next_table = Level::Type;
            else if (starts_with(rest, "Name Table:")) next_table = Level::Id;
            else if (starts_with(rest, "Language Table:")) next_table = Level::Language;
            if (starts_with(rest, "Entry:")) {
                // A numeric ID is turned from hex into decimal text, so "ID: 0x000100" becomes
                // "256". A named entry keeps the text between "]: " and ", Value:", such as
                // GAUGE_BITMAPS.
                std::string key = rest.find("Entry: ID: ") == 0 ? std::to_string(number(field(rest, "ID: ")))
                                                                 : field(rest, "]: ", ", Value:");
                // The first entry after a table's heading sets that level's indentation.
                if (next_table == Level::Type && type_indent == 0) type_indent = indent;
                if (next_table == Level::Id && id_indent == 0) id_indent = indent;
                if (next_table == Level::Language && language_indent == 0) language_indent = indent;
                // The level comes from the indentation, not from next_table. So "018   Entry: ID:
                // 0x000002" at indent 3 is taken as a new type even though the last heading was a
                // Language Table. An indent of 0 marks a level not yet seen.
                if (indent == type_indent) type = key;
                else if (indent == id_indent) id = key;
                else if (indent == language_indent) language = number(key);
            } else if (starts_with(rest, "Leaf:")) {
                // A leaf takes the type, id and language last set at each level. Its hex size is
                // parsed, so 0x000430 gives 1072.
                report.resources.push_back({type, id, language, number(field(rest, "Size: "))});
            }
        }
    }
    return report;
}

RcReport parse_windres_rc(const std::string& text) {
    RcReport report;
    // Block says which resource's statements are being read. Bitmap and list bodies collect
    // numbers until END, while Version matches its lines by keyword.
    enum class Block { None, Bitmap, BitmapList, Version } block = Block::None;
    uint32_t bitmap_id = 0;
    // Collects the 32-bit values of the current bitmap or list body across all its lines.
    std::vector<uint32_t> data;
    for (const std::string& raw : lines_of(text)) {
        std::string line = trimmed(raw);
        if (block == Block::Bitmap || block == Block::BitmapList) {
            if (line == "BEGIN") continue;
            if (line != "END") {
                for (uint32_t v : longs_of(line)) data.push_back(v);
                continue;
            }
            // The list is stored whole, as four values per bitmap: id, width, height, bits.
            if (block == Block::BitmapList) {
                report.bitmap_list = data;
                report.has_bitmap_list = true;
            } else if (data.size() >= 9) {
                BitmapHeader h;
                h.header_size = data[0];
                h.width = static_cast<int32_t>(data[1]);
                h.height = static_cast<int32_t>(data[2]);
                h.bits = data[3] >> 16;
                h.compression = data[4];
                h.colours = data[8];
                report.bitmaps[bitmap_id] = h;
            } else {
                // A shorter body still records the id, with a zeroed header. faults then reports
                // header and size mismatches instead of "windres shows no contents".
                report.bitmaps[bitmap_id] = BitmapHeader{};
            }
            // The block ends here and data is cleared, so the next body starts empty.
            block = Block::None;
            data.clear();
            continue;
        }
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0])) && second == "2" &&
            line.find("RT_BITMAP") != std::string::npos) {
            block = Block::Bitmap;
            bitmap_id = number(first);
        } else if (second == "\"GAUGE_BITMAPS\"") {
            block = Block::BitmapList;
        } else if (second == "VERSIONINFO") {
            // Version has no END handling, so once entered it stays set and every later line is
            // matched against the version keywords.
            block = Block::Version;
        } else if (block == Block::Version) {
            std::string key, value;
            if (first == "FILEVERSION") report.file_version = dotted(line.substr(11));
            else if (first == "PRODUCTVERSION") report.product_version = dotted(line.substr(14));
            else if (line.find("\"Translation\"") != std::string::npos) {
                std::vector<uint32_t> values;
                // 13 is the length of "\"Translation\"". The rest, ", 0x409, 1200", splits into an
                // empty piece, which is skipped, then 1033 and 1200. These are paired as language
                // and code page, and an odd value left at the end is dropped.
                std::istringstream in(line.substr(line.find("\"Translation\"") + 13));
                for (std::string word; std::getline(in, word, ',');) {
                    if (!trimmed(word).empty()) values.push_back(number(trimmed(word)));
                }
                for (size_t i = 0; i + 1 < values.size(); i += 2) report.translations.push_back({values[i], values[i + 1]});
            } else if (version_string(line, key, value)) {
                // Any other VALUE line in the version block is stored by key; a repeated key keeps
                // the later value.
                report.strings[key] = value;
            }
        }
    }
    return report;
}

std::vector<std::string> faults(const manifest::ModuleRow& module, const std::string& format,
                                const ObjdumpReport& objdump, const RcReport& rc) {
    std::vector<std::string> out;
    // The format must match exactly, as "pei-i386" against "pei-x86-64".
    if (objdump.format != format) out.push_back("file format " + objdump.format + ", expected " + format);
    if (!objdump.dll) out.push_back("not a dynamic library (DLL)");
    // The exports are sorted in a copy, so table order does not matter. Any extra or missing name
    // fails, as in "ImportTable Linkage gauge_update@0".
    std::vector<std::string> exports = objdump.exports;
    std::sort(exports.begin(), exports.end());
    if (exports != std::vector<std::string>{"ImportTable", "Linkage"})
        out.push_back("exports " + joined(exports) + ", expected exactly ImportTable Linkage");
    for (const std::string& library : objdump.imports) {
        if (!system_library(library)) out.push_back("imports " + library + ", which is not a Windows system library");
    }

    // Every resource: its language, and only the three kinds a module carries.
    std::map<uint32_t, const Resource*> bitmaps;
    size_t versions = 0, lists = 0;
    // Every resource is checked for its language. Type "2" is a bitmap, keyed by its numeric id;
    // "16" is the version; GAUGE_BITMAPS is the list; any other type is reported.
    for (const Resource& r : objdump.resources) {
        std::string name = "resource type " + r.type + " id " + r.id;
        if (r.language != kResourceLanguage)
            out.push_back(name + " is in language " + std::to_string(r.language) + ", expected " +
                          std::to_string(kResourceLanguage));
        if (r.type == "2") {
            bitmaps[number(r.id)] = &r;
        } else if (r.type == "16") {
            ++versions;
        } else if (r.type == "GAUGE_BITMAPS") {
            ++lists;
        } else {
            out.push_back(name + " is not a bitmap, the bitmap list or the version");
        }
    }

    // The bitmaps: exactly the declared ones, each stored at its declared
    // size and depth, an 8-bit one with its 256-colour palette.
    std::vector<uint32_t> list;
    // list is built in declaration order, four values per bitmap, for the comparison with
    // rc.bitmap_list below. It is appended before the checks that continue, so a missing bitmap
    // still shapes the expected list.
    for (const BitmapResource& declared : module.bitmaps) {
        list.insert(list.end(), {declared.id, uint32_t(declared.width), uint32_t(declared.height), declared.bits});
        std::string name = "bitmap " + std::to_string(declared.id);
        auto stored = bitmaps.find(declared.id);
        if (stored == bitmaps.end()) {
            out.push_back(name + " is declared but not in the file");
            continue;
        }
        auto header = rc.bitmaps.find(declared.id);
        if (header == rc.bitmaps.end()) {
            out.push_back(name + ": windres shows no contents");
            continue;
        }
        const BitmapHeader& h = header->second;
        // Height is negative for top-down rows, so its magnitude is compared. It is widened to
        // int64 before negating so that the most negative int32 cannot overflow.
        int64_t rows = h.height < 0 ? -int64_t{h.height} : h.height;
        if (h.header_size != 40 || h.compression != 0)
            out.push_back(name + " is not an uncompressed bitmap with a 40-byte header");
        if (h.width != declared.width || rows != declared.height || h.bits != declared.bits)
            out.push_back(name + " is stored " + size_text(h.width, rows, h.bits) + ", declared " +
                          size_text(declared.width, declared.height, declared.bits));
        // A colour count of 0 means the full palette, so for an 8-bit bitmap only 0 or 256 passes.
        if (h.bits == 8 && h.colours != 0 && h.colours != 256)
            out.push_back(name + " has a palette of " + std::to_string(h.colours) + " colours, not 256");
        // The expected byte count comes from the declared size, not the stored header: a 3x2 8-bit
        // bitmap must hold 1072 bytes (0x430).
        uint64_t expected = dib_bytes(declared.width, declared.height, declared.bits);
        if (stored->second->size != expected)
            out.push_back(name + " holds " + std::to_string(stored->second->size) + " bytes, a " +
                          size_text(declared.width, declared.height, declared.bits) + " bitmap " +
                          std::to_string(expected));
    }
    // This is the reverse check: a bitmap stored in the file whose id no manifest entry declares.
    for (const auto& [id, resource] : bitmaps) {
        bool declared = std::any_of(module.bitmaps.begin(), module.bitmaps.end(),
                                    [id = id](const BitmapResource& b) { return b.id == id; });
        if (!declared) out.push_back("bitmap " + std::to_string(id) + " is in the file but not declared");
    }
    // Contents are compared only when exactly one list resource exists and windres printed it.
    // Otherwise a single count message is given.
    if (lists != 1 || !rc.has_bitmap_list) out.push_back("carries " + std::to_string(lists) + " bitmap lists, expected 1");
    else if (rc.bitmap_list != list) out.push_back("its bitmap list differs from the declared bitmaps");

    // The version resource.
    if (versions != 1) out.push_back("carries " + std::to_string(versions) + " version resources, expected 1");
    if (rc.file_version != "1.0.0.0") out.push_back("file version " + rc.file_version + ", expected 1.0.0.0");
    if (rc.product_version != "1.0.0.0") out.push_back("product version " + rc.product_version + ", expected 1.0.0.0");
    const std::pair<const char*, std::string> texts[] = {
        {"FileVersion", "1.0.0"}, {"ProductVersion", "1.0.0"}, {"FileDescription", module.description}};
    for (const auto& [key, value] : texts) {
        auto it = rc.strings.find(key);
        // A missing key is shown as "missing" and a present one is quoted, so the message tells
        // the two cases apart.
        std::string shown = it == rc.strings.end() ? "missing" : "\"" + it->second + "\"";
        if (it == rc.strings.end() || it->second != value)
            out.push_back(std::string("version text ") + key + " is " + shown + ", expected \"" + value + "\"");
    }
    // Only the first translation's language is checked; its code page is not.
    if (rc.translations.empty() || rc.translations.front().first != kResourceLanguage)
        out.push_back("the version's texts are not in language " + std::to_string(kResourceLanguage));
    return out;
}

// The parts are joined with "; ", and empty export or import lists read "nothing". A missing
// FileDescription gives empty quotes.
std::string summary(const ObjdumpReport& objdump, const RcReport& rc) {
    auto description = rc.strings.find("FileDescription");
    return objdump.format + (objdump.dll ? " DLL" : "") + "; exports " + joined(objdump.exports) + "; imports " +
           joined(objdump.imports) + "; " + std::to_string(rc.bitmaps.size()) + " bitmaps; version " +
           rc.file_version + " \"" + (description == rc.strings.end() ? "" : description->second) + "\"";
}

}  // namespace windows_files
