#pragma once
// The bricks last copied or cut in the open document, as copies that belong to no model, and the
// box of cells they cover together; the paste tool places copies of them, as often as it likes.
// One per document, held reference counted by the editor; commands keep plain pointers. Main
// thread only.
#include <blueprint/Brick.h>
#include <common/AlignedBox.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Editor
{
class Clipboard : public Vyko::Intrudable
{
public:
    using Box = Common::AlignedBox<int>;
    using BrickList = std::vector<boost::intrusive_ptr<Model::IBrick>>;

    // Keeps a copy of the brick as it is now: kind, box, colour, effects, orientation and gradient.
    void Add(const Model::IBrick& brick);
    void Clear();

    // In the order they were added.
    const BrickList& Clones() const { return m_clones; }
    // The union of the copies' boxes; empty exactly when the clipboard is.
    const std::optional<Box>& GetBox() const { return m_box; }
    // Changes at every Add and Clear and differs between clipboards, so a holder of what it made
    // from the contents knows when to make it again.
    std::uint64_t GetVersion() const { return m_version; }

private:
    void Stamp();

    std::optional<Box> m_box;
    std::uint64_t m_version = 0;
    BrickList m_clones;
};
} // namespace Editor
