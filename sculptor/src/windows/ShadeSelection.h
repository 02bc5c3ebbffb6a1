#pragma once
// The row under the hues: "Darker", the current colour in the panel "Color", and "Lighter". The
// buttons step through the current hue's ramp (Q and A press them); the tools window binds them.
// The widgets belong to the window they are added to. Main thread only.
#include <common/Rgb.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Button.h>
#include <trellis/Panel.h>
#include <trellis/Pixels.h>
#include <trellis/TitledWindow.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class ShadeSelection : public Vyko::Intrudable
{
public:
    ShadeSelection(boost::intrusive_ptr<Ui::IButton> darker, boost::intrusive_ptr<Ui::IPanel> colorPanel,
                   boost::intrusive_ptr<Ui::IButton> lighter, Ui::Cells panelCells);

    // A panel is drawn in the colour it was made with, so a new one takes the old one's place and
    // depth; with a window, the old one leaves it and the new one joins it.
    void ShowColor(const Common::Rgb& color, Ui::ITitledWindow* window);

    Ui::IButton& Darker() const { return *m_darker; }
    Ui::IButton& Lighter() const { return *m_lighter; }
    Ui::IPanel& ColorPanel() const { return *m_colorPanel; }
    // The three together, by the offset (each side wraps at 16 bits).
    void Move(const Ui::Pixels& delta) const;
    void AddTo(Ui::ITitledWindow& window) const;

private:
    boost::intrusive_ptr<Ui::IButton> m_darker;
    boost::intrusive_ptr<Ui::IPanel> m_colorPanel;
    boost::intrusive_ptr<Ui::IButton> m_lighter;
    Ui::Cells m_panelCells;
};

// For a row of width × height cells, two of its columns on each side for the buttons; laid out
// from (0, 0) and added to no window. The panel shows black.
boost::intrusive_ptr<ShadeSelection> MakeShadeSelection(const Ui::Cells& size);
// "Color", filled with one colour, at depth 4.
boost::intrusive_ptr<Ui::IPanel> MakeColorPanel(const Ui::Cells& size, const Common::Rgb& color);
} // namespace Editor
