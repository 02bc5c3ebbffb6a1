// Look-ups in the built-in constants: padding, the per-type keys and the error texts.
#include "AlmanacImpl.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;

// The default constructor reads the built-in tables; a multi-value list yields its element 0, e.g.
// 25 of the eight lifecycle values.
TEST(Almanac, SingleValueGettersGiveTheFirstStoredValue)
{
    Config::AlmanacImpl almanac;

    EXPECT_EQ(almanac.GetInteger("Forest::MaximumSize"), 64);
    EXPECT_EQ(almanac.GetInteger("Global::DefaultLifecycleDuration"), 25);
    EXPECT_EQ(almanac.GetReal("Global::MeshResolution"), 4.0f);
    EXPECT_EQ(almanac.GetString("Global::DefaultMaterial"), "kov/vertexColourShadedCull");
}

// One GetIntegers request and the exact list it must return.
struct IntegerCase
{
    const char* key;
    std::int32_t minCount;
    std::vector<std::int32_t> expected;
};

TEST(Almanac, ListsArePaddedWithTheirLastValueButNeverCut)
{
    // Padding repeats the last value, as {64, 64} asked for 3 becomes {64, 64, 64}; a count at or
    // below the stored size, like 3 for the eight lifecycle values, returns the list unchanged,
    // and 9 adds one trailing 0. The lowest int32 is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    const IntegerCase cases[] = {
        {"Forest::MaximumSize", 3, {64, 64, 64}},
        {"Forest::MaximumRating", 0, {2500}},
        {"Forest::ShrinkThreshold", 1, {66}},
        {"Global::DefaultLifecycleDuration", 3, {25, 100, 50, 18250, 50, 100, 50, 0}},
        {"Global::DefaultLifecycleDuration", 9, {25, 100, 50, 18250, 50, 100, 50, 0, 0}},
        // A negative count asks for nothing more than the stored list.
        {"Forest::MaximumSize", -1, {64, 64}},
        {"Forest::MaximumRating", -2147483647 - 1, {2500}},
    };
    Config::AlmanacImpl almanac;
    for (const auto& example : cases)
    {
        // One expectation covers every row, so the streamed key and count name the failing one.
        EXPECT_EQ(almanac.GetIntegers(example.key, example.minCount), example.expected)
            << example.key << " with " << example.minCount;
    }

    // Reals pad the same way: three values asked for five repeat the last 4.0f twice.
    EXPECT_THAT(almanac.GetReals("Global::MeshResolution", 5), ElementsAre(4.0f, 0.25f, 4.0f, 4.0f, 4.0f));
    EXPECT_THAT(almanac.GetReals("Global::TileRatio", 3), ElementsAre(4.0f, 4.0f, 4.0f));
    // Asking for fewer than the three stored values still returns all three.
    EXPECT_THAT(almanac.GetReals("Global::TileMetrics", 2), ElementsAre(16.0f, 1.0f, 16.0f));
    EXPECT_THAT(almanac.GetStrings("Global::DefaultMaterial", 2),
                ElementsAre("kov/vertexColourShadedCull", "kov/vertexColourShadedCull"));
}

struct FailureCase
{
    const char* name;
    // Taking SAlmanac& makes each call go through the interface's virtual slots rather than
    // straight to AlmanacImpl.
    std::function<void(Config::SAlmanac&)> ask;
    const char* message;
};

