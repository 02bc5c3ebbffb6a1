#pragma once
// What every composite widget shares: its id, name, z, position, focus and closed flag, and the
// answers of a widget that draws nothing itself (state 1, no actuation, the inert link, no
// relayout of its own). A composite adds its parts and decides how they are shown, stacked
// and placed.
#include "FocusHandle.h"

#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
class CompositeWidget : public virtual IWidget, public virtual IRectangular
{
public:
    // Hides, closes every part, and stays closed.
    void Close() override;
    bool IsClosed() const override;
    std::uint64_t GetId() const override;
    std::uint16_t GetZ() const override;
    std::string GetName() const override;
    // The same parts as the changeable twin. A composite's own walks over its parts take this
    // one: the twin that tree walks take may also let go of parts.
    std::vector<IWidget*> GetChildren() const override;
    using IWidget::GetChildren;
    void SetFocus(Vyko::ConstHandle<IFocusToken> token) override;
    bool HasFocus() const override;
    std::uint32_t GetState() const override;
    void SetState(std::uint32_t state) override;
    // Refreshes every part.
    void Refresh() override;
    boost::intrusive_ptr<IUiLink> CreateLink() override;
    void Actuate(Pixels point) override;
    std::optional<SignedPixels> GetActuation(bool markRead) override;

    void SetSize(const Pixels& size) override;
    Pixels GetPosition() const override;
    // Moves every part by the difference, so each keeps its offset from the widget's corner.
    void SetPosition(const Pixels& position) override;
    // Moves every part by the same delta.
    void Move(const Pixels& delta) override;
    bool NeedsRelayout() const override;
    void Relayout() override;
    void RelayoutDone() override;

protected:
    CompositeWidget(std::uint64_t id, std::string name, std::uint16_t z);

    Pixels m_position;
    std::uint16_t m_z;

private:
    FocusHandle m_focus;
    bool m_closed = false;
    std::uint64_t m_id;
    std::string m_name;
};

// The rectangle of any widget: every widget has one.
IRectangular& RectangleOf(IWidget& widget);
} // namespace Ui
