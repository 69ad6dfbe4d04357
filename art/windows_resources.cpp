/*
 * Turns a resource pack into a Windows resource script and the .bmp files it names.
 * `windows_resources` walks the entries that `read_pack` returns, in pack order, and writes each
 * kind into its own text stream. A bitmap becomes a .bmp file through `bmp_file` plus a BITMAP
 * line. The bitmap list becomes GAUGE_BITMAPS rows, and the version record is split into key=value
 * lines and written out as a VERSIONINFO block. At the end the three streams are joined in a fixed
 * order, and the call throws if the list or the version record never appeared.
 */
#include "art/windows_resources.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "art/dib.h"
#include "art/resource_pack.h"

namespace art {
namespace {

// Little-endian read of four bytes starting at `at`; the bytes 01 02 00 00 give 513. The caller
// has to keep at + 3 inside the span.
uint32_t get_u32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16) |
           (uint32_t{bytes[at + 3]} << 24);
}

// Low byte first, and only the low 16 bits of `v` survive.
void put_u16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, so 0x12345678 is written as 78 56 34 12.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    put_u16(out, v);
    put_u16(out, v >> 16);
}

// A resource script string: quotes doubled, backslashes escaped.
std::string quoted(const std::string& text) {
    // For example, a"b\c becomes "a""b\\c".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += "\"\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out + "\"";
}

// "1.0.0.0" as the four numbers a version resource holds: "1, 0, 0, 0".
std::string version_numbers(const std::string& text, const char* key) {
    std::istringstream in(text);
    std::string out;
    for (int part = 0; part < 4; ++part) {
        unsigned long number = 0;
        char dot = 0;
        // Each part must be a number no greater than 65535, and each of the first three must be
        // followed by a dot; otherwise the key and the text are reported.
        if (!(in >> number) || number > 0xFFFF || (part < 3 && (!(in >> dot) || dot != '.'))) {
            throw std::runtime_error(std::string("version record: ") + key + " \"" + text +
                                     "\" is not four numbers a.b.c.d of 0 to 65535");
        }
        out += (part ? ", " : "") + std::to_string(number);
    }
    // Only whitespace may follow the fourth number, so "1.2.3.4.5" throws.
    if (in >> std::ws; !in.eof()) throw std::runtime_error(std::string("version record: ") + key + " \"" + text + "\" runs on");
    return out;
}

// Lines without '=' are skipped, a repeated key keeps its last value, and the value is everything
// after the first '='. Splitting is on '\n' only, so a '\r' stays in the value.
std::map<std::string, std::string> version_lines(std::span<const uint8_t> record) {
    std::map<std::string, std::string> lines;
    std::istringstream in(std::string(record.begin(), record.end()));
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find('=');
        if (eq != std::string::npos) lines[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return lines;
}

const std::string& version_line(const std::map<std::string, std::string>& lines, const char* key) {
    auto it = lines.find(key);
    // A missing key throws with its name, so every required key is checked as it is read.
    if (it == lines.end()) throw std::runtime_error(std::string("version record has no ") + key);
    return it->second;
}

// "LANGUAGE 9, 1" for 1033: primary language in the low ten bits, sublanguage above.
std::string language_statement(uint32_t language) {
    return "LANGUAGE " + std::to_string(language & 0x3FF) + ", " + std::to_string(language >> 10) + "\n";
}

}  // namespace

