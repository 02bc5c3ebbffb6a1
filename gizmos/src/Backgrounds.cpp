#include "Backgrounds.h"

#include "UnlitWords.h"

#include <artkit/SrgbToLinear.h>
#include <common/ConfigKeys.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Tools
{
namespace
{
using Color = Vyko::four_dimensional_coordinate<float>;
using CornerColors = std::array<Color, 4>;

// 1 − 2^−23, just in front of the far plane, so everything else is drawn over it.
constexpr float Depth = 1.0f - 0x1p-23f;

// Corners in vertex order, with the texture coordinate of each.
constexpr std::array<std::array<float, 2>, 4> Corners{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
const std::vector<Vulkan::IndexTriangle> QuadTriangles{{0, 1, 2}, {2, 3, 0}};

// One key per corner, in vertex order.
const std::array<Common::Config::KeyWithDefault<Common::Rgb>, 4> EditCornerKeys{{
    {"Tools/EditBackgroundColor1", {100, 140, 140}},
    {"Tools/EditBackgroundColor2", {100, 100, 140}},
    {"Tools/EditBackgroundColor3", {140, 100, 100}},
    {"Tools/EditBackgroundColor4", {100, 140, 100}},
}};

Vulkan::IRenderable* SkyBoxRenderable(const std::string& name)
{
    return Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(name, Vulkan::RenderedContentKind::SkyBox);
}

// Fills the renderable with the quad in the given corner colours and places the background's
// unlit instance.
boost::intrusive_ptr<Vulkan::IInstance> PlaceQuad(Vulkan::IRenderable& renderable, const CornerColors& colors,
                                                  const std::string& instanceName)
{
    const Sfx::EffectWords effects = UnlitWords();
    std::vector<Vulkan::Vertex> vertices(Corners.size());
    for (std::size_t corner = 0; corner < Corners.size(); ++corner)
    {
        const auto [x, y] = Corners[corner];
        vertices[corner].position = {x, y, Depth, 1.0f};
        vertices[corner].uv = {(x + 1.0f) / 2.0f, (y + 1.0f) / 2.0f};
        vertices[corner].color = colors[corner];
        vertices[corner].normal = {0.0f, 0.0f, -1.0f, 1.0f};
        vertices[corner].effects = effects;
    }
    // A background of a colour already drawn shares its renderable, whose drawn mesh takes the
    // quad again only through a reopened builder (the edit background's corners may have changed).
    renderable.GetMeshBuilder(renderable.GetMesh()->HasContent())->SetVertices(vertices);
    renderable.GetMeshBuilder(false)->SetTriangles(QuadTriangles);
    auto instance = renderable.CreateInstance(instanceName);
    instance->SetEffect(Sfx::EffectKind::NoLight, 1);
    return instance;
}

boost::intrusive_ptr<Vulkan::IInstance> MakeEditBackground()
{
    auto* renderable = SkyBoxRenderable("EditBackground");
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    CornerColors colors;
    for (std::size_t corner = 0; corner < EditCornerKeys.size(); ++corner)
    {
        colors[corner] = SrgbToLinear(Common::Config::ReadKey(config, EditCornerKeys[corner]));
    }
    return PlaceQuad(*renderable, colors, "/EditBK");
}

boost::intrusive_ptr<Vulkan::IInstance> MakeSolidBackground(const Common::Rgb& color)
{
    auto* renderable = SkyBoxRenderable("SolidBkd" + Vyko::ColorToText(color));
    const Color linear = SrgbToLinear(color);
    return PlaceQuad(*renderable, {linear, linear, linear, linear}, "/SolidBk");
}
} // namespace

BackgroundImpl::BackgroundImpl(boost::intrusive_ptr<Vulkan::IInstance> instance) : m_instance(std::move(instance)) {}

void BackgroundImpl::Show()
{
    m_instance->Show();
}

void BackgroundImpl::Hide()
{
    m_instance->Hide();
}

EditBackground::EditBackground() : BackgroundImpl(MakeEditBackground()) {}

SolidBackground::SolidBackground(const Common::Rgb& color) : BackgroundImpl(MakeSolidBackground(color)) {}
} // namespace Tools
