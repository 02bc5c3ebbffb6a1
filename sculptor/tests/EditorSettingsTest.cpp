/*
 * Checks every editor setting key record against its expected name and default text, then reads
 * each record on an empty fake configuration to confirm it is added with that text. Expect turns a
 * typed key into a Setting, with the default rendered as text and a reader bound to the key.
 * AllSettings lists the records, and both tests walk that list. Each test builds its own list and
 * configuration, so the tests share no state.
 */
#include "base/EditorSettings.h"

#include <common/ConfigKeys.h>

#include <testsupport/FakeConfigFile.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
namespace Settings = Editor::Settings;

// A key record as the editor sees it, beside the key and default text it must have.
struct Setting
{
    // The key's own name and default text, taken from the record.
    std::string name;
    std::string defaultText;
    // Reads the key through Common::Config::ReadKey. The lambda holds the key by reference, so the
    // key record must outlive the Setting.
    std::function<void(Common::Config::SConfigFile&)> read;
    // What the name and default text must be, written out by hand in AllSettings.
    std::string expectedName;
    std::string expectedText;
};

// Only int defaults are converted to text here, by std::to_string. Every other key's defaultValue
// must already convert to std::string, which is why margins and colours appear as brace-wrapped
// text.
template <class T>
Setting Expect(const Common::Config::KeyWithDefault<T>& key, std::string name, std::string text)
{
    std::string defaultText;
    if constexpr (std::is_same_v<T, int>)
    {
        defaultText = std::to_string(key.defaultValue);
    }
    else
    {
        defaultText = key.defaultValue;
    }
    return {key.name, defaultText, [&key](Common::Config::SConfigFile& config) { Common::Config::ReadKey(config, key); },
            std::move(name), std::move(text)};
}