std::vector<uint8_t> bmp_file(std::span<const uint8_t> dib) {
    const DibHeader header = read_dib_header(dib);
    // Only 8-bit DIBs get a colour table counted here, and colours_used 0 means the full 256
    // entries. An 8-bit DIB with 0 therefore puts its pixels at 14 + kDibInfoHeaderSize + 1024.
    const uint32_t colours = header.bits == 8 ? (header.colours_used ? header.colours_used : 256) : 0;
    std::vector<uint8_t> out = {'B', 'M'};
    // The file size is the 14-byte file header plus the whole DIB.
    put_u32(out, static_cast<uint32_t>(14 + dib.size()));
    put_u32(out, 0);
    // The pixel offset is the file header, then the info header, then 4 bytes per palette entry.
    put_u32(out, 14 + kDibInfoHeaderSize + colours * 4);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

WindowsResources windows_resources(std::span<const uint8_t> pack, const std::string& module) {
    WindowsResources result;
    std::ostringstream bitmaps, list, version;
    // The bitmaps' language is stated before the first and wherever it
    // changes; the list's and the version's before each.
    uint32_t bitmap_language = 0;
    bool has_list = false, has_version = false;
    // Entries of any other type are ignored.
    for (const PackEntry& e : read_pack(pack)) {
        if (e.type == kResourceBitmap) {
            const std::string name = std::to_string(e.id) + ".bmp";
            try {
                result.files.push_back({name, bmp_file(e.data)});
            } catch (const std::exception& error) {
                // Errors from `read_dib_header` are rethrown with the bitmap's id.
                throw std::runtime_error("bitmap " + std::to_string(e.id) + ": " + error.what());
            }
            // `result.files.size() == 1` marks the first bitmap, because every earlier bitmap
            // would already have been pushed.
            if (result.files.size() == 1 || e.language != bitmap_language) bitmaps << language_statement(e.language);
            bitmap_language = e.language;
            bitmaps << e.id << " BITMAP " << quoted(name) << "\n";
        } else if (e.type == kResourceBitmapList) {
            // The data must hold a whole number of records.
            if (e.data.size() % sizeof(BitmapRecord) != 0) throw std::runtime_error("the bitmap list is cut short");
            list << language_statement(e.language);
            list << "1 GAUGE_BITMAPS\nBEGIN\n";
            for (size_t at = 0; at < e.data.size(); at += sizeof(BitmapRecord)) {
                // Each record is printed as the 32-bit numbers at offsets 0, 4, 8 and 12, with an
                // L suffix. A comma follows every record except the last.
                list << "  " << get_u32(e.data, at) << "L, " << get_u32(e.data, at + 4) << "L, "
                     << get_u32(e.data, at + 8) << "L, " << get_u32(e.data, at + 12) << "L"
                     << (at + sizeof(BitmapRecord) < e.data.size() ? "," : "") << "\n";
            }
            list << "END\n";
            has_list = true;
        } else if (e.type == kResourceVersion) {
            const auto lines = version_lines(e.data);
            const std::string& text = version_line(lines, "FileVersionText");
            version << language_statement(e.language);
            char block[9];
            // The block name is the language in four hex digits followed by 04B0 (1200), so 1033
            // gives "040904B0". The buffer holds those 8 characters plus the NUL.
            std::snprintf(block, sizeof block, "%04X04B0", e.language & 0xFFFF);
            version << "1 VERSIONINFO\n"
                    << "FILEVERSION " << version_numbers(version_line(lines, "FileVersion"), "FileVersion") << "\n"
                    << "PRODUCTVERSION " << version_numbers(version_line(lines, "ProductVersion"), "ProductVersion")
                    << "\n"
                    << "FILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\n"
                    << "FILEOS 0x40004\n"     // Windows NT, 32-bit Windows
                    << "FILETYPE 0x2\n"       // a dynamic library
                    << "FILESUBTYPE 0x0\n"
                    << "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"" << block << "\"\n    BEGIN\n";
            // The FileVersion and ProductVersion strings both use FileVersionText, while both file
            // names come from `module`.
            const std::pair<const char*, std::string> values[] = {
                {"CompanyName", version_line(lines, "CompanyName")},
                {"FileDescription", version_line(lines, "FileDescription")},
                {"FileVersion", text},
                {"InternalName", module},
                {"LegalCopyright", version_line(lines, "LegalCopyright")},
                {"OriginalFilename", module + ".gau"},
                {"ProductName", version_line(lines, "ProductName")},
                {"ProductVersion", text},
            };
            for (const auto& [key, value] : values) {
                version << "      VALUE " << quoted(key) << ", " << quoted(value) << "\n";
            }
            version << "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n"
                    << "    VALUE \"Translation\", 0x" << std::hex << (e.language & 0xFFFF) << std::dec
                    << ", 1200\n  END\nEND\n";
            // A second list or version entry would append another resource with id 1.
            has_version = true;
        }
    }
    if (!has_list) throw std::runtime_error("the pack holds no bitmap list");
    if (!has_version) throw std::runtime_error("the pack holds no version record");
    // The script always lists the bitmaps first, then the list, then the version.
    result.script = "// The resources of the " + module +
                    " gauge module, made from its resource pack.\n\n"
                    "// Bitmaps, under the ids the gauges use.\n" +
                    bitmaps.str() +
                    "\n// The declared bitmap list: id, width, height, bits per pixel.\n" + list.str() +
                    "\n// The version.\n" + version.str();
    return result;
}

}  // namespace art
