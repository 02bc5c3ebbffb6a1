#pragma once
// Like boxes that a tool hands out and takes back in bulk: the drag and paste previews and the
// selection. The pool only grows; its boxes live as long as it does, and the pointers it hands out
// stay valid that long. Held by value by its tool or the selection, or shared by the shell
// highlight. Main thread only.
#include "highlights/BoxHighlight.h"

#include <common/ConfigKeys.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Editor
{
class PooledBoxes
{
public:
    // Reads the colour key, then the margin key.
    PooledBoxes(const Common::Config::KeyWithDefault<BoxHighlight::Margin>& marginKey,
                const Common::Config::KeyWithDefault<Common::Rgb>& colorKey, std::string name);
    // With the margin and colour read by the caller, in the order it reads them.
    PooledBoxes(const BoxHighlight::Margin& margin, const Common::Rgb& color, std::string name);
    PooledBoxes(const PooledBoxes&) = delete;
    PooledBoxes& operator=(const PooledBoxes&) = delete;
    PooledBoxes(PooledBoxes&&) = default;
    PooledBoxes& operator=(PooledBoxes&&) = default;
    ~PooledBoxes() = default;

    // A returned box when there is one, else the next box not handed out since ReleaseAll (made
    // when the pool runs out).
    BoxHighlight* Acquire();
    // Every box becomes free again and is hidden; boxes keep their place and drawable.
    void ReleaseAll();

    // Gives one box back, hidden; boxes given back are handed out again first, the last first.
    void Release(BoxHighlight* box);
    // Every box made, in the order made.
    const std::vector<boost::intrusive_ptr<BoxHighlight>>& Boxes() const { return m_boxes; }

private:
    std::vector<boost::intrusive_ptr<BoxHighlight>> m_boxes;
    std::uint64_t m_handedOut = 0;
    std::vector<BoxHighlight*> m_freeBoxes;
    Common::Rgb m_color;
    BoxHighlight::Margin m_margin;
    std::string m_name;
};
} // namespace Editor
