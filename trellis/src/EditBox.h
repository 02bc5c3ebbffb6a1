#pragma once
// The edit box: a framed panel with a text label inset by half the room the cap height leaves,
// and a caret (a frame one cell wide, two pixels high) under the place of the next character. The
// caret is no part: it keeps the z it was made with and is never closed. While the box holds the
// focus token it owns a text reactor and a Backspace key reactor, and the window's text input is
// on. The label keeps inside the box, its inset from either side: a text too long for it shows its
// start, and while the box is focused the end that the caret follows, the caret inside the box too.
#include "CompositeWidget.h"
#include "Text.h"
#include "UiEventSource.h"

#include <bedrock/TimeProvider.h>
#include <portal/KeyReactor.h>
#include <portal/TextReactor.h>
#include <toolbelt/Repeater.h>
#include <trellis/EditBox.h>
#include <trellis/Frame.h>
#include <trellis/FramedPanel.h>
#include <trellis/Text.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class EditBox final : public IEditBox, public CompositeWidget
{
public:
    EditBox(const EditBoxDescription& description, boost::intrusive_ptr<IFramedPanel> panel,
            boost::intrusive_ptr<Text> label, boost::intrusive_ptr<IFrame> caret,
            boost::intrusive_ptr<Common::IPeriodic> blink);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    // The label and the panel; with the focus the caret too while the blink is in its first half.
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    // The label and the panel; the caret stays where it was made.
    void SetZ(std::uint16_t z) override;
    // The label, then the panel.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;
    // A token while the box has none: text input on and the two reactors made, once. Null: text
    // input off, reactors gone and the focus-lost event, at every call.
    void SetFocus(Vyko::ConstHandle<IFocusToken> token) override;
    bool HasFocus() const override;

    Pixels GetSize() const override;
    Pixels GetPosition() const override;
    void SetPosition(const Pixels& position) override;

    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    boost::intrusive_ptr<IUiLink> OnTextChanged() override;
    boost::intrusive_ptr<IUiLink> OnFocusGained() override;
    boost::intrusive_ptr<IUiLink> OnFocusLost() override;

    // For the tests that watch the caret.
    const IFrame& Caret() const { return *m_caret; }

private:
    // The text of one text-input event.
    void Typed(const std::wstring& input);
    bool Backspace(Vyko::RepeatState state);
    // Half the room the cap height leaves in the box: the label's inset from the top and the left.
    int Inset() const;
    // The label's room for the focus the box has now.
    void FitLabel();

    std::uint32_t m_inputMode;
    std::uint32_t m_maxLength;
    UiEventSource m_onTextChanged;
    UiEventSource m_onFocusGained;
    UiEventSource m_onFocusLost;
    Vyko::ConstHandle<IFocusToken> m_focus;
    // Set by every loss of focus the box is told of: one told while the box hands itself to a
    // token means the focus has gone on elsewhere.
    bool m_lossTold = false;
    boost::intrusive_ptr<IFramedPanel> m_panel;
    boost::intrusive_ptr<Text> m_label;
    boost::intrusive_ptr<IFrame> m_caret;
    boost::intrusive_ptr<Common::IPeriodic> m_blink;
    boost::intrusive_ptr<Window::ITextReactor> m_textReactor;
    boost::intrusive_ptr<Window::IKeyReactor> m_backspaceReactor;
    Vyko::Repeater m_repeat{350, 50};
};

// Reads the large text style and "Ui/Font/Shadow", "Ui/Font/CellSize", "Ui/BackgroundColor",
// "Ui/BaseColor", "Ui/Font/Foreground" and "Ui/EditCursorBlinkRateMs"; an unreadable one is fatal
// and builds nothing.
boost::intrusive_ptr<IEditBox> MakeEditBox(const EditBoxDescription& description);
} // namespace Ui
