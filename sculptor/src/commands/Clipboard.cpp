#include "commands/Clipboard.h"

#include "base/BoxOperations.h"

namespace Editor
{
void Clipboard::Add(const Model::IBrick& brick)
{
    m_clones.push_back(brick.Clone());
    m_box = m_box ? UniteBoxes(*m_box, brick.GetBox()) : brick.GetBox();
    Stamp();
}

void Clipboard::Clear()
{
    m_clones.clear();
    m_box.reset();
    Stamp();
}

void Clipboard::Stamp()
{
    // One count for every clipboard: a new clipboard made where an old one stood never repeats
    // a version the old one handed out.
    static std::uint64_t changes = 0;
    m_version = ++changes;
}
} // namespace Editor
