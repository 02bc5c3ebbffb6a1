#include "highlights/PooledBoxes.h"

#include <utility>

namespace Editor
{
PooledBoxes::PooledBoxes(const Common::Config::KeyWithDefault<BoxHighlight::Margin>& marginKey,
                         const Common::Config::KeyWithDefault<Common::Rgb>& colorKey, std::string name)
    : m_color(Common::Config::ReadKey(colorKey)), m_margin(Common::Config::ReadKey(marginKey)), m_name(std::move(name))
{
}

BoxHighlight* PooledBoxes::Acquire()
{
    if (!m_freeBoxes.empty())
    {
        BoxHighlight* box = m_freeBoxes.back();
        m_freeBoxes.pop_back();
        return box;
    }
    while (m_handedOut >= m_boxes.size())
    {
        m_boxes.emplace_back(new BoxHighlight(m_margin, m_color, m_name));
    }
    return m_boxes[m_handedOut++].get();
}

void PooledBoxes::Release(BoxHighlight* box)
{
    box->Hide();
    m_freeBoxes.push_back(box);
}

void PooledBoxes::ReleaseAll()
{
    m_handedOut = 0;
    for (const auto& box : m_boxes)
    {
        box->Hide();
    }
    m_freeBoxes.clear();
}
} // namespace Editor