TEST(Almanac, AKeyMissingFromTheGettersOwnTypeFailsNamingKindAndKey)
{
    // Each message is the getter's kind followed by the key in quotes, so the kind reports the
    // type asked for, not one where the key exists.
    const FailureCase cases[] = {
        // A real is no integer, and the other way round.
        {"real as integer", [](auto& almanac) { almanac.GetInteger("Global::TileRatio"); },
         "Integer constant 'Global::TileRatio' was requested, but not found."},
        {"integer as reals", [](auto& almanac) { almanac.GetReals("Forest::MaximumSize", 1); },
         "Real constant 'Forest::MaximumSize' was requested, but not found."},
        // Keys are exact bytes: no case folding, no trimming.
        {"lower case", [](auto& almanac) { almanac.GetString("global::DefaultMaterial"); },
         "String constant 'global::DefaultMaterial' was requested, but not found."},
        {"trailing blank", [](auto& almanac) { almanac.GetStrings("Global::DefaultMaterial ", 0); },
         "String constant 'Global::DefaultMaterial ' was requested, but not found."},
        {"empty key", [](auto& almanac) { almanac.GetIntegers("", 0); },
         "Integer constant '' was requested, but not found."},
        {"unknown real", [](auto& almanac) { almanac.GetReal("Global::Unknown"); },
         "Real constant 'Global::Unknown' was requested, but not found."},
    };
    // One instance serves every case, as look-ups never change it.
    Config::AlmanacImpl almanac;
    for (const auto& example : cases)
    {
        // Adds the case name to any failure reported in this loop pass.
        SCOPED_TRACE(example.name);
        ::Test::ExpectApplicationError([&] { example.ask(almanac); }, example.message);
    }
}

// Only hand-made tables can hold empty lists; the error comes even with minCount 3, before any
// padding.
TEST(Almanac, AKeyWithAnEmptyListHasNoValue)
{
    const Config::ConstantTables tables{
        .m_reals = {{"Test::Reals", {}}},
        .m_texts = {{"Test::Texts", {}}},
        .m_integers = {{"Test::Integers", {}}},
        .m_moreIntegers = {},
    };
    Config::AlmanacImpl almanac(tables);

    ::Test::ExpectApplicationError([&] { almanac.GetIntegers("Test::Integers", 3); },
                                   "Integer constant 'Test::Integers' has no value.");
    ::Test::ExpectApplicationError([&] { almanac.GetReal("Test::Reals"); }, "Real constant 'Test::Reals' has no value.");
    ::Test::ExpectApplicationError([&] { almanac.GetString("Test::Texts"); },
                                   "String constant 'Test::Texts' has no value.");
}

// One key appears in all four tables, to show both the integer precedence and that types keep
// separate keys.
TEST(Almanac, AKeyInBothIntegerTablesKeepsTheFirstTablesList)
{
    const Config::ConstantTables tables{
        .m_reals = {{"Test::Shared", {1.5f}}},
        .m_texts = {{"Test::Shared", {"text"}}},
        .m_integers = {{"Test::Shared", {1, 2}}},
        .m_moreIntegers = {{"Test::Shared", {3}}, {"Test::Second", {4}}},
    };
    Config::AlmanacImpl almanac(tables);

    // The list comes from m_integers, not the {3} of m_moreIntegers.
    EXPECT_THAT(almanac.GetIntegers("Test::Shared", 0), ElementsAre(1, 2));
    // A key present only in the second integer table is still loaded.
    EXPECT_EQ(almanac.GetInteger("Test::Second"), 4);
    // One key, three independent types.
    EXPECT_EQ(almanac.GetReal("Test::Shared"), 1.5f);
    EXPECT_EQ(almanac.GetString("Test::Shared"), "text");
}

// Overrides every list getter with a list of its own.
class RedirectedAlmanac final : public Config::AlmanacImpl
{
public:
    // Each override ignores key and count and returns one fixed value.
    std::vector<std::int32_t> GetIntegers(const std::string&, std::int32_t) override { return {7}; }
    std::vector<float> GetReals(const std::string&, std::int32_t) override { return {0.5f}; }
    std::vector<std::string> GetStrings(const std::string&, std::int32_t) override { return {"redirected"}; }
};

TEST(Almanac, SingleValueGettersAskTheListGettersThroughTheInterface)
{
    // AlmanacImpl's single-value getters are not overridden, so they reach these list getters by
    // virtual dispatch.
    RedirectedAlmanac almanac;

    EXPECT_EQ(almanac.GetInteger("Forest::MaximumSize"), 7);
    // No error for an unknown key, since the override never consults the tables.
    EXPECT_EQ(almanac.GetReal("Unknown"), 0.5f);
    EXPECT_EQ(almanac.GetString("Global::DefaultMaterial"), "redirected");
}
} // namespace
