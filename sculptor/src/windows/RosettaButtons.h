#pragma once
// One set of the pad's six direction buttons, a compass of the three axes: the buttons of the
// move, the rotate or the scale mode, with the tables they are made from. The three sets lie on the same cells of the pad window, which
// owns the buttons and shows one set at a time. Main thread only.
#include "windows/CellGrid.h"

#include <artkit/IconInfo.h>
#include <common/Coordinates.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Button.h>
#include <trellis/Pixels.h>
#include <trellis/TitledWindow.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Editor
{
using Axis = Vyko::three_dimensional_coordinate<int>;

// The direction buttons in the order the sets and their reactors list them.
enum class RosettaSlot : std::size_t
{
    XPlus,
    XMinus,
    YPlus,
    YMinus,
    ZPlus,
    ZMinus,
};
inline constexpr std::size_t RosettaSlotCount = 6;

struct RosettaDirection
{
    // Follows the set's name in the button's name.
    const char* m_suffix;
    // The top-left cell inside the pad window.
    Ui::Cells m_cell;
    Axis m_axis;
};

// By slot. The x and z buttons sit at opposite corners, y+ above and y− below the switch.
inline constexpr std::array<RosettaDirection, RosettaSlotCount> RosettaDirections{{
    {"_xp", {5, 4}, {1, 0, 0}},
    {"_xm", {1, 6}, {-1, 0, 0}},
    {"_yp", {3, 3}, {0, 1, 0}},
    {"_ym", {3, 7}, {0, -1, 0}},
    {"_zp", {1, 4}, {0, 0, 1}},
    {"_zm", {5, 6}, {0, 0, -1}},
}};

struct RosettaIcons
{
    Tools::IconId m_released;
    Tools::IconId m_pressed;
};

// A mode's look: the name its buttons' names begin with and their icons, by slot.
struct RosettaIconSet
{
    const char* m_name;
    std::array<RosettaIcons, RosettaSlotCount> m_icons;
};

// What the pad's direction buttons do: a mode's set is the one shown.
namespace RosettaMode
{
enum : std::int32_t
{
    Move,
    Rotate,
    Scale,
};
} // namespace RosettaMode
inline constexpr std::size_t RosettaModeCount = 3;

// By mode, each pair an "Up" and a "Down" icon of the mode, axis and sign.
inline constexpr std::array<RosettaIconSet, RosettaModeCount> RosettaIconSets{{
    {"Translate",
     {{{Tools::IconId::TranslateXPlusUp, Tools::IconId::TranslateXPlusDown},
       {Tools::IconId::TranslateXMinusUp, Tools::IconId::TranslateXMinusDown},
       {Tools::IconId::TranslateYPlusUp, Tools::IconId::TranslateYPlusDown},
       {Tools::IconId::TranslateYMinusUp, Tools::IconId::TranslateYMinusDown},
       {Tools::IconId::TranslateZPlusUp, Tools::IconId::TranslateZPlusDown},
       {Tools::IconId::TranslateZMinusUp, Tools::IconId::TranslateZMinusDown}}}},
    {"Rotate",
     {{{Tools::IconId::RotateXPlusUp, Tools::IconId::RotateXPlusDown},
       {Tools::IconId::RotateXMinusUp, Tools::IconId::RotateXMinusDown},
       {Tools::IconId::RotateYPlusUp, Tools::IconId::RotateYPlusDown},
       {Tools::IconId::RotateYMinusUp, Tools::IconId::RotateYMinusDown},
       {Tools::IconId::RotateZPlusUp, Tools::IconId::RotateZPlusDown},
       {Tools::IconId::RotateZMinusUp, Tools::IconId::RotateZMinusDown}}}},
    {"Scale",
     {{{Tools::IconId::ScaleXPlusUp, Tools::IconId::ScaleXPlusDown},
       {Tools::IconId::ScaleXMinusUp, Tools::IconId::ScaleXMinusDown},
       {Tools::IconId::ScaleYPlusUp, Tools::IconId::ScaleYPlusDown},
       {Tools::IconId::ScaleYMinusUp, Tools::IconId::ScaleYMinusDown},
       {Tools::IconId::ScaleZPlusUp, Tools::IconId::ScaleZPlusDown},
       {Tools::IconId::ScaleZMinusUp, Tools::IconId::ScaleZMinusDown}}}},
}};

class RosettaButtons : public Vyko::Intrudable
{
public:
    // By slot; the window holds them.
    using Buttons = std::array<Ui::IButton*, RosettaSlotCount>;

    explicit RosettaButtons(const Buttons& buttons) : m_buttons(buttons) {}

    Ui::IButton& Button(RosettaSlot slot) const { return *m_buttons[static_cast<std::size_t>(slot)]; }
    const Buttons& All() const { return m_buttons; }

    // 1 normal, 2 disabled; the y buttons first, then x, then z, a pressed button that becomes
    // disabled being released.
    void SetButtonsState(std::uint32_t state) const;
    void Show() const;
    void Hide() const;

private:
    Buttons m_buttons;
};

// A 2 × 2 push button of the set at its slot's cell, without shortcut, in the default colours.
boost::intrusive_ptr<Ui::IButton> MakeRosettaButton(const RosettaIconSet& iconSet, RosettaSlot slot, const CellGrid& grid);
// The set's six buttons added to the window; then the window is moved by (0, 0), which passes a
// move to every part it holds and leaves each where it is.
boost::intrusive_ptr<RosettaButtons> MakeRosettaButtons(const RosettaIconSet& iconSet, Ui::ITitledWindow& window,
                                                        const CellGrid& grid);
} // namespace Editor
