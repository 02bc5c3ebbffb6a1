// The look-and-feel keys, their defaults and what the text style makes of them.
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>
#include <trellis/TextStyle.h>
#include <trellis/UiKeys.h>

#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using Common::Config::ReadKey;

// Fixture with the real configuration on a throw-away installation and no renderer; m_installation
// is how the test reads back the file written at shut-down.
class UiKeys : public UiTest::WithoutRenderer
{
};

// One look-and-feel key: its name in the configuration, the text its default takes there, and a
// call that reads it from a given configuration.
struct KeyCase
{
    std::string name;
    std::string text;
    // Reading the key from a configuration that lacks it must add it with its default, which the
    // test then finds as text.
    std::function<void(Common::Config::SConfigFile&)> read;
};

TEST_F(UiKeys, AnEmptyConfigurationGainsEveryKeyWithItsDefaultAndWritesItAtShutDown)
{
    // Both makers return readers that keep a reference to the key object, not a copy. Colour keys
    // go through Ui::ReadColorKey, which refuses anything but three bytes; the others go through
    // the generic ReadKey.
    const auto color = [](const auto& key) { return [&key](auto& config) { Ui::ReadColorKey(config, key); }; };
    const auto value = [](const auto& key) { return [&key](auto& config) { ReadKey(config, key); }; };
    const KeyCase cases[] = {
        {"Ui/Font/CellSize", "{16,16}", value(Ui::Keys::FontCellSize)},
        {"Ui/BaseColor", "{60,120,180}", color(Ui::Keys::BaseColor)},
        {"Ui/DisabledColor", "{60,60,60}", color(Ui::Keys::DisabledColor)},
        {"Ui/ElevatedColor", "{180,120,60}", color(Ui::Keys::ElevatedColor)},
        {"Ui/NormalSecondaryColor", "{30,60,90}", color(Ui::Keys::NormalSecondaryColor)},
        {"Ui/BackgroundColor", "{15,30,45}", color(Ui::Keys::BackgroundColor)},
        {"Ui/SelectionFrameColor", "{75,200,75}", color(Ui::Keys::SelectionFrameColor)},
        {"Ui/FocusFrameColor", "{200,75,75}", color(Ui::Keys::FocusFrameColor)},
        {"Ui/EditCursorBlinkRateMs", "333", value(Ui::Keys::EditCursorBlinkRateMs)},
        {"Ui/Font/Default", "Lato", value(Ui::Keys::FontDefault)},
        {"Ui/Font/LargePermille", "750", value(Ui::Keys::FontLargePermille)},
        {"Ui/Font/SmallPermille", "400", value(Ui::Keys::FontSmallPermille)},
        {"Ui/Font/Foreground", "{250,250,250}", color(Ui::Keys::FontForeground)},
        {"Ui/Font/Borderless", "{150,150,150}", color(Ui::Keys::FontBorderless)},
        {"Ui/Font/Shadow", "{5,5,5}", color(Ui::Keys::FontShadow)},
        {"Ui/TextPanel/MarginPermille", "{125,125}", value(Ui::Keys::TextPanelMarginPermille)},
        {"Ui/TextPanel/LineSpacingPermille", "125", value(Ui::Keys::TextPanelLineSpacingPermille)},
        {"Ui/MaximumOpenWindows", "10", value(Ui::Keys::MaximumOpenWindows)},
    };
    // Each read runs on the same empty configuration, so each key is added once, in table order.
    // For example, BaseColor must then be stored as "{60,120,180}".
    for (const auto& key : cases)
    {
        key.read(Config());
        EXPECT_EQ(Config().Find(key.name), key.text) << key.name;
    }
    // Releasing the configuration writes it; every key must then appear on its own line, e.g.
    // "Ui/MaximumOpenWindows = 10" followed by a newline.
    ShutDownConfiguration();
    const auto written = m_installation.ReadFile("content/config/config.txt");
    for (const auto& key : cases)
    {
        EXPECT_NE(written.find(key.name + " = " + key.text + "\n"), std::string::npos) << key.name;
    }
}

