#include "highlights/BoxDisplayingEditLimits.h"

#include "base/EditorSettings.h"

#include <artkit/RenderableFactory.h>
#include <artkit/Tools.h>
#include <common/ConfigKeys.h>
#include <common/Rgb.h>
#include <flourish/EffectKind.h>
#include <prism/Prism.h>
#include <prism/Renderable.h>
#include <toolbelt/AlignmentAngles.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace Editor
{
namespace
{
using Point = Vyko::three_dimensional_coordinate<float>;
using Vulkan::TransformOpKind;

enum Axis : int
{
    X,
    Y,
    Z
};

float& Along(Point& point, Axis axis)
{
    return axis == X ? point.m_x : axis == Y ? point.m_y : point.m_z;
}

float Along(const Point& point, Axis axis)
{
    return axis == X ? point.m_x : axis == Y ? point.m_y : point.m_z;
}

// One side of the model box. Grids are built flat in x-z and turned into place; a floor side lies
// at 0 on its normal axis, a ceiling side at the box's size, except that the two y sides follow the
// floor and the ceiling rows. A side's grid shows while the camera is on the model's side of it,
// its arrow (pointing into the box from just outside) otherwise.
struct Side
{
    const char* grid;
    const char* instance;
    // The grid's size is the box's size along these two axes.
    Axis across;
    Axis along;
    Axis normal;
    bool ceiling;
    TransformOpKind turn;
    float angle;
};

constexpr float ThreeQuarterTurn = 4.712389f;
constexpr float QuarterTurn = 1.5707964f;

constexpr std::array<Side, 6> Sides{{
    {"ZXPlane", "Floor", X, Z, Y, false, TransformOpKind::Identity, 0.0f},
    {"ZXPlane", "Ceiling", X, Z, Y, true, TransformOpKind::Identity, 0.0f},
    {"XYPlaneF", "Floor", X, Y, Z, false, TransformOpKind::RotateX, ThreeQuarterTurn},
    {"XYPlaneC", "Ceiling", X, Y, Z, true, TransformOpKind::RotateX, ThreeQuarterTurn},
    {"YZPlaneF", "Floor", Y, Z, X, false, TransformOpKind::RotateZ, QuarterTurn},
    {"YZPlaneC", "Ceiling", Y, Z, X, true, TransformOpKind::RotateZ, QuarterTurn},
}};

// The index of the floor's and the ceiling's side in the table: they follow the limits.
constexpr std::size_t FloorSide = 0;
constexpr std::size_t CeilingSide = 1;

const Common::Rgb XColor{190, 32, 32};
const Common::Rgb YColor{32, 190, 32};
const Common::Rgb ZColor{32, 32, 190};
const Common::Rgb ArrowColor{255, 127, 0};
// The grids' lines stop this short of their border.
constexpr float GridInset = 0.005f;

// The grid's line count across a side: one line between each two cells, none on a side of less
// than two. Sides come from 16-bit model sizes, so only the low 16 bits count.
unsigned short LinesAcross(float cells)
{
    return static_cast<unsigned short>(std::max<std::int64_t>(static_cast<std::int64_t>(cells) - 1, 0));
}

// The shadow look's colour complemented, channel by channel on the low 8 bits of each component's
// whole part, so any number (negative, or beyond an int) still gives a byte.
std::uint8_t Complemented(float component)
{
    double low = std::fmod(std::trunc(static_cast<double>(component)), 256.0);
    if (low < 0.0)
    {
        low += 256.0;
    }
    return static_cast<std::uint8_t>(255 - static_cast<int>(low));
}

// A renderable's instance, or null where the renderer refused the shape.
boost::intrusive_ptr<Vulkan::IInstance> InstanceOf(Vulkan::IRenderable* renderable, const std::string& name)
{
    return renderable != nullptr ? renderable->CreateInstance(name) : nullptr;
}

// Line shapes are drawn 1 wide unless told otherwise; the factory has just reopened the builder.
Vulkan::IRenderable* Widened(Vulkan::IRenderable* renderable, unsigned short width)
{
    if (renderable != nullptr)
    {
        renderable->GetMeshBuilder(false)->SetLineWidth(width);
    }
    return renderable;
}

void SetStep(Vulkan::IInstance& instance, std::uint64_t (Vulkan::StandardTransformer::*index)() const,
             const Vulkan::TransformOp& step)
{
    auto& transformer = instance.GetTransformer();
    transformer.SetOp(step, (transformer.*index)());
}

// The Translate step with one coordinate changed and the other two kept.
void MoveAlong(Vulkan::IInstance* instance, Axis axis, float coordinate)
{
    if (instance == nullptr)
    {
        return;
    }
    auto& transformer = instance->GetTransformer();
    Vulkan::TransformOp step = transformer.GetOp(transformer.TranslateIndex());
    step.m_kind = TransformOpKind::Translate;
    (axis == X ? step.m_p1 : axis == Y ? step.m_p2 : step.m_p3) = coordinate;
    transformer.SetOp(step, transformer.TranslateIndex());
}

void SetVisible(Vulkan::IInstance* instance, bool visible)
{
    if (instance == nullptr)
    {
        return;
    }
    if (visible)
    {
        instance->Show();
    }
    else
    {
        instance->Hide();
    }
}

// A limit's side moves to its row; its rim marks the row only while the limit cuts into the model.
void ApplyLimit(Vulkan::IInstance* side, Vulkan::IInstance* rim, int row, bool cutsIn)
{
    MoveAlong(side, Y, static_cast<float>(row));
    if (cutsIn)
    {
        MoveAlong(rim, Y, static_cast<float>(row));
    }
    SetVisible(rim, cutsIn);
}

Point EyePosition()
{
    auto* camera = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
    const auto eye = camera->GetPositioner()->GetAperturePositioner()->GetWorldPosition();
    return {eye.m_x, eye.m_y, eye.m_z};
}
} // namespace

BoxDisplayingEditLimits::BoxDisplayingEditLimits(const Common::AlignedBox<int>& box)
    : m_box(box), m_floor(box.m_min.m_y), m_ceiling(box.m_max.m_y + 1),
      m_size{static_cast<float>(std::int64_t{box.m_max.m_x} - box.m_min.m_x + 1),
             static_cast<float>(std::int64_t{box.m_max.m_y} - box.m_min.m_y + 1),
             static_cast<float>(std::int64_t{box.m_max.m_z} - box.m_min.m_z + 1)}
{
    const auto factory = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateRenderableFactory();
    const Common::Rgb gridColor = Common::Config::ReadKey(Settings::ModelGridColor);

    m_extentBox = InstanceOf(Widened(factory->GetExtentBox(m_size, XColor, YColor, ZColor, "Extent"), 2), "/BoxI");

    for (std::size_t index = 0; index < Sides.size(); ++index)
    {
        AddPlane(*factory, gridColor, index);
    }

    const auto shadow = Common::Config::ReadKey(Settings::ShadowBrickColor);
    const Common::Rgb floorRimColor{Complemented(shadow.m_x), Complemented(shadow.m_y), Complemented(shadow.m_z)};
    m_floorRim = InstanceOf(Widened(factory->GetRectangle({m_size.m_x, m_size.m_z}, floorRimColor, "XZFloorRim"), 2),
                            "InstanceOf");
    SetVisible(m_floorRim.get(), false);

    const Common::Rgb ceilingColor = Common::Config::ReadKey(Settings::ModelCeilingColor);
    m_ceilingRim = InstanceOf(Widened(factory->GetRectangle({m_size.m_x, m_size.m_z}, ceilingColor, "XZCeilRim"), 2),
                              "InstanceOf");
    MoveAlong(m_ceilingRim.get(), Y, m_size.m_y + 1.0f);
    SetVisible(m_ceilingRim.get(), false);
}

void BoxDisplayingEditLimits::AddPlane(Tools::IRenderableFactory& factory, const Common::Rgb& gridColor, std::size_t index)
{
    const Side& side = Sides[index];
    const float across = Along(m_size, side.across);
    const float along = Along(m_size, side.along);
    // A grid too large for 16-bit indices is refused by the factory, which logs it; the side then
    // has its arrow but no grid.
    Instance plane = InstanceOf(
        factory.GetGrid({across, along}, {LinesAcross(across), LinesAcross(along)}, GridInset, gridColor, side.grid),
        side.instance);
    Instance arrow = InstanceOf(factory.GetArrow(std::string(side.grid) + "/Normal", ArrowColor, false), side.instance);
    if (arrow)
    {
        arrow->SetEffect(Sfx::EffectKind::NoLight, 1);
    }

    if (plane)
    {
        if (side.turn == TransformOpKind::RotateX)
        {
            SetStep(*plane, &Vulkan::StandardTransformer::RotateXIndex, {TransformOpKind::RotateX, side.angle, 0.0f, 0.0f});
        }
        else if (side.turn == TransformOpKind::RotateZ)
        {
            SetStep(*plane, &Vulkan::StandardTransformer::RotateZIndex, {TransformOpKind::RotateZ, 0.0f, 0.0f, side.angle});
        }
    }
    if (side.normal == Y)
    {
        MoveAlong(plane.get(), Y, static_cast<float>(side.ceiling ? m_ceiling : m_floor));
    }
    else if (side.ceiling)
    {
        MoveAlong(plane.get(), side.normal, Along(m_size, side.normal));
    }

    if (arrow)
    {
        Point position{m_size.m_x / 2.0f, m_size.m_y / 2.0f, m_size.m_z / 2.0f};
        Along(position, side.normal) = side.ceiling ? Along(m_size, side.normal) + 1.0f : -1.0f;
        Point direction{};
        Along(direction, side.normal) = side.ceiling ? -1.0f : 1.0f;
        const auto angles = Vyko::DeriveAlignmentAngles(direction);
        SetStep(*arrow, &Vulkan::StandardTransformer::TranslateIndex,
                {TransformOpKind::Translate, position.m_x, position.m_y, position.m_z});
        SetStep(*arrow, &Vulkan::StandardTransformer::RotateYIndex, {TransformOpKind::RotateY, 0.0f, angles.m_pitch, 0.0f});
        SetStep(*arrow, &Vulkan::StandardTransformer::RotateZIndex, {TransformOpKind::RotateZ, 0.0f, 0.0f, angles.m_yaw});
    }

    m_planes.push_back(std::move(plane));
    m_arrows.push_back(std::move(arrow));
}

void BoxDisplayingEditLimits::SetCeiling(std::uint16_t ceiling)
{
    m_ceiling = std::max<int>(ceiling, 1);
    ApplyLimits();
}

void BoxDisplayingEditLimits::SetFloor(std::uint16_t floor)
{
    // The floor stays below the highest ceiling a 16-bit row can have.
    m_floor = std::min<int>(floor, 65534);
    ApplyLimits();
}

void BoxDisplayingEditLimits::ApplyLimits()
{
    ApplyLimit(m_planes[FloorSide].get(), m_floorRim.get(), m_floor, m_floor > m_box.m_min.m_y);
    ApplyLimit(m_planes[CeilingSide].get(), m_ceilingRim.get(), m_ceiling, m_ceiling <= m_box.m_max.m_y);
}

void BoxDisplayingEditLimits::Refresh()
{
    if (m_mode == 2)
    {
        for (std::size_t index = 0; index < Sides.size(); ++index)
        {
            SetVisible(m_planes[index].get(), false);
            SetVisible(m_arrows[index].get(), false);
        }
        SetVisible(m_extentBox.get(), false);
        SetVisible(m_ceilingRim.get(), false);
        SetVisible(m_floorRim.get(), false);
        return;
    }
    const Point eye = EyePosition();
    SetVisible(m_extentBox.get(), true);
    for (std::size_t index = 0; index < Sides.size(); ++index)
    {
        const Side& side = Sides[index];
        const float coordinate = Along(eye, side.normal);
        const bool modelSide = side.ceiling ? coordinate < Along(m_size, side.normal) : coordinate > 0.0f;
        SetVisible(m_planes[index].get(), modelSide);
        SetVisible(m_arrows[index].get(), !modelSide);
    }
}

std::vector<Vulkan::IInstance*> BoxDisplayingEditLimits::Drawables() const
{
    std::vector<Vulkan::IInstance*> drawables;
    for (const Instance* owned : {&m_extentBox, &m_floorRim, &m_ceilingRim})
    {
        drawables.push_back(owned->get());
    }
    for (const auto* side : {&m_planes, &m_arrows})
    {
        for (const Instance& instance : *side)
        {
            drawables.push_back(instance.get());
        }
    }
    std::erase(drawables, nullptr);
    return drawables;
}
} // namespace Editor
