/*
 * Tests the id provider from Common::Unique::Manufacture. NextId and NextIdText share one counter
 * that starts at 1, and NextIdText wraps the number as "/$n#". ToText and Compose format without
 * using up an id. MakeUnique and overrides draw on the same counter.
 */
#include <bedrock/RuntimeUniqueId.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class RuntimeUniqueIdTest : public ::testing::Test
{
protected:
    // The factory refuses a second call, so each test has this one provider.
    std::unique_ptr<Common::Unique::SRuntimeUniqueId> m_ids{Common::Unique::Manufacture()};
};

TEST_F(RuntimeUniqueIdTest, NumbersCountUpFromOneAcrossIdsAndTexts)
{
    EXPECT_EQ(m_ids->NextId(), 1);
    EXPECT_EQ(m_ids->NextIdText(), "/$2#");
    EXPECT_EQ(m_ids->NextId(), 3);
    EXPECT_EQ(m_ids->ToText(-12), "-12");
    // Compose puts the number before the text.
    EXPECT_EQ(m_ids->Compose("abc", 5), "5abc");
    // Neither of those used up an id.
    EXPECT_EQ(m_ids->NextId(), 4);
}

// Each case takes the next id, 1 to 8. Any run of leading "/$n#" texts is replaced by one new id.
// Text left empty after that gets "/object". An unclosed "/$7" or an id text that is not at the
// start is kept after the new id.
TEST_F(RuntimeUniqueIdTest, MakeUniqueReplacesLeadingIdTexts)
{
    const struct
    {
        std::string_view text;
        std::string unique;
    } cases[] = {
        {"", "/$1#/object"},
        {"/$7#/cube", "/$2#/cube"},
        {"/$7#/$9#x", "/$3#x"},
        {"/$7#", "/$4#/object"},
        {"/$7", "/$5#/$7"},
        {"cube", "/$6#cube"},
        {"a/$7#b", "/$7#a/$7#b"},
        // A view need not end where its text does.
        {std::string_view("/$1#wheel and more", 9), "/$8#wheel"},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(m_ids->MakeUnique(entry.text), entry.unique) << entry.text;
    }
}

// An override counts on from its start, so 100 gives 101 and -10 gives -9. Releasing the inner
// override resumes the outer one at 102, and releasing the outer one resumes the normal count at
// 6, after the five ids taken before.
TEST_F(RuntimeUniqueIdTest, AnOverrideCountsFromItsStartUntilReleased)
{
    for (int id = 1; id <= 5; ++id)
    {
        m_ids->NextId();
    }
    auto outer = m_ids->PushOverride(100);
    EXPECT_EQ(m_ids->NextId(), 101);
    {
        const auto inner = m_ids->PushOverride(-10);
        EXPECT_EQ(m_ids->NextIdText(), "/$-9#");
    }
    EXPECT_EQ(m_ids->NextId(), 102);
    outer.reset();
    EXPECT_EQ(m_ids->NextId(), 6);
}

TEST_F(RuntimeUniqueIdTest, TheFactoryRefusesASecondCall)
{
    ::Test::ExpectApplicationError([] { const std::unique_ptr<Common::Unique::SRuntimeUniqueId> made(Common::Unique::Manufacture()); },
                                   "Multiple instances of SRuntimeUniqueId!");
}
} // namespace
