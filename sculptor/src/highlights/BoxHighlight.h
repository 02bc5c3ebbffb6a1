#pragma once
// A coloured wire box drawn around a box of cells, grown by a margin on every side (a negative
// margin shrinks it): the editor's mark for hovered, placed, selected and pasted bricks. Held
// reference counted by a pool or a tool; its drawable lives as long as it holds a box. Main thread
// only.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/Rgb.h>
#include <prism/Instance.h>
#include <prism/Renderable.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Editor
{
class BoxHighlight : public Vyko::Intrudable
{
public:
    using Box = Common::AlignedBox<int>;
    using Margin = Vyko::three_dimensional_coordinate<float>;

    BoxHighlight(const Margin& margin, const Common::Rgb& color, std::string name);
    ~BoxHighlight() override;
    BoxHighlight(const BoxHighlight&) = delete;
    BoxHighlight& operator=(const BoxHighlight&) = delete;

    // Places the drawable on the cells (min − margin to max + 1 + margin), or drops it for an empty
    // box. Only a box of a new size makes a new drawable, an instance of the renderable its name
    // and extent share with every other such box; a moved one keeps it.
    void SetBox(const std::optional<Box>& box);
    // Shows the drawable while there is a box, hides it otherwise; without a drawable, nothing.
    void Show();
    void Hide();
    const std::optional<Box>& GetBox() const { return m_box; }
    // The box is then taken in the parent's frame, so boxes that move together move by one
    // change of their parent. Borrowed: it must outlive the highlight. Null: the world's frame.
    void SetParent(const Vulkan::Transformer* parent);

private:
    using Size = Vyko::three_dimensional_coordinate<std::int64_t>;

    void Rebuild();
    // Null when the renderer refused the shape.
    Vulkan::IRenderable* SharedRenderable(const std::string& name, const Margin& extent) const;
    // The renderer keeps a released drawable for reuse, so it must not keep the borrowed parent.
    void DropDrawable();

    std::optional<Box> m_box;
    Size m_drawnSize;
    // Null while there is no box, or when the renderer refused the shape.
    boost::intrusive_ptr<Vulkan::IInstance> m_drawable;
    std::string m_name;
    Margin m_margin;
    Common::Rgb m_color;
    const Vulkan::Transformer* m_parent = nullptr;
};
} // namespace Editor
