#pragma once
// The font record every text of the user interface is built from, derived from the "Ui/Font/"
// keys. It has the layout of the glyph atlas's font request. Header code; main thread only.
#include <trellis/UiKeys.h>

#include <toolbelt/Singleton.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct TextStyle
{
    std::string m_font;
    // Text height in pixels.
    std::uint8_t m_size = 0;
    Common::Rgb m_color;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Stored as a 32-bit number in description records; every value but Small means large.
enum class TextSize : std::uint32_t
{
    Large = 0,
    Small = 1,
};

// Reads the keys anew at every call, through the registered configuration file.
inline TextStyle MakeTextStyle(TextSize textSize)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    const std::int64_t permille =
        Common::Config::ReadKey(config, textSize == TextSize::Small ? Keys::FontSmallPermille : Keys::FontLargePermille);
    // Computed wide, so that no configured permille can overflow; the height keeps its low 8 bits.
    const auto size = static_cast<std::uint8_t>(permille * cell.m_y * 2 / 1000);
    const auto color = ReadColorKey(config, Keys::FontForeground);
    return {Common::Config::ReadKey(config, Keys::FontDefault), size, color};
}
} // namespace Ui
