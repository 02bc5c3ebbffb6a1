#include "commands/BrickErasure.h"

#include "commands/HistoryBrick.h"

namespace Editor
{
bool BrickErasure::Hold(Model::IModel& model, const char* command)
{
    if (!m_erases)
    {
        m_held = model.BrickAt(m_cell);
        m_erases = m_held != nullptr;
    }
    else
    {
        // A redo finds the brick the first run erased back in its place.
        m_held = *m_erases ? FindBrickOfHistory(model, m_cell, command) : nullptr;
    }
    if (!m_held)
    {
        return false;
    }
    m_position = m_held->GetPosition();
    return true;
}

void BrickErasure::Dropped()
{
    if (m_held)
    {
        m_held->Hide(true);
    }
}

void BrickErasure::Undo(Model::IModel& model)
{
    if (!m_held)
    {
        return;
    }
    // Not shown here: the editor's update shows every placed brick in the look its place calls
    // for, after this and before anything is drawn, so a look chosen here would only be built,
    // never seen, and kept hidden beside the right one.
    model.PlaceBrick(m_position, m_held);
    m_held.reset();
}
} // namespace Editor
