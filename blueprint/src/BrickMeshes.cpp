/*
 * Turns a brick into render data. BrickMeshKey names a look's mesh. BuildBrickMesh makes that mesh
 * through the primitives factory: it colours the mesh, turns it about the cell centre and scales
 * it, then shades the plain and paletted looks with ApplyBrickGradient. MakeBrickInstance first
 * asks the renderer for a renderable under the key. Only when there is none does it take the
 * shared mesh from the blueprint service and publish it, so each distinct look is published once.
 * Each brick then gets its own instance, moved into place by PlaceBrickInstance.
 */
#include "BrickMeshes.h"

#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <bedrock/RuntimeUniqueId.h>
#include <common/ApplicationErrorException.h>
#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <prism/Prism.h>
#include <primitives/PrimitivesFactory.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Model
{
namespace
{
constexpr float QuarterTurn = 1.5707964f;
constexpr float OptimizeTolerance = 0.00001f;
// Steps beyond a ramp's longest possible reach change nothing but could overflow the sum.
constexpr int LongestStep = 254;

const Common::Config::KeyWithDefault<std::string> ShadowColorKey{"Model/ShadowBrickColor", "{152,120,153}"};

Primitives::SPrimitivesFactory& Factory()
{
    return *Vyko::Singleton<Primitives::SPrimitivesFactory>::Instance();
}

// "_{x,y,z}": keys are made at every Show, so without temporaries.
void AppendTriple(std::string& key, int x, int y, int z)
{
    // Room for "_{", three ints of at most 11 characters each, their separators and the closing
    // brace.
    char text[48];
    char* end = text;
    *end++ = '_';
    *end++ = '{';
    for (const int value : {x, y, z})
    {
        end = std::to_chars(end, text + sizeof text, value).ptr;
        *end++ = ',';
    }
    // Values 1, 2, 3 give "_{1,2,3}": each number is followed by a comma, and the last comma is
    // overwritten by the brace.
    end[-1] = '}';
    key.append(text, end);
}

template <class T>
void AppendTriple(std::string& key, const Vyko::three_dimensional_coordinate<T>& value)
{
    AppendTriple(key, value.m_x, value.m_y, value.m_z);
}

// A decimal integer with an optional sign, of any length, reduced to its low 8 bits (two's
// complement for negative numbers).
std::optional<std::uint8_t> LowByte(const std::string& text)
{
    std::size_t index = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    {
        index = 1;
    }
    // An empty string or a lone sign is rejected.
    if (index == text.size())
    {
        return std::nullopt;
    }
    unsigned value = 0;
    // Keeping only the low byte at each step lets any length pass without overflow: "300" goes 3,
    // 30, then 300 & 255 = 44.
    for (; index < text.size(); ++index)
    {
        if (text[index] < '0' || text[index] > '9')
        {
            return std::nullopt;
        }
        value = (value * 10 + static_cast<unsigned>(text[index] - '0')) & 0xFFu;
    }
    // Negative numbers wrap around: "-1" gives 256 − 1 = 255.
    return static_cast<std::uint8_t>(negative ? (256u - value) & 0xFFu : value);
}

boost::intrusive_ptr<Primitives::IMesh> CreateShape(BrickKind kind)
{
    auto& factory = Factory();
    switch (kind)
    {
    case BrickKind::Cube:
        return factory.CreateCube();
    case BrickKind::Wedge:
        return factory.CreateWedge();
    case BrickKind::Cylinder:
        return factory.CreateBrickCylinder(0, 12);
    case BrickKind::Cone:
        return factory.CreateBrickCone(0, 12, 1.0f);
    case BrickKind::SquareTip:
        return factory.CreateSquareTip();
    case BrickKind::TriangleTip:
        return factory.CreateTriangleTip();
    case BrickKind::Corner:
        return factory.CreateCorner();
    }
    // A kind outside the switch gets an empty mesh.
    return factory.CreateEmpty();
}
} // namespace

std::string BrickMeshKey(const IBrick& brick, BrickView view)
{
    // A view other than the three named gets no prefix.
    const char* prefix = view == BrickView::Plain      ? "Brick_"
                         : view == BrickView::Paletted ? "Paletted_"
                         : view == BrickView::Shadow   ? "Shadow_"
                                                       : "";
    std::string key;
    key.reserve(80);
    key += prefix;
    key += BrickKindName(brick.GetKind());
    AppendTriple(key, brick.GetSize());
    AppendTriple(key, brick.GetOrientation());
    AppendTriple(key, brick.GetGradient());
    // The shadow mesh takes its colour from configuration, so shadow bricks of any colour share
    // one mesh.
    if (view != BrickView::Shadow)
    {
        const Common::Rgb color = brick.GetColor();
        AppendTriple(key, color.m_r, color.m_g, color.m_b);
    }
    return key;
}

Common::Rgb ShadowBrickColor()
{
    // Any count of items but three leaves the channels empty, which throws just as a bad item
    // does.
    const auto items = Vyko::SplitToNumbers(Common::Config::ReadKey(ShadowColorKey));
    std::optional<std::uint8_t> channels[3];
    if (items.size() == 3)
    {
        std::transform(items.begin(), items.end(), channels, LowByte);
    }
    if (!channels[0] || !channels[1] || !channels[2])
    {
        throw Common::ApplicationErrorException(Common::Config::KeyFailureMessage(ShadowColorKey) + ".");
    }
    return {*channels[0], *channels[1], *channels[2]};
}

boost::intrusive_ptr<Primitives::IMesh> BuildBrickMesh(const IBrick& brick, BrickView view)
{
    auto mesh = CreateShape(brick.GetKind());
    const Common::Rgb color = view == BrickView::Shadow ? ShadowBrickColor() : brick.GetColor();
    mesh->Flatten();
    mesh->SetColor(color, -1);

    // Turned about the cell's centre, so the shape stays in the unit cell.
    mesh->Translate({-0.5f, -0.5f, -0.5f});
    mesh->ApplyTransform();
    const auto orientation = brick.GetOrientation();
    // Turned about x, then y, then z, with each step applied before the next is set, so the
    // rotations always happen in that order.
    mesh->RotateX(static_cast<float>(orientation.m_x) * QuarterTurn);
    mesh->ApplyTransform();
    mesh->RotateY(static_cast<float>(orientation.m_y) * QuarterTurn);
    mesh->ApplyTransform();
    mesh->RotateZ(static_cast<float>(orientation.m_z) * QuarterTurn);
    mesh->ApplyTransform();
    mesh->Translate({0.5f, 0.5f, 0.5f});
    mesh->ApplyTransform();

    const auto size = brick.GetSize();
    // Scaled after turning, so the size stays along the model's axes whatever the orientation: a
    // 1×1×3 brick stays 3 long in z.
    mesh->Scale({static_cast<float>(size.m_x), static_cast<float>(size.m_y), static_cast<float>(size.m_z)});
    mesh->ApplyTransform();
    mesh->Optimize(OptimizeTolerance);

    if (view == BrickView::Plain || view == BrickView::Paletted)
    {
        ApplyBrickGradient(brick, mesh);
    }
    return mesh;
}

void ApplyBrickGradient(const IBrick& brick, const boost::intrusive_ptr<Primitives::IMesh>& mesh)
{
    const auto steps = brick.GetGradient();
    // With no step on any axis, the mesh keeps its flat colour.
    if (steps.m_x == 0 && steps.m_y == 0 && steps.m_z == 0)
    {
        return;
    }
    const auto palette = Vyko::Singleton<Tools::Content::STools>::Instance()->GetDefaultPalette();
    const Common::Rgb color = brick.GetColor();
    const Tools::PaletteEntry entry = palette->FindNearest({color.m_r, color.m_g, color.m_b, 1});
    // A ramp of 256 colours records its length as 0.
    const int length = entry.m_length == 0 ? 256 : entry.m_length;
    const auto end = [&](int step) {
        if (step == 0)
        {
            // An axis without a step gets a default end.
            return Primitives::GradientEnd{};
        }
        // Each step is capped at ±254, and the resulting place is then kept within the ramp: from
        // place 10 on a 32-colour ramp, −20 gives 0 and 300 gives 31.
        const int position = std::clamp(entry.m_position + std::clamp(step, -LongestStep, LongestStep), 0, length - 1);
        const Tools::Color reached =
            palette->GetColor({entry.m_ramp, static_cast<unsigned char>(position), entry.m_length, 0});
        return Primitives::GradientEnd{reached.m_x, reached.m_y, reached.m_z, 1};
    };
    Factory().ApplyGradient(mesh, color, end(steps.m_x), end(steps.m_y), end(steps.m_z));
}

boost::intrusive_ptr<Vulkan::IInstance> MakeBrickInstance(const boost::intrusive_ptr<IBrick>& brick, BrickView view)
{
    const std::string key = BrickMeshKey(*brick, view);
    const bool paletted = view == BrickView::Paletted;
    // The paletted look is found and published as a paletted renderable; the other looks as plain
    // triangles.
    const auto kind = paletted ? Vulkan::RenderedContentKind::TrianglesPaletted : Vulkan::RenderedContentKind::Triangles;
    auto* prism = Vyko::Singleton<Vulkan::SPrism>::Instance();
    auto* renderable = prism->FindRenderable(key, kind);
    // Only when the renderer lacks the key is the mesh fetched from the blueprint service, which
    // builds it at most once, and then published; the second look-up finds it.
    if (renderable == nullptr)
    {
        const auto mesh = Vyko::Singleton<SBlueprint>::Instance()->SharedBrickMesh(brick, view);
        if (paletted)
        {
            Factory().PublishPalettedRenderable(mesh, key);
        }
        else
        {
            Factory().PublishRenderable(mesh, key);
        }
        renderable = prism->FindRenderable(key, kind);
    }
    // Each instance gets a fresh unique id from the runtime id service.
    auto instance = renderable->CreateInstance(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextIdText());
    PlaceBrickInstance(*instance, brick->GetPosition());
    return instance;
}

void PlaceBrickInstance(Vulkan::IInstance& instance, const IBrick::Position& position)
{
    auto& placement = instance.GetTransformer();
    // Only the transformer's Translate step is replaced, and its other steps stay as they are.
    placement.SetOp({Vulkan::TransformOpKind::Translate, static_cast<float>(position.m_x),
                     static_cast<float>(position.m_y), static_cast<float>(position.m_z)},
                    placement.TranslateIndex());
}
} // namespace Model
