/*
 * Builds a panel of text lines over a framed background. MakeTextPanel sizes the background from
 * the configured cell size, small text size, line spacing and margin, then hands it to the panel
 * with the font and text size. SetText splits the text at line feeds and makes one text per line,
 * stepping down from the background's corner plus the margins. Position, size and visibility
 * follow the background, while z, show and hide also reach every line. SetLine makes empty lines
 * first when there are none.
 */
#include "TextPanel.h"

#include "FramedPanel.h"
#include "PixelOffset.h"
#include "Text.h"
#include "WidgetId.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <utility>

namespace Ui
{
namespace
{
Common::Config::SConfigFile& Config()
{
    return *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
}

// Thousandths of a cell side, its product kept to 16 bits first.
std::int64_t Margin(unsigned short cellSide, unsigned short permille)
{
    // Example: a side of 16 at 250 permille gives 4000, then 4; a side of 500 at 200 gives 100000,
    // which is kept as 34464, then 34.
    return (std::int64_t{cellSide} * permille % 65536) / 1000;
}

// The pieces between line feeds; a text without one is one piece.
std::vector<std::wstring> SplitAtLineFeeds(const std::wstring& text)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (std::size_t feed = text.find(L'\n'); feed != std::wstring::npos; feed = text.find(L'\n', start))
    {
        pieces.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    // The rest after the last feed is always added, so n feeds give n + 1 pieces, and a text
    // ending in a feed ends in an empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}
} // namespace

TextPanel::TextPanel(boost::intrusive_ptr<IFramedPanel> background, std::uint16_t lineCount, std::string name,
                     std::string font, std::uint8_t textSize, std::uint16_t z)
    : CompositeWidget(NextWidgetId(), std::move(name), z), m_background(std::move(background)),
      m_lineCount(lineCount), m_font(std::move(font)), m_textSize(textSize)
{
    m_background->SetZ(static_cast<std::uint16_t>(z + 1));
}

void TextPanel::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const ITextPanel&>(*this));
}

void TextPanel::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<ITextPanel&>(*this));
}

void TextPanel::Show()
{
    if (IsClosed())
    {
        return;
    }
    m_background->Show();
    for (const auto& line : m_lines)
    {
        line->Show();
    }
}

void TextPanel::Hide()
{
    // Hides even a closed panel; the lines go before the background, the reverse of Show's order.
    for (const auto& line : m_lines)
    {
        line->Hide();
    }
    m_background->Hide();
}

bool TextPanel::IsShown() const
{
    // Only the background is asked; the lines are not checked.
    return !IsClosed() && m_background->IsShown();
}

std::uint8_t TextPanel::GetZDepth() const
{
    // The first line stands for all of them, since every line here is a Text made the same way.
    const std::uint8_t lineDepth = m_lines.empty() ? 0 : m_lines.front()->GetZDepth();
    return std::max(lineDepth, m_background->GetZDepth());
}

void TextPanel::SetZ(std::uint16_t z)
{
    m_z = z;
    m_background->SetZ(static_cast<std::uint16_t>(z + 1));
    for (const auto& line : m_lines)
    {
        line->SetZ(z);
    }
}

std::vector<IWidget*> TextPanel::GetChildren()
{
    std::vector<IWidget*> children{m_background.get()};
    for (const auto& line : m_lines)
    {
        children.push_back(line.get());
    }
    return children;
}

Pixels TextPanel::GetSize() const
{
    return m_background->GetSize();
}

Pixels TextPanel::GetPosition() const
{
    return m_background->GetPosition();
}

void TextPanel::SetPosition(const Pixels& position)
{
    // Taken before the move, so each line shifts by exactly as far as the background went and
    // keeps its place inside it.
    const Pixels from = m_background->GetPosition();
    m_background->SetPosition(position);
    for (const auto& line : m_lines)
    {
        line->SetPosition(Offset(line->GetPosition(), position.m_x - from.m_x, position.m_y - from.m_y));
    }
}

void TextPanel::Move(const Pixels& delta)
{
    SetPosition(Offset(m_background->GetPosition(), delta));
}

