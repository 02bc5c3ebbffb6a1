#pragma once
// The hues of the tools window: one square button per palette ramp, in the colour the ramp's
// entry shows, and the entry itself, which remembers the shade of its ramp the user chose. Main
// thread only.
#include <artkit/PixelArray.h>
#include <common/Rgb.h>
#include <trellis/Button.h>
#include <trellis/TitledWindow.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Editor
{
// A palette colour: red, green, blue and a fourth byte that takes part in every comparison.
using PaletteColor = Tools::Color;

inline Common::Rgb RgbOf(const PaletteColor& color)
{
    return {color.m_x, color.m_y, color.m_z};
}

// "PaletteButton" + "{r,g,b}", one cell, a Toggle without icon or shortcut, filled with the colour
// and framed in "Editor/PaletteInactiveBorder", or "Editor/PaletteActiveBorder" while pressed;
// both keys are read at every call, and an unreadable one throws.
boost::intrusive_ptr<Ui::IButton> MakePaletteButton(const Common::Rgb& color);

// One ramp of the palette, never empty, and its hue button.
struct ShadeInfo
{
    // Puts a new hue button of the entry's colour where the old one was, in its depth, and takes
    // its press link, which has no callback until the window connects the hue buttons again. The
    // old button leaves the window.
    void ReplaceHueButton(Ui::ITitledWindow* window);

    // A copy of the palette's ramp, dark to light.
    std::vector<PaletteColor> m_ramp;
    // The press link of the hue button.
    boost::intrusive_ptr<Ui::IUiLink> m_link;
    boost::intrusive_ptr<Ui::IButton> m_button;
    // Always one of the ramp's colours; the middle one at first.
    PaletteColor m_color;
};
} // namespace Editor
