/*
 * Draws 1000 GUID texts and checks each one for the 36-character 8-4-4-4-12 layout in lowercase
 * hex, with version digit 4 and a variant character of 8, 9, a or b. No two of them may be alike.
 */
#include <toolbelt/Guid.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CreateGuid, GivesDistinctLowerCaseVersionFourTexts)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i)
    {
        const auto guid = Vyko::CreateGuid();
        ASSERT_EQ(guid.size(), 36u) << guid;
        for (std::size_t at = 0; at < guid.size(); ++at)
        {
            // The dashes sit between the five groups of 8, 4, 4, 4 and 12 digits.
            const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
            const char c = guid[at];
            if (dash)
            {
                ASSERT_EQ(c, '-') << guid;
            }
            else
            {
                ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << guid;
            }
        }
        ASSERT_EQ(guid[14], '4') << guid;
        // Position 19 holds the variant digit of the standard UUID layout.
        ASSERT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}
