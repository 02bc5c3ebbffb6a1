// The model dialog's size texts, its default size and the range its size fields offer, read from
// the configuration.
#include "windows/ModelSizeSettings.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Editor::ModelSize;
using Editor::SizeRangeText;

// One parsing case: a text and the size it must give, or nullopt where the text must be rejected.
struct SizeText
{
    std::string text;
    std::optional<ModelSize> expected;
};

TEST(ModelSizeText, ExactlyThreeSixteenBitNumbersOrNothing)
{
    // A minus one comes back as 65535, while 65536 is refused. Two or four numbers, a letter, a
    // fraction and an empty text are refused too.
    const std::vector<SizeText> cases{
        {"{1,2,3}", ModelSize{1, 2, 3}},
        {"{ 250 , 0 , 65535 }", ModelSize{250, 0, 65535}},
        // The unsigned configuration texts wrap a minus sign.
        {"{-1,8,8}", ModelSize{65535, 8, 8}},
        {"{65536,8,8}", std::nullopt},
        {"{8,8}", std::nullopt},
        {"{8,8,8,8}", std::nullopt},
        {"{8,x,8}", std::nullopt},
        {"{8.5,8,8}", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_EQ(Editor::TextToSize(text), expected) << text;
    }
}

struct RangeText
{
    std::string text;
    std::optional<SizeRangeText> expected;
};

// 2147483647 is the largest signed 32-bit value and is accepted; one more is refused, as are one,
// three or non-numeric values.
TEST(ModelSizeText, ExactlyTwoSigned32BitNumbersOrNothing)
{
    const std::vector<RangeText> cases{
        {"{1,100}", SizeRangeText{1, 100}},
        {"{-5,2147483647}", SizeRangeText{-5, 2147483647}},
        {"{2147483648,1}", std::nullopt},
        {"{1}", std::nullopt},
        {"{1,2,3}", std::nullopt},
        {"{a,b}", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_EQ(Editor::TextToRange(text), expected) << text;
    }
}

// Gives each test a fake configuration file, registered as the configuration file, whose values
// the tests set and read back.
class ModelSizeSettings : public ::testing::Test
{
protected:
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
};

TEST_F(ModelSizeSettings, MissingKeysGiveTheirDefaultsAndEnterTheConfiguration)
{
    // With neither key set, each reader returns its default and writes it, as text, under its key.
    EXPECT_EQ(Editor::ReadNewModelDefaultSize(), (ModelSize{8, 8, 8}));
    EXPECT_EQ(Editor::ReadModelSizeLimits(), (Ui::ValueRange{1, 100}));
    EXPECT_EQ(m_config->Values().at("Editor/NewModelDefaultSize"), "{8,8,8}");
    EXPECT_EQ(m_config->Values().at("Editor/ModelSizeLimits"), "{1,100}");
}

TEST_F(ModelSizeSettings, ADefaultSideOfNoneOrAbove250IsOne)
{
    // 0, 251 and 300 each become 1, while 250 stays. A minus one reads as 65535, which also
    // becomes 1.
    const std::vector<std::pair<std::string, ModelSize>> cases{
        {"{0,300,12}", {1, 1, 12}},
        {"{250,251,1}", {250, 1, 1}},
        {"{-1,65535,7}", {1, 1, 7}},
    };
    for (const auto& [text, expected] : cases)
    {
        m_config->Set("Editor/NewModelDefaultSize", text);
        EXPECT_EQ(Editor::ReadNewModelDefaultSize(), expected) << text;
    }
}

TEST_F(ModelSizeSettings, LimitsCountTheirLow16BitsStayWithin1To250AndTurnRound)
{
    // (200, 20) is swapped to (20, 200). 65537 and 65636 keep their low 16 bits, 1 and 100, and so
    // give (1, 100). 0, 300 and 400 fall outside 1 to 250, and in these cases the low end becomes
    // 1 and the high end 250. A minus one reads as 65535 and falls back the same way.
    const std::vector<std::pair<std::string, Ui::ValueRange>> cases{
        {"{0,0}", {1, 250}},
        {"{200,20}", {20, 200}},
        {"{300,400}", {1, 250}},
        {"{5,250}", {5, 250}},
        {"{65537,65636}", {1, 100}},
        {"{-1,-1}", {1, 250}},
        {"{0,300}", {1, 250}},
    };
    for (const auto& [text, expected] : cases)
    {
        m_config->Set("Editor/ModelSizeLimits", text);
        EXPECT_EQ(Editor::ReadModelSizeLimits(), expected) << text;
    }
}

// Each reader fails with an application error whose message names the key it could not read.
TEST_F(ModelSizeSettings, AnUnreadableValueNamesItsKey)
{
    m_config->Set("Editor/NewModelDefaultSize", "{8,8}");
    m_config->Set("Editor/ModelSizeLimits", "{a,b}");
    ::Test::ExpectApplicationError([] { Editor::ReadNewModelDefaultSize(); },
                                 "Failed to read configuration key: Editor/NewModelDefaultSize.");
    ::Test::ExpectApplicationError([] { Editor::ReadModelSizeLimits(); },
                                 "Failed to read configuration key: Editor/ModelSizeLimits.");
}
} // namespace
