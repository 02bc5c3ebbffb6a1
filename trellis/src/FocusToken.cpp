#include "FocusToken.h"

#include "Frame.h"
#include "Visitors.h"

#include <bedrock/ConfigFile.h>
#include <common/FactoryChecks.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>

#include <utility>

namespace Ui
{
namespace
{
int tokens = 0;

boost::intrusive_ptr<IFrame> MakeFocusFrame()
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    auto frame = MakeFrame({"FocusFrame", {32, 32}, Color::Uniform(ReadColorKey(config, Keys::FocusFrameColor)), 3});
    frame->Hide();
    return frame;
}
} // namespace

FocusToken::FocusToken()
{
    Common::RefuseSecondCall(tokens, "Multiple instances of focus token!");
    m_frame = MakeFocusFrame();
}

void FocusToken::SetFocused(IWidget* widget)
{
    if (widget == m_focused.get())
    {
        return;
    }
    // Forgotten before it is told: its focus-lost handlers may move the focus (a message box, a
    // click elsewhere) or close its window, and each of those comes back here. Held until the
    // telling is over, so the old widget outlives its own loss of focus.
    const boost::intrusive_ptr<IWidget> previous = std::exchange(m_focused, widget);
    m_rectangle = nullptr;
    if (!widget)
    {
        m_frame->Hide();
    }
    if (previous)
    {
        previous->SetFocus(nullptr);
    }
    // The loser's handlers may have passed the focus on already, and so may the winner's.
    if (!widget || m_focused.get() != widget)
    {
        return;
    }
    widget->SetFocus(Vyko::ConstHandle<IFocusToken>(this));
    if (m_focused.get() != widget)
    {
        return;
    }
    GetRectangularVisitor rectangle;
    widget->Accept(rectangle);
    m_rectangle = rectangle.m_result;
    if (m_rectangle)
    {
        m_frame->SetSize(m_rectangle->GetSize());
        m_frame->SetPosition(m_rectangle->GetPosition());
    }
}

IWidget* FocusToken::GetFocused() const
{
    return m_focused.get();
}

void FocusToken::Update()
{
    if (m_focused && !m_focused->IsShown())
    {
        const boost::intrusive_ptr<IWidget> hidden = m_focused;
        Drop();
        hidden->SetFocus(nullptr);
        return;
    }
    if (!m_rectangle)
    {
        m_frame->Hide();
        return;
    }
    m_frame->SetPosition(m_rectangle->GetPosition());
    m_frame->SetZ(static_cast<std::uint16_t>(m_focused->GetZ() - 1));
    m_frame->Show();
}

IFrame& FocusToken::GetFrame() const
{
    return *m_frame;
}

void FocusToken::Drop()
{
    m_focused.reset();
    m_rectangle = nullptr;
    m_frame->Hide();
}
} // namespace Ui
