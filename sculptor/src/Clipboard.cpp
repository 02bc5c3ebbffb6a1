/*
 * Collects clones of copied bricks together with one box that bounds them all; Clear empties both.
 */
#include "Clipboard.h"

#include "BoxOperations.h"

namespace Editor
{
void Clipboard::Add(const Model::IBrick& brick)
{
    m_clones.push_back(brick.Clone());
    m_box = m_box ? UniteBoxes(*m_box, brick.GetBox()) : brick.GetBox();
}

void Clipboard::Clear()
{
    m_clones.clear();
    m_box.reset();
}
} // namespace Editor