void TextPanel::SetText(const std::wstring& text)
{
    const std::vector<std::wstring> pieces = SplitAtLineFeeds(text);
    // The old lines are dropped before the new ones are made, so this panel never holds two lines
    // of the same name.
    m_lines.clear();
    auto& config = Config();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    const auto margin = Common::Config::ReadKey(config, Keys::TextPanelMarginPermille);
    const auto xMargin = Margin(cell.m_x, margin.m_x);
    const auto yMargin = Margin(cell.m_y, margin.m_y);
    Pixels at = Offset(m_background->GetPosition(), static_cast<int>(xMargin), static_cast<int>(yMargin));
    // Pieces beyond the line count are left out; a count changed by SetLineCount takes effect
    // here.
    const std::size_t count = std::min<std::size_t>(pieces.size(), m_lineCount);
    const TextStyle style{m_font, m_textSize, ReadColorKey(config, Keys::FontForeground)};
    ReadColorKey(config, Keys::FontShadow);
    for (std::size_t index = 0; index < count; ++index)
    {
        auto line = MakeText(GetName() + "/line_" + std::to_string(index), pieces[index], style, m_z);
        line->SetPosition(at);
        m_lines.push_back(std::move(line));
        // Each line sits its text height plus the vertical margin below the one before: a text
        // height of 16 and a margin of 4 step by 20.
        at = Offset(at, 0, static_cast<int>(m_textSize + yMargin));
    }
}

std::uint16_t TextPanel::GetLineCount() const
{
    return m_lineCount;
}

void TextPanel::SetLineCount(std::uint16_t lineCount)
{
    // Existing lines stay as they are until the next SetText.
    m_lineCount = lineCount;
}

boost::intrusive_ptr<IText> TextPanel::GetLine(std::uint16_t index) const
{
    return index < m_lines.size() ? m_lines[index] : nullptr;
}

bool TextPanel::SetLine(const std::wstring& text, std::uint16_t index)
{
    if (m_lines.empty())
    {
        // m_lineCount feeds give one piece more than the count, so the cap leaves exactly
        // m_lineCount empty lines. With a count of zero no lines are made, and false follows.
        SetText(std::wstring(m_lineCount, L'\n'));
    }
    if (index >= m_lines.size())
    {
        return false;
    }
    m_lines[index]->SetText(text);
    return true;
}

boost::intrusive_ptr<ITextPanel> MakeTextPanel(const TextPanelDescription& description)
{
    auto& config = Config();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    const std::int64_t small = Common::Config::ReadKey(config, Keys::FontSmallPermille);
    const auto margin = Common::Config::ReadKey(config, Keys::TextPanelMarginPermille);
    const std::int64_t spacing = Common::Config::ReadKey(config, Keys::TextPanelLineSpacingPermille);
    // Spacing and text height count in cell widths here, the margin in cell heights; SetText
    // places the lines with the same text height and margin, so square cells fit exactly.
    const std::int64_t linePitch = cell.m_x * spacing / 1000 + cell.m_x * small / 1000;
    // Example: a 16 × 16 cell, spacing 250, small 500, margin 250 and three lines give a pitch of
    // 4 + 8 = 12, a margin of 4 and a height of 2 × (36 + 8) = 88.
    const std::int64_t height = 2 * (description.m_lineCount * linePitch + 2 * Margin(cell.m_y, margin.m_y));
    const Pixels size{static_cast<unsigned short>(cell.m_x * description.m_widthInCells),
                      static_cast<unsigned short>(height)};
    // Built one z level behind the lines; the constructor sets that level again.
    auto background = MakeFramedPanel({description.m_name + "/FramedPanel", size, ReadColorKey(config, Keys::BackgroundColor),
                                       ReadColorKey(config, Keys::BaseColor), static_cast<std::uint16_t>(description.m_z + 1)});
    auto font = Common::Config::ReadKey(config, Keys::FontDefault);
    // Twice the small permille of the cell width: a width of 16 at 500 gives 16, the height
    // SetText adds to each line step.
    const auto textSize = static_cast<std::uint8_t>(Common::Config::ReadKey(config, Keys::FontCellSize).m_x * small * 2 / 1000);
    return new TextPanel(std::move(background), description.m_lineCount, description.m_name, std::move(font), textSize,
                         description.m_z);
}
} // namespace Ui
