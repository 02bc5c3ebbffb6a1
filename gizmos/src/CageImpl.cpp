#include "CageImpl.h"

#include "UnlitWords.h"

#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <array>

namespace Tools
{
namespace
{
// 25 layers · 6 faces · 26 segments · 2 = 7800 vertices, well inside 16-bit indices.
constexpr std::uint32_t MaximumCount = 25;
constexpr float LineWidth = 0.5f;

// A face is a grid of parallel lines in one plane: each line runs the girder length along one
// axis, lines are spaced along a second, and the layer offset places the plane on the third. A
// line starts in the colour of the axis it runs along.
struct Face
{
    int run;
    int across;
    int layer;
};

// By face number; faces are built in FaceOrder.
constexpr std::array<Face, 6> Faces{{
    {0, 1, 2},
    {0, 2, 1},
    {1, 2, 0},
    {1, 0, 2},
    {2, 0, 1},
    {2, 1, 0},
}};
constexpr std::array<int, 6> FaceOrder{5, 0, 2, 4, 1, 3};

constexpr std::array<Vyko::four_dimensional_coordinate<float>, 3> AxisColors{{
    {1.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},
}};
constexpr Vyko::four_dimensional_coordinate<float> White{1.0f, 1.0f, 1.0f, 1.0f};

// The count halved and rounded down, as a float.
float Half(std::uint32_t count)
{
    return static_cast<float>(count / 2);
}

Vulkan::Vertex LineVertex(const std::array<float, 3>& position, const Vyko::four_dimensional_coordinate<float>& color,
                          const Sfx::EffectWords& effects)
{
    Vulkan::Vertex vertex;
    vertex.position = {position[0], position[1], position[2], 1.0f};
    vertex.uv = {0.0f, 0.0f};
    vertex.color = color;
    vertex.normal = {0.0f, 0.0f, 0.0f, 1.0f};
    vertex.effects = effects;
    return vertex;
}
} // namespace

CageImpl::CageImpl(float spacing, float girderLength, std::uint32_t lineCount, std::uint32_t layerCount)
{
    Rebuild(spacing, girderLength, lineCount, layerCount);
}

void CageImpl::Show()
{
    if (m_instance && !m_instance->IsVisible())
    {
        m_instance->Show();
        return;
    }
    if (m_vertices.empty())
    {
        return;
    }
    auto* renderable = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(
        "Girder Mesh", Vulkan::RenderedContentKind::Lines);
    // A mesh that has been drawn ignores a builder that is not reopened, and a rebuilt cage must
    // draw its new lattice.
    auto* builder = renderable->GetMeshBuilder(renderable->GetMesh()->HasContent());
    builder->SetVertices(m_vertices);
    builder->SetLines(m_lines, LineWidth);
    m_instance = renderable->CreateInstance("Cage");
    m_instance->Show();
    m_vertices.clear();
    m_lines.clear();
}

void CageImpl::Hide()
{
    if (m_instance && m_instance->IsVisible())
    {
        m_instance->Hide();
    }
}

void CageImpl::Rebuild(float spacing, float girderLength, std::uint32_t lineCount, std::uint32_t layerCount)
{
    lineCount = std::min(lineCount, MaximumCount);
    layerCount = std::min(layerCount, MaximumCount);
    Hide();
    m_instance.reset();
    m_vertices.clear();
    m_lines.clear();

    const Sfx::EffectWords effects = UnlitWords();
    const float halfLength = girderLength / 2.0f;
    // The layers' centre is not scaled by the spacing, so layers of a wide spacing are not
    // centred on the origin.
    const float layerCentre = Half(layerCount);
    const float lineCentre = Half(lineCount);
    std::uint16_t next = 0;
    for (std::uint32_t layer = 0; layer < layerCount; ++layer)
    {
        const float offset = static_cast<float>(layer) * spacing - layerCentre;
        for (const int faceNumber : FaceOrder)
        {
            const Face& face = Faces[faceNumber];
            for (std::uint32_t line = 0; line <= lineCount; ++line)
            {
                std::array<float, 3> start{};
                start[face.across] = (static_cast<float>(line) - lineCentre) * spacing;
                start[face.layer] = offset;
                std::array<float, 3> end = start;
                start[face.run] = -halfLength;
                end[face.run] = halfLength;
                m_vertices.push_back(LineVertex(start, AxisColors[face.run], effects));
                m_vertices.push_back(LineVertex(end, White, effects));
                m_lines.push_back({next, static_cast<std::uint16_t>(next + 1)});
                next += 2;
            }
        }
    }
}
} // namespace Tools
