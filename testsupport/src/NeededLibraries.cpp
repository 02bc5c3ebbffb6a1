/*
 * Lists the build's own shared libraries that a built library links against. NeededLibraries reads
 * the whole file and checks that it is a 64-bit ELF file. It then walks the section headers to
 * each dynamic section and collects the DT_NEEDED names from the string table that section links
 * to. Input that is too short or not ELF adds a test failure and yields an empty list.
 */
#include <testsupport/NeededLibraries.h>

#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Test
{
namespace
{
// The DT_NEEDED entries in order.
std::vector<std::string> NeededLibraries(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Elf64_Ehdr header{};
    if (bytes.size() < sizeof header)
    {
        ADD_FAILURE() << path << " is no ELF file";
        return {};
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    {
        ADD_FAILURE() << path << " is no 64-bit ELF file";
        return {};
    }
    auto section = [&](std::size_t index) {
        Elf64_Shdr entry{};
        // Section headers form a table at e_shoff; with 64-byte entries, index 3 starts at e_shoff
        // + 192.
        std::memcpy(&entry, bytes.data() + header.e_shoff + index * sizeof entry, sizeof entry);
        return entry;
    };
    std::vector<std::string> needed;
    for (std::size_t index = 0; index < header.e_shnum; ++index)
    {
        const Elf64_Shdr dynamic = section(index);
        if (dynamic.sh_type != SHT_DYNAMIC)
        {
            continue;
        }
        // A dynamic section's sh_link is the index of the section holding the strings its entries
        // refer to.
        const Elf64_Shdr strings = section(dynamic.sh_link);
        for (std::size_t offset = 0; offset + sizeof(Elf64_Dyn) <= dynamic.sh_size; offset += sizeof(Elf64_Dyn))
        {
            Elf64_Dyn entry{};
            std::memcpy(&entry, bytes.data() + dynamic.sh_offset + offset, sizeof entry);
            // DT_NULL ends the dynamic array; any entries after it are padding.
            if (entry.d_tag == DT_NULL)
            {
                break;
            }
            if (entry.d_tag == DT_NEEDED)
            {
                // d_val is an offset into that string table, and the name runs to its terminating
                // zero byte.
                needed.emplace_back(bytes.data() + strings.sh_offset + entry.d_un.d_val);
            }
        }
    }
    return needed;
}
} // namespace

std::vector<std::string> NeededLibrariesOfTheBuild(const std::string& libraryFileName)
{
    const std::filesystem::path bin = std::filesystem::path(HEWMARK_BUILD_DIR) / "bin";
    if (!std::filesystem::exists(bin / "libtoolbelt.so"))
    {
        ADD_FAILURE() << "no libtoolbelt.so in " << bin << " to tell the build's libraries by";
        return {};
    }
    auto needed = NeededLibraries(bin / libraryFileName);
    // The C++ runtime at least; none at all means the file was not read.
    EXPECT_FALSE(needed.empty()) << libraryFileName << " needs nothing";
    // Only names found in bin count as the build's own; the C++ runtime and other system libraries
    // drop out here.
    std::erase_if(needed, [&](const std::string& library) { return !std::filesystem::exists(bin / library); });
    return needed;
}
} // namespace Test
