#include "EditBox.h"

#include "CellSize.h"
#include "Frame.h"
#include "FramedPanel.h"
#include "PixelOffset.h"
#include "Text.h"
#include "WidgetId.h"

#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <trellis/FocusToken.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Ui
{
namespace
{
constexpr Window::InputPriority BackspacePriority = 100;

Window::SInputCollector& Input()
{
    return *Vyko::Singleton<Window::SInputCollector>::Instance();
}
} // namespace

EditBox::EditBox(const EditBoxDescription& description, boost::intrusive_ptr<IFramedPanel> panel,
                 boost::intrusive_ptr<Text> label, boost::intrusive_ptr<IFrame> caret,
                 boost::intrusive_ptr<Common::IPeriodic> blink)
    : CompositeWidget(NextWidgetId(), description.m_name, description.m_z), m_inputMode(description.m_inputMode),
      m_maxLength(description.m_maxLength), m_panel(std::move(panel)), m_label(std::move(label)),
      m_caret(std::move(caret)), m_blink(std::move(blink))
{
    FitLabel();
}

void EditBox::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IEditBox&>(*this));
}

void EditBox::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IEditBox&>(*this));
}

void EditBox::Show()
{
    if (IsClosed())
    {
        return;
    }
    m_label->Show();
    m_panel->Show();
    if (!m_focus)
    {
        m_caret->Hide();
        return;
    }
    // Under the next character: the label's size is the one its Show just laid out.
    m_caret->SetPosition(Offset(m_label->GetPosition(), m_label->GetSize()));
    if (m_blink->Value() > 0.5f)
    {
        m_caret->Show();
    }
    else
    {
        m_caret->Hide();
    }
}

void EditBox::Hide()
{
    m_label->Hide();
    m_panel->Hide();
    m_caret->Hide();
}

bool EditBox::IsShown() const
{
    return !IsClosed() && m_panel->IsShown();
}

std::uint8_t EditBox::GetZDepth() const
{
    return std::max(m_label->GetZDepth(), m_panel->GetZDepth());
}

void EditBox::SetZ(std::uint16_t z)
{
    m_z = z;
    m_label->SetZ(z);
    m_panel->SetZ(z);
}

std::vector<IWidget*> EditBox::GetChildren()
{
    return {m_label.get(), m_panel.get()};
}

void EditBox::SetFocus(Vyko::ConstHandle<IFocusToken> token)
{
    if (!token)
    {
        m_lossTold = true;
        // Once per loss: a box without the focus has nothing to lose, and one told again from its
        // own focus-lost handlers (which may move the focus or close the window) has lost it already.
        if (!m_focus)
        {
            return;
        }
        m_focus = nullptr;
        FitLabel();
        Input().StopTextInput();
        m_textReactor.reset();
        m_backspaceReactor.reset();
        m_repeat(Vyko::RepeatState::Released);
        m_onFocusLost.Fire(GetId());
        return;
    }
    if (m_focus)
    {
        return;
    }
    m_lossTold = false;
    token->SetFocused(this);
    // A token that hands the focus back to the box it was told about has already focused it
    // through that call; a second round would make the reactors and tell of the gain twice. And
    // the handlers of the widget that lost the focus may have passed it on elsewhere (a message
    // box about that widget's text takes it), which the token tells this box as a loss.
    if (m_focus || m_lossTold)
    {
        return;
    }
    auto& input = Input();
    m_textReactor = input.CreateTextReactor();
    m_textReactor->SetCallback([this](const std::wstring& text) { Typed(text); });
    m_backspaceReactor = input.CreateKeyReactor(Window::Key::Backspace, BackspacePriority);
    m_backspaceReactor->SetPressCallback([this](Window::ModeSet) { return Backspace(Vyko::RepeatState::Pressed); });
    m_backspaceReactor->SetHoldCallback([this](Window::ModeSet) { return Backspace(Vyko::RepeatState::Held); });
    m_backspaceReactor->SetReleaseCallback([this](Window::ModeSet) { return Backspace(Vyko::RepeatState::Released); });
    // Focused before the gain is told, so a handler that moves the focus on takes it away again.
    m_focus = token;
    FitLabel();
    input.StartTextInput();
    m_onFocusGained.Fire(GetId());
}

