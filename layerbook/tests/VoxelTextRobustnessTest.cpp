// Every damaged form of a valid voxel file must end in one of the reader's messages or in a
// container that writes and reads back unchanged: no crash, no hang, no sanitizer report.
#include "DamagedFiles.h"
#include "VoxelTesting.h"
#include "VoxelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::BitFlip;
using Testing::CutAtEveryByte;
using Testing::Damage;

// Three layers (the lowest, a middle and the highest z), 300 colours each used once.
std::string Sample()
{
    // For i up to 299, x is i * 37 modulo 256, y is i % 100 / 3 * 7, and z is 0, 127 or 255 by
    // hundreds. For example, i = 250 gives {34, 112, 255} in colour {250, 1, 82}. From i = 256 on,
    // the green part is 101 instead of 1. Since 37 is odd, x differs across the 100 voxels of each
    // layer.
    Testing::Contents voxels;
    for (int i = 0; i < 300; ++i)
    {
        const Position position{static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i % 100 / 3 * 7),
                                static_cast<std::uint8_t>(i / 100 * 127 + i / 200)};
        const Common::Rgb color{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 256 * 100 + 1),
                                static_cast<std::uint8_t>(i * 29)};
        voxels.push_back({position, color});
    }
    return FormatVoxelText(*Testing::ContainerOf(voxels));
}

// "#" stands for a decimal number, "@" for a keyword of the format.
bool MatchesShape(std::string_view message, std::string_view shape)
{
    // Walks the shape and the message together. "#" takes one or more digits, "@" takes one or
    // more lower-case letters or underscores, and any other character must match the next message
    // character; nothing may be left over. "Missing color at index 12." matches "Missing color at
    // index #.", while an empty number would not.
    std::size_t at = 0;
    for (const char c : shape)
    {
        const auto run = [&](auto belongs) {
            const std::size_t start = at;
            while (at < message.size() && belongs(static_cast<unsigned char>(message[at])))
            {
                ++at;
            }
            return at > start;
        };
        if (c == '#' ? !run(isdigit) : c == '@' ? !run([](int k) { return islower(k) || k == '_'; }) : at >= message.size() || message[at++] != c)
        {
            return false;
        }
    }
    return at == message.size();
}

// A VoxelFileError whose message fits none of the seven shapes counts as a failure; numbers and
// keywords inside a message are left open.
bool IsReaderMessage(const std::string& message)
{
    static const std::vector<std::string_view> shapes{"Unexpected end of file at line #.",
                                                      "Expected space after reading keyword @ at line #",
                                                      "Expected space after reading hex digits # at line #",
                                                      "Expected 'colors' keyword at line: #",
                                                      "Expected 'layer' keyword at line: #",
                                                      "Expected 'row' keyword at line: #",
                                                      "Missing color at index #."};
    return std::any_of(shapes.begin(), shapes.end(), [&](std::string_view shape) { return MatchesShape(message, shape); });
}

// True when the text reads into a container that survives writing and reading, or into a reader message.
::testing::AssertionResult ReadsSafely(const std::string& text)
{
    boost::intrusive_ptr<IVoxelsContainer> container;
    try
    {
        container = ReadVoxelText(text);
    }
    catch (const VoxelFileError& error)
    {
        if (IsReaderMessage(error.Message()))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "unknown message \"" << error.Message() << "\"";
    }
    const auto [begin, end] = container->Voxels();
    // A read container must format into text that reads back. This second read is not caught, so a
    // throw from it fails the test by itself.
    const auto again = ReadVoxelText(FormatVoxelText(*container));
    const auto [againBegin, againEnd] = again->Voxels();
    // The two containers must give equal position and colour pairs in the same order.
    if (!std::equal(begin, end, againBegin, againEnd))
    {
        return ::testing::AssertionFailure() << "the container read changed when written and read again";
    }
    return ::testing::AssertionSuccess();
}

