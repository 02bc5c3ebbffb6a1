#pragma once
// The text panel: a framed background one z level behind its lines of text. The panel has no
// place of its own; it is where its background is, and the lines go along when it moves.
#include "CompositeWidget.h"

#include <trellis/FramedPanel.h>
#include <trellis/Text.h>
#include <trellis/TextPanel.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Ui
{
class TextPanel final : public ITextPanel, public CompositeWidget
{
public:
    TextPanel(boost::intrusive_ptr<IFramedPanel> background, std::uint16_t lineCount, std::string name,
              std::string font, std::uint8_t textSize, std::uint16_t z);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    // The lines at z, the background behind them at z + 1.
    void SetZ(std::uint16_t z) override;
    // The background, then the lines from the top.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    Pixels GetSize() const override;
    Pixels GetPosition() const override;
    void SetPosition(const Pixels& position) override;
    void Move(const Pixels& delta) override;

    // Reads "Ui/Font/CellSize", "Ui/TextPanel/MarginPermille", "Ui/Font/Foreground" and
    // "Ui/Font/Shadow"; an unreadable one is fatal.
    void SetText(const std::wstring& text) override;
    std::uint16_t GetLineCount() const override;
    void SetLineCount(std::uint16_t lineCount) override;
    boost::intrusive_ptr<IText> GetLine(std::uint16_t index) const override;
    bool SetLine(const std::wstring& text, std::uint16_t index) override;

private:
    std::vector<boost::intrusive_ptr<IText>> m_lines;
    boost::intrusive_ptr<IFramedPanel> m_background;
    std::uint16_t m_lineCount;
    std::string m_font;
    std::uint8_t m_textSize;
};

// The background is as wide as the cells and as high as the line count needs at the configured
// small text size, line spacing and margin, all taken from the cell width. Reads
// "Ui/Font/CellSize", "Ui/Font/SmallPermille", "Ui/TextPanel/MarginPermille",
// "Ui/TextPanel/LineSpacingPermille", "Ui/BackgroundColor", "Ui/BaseColor" and "Ui/Font/Default";
// an unreadable one is fatal and builds nothing.
boost::intrusive_ptr<ITextPanel> MakeTextPanel(const TextPanelDescription& description);
} // namespace Ui
