/*
 * Breaks a text into lines by greedy word wrapping. Each word is measured with the glyph atlas and
 * added to the current line while the line's width plus one space advance plus the word stays
 * within the limit. Each finished line becomes its own text widget, made through the text builder
 * that reads the configured style.
 */
#include "TextLines.h"

#include "Text.h"

#include <artkit/Tools.h>
#include <bedrock/RuntimeUniqueId.h>
#include <toolbelt/Singleton.h>
#include <trellis/TextStyle.h>
#include <trellis/UiKeys.h>

#include <algorithm>
#include <string_view>

namespace Ui
{
namespace
{
// The pen's travel over the word: glyph advances and the kerning of each adjacent pair.
std::int64_t WordWidth(std::wstring_view word, Tools::IGlyphAtlas& atlas, const Tools::FontSpec& font)
{
    std::int64_t width = 0;
    for (std::size_t index = 0; index < word.size(); ++index)
    {
        width += atlas.GetGlyph(word[index], font).m_advance;
        if (index + 1 < word.size())
        {
            width += atlas.GetKerning(word[index], word[index + 1], font);
        }
    }
    return width;
}
} // namespace

std::vector<boost::intrusive_ptr<IText>> CreateTextLines(const std::wstring& text, const std::string& name,
                                                         std::uint16_t widthInCells, TextSize textSize)
{
    const auto cell = Common::Config::ReadKey(Keys::FontCellSize);
    // Example: a cell 16 pixels high and a width of 10 cells allow 160 pixels per line.
    const std::int64_t maximumWidth = std::int64_t{cell.m_y} * widthInCells;
    const TextStyle style = MakeTextStyle(textSize);
    const Tools::FontSpec font = FontOf(style);
    const std::int64_t spaceWidth = SpaceAdvance(style.m_size);
    auto& atlas = *Vyko::Singleton<Tools::Content::STools>::Instance()->GetGlyphAtlas();
    auto& ids = *Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance();

    std::vector<boost::intrusive_ptr<IText>> lines;
    const auto emit = [&](const std::wstring& line) {
        lines.push_back(MakeText(TextDescription{name + ids.NextIdText(), line, textSize, 0}));
    };
    std::wstring line;
    std::int64_t lineWidth = 0;
    std::size_t position = 0;
    // Text that ends in spaces yields one last, empty word; it still joins its line with a space.
    do
    {
        // Skips the spaces before the word; once the text is used up, both ends clamp to its size,
        // giving an empty word.
        position = std::min(text.find_first_not_of(L' ', position), text.size());
        const std::size_t end = std::min(text.find(L' ', position), text.size());
        const std::wstring_view word = std::wstring_view(text).substr(position, end - position);
        position = end;
        const std::int64_t wordWidth = WordWidth(word, atlas, font);
        // The first word of a line is taken even if it is wider than the limit. A line that still
        // measures zero is replaced rather than extended.
        if (lineWidth == 0)
        {
            line = word;
            lineWidth = wordWidth;
        }
        else if (lineWidth + spaceWidth + wordWidth > maximumWidth)
        {
            emit(line);
            line = word;
            lineWidth = wordWidth;
        }
        else
        {
            line.append(L" ").append(word);
            lineWidth += spaceWidth + wordWidth;
        }
    } while (position < text.size());
    // The loop runs at least once, so the open line is always emitted; for an empty text it is
    // empty.
    emit(line);
    return lines;
}
} // namespace Ui