std::vector<Setting> AllSettings()
{
    // Margins keep the digits of a float printed at full precision, so 0.05 is written
    // 0.0500000007. The expected text must match that exactly.
    return {
        Expect(Settings::ModelSizeLimits, "Editor/ModelSizeLimits", "{1,100}"),
        Expect(Settings::NewModelDefaultSize, "Editor/NewModelDefaultSize", "{8,8,8}"),
        Expect(Settings::ModelCeilingColor, "Editor/ModelCeilingColor", "{0,255,0}"),
        Expect(Settings::ModelGridColor, "Editor/ModelGridColor", "{150,150,150}"),
        Expect(Settings::BrickHoverHighlightMargin, "Editor/BrickHoverHighlightMargin", "{0.0500000007,0.0500000007,0.0500000007}"),
        Expect(Settings::BrickHoverHighlightColor, "Editor/BrickHoverHighlightColor", "{0,255,127}"),
        Expect(Settings::BrickSelectedHighlightMargin, "Editor/BrickSelectedHighlightMargin",
               "{0.0199999996,0.0199999996,0.0199999996}"),
        Expect(Settings::BrickSelectedHighlightColor, "Editor/BrickSelectedHighlightColor", "{255,255,255}"),
        Expect(Settings::PositionHighlightMargin, "Editor/PositionHighlightMargin", "{-0.0199999996,-0.0199999996,-0.0199999996}"),
        Expect(Settings::PositionHighlightColor, "Editor/PositionHighlightColor", "{255,127,0}"),
        Expect(Settings::ReplaceHighlightMargin, "Editor/ReplaceHighlightMargin", "{0.0199999996,0.0199999996,0.0199999996}"),
        Expect(Settings::ReplaceHighlightColor, "Editor/ReplaceHighlightColor", "{255,64,0}"),
        Expect(Settings::PaletteInactiveBorder, "Editor/PaletteInactiveBorder", "{15,15,15}"),
        Expect(Settings::PaletteActiveBorder, "Editor/PaletteActiveBorder", "{220,220,220}"),
        Expect(Settings::EditorUiRefreshRate, "Editor/EditorUiRefreshRate", "30"),
        Expect(Settings::EraseHighlightMargin, "Editor/EraseHighlightMargin", "{0.0500000007,0.0500000007,0.0500000007}"),
        Expect(Settings::EraseHighlightColor, "Editor/EraseHighlightColor", "{255,0,0}"),
        Expect(Settings::OutOfModelHighlightMargin, "Editor/OutOfModelHighlightMargin", "{0,0,0}"),
        Expect(Settings::OutOfModelHighlightColor, "Editor/OutOfModelHighlightColor", "{192,192,0}"),
        Expect(Settings::SolidBackgroundColor, "Editor/SolidBackgroundColor", "{0,0,255}"),
        Expect(Settings::PositionTools, "Editor/Position/Tools", "{50,50}"),
        Expect(Settings::PositionRosetta, "Editor/Position/Rosetta", "{200,50}"),
        Expect(Settings::PositionStudio, "Editor/Position/Studio", "{350,50}"),
        Expect(Settings::StudioLightAttached, "Editor/Studio/LightAttached", "1"),
        Expect(Settings::StudioLightModel, "Editor/Studio/LightModel", "1"),
        Expect(Settings::AutosavePeriodSeconds, "Editor/Autosave/PeriodSeconds", "60"),
        Expect(Settings::AutosaveCount, "Editor/Autosave/Count", "5"),
        Expect(Settings::EraseBrickDelayMs, "Editor/EraseBrickDelayMs", "333"),
        Expect(Settings::SpriteMakerViews, "Editor/SpriteMaker/Views", "8"),
        Expect(Settings::SpriteMakerYawAngle, "Editor/SpriteMaker/YawAngle", "30"),
        Expect(Settings::SpriteMakerMagnify, "Editor/SpriteMaker/Magnify", "1"),
        Expect(Settings::SpriteMakerShrink, "Editor/SpriteMaker/Shrink", "1"),
        Expect(Settings::ShellHighlightMargin, "Editor/ShellHighlightMargin", "{-0.449999988,-0.449999988,-0.449999988}"),
        Expect(Settings::ShellHighlightColor, "Editor/ShellHighlightColor", "{114,194,255}"),
        Expect(Settings::CavityHighlightMargin, "Editor/CavityHighlightMargin", "{0,0,0}"),
        Expect(Settings::CavityHighlightColor, "Editor/CavityHighlightColor", "{255,63,168}"),
        Expect(Settings::OccupiedHighlightMargin, "Editor/OccupiedHighlightMargin", "{0.0199999996,0.0199999996,0.0199999996}"),
        Expect(Settings::OccupiedHighlightColor, "Editor/OccupiedHighlightColor", "{31,48,119}"),
        Expect(Settings::OutsideHighlightMargin, "Editor/OutsideHighlightMargin", "{-0.479999989,-0.479999989,-0.479999989}"),
        Expect(Settings::OutsideHighlightColor, "Editor/OutsideHighlightColor", "{65,119,97}"),
    };
}

TEST(EditorSettings, EveryKeyHasItsExactDefaultText)
{
    for (const auto& setting : AllSettings())
    {
        EXPECT_EQ(setting.name, setting.expectedName);
        // The failure message names the expected key, so a mismatch can be located in the long
        // list.
        EXPECT_EQ(setting.defaultText, setting.expectedText) << setting.expectedName;
    }
}

// Every default also reads back through its own text form, or the read would throw.
TEST(EditorSettings, ReadingAKeyOnAnEmptyConfigurationAddsItWithItsDefaultText)
{
    ::Test::FakeConfigFile config;
    // Built once and kept, because the closing size check needs the count.
    const auto settings = AllSettings();
    for (const auto& setting : settings)
    {
        // The read is what adds the key, with its default text, to the empty configuration.
        setting.read(config);
        // ASSERT rather than EXPECT, so the at call below never runs on a missing key.
        ASSERT_EQ(config.Values().count(setting.expectedName), 1u) << setting.expectedName;
        EXPECT_EQ(config.Values().at(setting.expectedName), setting.expectedText);
    }
    // Equal counts also mean that no two records share a name and that no read adds an extra key.
    EXPECT_EQ(config.Values().size(), settings.size()) << "one key each";
}
} // namespace
