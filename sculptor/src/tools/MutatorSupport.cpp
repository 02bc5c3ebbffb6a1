/*
 * Holds the helpers every editing tool shares. Each reaches editor state through the
 * IEditorToolset it is given, or through process-wide singletons for frames and input, so the
 * helpers keep no state of their own. The brick helpers go through the toolset's brick query and
 * return null when there is none.
 */
#include "tools/MutatorSupport.h"

#include "base/EditorToolset.h"
#include "base/RefreshPeriod.h"
#include "query/BrickQuery.h"
#include "tools/PaletteSteps.h"
#include "windows/HueButton.h"

#include <portal/InputCollector.h>
#include <toolbelt/CommandExecutor.h>
#include <toolbelt/Singleton.h>

#include <utility>

namespace Editor
{
boost::intrusive_ptr<Common::IFrameReactor> MakeRefreshReactor(Common::FrameCallback hoverUpdate)
{
    // The period is read from settings at each call, so a tool made later picks up a changed
    // setting.
    auto reactor = Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(ReadRefreshPeriod());
    reactor->SetCallback(std::move(hoverUpdate));
    return reactor;
}

Model::IBrick* FreshHoveredBrick(const IEditorToolset& toolset)
{
    const BrickQuery* query = toolset.GetBrickQuery();
    // Without a query, for example with no document open, there is no brick.
    return query == nullptr ? nullptr : query->GetFreshHoveredBrick();
}

void CatchUpWithPointer(const IEditorToolset& toolset)
{
    if (BrickQuery* query = toolset.GetBrickQuery())
    {
        query->CatchUp();
    }
}

Model::IBrick* HoveredBrickAtPress(const IEditorToolset& toolset)
{
    // Catching up must come first, or the read would return the brick from the query's last
    // refresh rather than the one under the pointer at the press.
    CatchUpWithPointer(toolset);
    return FreshHoveredBrick(toolset);
}

boost::intrusive_ptr<BoxHighlight> MakeHighlight(const Common::Config::KeyWithDefault<Common::Rgb>& colorKey,
                                                 const Common::Config::KeyWithDefault<BoxHighlight::Margin>& marginKey,
                                                 std::string name)
{
    const Common::Rgb color = Common::Config::ReadKey(colorKey);
    const BoxHighlight::Margin margin = Common::Config::ReadKey(marginKey);
    return new BoxHighlight(margin, color, std::move(name));
}

void ShowOnBrick(BoxHighlight& highlight, const Model::IBrick* brick)
{
    if (brick == nullptr)
    {
        highlight.Hide();
        return;
    }
    // The box is set before Show, so a highlight never appears on the previous brick.
    highlight.SetBox(brick->GetBox());
    highlight.Show();
}

bool LeftControlHeld()
{
    return Vyko::Singleton<Window::SInputCollector>::Instance()->GetActiveModes().contains(Window::Mode::LeftControl);
}

Common::Rgb CurrentColor(const IEditorToolset& toolset)
{
    // The palette colour is reduced to its RGB, dropping the fourth byte.
    return RgbOf(CurrentPaletteColor(toolset));
}

bool ExecuteCommand(const IEditorToolset& toolset, boost::intrusive_ptr<Vyko::ICommand> command)
{
    toolset.GetCommandExecutor()->Execute(std::move(command));
    return true;
}
} // namespace Editor