// The spans of every number in the text: words of hexadecimal digits only.
std::vector<std::pair<std::size_t, std::size_t>> Numbers(const std::string& text)
{
    // Splits the text at whitespace and keeps each word made only of hexadecimal digits, as its
    // start and length. Keywords hold letters past f, so "\t\t1 ff" gives the spans of "1" and
    // "ff" only.
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at)
    {
        if (at == text.size() || std::isspace(static_cast<unsigned char>(text[at])))
        {
            const std::string_view word(text.data() + start, at - start);
            if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            {
                numbers.emplace_back(start, at - start);
            }
            // start moves past each whitespace character, so runs of whitespace give empty words,
            // which are skipped.
            start = at + 1;
        }
    }
    return numbers;
}

// Every byte of 0x80 to 0xFF and NUL in turn.
char StrayByte(std::size_t turn)
{
    // turn % 129 walks 0x80 up to 0x100, and 0x100, reached at turn 128, becomes NUL.
    const std::size_t value = 0x80 + turn % 129;
    return static_cast<char>(value == 0x100 ? 0 : value);
}

class DamagedVoxelText : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedVoxelText, ReadsIntoAMessageOrAStableContainer)
{
    // Every damaged form of the sample goes through ReadsSafely.
    Testing::ExpectEveryFormSafe(GetParam(), Sample(), ReadsSafely);
}

// Each number of the sample in turn made into what replace gives for it (the turn counts numbers).
Damage EveryNumber(std::string name, std::function<std::string(std::string_view number, std::size_t turn)> replace)
{
    // Builds one form per number from the text before it, its replacement and the text after it.
    // turn counts numbers from 0, so a replace can vary with it.
    return {std::move(name), [replace](const std::string& sample, const auto& check) {
                std::size_t turn = 0;
                std::string text;
                for (const auto& [start, length] : Numbers(sample))
                {
                    text.assign(sample, 0, start);
                    text += replace(std::string_view(sample).substr(start, length), turn++);
                    text.append(sample, start + length);
                    check(text);
                }
            }};
}

Damage NumberSetTo(std::string name, std::string value)
{
    // Every number becomes the same value.
    return EveryNumber(std::move(name), [value](std::string_view, std::size_t) { return value; });
}

// Besides cutting and bit flips, numbers are set to 0 and to runs of f two, three and eight digits
// long. They are also set to nine digits above 32 bits, to empty and to 10000 digits, made
// negative, and given a stray byte before or after their first digit.
INSTANTIATE_TEST_SUITE_P(
    VoxelText, DamagedVoxelText,
    testing::Values(CutAtEveryByte(),
                    BitFlip(0), BitFlip(1), BitFlip(2), BitFlip(3), BitFlip(4), BitFlip(5), BitFlip(6), BitFlip(7),
                    NumberSetTo("NumberZero", "0"), NumberSetTo("NumberFf", "ff"), NumberSetTo("NumberFff", "fff"),
                    NumberSetTo("NumberFfffffff", "ffffffff"), NumberSetTo("NumberAbove32Bits", "100000000"),
                    NumberSetTo("NumberEmpty", ""), NumberSetTo("NumberOf10000Digits", std::string(10000, 'f')),
                    EveryNumber("NumberNegative", [](std::string_view number, std::size_t) { return "-" + std::string(number); }),
                    EveryNumber("StrayByteBeforeNumber",
                                [](std::string_view number, std::size_t turn) { return StrayByte(turn) + std::string(number); }),
                    EveryNumber("StrayByteAfterFirstDigit",
                                [](std::string_view number, std::size_t turn) {
                                    // The stray byte lands right after the first digit, before any
                                    // others.
                                    return std::string(number.substr(0, 1)) + StrayByte(turn) + std::string(number.substr(1));
                                })),
    [](const auto& info) { return info.param.name; });
} // namespace
} // namespace Voxels