// One text-size case: the cell size to set, the size asked for, and the pixel height expected.
struct StyleCase
{
    const char* cellSize; // nullptr: the default
    // The size asked of Ui::MakeTextStyle, including an out-of-range value cast in.
    Ui::TextSize textSize;
    // Expected height, truncated: Small on the default cell gives 400 of 32 = 12.8, expected as
    // 12.
    std::uint8_t height;
};

// Twice the cell height times the permille over 1000. Default {16,16}: 32 × 750 / 1000 = 24 for
// Large, 12 for Small. With {16,20}: 40 gives 30 and 16, and a size of 7 also gives 30, the Large
// value.
TEST_F(UiKeys, TextHeightIsPermilleOfTwiceTheCellHeight)
{
    const StyleCase cases[] = {
        {nullptr, Ui::TextSize::Large, 24},
        {nullptr, Ui::TextSize::Small, 12},
        {"{16,20}", Ui::TextSize::Large, 30},
        {"{16,20}", Ui::TextSize::Small, 16},
        {"{16,20}", static_cast<Ui::TextSize>(7), 30},
    };
    for (const auto& entry : cases)
    {
        // The default cases must come first, because a cell size once set stays set for the later
        // cases.
        if (entry.cellSize)
        {
            Config().Set("Ui/Font/CellSize", entry.cellSize);
        }
        // The font and colour expected are the defaults "Lato" and {250,250,250}; only the height
        // varies.
        const Ui::TextStyle expected{"Lato", entry.height, {250, 250, 250}};
        EXPECT_EQ(Ui::MakeTextStyle(entry.textSize), expected)
            << (entry.cellSize ? entry.cellSize : "default") << " size " << static_cast<int>(entry.textSize);
    }
}

// A small permille of 1000 makes the height the full 2 × 16 = 32. Spaces inside the colour text
// are accepted.
TEST_F(UiKeys, TextStyleTakesTheConfiguredFontAndColour)
{
    Config().Set("Ui/Font/Default", "Other");
    Config().Set("Ui/Font/Foreground", "{ 1 , 2 , 3 }");
    Config().SetInt("Ui/Font/SmallPermille", 1000);
    const Ui::TextStyle expected{"Other", 32, {1, 2, 3}};
    EXPECT_EQ(Ui::MakeTextStyle(Ui::TextSize::Small), expected);
}

// Each text breaks the three-byte rule in a different way: two values, 300 above a byte, four
// values, a letter, and a negative value.
TEST_F(UiKeys, AColourThatIsNotThreeBytesIsFatal)
{
    for (const char* text : {"{1,2}", "{300,1,1}", "{1,2,3,4}", "{a,2,3}", "{-1,2,3}"})
    {
        Config().Set("Ui/BaseColor", text);
        ::Test::ExpectApplicationError([&] { Ui::ReadColorKey(Config(), Ui::Keys::BaseColor); },
                                       "Failed to read configuration key: Ui/BaseColor.");
    }
}

// The cell size must be put right before the foreground is broken, so that the second error names
// Ui/Font/Foreground alone.
TEST_F(UiKeys, TextStyleRefusesAnUnreadableCellSizeOrForeground)
{
    Config().Set("Ui/Font/CellSize", "{16}");
    ::Test::ExpectApplicationError([] { Ui::MakeTextStyle(Ui::TextSize::Large); },
                                   "Failed to read configuration key: Ui/Font/CellSize.");
    Config().Set("Ui/Font/CellSize", "{16,16}");
    Config().Set("Ui/Font/Foreground", "{250,250}");
    ::Test::ExpectApplicationError([] { Ui::MakeTextStyle(Ui::TextSize::Large); },
                                   "Failed to read configuration key: Ui/Font/Foreground.");
}
} // namespace
