#pragma once
// Placements as editable, ordered lists of steps, composed into one matrix on request (nothing is
// cached). A transformer is a plain value owned by whoever places something (an instance, a camera
// positioner); its parent is borrowed and must outlive it. It is not synchronised, so change it on
// the thread that owns it (the main thread for everything the renderer hands out).
#include <common/Export.h>
#include <prism/Matrix4x4.h>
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
    // A copy takes the name and the steps but never the parent.
    Transformer(const Transformer& other) : m_name(other.m_name), m_steps(other.m_steps) {}
    Transformer& operator=(const Transformer& other)
    {
        m_parent = nullptr;
        m_name = other.m_name;
        m_steps = other.m_steps;
        return *this;
    }
    ~Transformer() = default;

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

    // Compositions end with the parent's own composition on the left.
    void SetParent(const Transformer* parent) { m_parent = parent; }
    const Transformer* GetParent() const { return m_parent; }

    // parent · M(last) ··· M(first): the first step acts first on a point. Identity steps and
    // steps whose three parameters all equal 0 are skipped, so an all-zero Scale leaves space as
    // it is; a NaN parameter never equals 0, so such a step always counts.
    Matrix4x4 Compose() const
    {
        return Walk(&TransformOp::ToMatrix, &Transformer::Compose);
    }

    // parent⁻¹ · M⁻¹(last) ··· M⁻¹(first): the inverse of the steps read as a chain whose first
    // step is outermost, M(first) ··· M(last). That is how a camera positioner keeps its steps;
    // for a placement read by Compose it is not the inverse of Compose.
    Matrix4x4 ComposeInverse() const
    {
        return Walk(&TransformOp::ToInverseMatrix, &Transformer::ComposeInverse);
    }

    // Multiplies the steps after from, walking towards to (to included), onto the accumulator,
    // each on the left; the caller usually starts it with M(from). Down from 5 to 0 this gives
    // M(0) ··· M(5), up from 6 to 7 it gives M(7) M(6). Steps are skipped as in Compose.
    void ComposeRange(std::uint64_t from, std::uint64_t to, Matrix4x4& accumulator) const
    {
        while (from != to)
        {
            from = from > to ? from - 1 : from + 1;
            const TransformOp& step = m_steps.at(from);
            if (!Skipped(step))
            {
                const Matrix4x4 product = accumulator;
                Multiply(step.ToMatrix(), product, accumulator);
            }
        }
    }

private:
    static bool Skipped(const TransformOp& step)
    {
        return step.m_kind == TransformOpKind::Identity ||
               (step.m_p1 == 0.0f && step.m_p2 == 0.0f && step.m_p3 == 0.0f);
    }

    Matrix4x4 Walk(Matrix4x4 (TransformOp::*stepMatrix)() const, Matrix4x4 (Transformer::*ofParent)() const) const
    {
        Matrix4x4 result;
        for (const TransformOp& step : m_steps)
        {
            if (!Skipped(step))
            {
                const Matrix4x4 product = result;
                Multiply((step.*stepMatrix)(), product, result);
            }
        }
        if (m_parent != nullptr)
        {
            const Matrix4x4 own = result;
            Multiply((m_parent->*ofParent)(), own, result);
        }
        return result;
    }

    const Transformer* m_parent = nullptr;
    std::string m_name;
    std::vector<TransformOp> m_steps;
};

// The placement of an instance: four steps whose indices are recorded, composed as
// Translate · RotateZ · RotateY · RotateX, so a point is turned about x, y, z and then moved.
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
