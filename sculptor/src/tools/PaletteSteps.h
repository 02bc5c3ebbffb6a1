#pragma once
// What the shade and gradient tools look up in the default palette, whose ramps run dark to light:
// the palette itself and the colours they search it for. Main thread only.
#include "windows/HueButton.h"

#include <artkit/Palette.h>
#include <blueprint/Brick.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class IEditorToolset;

// "Global/DefaultPalette", as the tools window shows it.
boost::intrusive_ptr<Tools::IPalette> DefaultPalette();

// The tools window's current colour with all four bytes; ToolsWindow::NoColor without a window.
PaletteColor CurrentPaletteColor(const IEditorToolset& toolset);

// A brick's colour with the fourth byte 1, as the tools search the palette for it.
PaletteColor PaletteColorOf(const Model::IBrick& brick);
} // namespace Editor
