#pragma once
// Placements as editable, ordered lists of steps. A transformer is a plain value owned by whoever
// places something (an instance, a camera positioner); it is not synchronised, so change it on the
// thread that owns it (the main thread for everything the renderer hands out).
#include <common/Export.h>
#include <prism/TransformOp.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vulkan
{
class VYKO_API Transformer
{
public:
    static constexpr std::uint64_t Append = ~std::uint64_t{0};

    Transformer() = default;
    explicit Transformer(std::string name) : m_name(std::move(name)) {}

    // Overwrites the step at index and returns index. Append adds a step at the end and returns
    // its index; an index past the end first pads with Identity steps, so recorded indices of
    // other steps never move.
    std::uint64_t SetOp(const TransformOp& op, std::uint64_t index = Append)
    {
        if (index == Append)
        {
            m_steps.push_back(op);
            return m_steps.size() - 1;
        }
        if (index >= m_steps.size())
        {
            // op may live in the list being resized.
            const TransformOp copy = op;
            m_steps.resize(index + 1);
            m_steps[index] = copy;
            return index;
        }
        if (&m_steps[index] != &op)
        {
            m_steps[index] = op;
        }
        return index;
    }

    const TransformOp& GetOp(std::uint64_t index) const { return m_steps.at(index); }
    std::uint64_t GetOpCount() const { return m_steps.size(); }
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
    std::vector<TransformOp> m_steps;
};

// The placement of an instance: four steps whose indices are recorded, composed as
// Translate * RotateZ * RotateY * RotateX, so a point is turned about x, y, z and then moved.
// Callers change a placement by writing the step at a recorded index with SetOp.
class VYKO_API StandardTransformer : public Transformer
{
public:
    using Transformer::Transformer;

    // Steps 0 to 3 become zero rotations about x, y, z and a zero translation; steps a user added
    // behind them stay.
    void InitStandardOps()
    {
        m_reserved = 0;
        m_translateIndex = SetOp({TransformOpKind::Translate}, 3);
        m_rotateXIndex = SetOp({TransformOpKind::RotateX}, 0);
        m_rotateYIndex = SetOp({TransformOpKind::RotateY}, 1);
        m_rotateZIndex = SetOp({TransformOpKind::RotateZ}, 2);
    }

    std::uint64_t RotateXIndex() const { return m_rotateXIndex; }
    std::uint64_t RotateYIndex() const { return m_rotateYIndex; }
    std::uint64_t RotateZIndex() const { return m_rotateZIndex; }
    std::uint64_t TranslateIndex() const { return m_translateIndex; }

private:
    // Set to 0 by every instance; nothing reads it.
    std::uint32_t m_reserved = 0;
    std::uint64_t m_rotateXIndex = 0;
    std::uint64_t m_rotateYIndex = 1;
    std::uint64_t m_rotateZIndex = 2;
    std::uint64_t m_translateIndex = 3;
};
} // namespace Vulkan
