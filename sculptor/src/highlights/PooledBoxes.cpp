#include "highlights/PooledBoxes.h"

#include <utility>

namespace Editor
{
PooledBoxes::PooledBoxes(const Common::Config::KeyWithDefault<BoxHighlight::Margin>& marginKey,
                         const Common::Config::KeyWithDefault<Common::Rgb>& colorKey, std::string name)
    : m_color(Common::Config::ReadKey(colorKey)), m_margin(Common::Config::ReadKey(marginKey)), m_name(std::move(name))
{
}

PooledBoxes::PooledBoxes(const BoxHighlight::Margin& margin, const Common::Rgb& color, std::string name)
    : m_color(color), m_margin(margin), m_name(std::move(name))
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
    // The rest were hidden by an earlier call and not handed out since: a selection of a hundred
    // thousand bricks, then one brick selected at a time, would otherwise walk them all at every
    // click.
    for (std::uint64_t at = 0; at < m_handedOut; ++at)
    {
        m_boxes[at]->Hide();
    }
    m_handedOut = 0;
    m_freeBoxes.clear();
}
} // namespace Editor
