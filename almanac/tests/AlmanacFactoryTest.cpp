// The export and the library file. Every test case runs in a process of its own.
#include <almanac/Almanac.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
TEST(AlmanacFactory, MakesOneInstancePerProcessEvenAfterTheFirstIsDeleted)
{
    std::unique_ptr<Config::SAlmanac> first(Config::ManufactureConfig());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInteger("Forest::MaximumRating"), 2500);
    ::Test::ExpectApplicationError([] { delete Config::ManufactureConfig(); }, "Multiple instances of Almanac!");

    first.reset();
    ::Test::ExpectApplicationError([] { delete Config::ManufactureConfig(); }, "Multiple instances of Almanac!");
}

// The libraries a 64-bit shared object names in its dynamic section.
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
        const Elf64_Shdr strings = section(dynamic.sh_link);
        for (std::size_t offset = 0; offset + sizeof(Elf64_Dyn) <= dynamic.sh_size; offset += sizeof(Elf64_Dyn))
        {
            Elf64_Dyn entry{};
            std::memcpy(&entry, bytes.data() + dynamic.sh_offset + offset, sizeof entry);
            if (entry.d_tag == DT_NULL)
            {
                break;
            }
            if (entry.d_tag == DT_NEEDED)
            {
                needed.emplace_back(bytes.data() + strings.sh_offset + entry.d_un.d_val);
            }
        }
    }
    return needed;
}

TEST(AlmanacLibrary, NeedsNoLibraryOfTheBuild)
{
    const std::filesystem::path bin = std::filesystem::path(HEWMARK_BUILD_DIR) / "bin";
    ASSERT_TRUE(std::filesystem::exists(bin / "libtoolbelt.so")) << "the check compares against the build's libraries";

    const auto needed = NeededLibraries(bin / "libalmanac.so");

    EXPECT_FALSE(needed.empty()) << "the C++ runtime at least";
    for (const auto& library : needed)
    {
        EXPECT_FALSE(std::filesystem::exists(bin / library)) << "libalmanac.so needs " << library;
    }
}
} // namespace
