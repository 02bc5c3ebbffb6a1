#pragma once
// The pictures of the interface's icons: buttons in a released and a pressed form, the selection
// cursor, the sprite-view symbols and the missing-icon picture, their letters in the interface
// font. The icon tool writes them into content/ui_icons; a test checks that the shipped files are
// still these pictures.
#include <artkit/IconInfo.h>
#include <artkit/PixelArray.h>

namespace Tools
{
class GlyphFactory;
}

namespace Tools::IconArt
{
// An image of the icon's table size; empty for IconId::Nothing, which has no file. font draws the
// letters ("Lato", the interface's own).
boost::intrusive_ptr<IPixelArray> Draw(IconId id, GlyphFactory& font);
} // namespace Tools::IconArt