bool EditBox::HasFocus() const
{
    return static_cast<bool>(m_focus);
}

Pixels EditBox::GetSize() const
{
    return m_panel->GetSize();
}

Pixels EditBox::GetPosition() const
{
    return m_panel->GetPosition();
}

int EditBox::Inset() const
{
    // Negative when the text is taller than the box.
    return (m_panel->GetSize().m_y - m_label->GetCapHeight()) / 2;
}

void EditBox::FitLabel()
{
    // The caret stands after the text, so it takes its width of the focused box's room.
    const int caret = m_focus ? m_caret->GetSize().m_x : 0;
    const int room = std::clamp(m_panel->GetSize().m_x - 2 * Inset() - caret, 0, int{UINT16_MAX});
    m_label->SetRoom(TextRoom{static_cast<std::uint16_t>(room), m_focus ? KeptEnd::End : KeptEnd::Start});
}

void EditBox::SetPosition(const Pixels& position)
{
    // The same inset from the left as from the top.
    const int inset = Inset();
    m_position = position;
    m_label->SetPosition(Offset(position, inset, inset));
    m_panel->SetPosition(position);
}

std::wstring EditBox::GetText() const
{
    return m_label->GetText();
}

void EditBox::SetText(const std::wstring& text)
{
    m_label->SetText(text);
}

boost::intrusive_ptr<IUiLink> EditBox::OnTextChanged()
{
    return m_onTextChanged.CreateLink();
}

boost::intrusive_ptr<IUiLink> EditBox::OnFocusGained()
{
    return m_onFocusGained.CreateLink();
}

boost::intrusive_ptr<IUiLink> EditBox::OnFocusLost()
{
    return m_onFocusLost.CreateLink();
}

void EditBox::Typed(const std::wstring& input)
{
    const std::wstring current = m_label->GetText();
    if (current.size() >= m_maxLength)
    {
        return;
    }
    std::wstring text = current;
    if (m_inputMode == AnyTextInput)
    {
        text += input;
    }
    else
    {
        if (current.empty() && !input.empty() && input.front() == L'-')
        {
            text += L'-';
        }
        std::copy_if(input.begin(), input.end(), std::back_inserter(text),
                     [](wchar_t character) { return character >= L'0' && character <= L'9'; });
        text.resize(std::min<std::size_t>(text.size(), m_maxLength));
    }
    m_label->SetText(text);
    m_onTextChanged.Fire(GetId());
}

bool EditBox::Backspace(Vyko::RepeatState state)
{
    if (m_repeat(state))
    {
        std::wstring text = m_label->GetText();
        if (!text.empty())
        {
            text.pop_back();
            m_label->SetText(text);
            m_onTextChanged.Fire(GetId());
        }
    }
    return true;
}

boost::intrusive_ptr<IEditBox> MakeEditBox(const EditBoxDescription& description)
{
    const auto& name = description.m_name;
    const auto z = description.m_z;
    auto label = MakeRoomedText(TextDescription{name + "/TextLabel", L"", TextSize::Large, z});
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    auto panel = MakeFramedPanel({name + "/Panel", CellsToPixels(cell, description.m_cells),
                                  ReadColorKey(config, Keys::BackgroundColor), ReadColorKey(config, Keys::BaseColor), z});
    auto caret = MakeFrame({name + "/Cursor", {cell.m_x, 2}, Color::Uniform(ReadColorKey(config, Keys::FontForeground)), z});
    const std::int64_t blinkMilliseconds = Common::Config::ReadKey(config, Keys::EditCursorBlinkRateMs);
    auto blink = Vyko::Singleton<Common::STimeProvider>::Instance()->MakePeriodic(
        static_cast<std::uint32_t>(Common::PeriodicKind::Square), static_cast<std::uint64_t>(blinkMilliseconds * 1000), 0.5f);
    return new EditBox(description, std::move(panel), std::move(label), std::move(caret), std::move(blink));
}
} // namespace Ui
