#pragma once
// Where a layer's voxels land in the model box: each side keeps the image upright as seen from
// that side, at a depth counted inward from it.
#include <layerbook/LayerFile.h>
#include <layerbook/VoxelsContainer.h>

#include <blueprint/Model.h>
#include <common/Coordinates.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <cstdint>

namespace Voxels
{
using Point = Vyko::three_dimensional_coordinate<std::int32_t>;

class ITransformer : public Vyko::Intrudable
{
public:
    virtual Point Transform(const Point& point) const = 0;
};

class NullTransformer final : public ITransformer
{
public:
    Point Transform(const Point& point) const override;
};

// The sides against the origin keep only the offset; the far sides mirror through the box size.
class FrontTransformer final : public ITransformer
{
public:
    explicit FrontTransformer(const Point& offset) : m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_offset;
};

class LeftTransformer final : public ITransformer
{
public:
    explicit LeftTransformer(const Point& offset) : m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_offset;
};

class BottomTransformer final : public ITransformer
{
public:
    explicit BottomTransformer(const Point& offset) : m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_offset;
};

class RearTransformer final : public ITransformer
{
public:
    RearTransformer(const Point& size, const Point& offset) : m_size(size), m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_size;
    Point m_offset;
};

class RightTransformer final : public ITransformer
{
public:
    RightTransformer(const Point& size, const Point& offset) : m_size(size), m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_size;
    Point m_offset;
};

class TopTransformer final : public ITransformer
{
public:
    TopTransformer(const Point& size, const Point& offset) : m_size(size), m_offset(offset) {}
    Point Transform(const Point& point) const override;

private:
    Point m_size;
    Point m_offset;
};

// A side outside the six gives the null transformer, which places voxels as they are.
inline constexpr std::uint32_t asTheyAre = 0xffffffff;
boost::intrusive_ptr<ITransformer> MakeTransformer(std::uint32_t side, const Point& size, const Point& offset);

// The model size that holds every voxel of the container placed against the side at the depth,
// each axis capped at 65535 (voxels beyond it are left out when placed). The container must hold
// voxels.
Model::IModel::Cell SizeHolding(const IVoxelsContainer& container, std::uint32_t side, std::uint16_t depth);

// One cube brick per voxel at the transform of (x, max y - y, z); voxels whose place lies outside
// the model box add no brick. A container without voxels places nothing. Bricks come from the
// registered model service.
void PlaceVoxels(Model::IModel& model, const IVoxelsContainer& container, const ITransformer& transformer);
} // namespace Voxels
