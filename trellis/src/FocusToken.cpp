#include "FocusToken.h"

#include "Frame.h"
#include "Visitors.h"

#include <bedrock/ConfigFile.h>
#include <common/FactoryChecks.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>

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
    // Held until the new widget has it, so the old one outlives its own loss of focus.
    const boost::intrusive_ptr<IWidget> previous = m_focused;
    if (previous)
    {
        previous->SetFocus(nullptr);
    }
    m_focused = widget;
    m_rectangle = nullptr;
    if (!widget)
    {
        m_frame->Hide();
        return;
    }
    widget->SetFocus(Vyko::ConstHandle<IFocusToken>(this));
    // The widget's own handling may have passed the focus on already.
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
        m_focused->SetFocus(nullptr);
        Drop();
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
