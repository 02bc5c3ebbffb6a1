/*
 * Tests the slash-separated path helpers: splitting a path into elements and joining them back,
 * splitting a trailing number off a key, and taking the first element or a given key off the front
 * of a path. Each table pairs inputs with the results the helpers must return. The nibbling
 * helpers also shorten the path they are given.
 */
#include <toolbelt/PathHelpers.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(PathElements, SplitKeepsEmptyElementsAndJoinRestoresTheText)
{
    struct Case
    {
        std::string path;
        std::vector<std::string> elements;
    };
    // Empty elements are kept, so joining the split gives each input back: "a//b" splits into a,
    // an empty element and b, and "" into one empty element.
    const Case cases[] = {
        {"a/b", {"a", "b"}}, {"/a", {"", "a"}}, {"a//b", {"a", "", "b"}},
        {"a/", {"a", ""}},   {"", {""}},        {"Editor/Autosave/PeriodSeconds", {"Editor", "Autosave", "PeriodSeconds"}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Vyko::PathToElements(c.path), c.elements) << c.path;
        EXPECT_EQ(Vyko::ElementsToPath(c.elements), c.path) << c.path;
    }
    // Joining no elements also gives empty text, the same as joining a single empty element.
    EXPECT_EQ(Vyko::ElementsToPath({}), "");
}

TEST(KeyAndNumber, SplitsOffANonZeroTrailingNumber)
{
    struct Case
    {
        std::string key;
        std::string name;
        unsigned number;
    };
    // Leading zeros are dropped, so "Layer007" gives 7, but a number equal to zero stays part of
    // the name, so "Icon0" gives the name Icon0 and 0. Only the final run of digits counts: "a1b2"
    // gives a1b and 2.
    const Case cases[] = {
        {"Icon12", "Icon", 12},  {"Layer007", "Layer", 7}, {"Layer", "Layer", 0},          {"Icon0", "Icon0", 0},
        {"Icon000", "Icon000", 0}, {"12", "", 12},         {"", "", 0},                    {"a1b2", "a1b", 2},
        {"Max2147483647", "Max", 2147483647u},
    };
    for (const auto& c : cases)
    {
        const auto [name, number] = Vyko::KeyAndNumber(c.key);
        EXPECT_EQ(name, c.name) << c.key;
        EXPECT_EQ(number, c.number) << c.key;
    }
}

TEST(KeyAndNumber, NumberAboveSignedRangeRaisesOutOfRange)
{
    // One past the largest signed 32-bit int raises std::out_of_range, while 2147483647 is
    // accepted in the table above.
    EXPECT_THROW(Vyko::KeyAndNumber("Icon2147483648"), std::out_of_range);
}

TEST(SlashPaths, NibbleFirstTakesTheFirstElement)
{
    struct Case
    {
        std::string path, first, rest;
    };
    // The first element and the slash after it are removed from the path; "/a" gives an empty
    // first element and leaves "a".
    const Case cases[] = {
        {"a/b/c", "a", "b/c"}, {"abc", "abc", ""}, {"", "", ""}, {"/a", "", "a"}, {"a/", "a", ""},
    };
    for (const auto& c : cases)
    {
        auto path = c.path;
        EXPECT_EQ(Vyko::NibbleFirst(path), c.first) << c.path;
        EXPECT_EQ(path, c.rest) << c.path;
    }
}

TEST(SlashPaths, KeyMatchesOnlyAWholeLeadingElement)
{
    struct Case
    {
        std::string key, path;
        bool atStart;
        std::string rest; // what NibbleKey leaves
    };
    // The key must equal the whole leading element, compared case-sensitively, so "Edit" does not
    // match "Editor/..." and "Window" does not match "WindowSize". An empty key matches only an
    // empty leading element, as in "" or "/a".
    const Case cases[] = {
        {"Editor", "Editor/Autosave/PeriodSeconds", true, "Autosave/PeriodSeconds"},
        {"Edit", "Editor/Autosave/PeriodSeconds", false, "Editor/Autosave/PeriodSeconds"},
        {"Window", "Window/Resolution", true, "Resolution"},
        {"Window", "Window", true, ""},
        {"Window", "WindowSize", false, "WindowSize"},
        {"window", "Window/Resolution", false, "Window/Resolution"},
        {"Window/Resolution", "Window", false, "Window"},
        {"Windows", "Window", false, "Window"},
        {"", "", true, ""},
        {"", "/a", true, "a"},
        {"", "a", false, "a"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key + " in " + c.path);
        EXPECT_EQ(Vyko::KeyAtStart(c.key, c.path), c.atStart);
        auto path = c.path;
        // NibbleKey returns the key and strips it, with its slash, on a match; otherwise it
        // returns empty text and leaves the path as it was.
        EXPECT_EQ(Vyko::NibbleKey(c.key, path), c.atStart ? c.key : std::string());
        EXPECT_EQ(path, c.rest);
    }
}
