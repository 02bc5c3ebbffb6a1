#pragma once
// The text button: a framed panel and a text for each look (the frames left out when borderless).
// Every part has its instance from construction on; Press and Release swap the looks at once.
#include "PressableWidget.h"

#include <trellis/FramedPanel.h>
#include <trellis/Text.h>
#include <trellis/TextButton.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class TextButton final : public PressableWidget<ITextButton>
{
public:
    // One look's parts; the frame may be null.
    struct Look
    {
        boost::intrusive_ptr<IFramedPanel> frame;
        boost::intrusive_ptr<IText> text;
    };

    // Shows and hides every part once, so each has its instance, and leaves them all hidden.
    TextButton(const TextButtonDescription& description, const Pixels& size, Look pressed, Look released);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    // Pressed text, released text, then the frames that are present, pressed first.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    Pixels GetSize() const override;
    // The frames at the position; the released text a quarter of the height in and centred by its
    // cap height, the pressed text one pixel right of and below it.
    void SetPosition(const Pixels& position) override;

    void Press() override;
    // Fires also when already released.
    void Release() override;
    std::wstring GetText() const override;

private:
    Pixels m_size;
    Look m_pressedLook;
    Look m_releasedLook;
    std::wstring m_label;
};

// Reads "Ui/Font/CellSize", "Ui/Font/Foreground", "Ui/Font/Shadow" (checked, never drawn),
// "Ui/Font/Default", "Ui/BaseColor" and "Ui/Font/Borderless" or "Ui/NormalSecondaryColor"; an
// unreadable one is fatal and builds nothing.
boost::intrusive_ptr<ITextButton> MakeTextButton(const TextButtonDescription& description);
} // namespace Ui
