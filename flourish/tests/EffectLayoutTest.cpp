// How each kind's magnitudes land in the words, checked bit by bit against the layout the shaders
// decode.
#include <flourish/Effects.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

namespace
{
// The four ways the library codes a field: Flag for a one-bit Optional field, Offset for a wider
// Optional field (magnitude + 1), Plain for the rest, and Absent for a kind without bits.
enum class Coding
{
    Flag,
    Offset,
    Plain,
    Absent,
};

struct KindLayout
{
    std::uint32_t kind;
    // Zero-based index into m_words, unlike the library's one-based field word.
    int word;
    unsigned firstBit;
    unsigned width;
    Coding coding;
};

// Names the kind in gtest's failure messages.
void PrintTo(const KindLayout& layout, std::ostream* out)
{
    *out << "kind " << layout.kind;
}

// Written out from the layout the shaders expect, not from the library's table.
const KindLayout Layouts[] = {
    {0, 0, 0, 1, Coding::Flag},     // NoLight
    {1, 0, 1, 1, Coding::Flag},     // Discard
    {2, 0, 2, 3, Coding::Offset},   // TileCornerAdjust00
    {3, 0, 5, 3, Coding::Offset},   // TileCornerAdjust01
    {4, 0, 8, 3, Coding::Offset},   // TileCornerAdjust11
    {5, 0, 11, 3, Coding::Offset},  // TileCornerAdjust10
    {6, 0, 14, 5, Coding::Offset},  // Translucency
    {7, 1, 2, 1, Coding::Flag},     // ColorNoise
    {8, 0, 4, 1, Coding::Flag},     // TwoToneNoise
    {9, 0, 5, 9, Coding::Plain},    // TwoToneNoiseParams
    {10, 0, 14, 18, Coding::Plain}, // SecondVertexColor
    {11, 0, 3, 1, Coding::Flag},    // TileNormals
    {12, 0, 2, 1, Coding::Flag},    // TileBorder
    {13, 1, 0, 1, Coding::Flag},    // Waterwaves
    {14, 1, 1, 1, Coding::Flag},    // WaterSparkling
    {15, 3, 25, 6, Coding::Offset}, // unnamed
    {16, 0, 0, 0, Coding::Absent},
    {0xFFFFFFFFu, 0, 0, 0, Coding::Absent},
};

Sfx::EffectKind Kind(std::uint32_t value)
{
    return static_cast<Sfx::EffectKind>(value);
}

// All four words hold others except the given one, which holds value.
Sfx::EffectWords WordsWith(int word, std::uint32_t value, std::uint32_t others = 0)
{
    Sfx::EffectWords words{{others, others, others, others}};
    words.m_words[word] = value;
    return words;
}

// Each test makes its own service through the factory and owns it.
class EffectLayout : public ::testing::TestWithParam<KindLayout>
{
protected:
    std::unique_ptr<Sfx::SEffects> m_effects{Sfx::ManufactureEffects()};
};

TEST_P(EffectLayout, SetsReadsAndClearsOnlyTheKindsBits)
{
    const auto layout = GetParam();
    const auto kind = Kind(layout.kind);
    // Width 0 gives full and mask both 0, so an absent kind expects every word unchanged.
    const std::uint32_t full = (1u << layout.width) - 1u;
    const std::uint32_t mask = full << layout.firstBit;
    const bool absent = layout.coding == Coding::Absent;

    Sfx::EffectWords words;
    // Before any set, an offset field reads not set and a flag or plain field reads 0.
    const std::uint32_t unsetRead = layout.coding == Coding::Offset || absent ? Sfx::EffectNotSet : 0u;
    EXPECT_EQ(m_effects->GetEffect(kind, words), unsetRead);

    // The largest magnitude fills the field: a flag's bit, an offset's cap + 1, a plain field's cap.
    m_effects->SetEffect(kind, 0xFFFFFFFFu, words);
    EXPECT_EQ(words, WordsWith(layout.word, mask));
    // A 3-bit offset field reads 6 here, and an absent kind stays not set.
    const std::uint32_t cappedRead = layout.coding == Coding::Offset ? full - 1u : absent ? Sfx::EffectNotSet : full;
    EXPECT_EQ(m_effects->GetEffect(kind, words), cappedRead);

    // Magnitude 0 is a set value for an offset field (stored as 1), nothing for the others.
    m_effects->SetEffect(kind, 0, words);
    const std::uint32_t storedZero = layout.coding == Coding::Offset ? 1u << layout.firstBit : 0u;
    EXPECT_EQ(words, WordsWith(layout.word, storedZero));
    EXPECT_EQ(m_effects->GetEffect(kind, words), absent ? Sfx::EffectNotSet : 0u);

    // Every bit starts set, so the expectation shows that clearing touches nothing but the field.
    auto fullWords = WordsWith(0, 0xFFFFFFFFu, 0xFFFFFFFFu);
    m_effects->ClearEffect(kind, fullWords);
    EXPECT_EQ(fullWords, WordsWith(layout.word, ~mask, 0xFFFFFFFFu));
    EXPECT_EQ(m_effects->GetEffect(kind, fullWords), unsetRead);
}

// Test names come from kind numbers, such as Kind4294967295 for the last row.
INSTANTIATE_TEST_SUITE_P(EveryKind, EffectLayout, ::testing::ValuesIn(Layouts),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// One magnitude, with the exact words it must produce and the value read back.
struct StoredCase
{
    const char* name;
    std::uint32_t kind;
    std::uint32_t magnitude;
    Sfx::EffectWords stored;
    std::uint32_t read;
};

void PrintTo(const StoredCase& example, std::ostream* out)
{
    *out << example.name;
}

// 9 on corner 00 stores min(9, 6) + 1 = 7. Translucency's 100 stores 31 and reads 30. Kind 15's 51
// stores 52 in the fourth word. 600 on the 9-bit two-tone field and 300000 on the 18-bit colour
// field store all ones.
const StoredCase StoredCases[] = {
    {"CornerZeroIsSet", 2, 0, {{1u << 2, 0, 0, 0}}, 0},
    {"CornerCapsAtSix", 2, 9, {{7u << 2, 0, 0, 0}}, 6},
    {"TranslucencyCapsAtThirty", 6, 100, {{31u << 14, 0, 0, 0}}, 30},
    {"UnnamedKindInWordThree", 15, 51, {{0, 0, 0, 52u << 25}}, 51},
    {"TwoToneParamsCapAt511", 9, 600, {{511u << 5, 0, 0, 0}}, 511},
    {"SecondColorCapsAllBits", 10, 300000, {{0xFFFFC000u, 0, 0, 0}}, 262143},
    {"FlagOnFromAnyMagnitude", 0, 2, {{1, 0, 0, 0}}, 1},
};

class StoredMagnitude : public ::testing::TestWithParam<StoredCase>
{
protected:
    std::unique_ptr<Sfx::SEffects> m_effects{Sfx::ManufactureEffects()};
};

TEST_P(StoredMagnitude, StoresCodedValueAndReadsItBack)
{
    const auto& example = GetParam();
    Sfx::EffectWords words;
    m_effects->SetEffect(Kind(example.kind), example.magnitude, words);
    EXPECT_EQ(words, example.stored);
    EXPECT_EQ(m_effects->GetEffect(Kind(example.kind), words), example.read);
}

INSTANTIATE_TEST_SUITE_P(Examples, StoredMagnitude, ::testing::ValuesIn(StoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EffectWordsOverlap : public ::testing::Test
{
protected:
    std::unique_ptr<Sfx::SEffects> m_effects{Sfx::ManufactureEffects()};
};

// The colour's 18-bit plain field reads red + 64 × green + 4096 × blue; here red is 63, green 5
// and blue 9.
TEST_F(EffectWordsOverlap, TranslucencyOverwritesTheRedChannelOfTheSecondColour)
{
    Sfx::EffectWords words;
    m_effects->SetEffect(Sfx::EffectKind::SecondVertexColor, 63 + 64 * 5 + 4096 * 9, words);
    // Stored as 4 in bits 14 to 18, which are red's low five bits.
    m_effects->SetEffect(Sfx::EffectKind::Translucency, 3, words);
    // Red's low five bits now hold translucency's 4; red's top bit, green and blue stay.
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::SecondVertexColor, words), 32u + 4u + 64 * 5 + 4096 * 9);
}

// Corner 00 spans bits 2 to 4 and TileBorder is bit 2, so the border adds 1 to the corner's stored
// value.
TEST_F(EffectWordsOverlap, TileBorderChangesTheFirstCorner)
{
    Sfx::EffectWords words;
    m_effects->SetEffect(Sfx::EffectKind::TileCornerAdjust00, 1, words); // stored 2: bit 3
    m_effects->SetEffect(Sfx::EffectKind::TileBorder, 1, words);         // bit 2
    // Stored 3 reads 3 − 1 = 2.
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::TileCornerAdjust00, words), 2u);
}

// ColorNoise is bit 2 of the second word and Discard is bit 1 of the first, so no write or clear
// of one reaches the other.
TEST_F(EffectWordsOverlap, ColorNoiseLeavesDiscardClear)
{
    Sfx::EffectWords words;
    m_effects->SetEffect(Sfx::EffectKind::ColorNoise, 1, words);
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::ColorNoise, words), 1u);
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::Discard, words), 0u);
    m_effects->SetEffect(Sfx::EffectKind::Discard, 1, words);
    m_effects->ClearEffect(Sfx::EffectKind::ColorNoise, words);
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::Discard, words), 1u);
}
} // namespace
