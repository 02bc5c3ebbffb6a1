/*
 * Drives the paste tool. On every refresh, UpdateTargets computes two targets, the cursor's cell
 * and the hovered brick's box, and places the preview at whichever one left Ctrl selects. A press
 * of either binding runs Paste. Paste first brings the query and the targets up to date with the
 * pointer. It then moves each clipboard brick by the offset between the clipboard box's minimum
 * corner and the target's corner. Copies inside the model go into a single parent command, which
 * becomes one undo step.
 */
#include "tools/PasteBricksMutator.h"

#include "base/EditorToolset.h"
#include "commands/AddBrickCommand.h"
#include "commands/Clipboard.h"
#include "query/BrickQuery.h"
#include "tools/MutatorSupport.h"
#include "tools/PasteOffset.h"

#include <toolbelt/Command.h>

#include <utility>
#include <vector>

namespace Editor
{
namespace
{
PasteOffset CornerOf(const Common::AlignedBox<int>& box)
{
    return {box.m_min.m_x, box.m_min.m_y, box.m_min.m_z};
}
} // namespace

PasteBricksMutator::PasteBricksMutator(const IEditorToolset* toolset, Model::IModel* model)
    : m_toolset(toolset), m_model(model), m_preview(toolset, model),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateTargets(frameNumber); })),
      m_plainBinding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_controlBinding(new UniversalReactor(std::nullopt, Window::Button::Left, {Window::Mode::LeftControl}))
{
    // The control binding requires left Ctrl and the plain one does not. Both call Paste, which
    // picks the target from the live key state rather than from the binding that fired.
    m_controlBinding->SetOnPressed([this] { return Paste(); });
    m_plainBinding->SetOnPressed([this] { return Paste(); });
}

bool PasteBricksMutator::Paste()
{
    CatchUpWithPointer(*m_toolset);
    // Recomputing the targets here makes the paste land where the preview would be at the press,
    // not where the last refresh left it. The frame number is unused.
    UpdateTargets(0);
    const Target& target = CurrentTarget();
    if (!target)
    {
        return false;
    }
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> additions;
    const Clipboard* clipboard = m_toolset->GetClipboard();
    if (clipboard != nullptr && clipboard->GetBox())
    {
        // For example, a target corner of (5,0,2) and a clipboard minimum of (1,1,1) give an
        // offset of (4,-1,1). A brick spanning (1,1,1)–(2,1,1) then lands on (5,0,2)–(6,0,2).
        const PasteOffset offset = OffsetOf(CornerOf(*target), *clipboard->GetBox());
        const Common::AlignedBox<int> modelBox = m_model->GetBox();
        for (const auto& brick : clipboard->Clones())
        {
            const Common::AlignedBox<int> moved = Moved(brick->GetBox(), offset);
            // A brick that would stick out of the model is skipped without affecting the others.
            if (!modelBox.Contains(moved))
            {
                continue;
            }
            auto copy = brick->Clone();
            copy->SetPosition({static_cast<unsigned short>(moved.m_min.m_x), static_cast<unsigned short>(moved.m_min.m_y),
                               static_cast<unsigned short>(moved.m_min.m_z)});
            // Each copy gets its own add command. The parent command below groups them into one
            // undo step.
            additions.push_back(new AddBrickCommand(*m_model, std::move(copy)));
        }
    }
    return ExecuteCommand(*m_toolset, new Vyko::ParentCommand(std::move(additions)));
}

const PasteBricksMutator::Target& PasteBricksMutator::CurrentTarget() const
{
    return m_targets[LeftControlHeld() ? 1 : 0];
}

void PasteBricksMutator::UpdateTargets(std::uint64_t)
{
    const Model::IBrick* hovered = FreshHoveredBrick(*m_toolset);
    // With left Ctrl, the target is the hovered brick's box, so its minimum corner becomes the
    // paste corner.
    m_targets[1] = hovered == nullptr ? Target{} : Target{hovered->GetBox()};
    const BrickQuery* query = m_toolset->GetBrickQuery();
    m_targets[0] = query == nullptr ? Target{} : query->GetLastCursorCell();
    // The preview follows the same target a click would use, and it is hidden when there is none.
    if (const Target& target = CurrentTarget())
    {
        m_preview.Place(CornerOf(*target));
    }
    else
    {
        m_preview.Clear();
    }
}
} // namespace Editor
