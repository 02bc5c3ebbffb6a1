#pragma once
// The editor's floating window of controls, top to bottom: one hue button per palette ramp, the
// shade row with the current colour, the floor and ceiling of the rows the user edits, and the
// sixteen tool buttons. The editor builds it once, shows it through the window manager (which
// holds it as the window's provider) and attaches each document's edit limits; the editing tools
// read the current colour and the sampling tool selects one. Its position is saved when it goes.
// Main thread only.
#include "highlights/EditLimits.h"
#include "windows/HueButton.h"
#include "windows/ShadeSelection.h"
#include "windows/ToolsMutatorButtons.h"
#include "windows/ToolsMutatorButtonsReactor.h"

#include <artkit/Palette.h>
#include <trellis/NumericUpDown.h>
#include <trellis/TitledWindow.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Editor
{
class ToolsWindow : public Ui::IWidgetProvider
{
public:
    // The colour of a window whose palette has no colour at all.
    static constexpr PaletteColor NoColor{128, 128, 128, 255};

    // Binds the controls; the first hue is current.
    ToolsWindow(boost::intrusive_ptr<Ui::ITitledWindow> window, std::vector<ShadeInfo> shades,
                boost::intrusive_ptr<ShadeSelection> shadeSelection, boost::intrusive_ptr<Ui::INumericUpDown> floor,
                boost::intrusive_ptr<Ui::INumericUpDown> ceiling, boost::intrusive_ptr<ToolsMutatorButtons> toolButtons);
    // Saves the window's position under "Editor/Position/Tools".
    ~ToolsWindow() override;

    const boost::intrusive_ptr<Ui::IWidget>& GetWidget() override { return m_widget; }

    // Binds floor and ceiling to the document's limits, which the editor owns and replaces with
    // the document: the ranges become those of the model's rows, the controls take the limits'
    // values, and the window is shown.
    void AttachEditLimits(IEditLimits* limits);

    // The colour new and repainted bricks get: the current hue's chosen shade.
    PaletteColor GetCurrentColor() const;
    // Makes current the hue whose ramp holds the shade nearest the colour (the earlier ramp on a
    // tie) and presses its button; every hue moves to its own shade nearest the colour, so a
    // colour of the palette is taken exactly. Nothing happens without hues.
    void SelectColor(const PaletteColor& color);

    ToolsMutatorButtons& GetToolButtons() const { return *m_toolButtons; }
    // Where the editor binds each tool button's action.
    ToolsMutatorButtonsReactor& GetToolButtonsReactor() const { return *m_toolButtonsReactor; }

private:
    using Shades = std::vector<ShadeInfo>;

    void ConnectHueButtons();
    // Shows the current colour; a step button is disabled at its end of the ramp.
    void RefreshShadeSelection();
    void HuePressed(std::uint64_t buttonId);
    void Darker();
    void Lighter();
    void FloorSettled();
    void CeilingSettled();
    void WriteLimits() const;

    boost::intrusive_ptr<Ui::IWidget> m_widget;
    IEditLimits* m_limits = nullptr;
    boost::intrusive_ptr<Ui::ITitledWindow> m_window;
    Shades m_shades;
    boost::intrusive_ptr<ShadeSelection> m_shadeSelection;
    // End while the palette gives no hue.
    Shades::iterator m_currentShade;
    boost::intrusive_ptr<Ui::INumericUpDown> m_floor;
    boost::intrusive_ptr<Ui::INumericUpDown> m_ceiling;
    boost::intrusive_ptr<ToolsMutatorButtons> m_toolButtons;
    boost::intrusive_ptr<ToolsMutatorButtonsReactor> m_toolButtonsReactor;
    boost::intrusive_ptr<Ui::IUiLink> m_ceilingSettled;
    boost::intrusive_ptr<Ui::IUiLink> m_floorSettled;
    boost::intrusive_ptr<Ui::IUiLink> m_lighterPressed;
    boost::intrusive_ptr<Ui::IUiLink> m_darkerPressed;
};

// The window "ToolsWindow" for the default palette ("Global/DefaultPalette"), at the position
// "Editor/Position/Tools". A cell size or position that does not parse throws "Failed to read
// configuration key: " + key + "." and builds nothing.
boost::intrusive_ptr<ToolsWindow> MakeToolsWindow();
// The same for the given palette. A ramp without colours gets no hue, its place stays empty.
boost::intrusive_ptr<ToolsWindow> MakeToolsWindow(const Tools::IPalette& palette);
} // namespace Editor
