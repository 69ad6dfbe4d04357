/*
 * Parses a 64-bit ELF module file from its bytes on disk, without loading it. The whole file is
 * read once under the module size limit, the header and section table are copied out, and each
 * query walks that copied table. Section names come from the string table that the header's
 * e_shstrndx points to, and exported names come from each dynamic symbol table and the string
 * table it links to. Offsets taken from the file are checked against its size before use, and a
 * malformed layout becomes a LoadError naming the file. Each free function builds a new image, so
 * nothing is cached between calls.
 */
#include "host/elf_file.h"

#include <elf.h>

#include <algorithm>
#include <cstring>

#include "host/dylib.h"
#include "host/files.h"
#include "host/limits.h"
#include "host/resources.h"

namespace panel {
namespace {

// Holds the file's bytes plus copies of its header and section headers; every query reads from
// those held bytes.
class ElfImage {
public:
    explicit ElfImage(const std::string& path) : path_(path) {
        try {
            // A FileError becomes a LoadError, so callers catch one error type for any module-file
            // failure.
            bytes_ = read_regular_file(path, limits::kModuleFileBytes, "module file");
        } catch (const FileError& e) {
            throw LoadError(e.what());
        }
        // The size check comes first so that the magic, the class byte and the header read below
        // all lie inside the buffer; only ELFCLASS64 passes because everything is read as Elf64
        // structures.
        if (bytes_.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes_.data(), ELFMAG, SELFMAG) != 0 ||
            bytes_[EI_CLASS] != ELFCLASS64) {
            throw LoadError(path + ": not a 64-bit ELF module file");
        }
        header_ = read<Elf64_Ehdr>(0);
        // Each entry is copied as one Elf64_Shdr, so a different entry size would misread every
        // entry; a table running past the end throws from read.
        if (header_.e_shentsize != sizeof(Elf64_Shdr)) throw LoadError(path + ": unreadable section table");
        for (size_t i = 0; i < header_.e_shnum; ++i) {
            sections_.push_back(read<Elf64_Shdr>(header_.e_shoff + i * sizeof(Elf64_Shdr)));
        }
    }

    // The first section whose name matches wins; a SHT_NOBITS match yields an empty vector, not
    // nothing.
    std::optional<std::vector<uint8_t>> section(const std::string& wanted) const {
        for (const auto& s : sections_) {
            if (name_of(s) == wanted) return contents(s);
        }
        return std::nullopt;
    }

    std::vector<std::string> exported() const {
        std::vector<std::string> names;
        for (const auto& s : sections_) {
            // sh_link names the symbol table's string table; an index beyond the table skips that
            // symbol table.
            if (s.sh_type != SHT_DYNSYM || s.sh_link >= sections_.size()) continue;
            std::vector<uint8_t> symbols = contents(s);
            std::vector<uint8_t> strings = contents(sections_[s.sh_link]);
            // Only whole records are read; trailing bytes shorter than one Elf64_Sym are ignored.
            for (size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.size(); at += sizeof(Elf64_Sym)) {
                Elf64_Sym sym;
                std::memcpy(&sym, symbols.data() + at, sizeof sym);
                int bind = ELF64_ST_BIND(sym.st_info);
                // Undefined symbols are imports, and local ones are not visible outside the
                // module.
                if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
                if (sym.st_name >= strings.size()) continue;
                const char* name = reinterpret_cast<const char*>(strings.data()) + sym.st_name;
                // strnlen stops at the end of the string table, so a name without a terminating
                // NUL ends at the table's last byte.
                names.emplace_back(name, strnlen(name, strings.size() - sym.st_name));
            }
        }
        // Duplicates from several symbol tables are kept.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    template <typename T>
    T read(uint64_t offset) const {
        // The two comparisons never compute offset + sizeof(T), so the check cannot wrap: size
        // 100, offset 90, a 64-byte T gives 10 < 64 and throws.
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) {
            throw LoadError(path_ + ": truncated ELF file");
        }
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }

    std::vector<uint8_t> contents(const Elf64_Shdr& s) const {
        // NOBITS sections take no file bytes, so their offset and size are not checked.
        if (s.sh_type == SHT_NOBITS) return {};
        if (s.sh_offset > bytes_.size() || bytes_.size() - s.sh_offset < s.sh_size) {
            throw LoadError(path_ + ": section runs past the end of the file");
        }
        auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(s.sh_offset);
        return std::vector<uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(s.sh_size));
    }

    std::string name_of(const Elf64_Shdr& s) const {
        // An out-of-range string-table index leaves every section nameless, so section() then
        // finds nothing.
        if (header_.e_shstrndx >= sections_.size()) return {};
        const Elf64_Shdr& names = sections_[header_.e_shstrndx];
        if (s.sh_name >= names.sh_size || names.sh_offset >= bytes_.size() ||
            s.sh_name >= bytes_.size() - names.sh_offset)
            return {};
        const char* name = reinterpret_cast<const char*>(bytes_.data() + names.sh_offset + s.sh_name);
        // The length bound is the rest of the file, not the rest of the string table.
        return std::string(name, strnlen(name, bytes_.size() - (names.sh_offset + s.sh_name)));
    }

    std::string path_;
    std::vector<uint8_t> bytes_;
    Elf64_Ehdr header_{};
    std::vector<Elf64_Shdr> sections_;
};

}  // namespace

std::optional<std::vector<uint8_t>> read_elf_section(const std::string& path, const std::string& section) {
    return ElfImage(path).section(section);
}

std::vector<std::string> elf_exported_symbols(const std::string& path) { return ElfImage(path).exported(); }

ModuleResources read_module_resources(const std::string& path) {
    auto pack = read_elf_section(path, kResourceSection);
    // A file without the resource section has no resources; that is not an error.
    if (!pack) return {};
    return parse_resource_pack(*pack, path);
}

}  // namespace panel
