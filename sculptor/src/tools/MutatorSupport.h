#pragma once
// What every editing tool does the same way: its refresh reactor, the brick it may touch, the
// highlights it builds from the settings and shows on that brick, the colour it paints with, and
// the one undo step each click hands to the editor. Main thread only.
#include "highlights/BoxHighlight.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Brick.h>
#include <common/ConfigKeys.h>
#include <common/Rgb.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Editor
{
class IEditorToolset;

// A frame reactor at the editor's refresh period, calling the tool's hover update.
boost::intrusive_ptr<Common::IFrameReactor> MakeRefreshReactor(Common::FrameCallback hoverUpdate);

// The brick under the cursor, or null when there is none or the model has changed since the query
// found it (it may be gone), or no document is open.
Model::IBrick* FreshHoveredBrick(const IEditorToolset& toolset);

// Brings the brick query up to date with the pointer at once: a press acts where the pointer is
// at the press, which the query's last refresh may not have seen. Nothing without a query.
void CatchUpWithPointer(const IEditorToolset& toolset);

// The fresh hovered brick where the pointer is at a press: the query caught up first.
Model::IBrick* HoveredBrickAtPress(const IEditorToolset& toolset);

// A highlight of the name, coloured and grown from the settings, read in that order (colour first),
// so that a bad colour is the one reported when both are.
boost::intrusive_ptr<BoxHighlight> MakeHighlight(const Common::Config::KeyWithDefault<Common::Rgb>& colorKey,
                                                 const Common::Config::KeyWithDefault<BoxHighlight::Margin>& marginKey,
                                                 std::string name);

// Around the brick's cells when there is one, hidden otherwise.
void ShowOnBrick(BoxHighlight& highlight, const Model::IBrick* brick);

// Whether left Ctrl is down now. Asked at every use rather than followed through its presses and
// releases: a tool made while the key is down would hear only its release.
bool LeftControlHeld();

// The tools window's current colour; a neutral grey while the editor has no tools window.
Common::Rgb CurrentColor(const IEditorToolset& toolset);

// Runs the command through the editor's executor, as its newest undo step. Always true: the click
// that made it is consumed.
bool ExecuteCommand(const IEditorToolset& toolset, boost::intrusive_ptr<Vyko::ICommand> command);
} // namespace Editor
