/*
 * Checks that MakeDecorator builds, for each rendered content kind, a decorator with the right
 * shader paths, primitive settings, depth and blend state, vertex layout and per-frame uniform
 * contents. A table holds one row per kind, and a parameterised test compares every getter against
 * it, then reads the uniform buffer back from mapped GPU memory after UpdateUniforms. Further
 * tests cover unsupported kinds, changes to the sun and the camera, a separate buffer per frame
 * key, and the errors raised when the asset tools lack a palette image or an atlas. Uniforms are
 * only readable after UpdateUniforms has run for the same frame key.
 */
#include "DrawingDevice.h"
#include "decorators/ColorBlendConfig.h"
#include "decorators/MakeDecorator.h"
#include "memory/MemoryBuffer.h"
#include "shading/FrameUniforms.h"
#include "shading/NullShaderDecorator.h"
#include "shading/ProjectionWorldTexture.h"

#include <artkit/GlyphAtlas.h>
#include <artkit/TextureAtlas.h>
#include <common/ContentPaths.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeTools.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <tuple>
#include <typeindex>
#include <vector>

namespace Vulkan
{
namespace
{
using Kind = RenderedContentKind;
using Attribute = std::tuple<std::uint32_t, std::uint32_t, VkFormat, std::uint32_t>; // location, binding, format, offset

// Short names for the two four-component 32-bit formats that make up most of the attribute tables
// below.
constexpr VkFormat F4 = VK_FORMAT_R32G32B32A32_SFLOAT;
constexpr VkFormat U4 = VK_FORMAT_R32G32B32A32_UINT;
// Binding 0 is laid out back to back: 16 bytes at 0, an 8-byte pair at 16, then 16 bytes at 24, 40
// and 56, ending at 72, which is the stride in the table. Binding 1 holds four 16-byte attributes
// at 0 to 48.
const std::vector<Attribute> plainVertex{{0, 0, F4, 0},  {1, 0, VK_FORMAT_R32G32_SFLOAT, 16}, {2, 0, F4, 24},
                                         {3, 0, F4, 40}, {4, 0, U4, 56},                      {5, 1, F4, 0},
                                         {6, 1, F4, 16}, {7, 1, F4, 32},                      {8, 1, U4, 48}};
// Binding 0 holds three 16-byte attributes at 0, 16 and 32, so its stride is 48.
const std::vector<Attribute> palettedVertex{{0, 0, F4, 0},  {1, 0, U4, 16}, {2, 0, F4, 32}, {3, 1, F4, 0},
                                            {4, 1, F4, 16}, {5, 1, F4, 32}, {6, 1, U4, 48}};

// Blend::None stands for a config with no colour attachment at all, unlike Opaque, which has an
// attachment with blending off.
enum class Blend
{
    Opaque,
    Blended,
    None,
};
// World uniforms take the camera, sun and ambient light; Screen uniforms carry only the time; None
// means no uniform buffer exists.
enum class Uniforms
{
    World,
    Screen,
    None,
};

// Everything one kind's decorator is expected to report, with one row per kind in kindRows.
struct KindRow
{
    Kind kind;
    const char* vertexShader;
    const char* fragmentShader;
    // Topology and polygon mode are compared as the raw numbers the decorator returns.
    std::uint32_t topology;
    std::uint32_t polygon;
    VkBool32 depthTest;
    VkBool32 depthWrite;
    VkCompareOp compare;
    Blend blend;
    Uniforms uniforms;
    // The dynamic type the shader decorator for a frame key must have.
    std::type_index shaderDecorator;
    std::uint32_t stride;
    // Null for the Null kind, which reports no attributes.
    const std::vector<Attribute>* attributes;
};

// Type tokens for the three shader decorator classes a row can expect.
const std::type_index plain = typeid(ProjectionWorld);
const std::type_index textured = typeid(ProjectionWorldTexture);
const std::type_index none = typeid(NullShaderDecorator);
constexpr VkBool32 on = VK_TRUE;
constexpr VkBool32 off = VK_FALSE;
constexpr VkCompareOp less = VK_COMPARE_OP_LESS;
// File names only; CompiledShader adds the compiled-shaders folder.
const char* const vertex = "vertex_main.spv";
const char* const plainFragment = "plain_fragment_main.spv";
const char* const texturedFragment = "textured_fragment_main.spv";

// The Null kind has empty shader names, so its expected paths are empty strings.
const KindRow kindRows[] = {
    {Kind::SkyBox, vertex, plainFragment, 3, 2, off, off, VK_COMPARE_OP_ALWAYS, Blend::Opaque, Uniforms::Screen, plain, 72, &plainVertex},
    {Kind::Triangles, vertex, plainFragment, 3, 2, on, on, less, Blend::Opaque, Uniforms::World, plain, 72, &plainVertex},
    {Kind::TrianglesTranslucent, vertex, plainFragment, 3, 2, on, on, less, Blend::Blended, Uniforms::World, plain, 72, &plainVertex},
    {Kind::TrianglesPaletted, "vertex_paletted_main.spv", "fragment_paletted_main.spv", 3, 2, on, on, less, Blend::Opaque,
     Uniforms::World, textured, 48, &palettedVertex},
    {Kind::Lines, vertex, plainFragment, 1, 2, on, on, less, Blend::Opaque, Uniforms::World, plain, 72, &plainVertex},
    {Kind::Billboard, vertex, plainFragment, 3, 2, on, on, less, Blend::Opaque, Uniforms::World, plain, 72, &plainVertex},
    {Kind::Particle, vertex, plainFragment, 3, 2, on, on, less, Blend::Opaque, Uniforms::World, plain, 72, &plainVertex},
    {Kind::OverlayTriangles, vertex, plainFragment, 3, 2, on, on, less, Blend::Opaque, Uniforms::Screen, plain, 72, &plainVertex},
    {Kind::OverlayLines, vertex, plainFragment, 1, 2, on, on, less, Blend::Opaque, Uniforms::Screen, plain, 72, &plainVertex},
    {Kind::OverlayTexturedTriangles, vertex, texturedFragment, 3, 2, on, on, less, Blend::Blended, Uniforms::Screen, textured, 72,
     &plainVertex},
    {Kind::OverlayCursor, vertex, texturedFragment, 3, 2, on, off, less, Blend::Blended, Uniforms::Screen, textured, 72, &plainVertex},
    {Kind::OverlayText, vertex, texturedFragment, 3, 2, on, off, less, Blend::Blended, Uniforms::Screen, textured, 72, &plainVertex},
    {Kind::Null, "", "", 5, 3, off, off, VK_COMPARE_OP_NEVER, Blend::None, Uniforms::None, none, 0, nullptr},
};

// Lets gtest print a row by its kind number instead of as raw bytes.
void PrintTo(const KindRow& row, std::ostream* stream)
{
    *stream << "kind " << static_cast<int>(row.kind);
}

std::string CompiledShader(const char* name)
{
    // An empty name yields an empty string, not the bare folder path, to match the Null kind's
    // empty paths.
    return *name ? Common::Paths::CompiledShadersFolder + "/" + name : std::string();
}

// Turns Vulkan attribute descriptions into tuples so whole lists can be compared with vector
// equality.
std::vector<Attribute> Attributes(const std::vector<VkVertexInputAttributeDescription>& descriptions)
{
    std::vector<Attribute> attributes;
    for (const auto& description : descriptions)
    {
        attributes.emplace_back(description.location, description.binding, description.format, description.offset);
    }
    return attributes;
}

// Checks the colour blend config's state and its single attachment against one of the three blend
// modes.
void ExpectBlending(const ColorBlendConfig& config, Blend blend)
{
    const auto& state = config.m_state;
    // With no attachment there is no blend state left to check beyond the empty write mask.
    if (blend == Blend::None)
    {
        EXPECT_EQ(state.attachmentCount, 0u);
        EXPECT_EQ(config.m_attachment.colorWriteMask, 0u);
        return;
    }
    EXPECT_EQ(state.logicOpEnable, VK_FALSE);
    EXPECT_EQ(state.logicOp, VK_LOGIC_OP_COPY);
    // ASSERT rather than EXPECT: the checks that follow read the attachment through this pointer.
    ASSERT_EQ(state.attachmentCount, 1u);
    // The state must point at the config's own attachment member, not at a copy.
    ASSERT_EQ(state.pAttachments, &config.m_attachment);
    const auto& attachment = config.m_attachment;
    const bool blended = blend == Blend::Blended;
    EXPECT_EQ(attachment.blendEnable, blended ? VK_TRUE : VK_FALSE);
    EXPECT_EQ(attachment.srcColorBlendFactor, blended ? VK_BLEND_FACTOR_SRC_ALPHA : VK_BLEND_FACTOR_ONE);
    EXPECT_EQ(attachment.dstColorBlendFactor, blended ? VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA : VK_BLEND_FACTOR_ZERO);
    EXPECT_EQ(attachment.colorBlendOp, VK_BLEND_OP_ADD);
    EXPECT_EQ(attachment.srcAlphaBlendFactor, VK_BLEND_FACTOR_ONE);
    EXPECT_EQ(attachment.dstAlphaBlendFactor, VK_BLEND_FACTOR_ZERO);
    EXPECT_EQ(attachment.alphaBlendOp, VK_BLEND_OP_ADD);
    // All four colour channels written, whether blended or opaque.
    EXPECT_EQ(attachment.colorWriteMask, 0xFu);
    for (const float constant : state.blendConstants)
    {
        EXPECT_EQ(constant, 0.0f);
    }
}

// Fixture on a drawing device, whose studio, fake clock and allocator the helpers below use.
class Decorators : public ::Test::DrawingDevice
{
protected:
    // Copies a frame key's uniform buffer out of mapped memory; meaningful only after
    // UpdateUniforms ran for that key.
    FrameUniforms ReadUniforms(IContextDecorator& decorator, std::uint64_t frameKey)
    {
        const MemoryBuffer& buffer = *decorator.GetShaderDecorator(frameKey)->GetUniformBuffer();
        FrameUniforms uniforms;
        std::memcpy(&uniforms, m_device->GetAllocator().GetMemory().Map(buffer.GetAllocation()), sizeof(uniforms));
        return uniforms;
    }

    // Builds the expected world uniforms from the studio's camera 0, sun and ambient light, plus
    // the given time.
    FrameUniforms WorldUniforms(std::uint32_t milliseconds)
    {
        IStudio& studio = *m_renderer->GetStudio();
        FrameUniforms expected;
        expected.m_projection = studio.GetCamera(0)->GetProjectionMatrix();
        expected.m_view = studio.GetCamera(0)->GetPositioner()->GetViewMatrix();
        expected.m_sunDirection = studio.GetSun()->GetDirection();
        expected.m_sunLight = studio.GetSun()->GetLight();
        expected.m_ambientLight = studio.GetAmbientLight();
        expected.m_milliseconds = milliseconds;
        return expected;
    }

    // Screen kinds expect default-constructed uniforms except for the time.
    static FrameUniforms ScreenUniforms(std::uint32_t milliseconds)
    {
        FrameUniforms expected;
        expected.m_milliseconds = milliseconds;
        return expected;
    }

    static void ExpectUniforms(const FrameUniforms& actual, const FrameUniforms& expected)
    {
        // memcmp catches a difference in any byte of the struct; the field checks after it name
        // which field differs when it fails.
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(FrameUniforms)), 0);
        EXPECT_EQ(actual.m_projection, expected.m_projection);
        EXPECT_EQ(actual.m_view, expected.m_view);
        EXPECT_EQ(actual.m_sunDirection, expected.m_sunDirection);
        EXPECT_EQ(actual.m_sunLight, expected.m_sunLight);
        EXPECT_EQ(actual.m_ambientLight, expected.m_ambientLight);
        EXPECT_EQ(actual.m_milliseconds, expected.m_milliseconds);
    }
};

// The same fixture, run once for each row of kindRows.
class EveryKind : public Decorators, public testing::WithParamInterface<KindRow>
{
};

TEST_P(EveryKind, DecoratorHasItsKindsSettings)
{
    const KindRow& row = GetParam();
    // A time beyond 32 bits of milliseconds keeps only its low 32 bits.
    m_time->SetNow((0x100000000ull + 1234) * 1000 + 999);

    // Built after the clock is set, since the clock is read once UpdateUniforms runs.
    const auto decorator = MakeDecorator(row.kind, m_device);

    EXPECT_EQ(decorator->GetContentKind(), row.kind);
    EXPECT_EQ(decorator->GetVertexShaderPath().String(), CompiledShader(row.vertexShader));
    EXPECT_EQ(decorator->GetFragmentShaderPath().String(), CompiledShader(row.fragmentShader));
    EXPECT_EQ(decorator->GetTopology(), row.topology);
    EXPECT_EQ(decorator->GetPolygonMode(), row.polygon);
    VkPipelineDepthStencilStateCreateInfo depth{};
    decorator->FillDepthStencilState(depth);
    EXPECT_EQ(depth.depthTestEnable, row.depthTest);
    EXPECT_EQ(depth.depthWriteEnable, row.depthWrite);
    EXPECT_EQ(depth.depthCompareOp, row.compare);
    EXPECT_EQ(depth.stencilTestEnable, VK_FALSE);
    ExpectBlending(*decorator->MakeColorBlendConfig(), row.blend);
    // Frame key 1 is used throughout this test.
    IShaderDecorator* shaderDecorator = decorator->GetShaderDecorator(1);
    EXPECT_EQ(std::type_index(typeid(*shaderDecorator)), row.shaderDecorator);
    // A second request for the same key must return the same object, not a new one.
    EXPECT_EQ(decorator->GetShaderDecorator(1), shaderDecorator);
    EXPECT_EQ(decorator->GetVertexStride(), row.stride);
    EXPECT_EQ(Attributes(decorator->GetVertexAttributes()), row.attributes ? *row.attributes : std::vector<Attribute>{});

    // With the clock at (4294967296 + 1234) * 1000 + 999 and 1000 clock units per millisecond, as
    // 5000 giving 5 below shows, the time is 4294968530 ms, whose low 32 bits are 1234.
    decorator->UpdateUniforms(1);
    switch (row.uniforms)
    {
    case Uniforms::World:
        ExpectUniforms(ReadUniforms(*decorator, 1), WorldUniforms(1234));
        break;
    case Uniforms::Screen:
        ExpectUniforms(ReadUniforms(*decorator, 1), ScreenUniforms(1234));
        break;
    case Uniforms::None:
        // The Null kind's shader decorator owns no uniform buffer at all.
        EXPECT_EQ(shaderDecorator->GetUniformBuffer(), nullptr);
        break;
    }
}

// Test names come from the kind number, e.g. Kind0 for the first row.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, testing::ValuesIn(kindRows), [](const testing::TestParamInfo<KindRow>& info) {
    return "Kind" + std::to_string(static_cast<int>(info.param.kind));
});

// The Null kind is the last row of the table; a value past it must raise this application error.
TEST_F(Decorators, KindAboveNullIsUnsupported)
{
    ::Test::ExpectApplicationError([&] { MakeDecorator(static_cast<Kind>(13), m_device); }, "Unsupported Shading kind!");
}

// Both decorators write once before the colour change, so the assertions show the second write
// picking up the new sun.
TEST_F(Decorators, SunColourReachesTheWorldKindsNextWriteAndNeverAScreenKind)
{
    const auto world = MakeDecorator(Kind::Triangles, m_device);
    const auto screen = MakeDecorator(Kind::OverlayTriangles, m_device);
    world->UpdateUniforms(1);
    screen->UpdateUniforms(1);

    // A full red sun is expected to reach the buffer as 0.8 in the red channel, with green and
    // blue zero.
    m_renderer->GetStudio()->GetSun()->SetColor({255, 0, 0});
    world->UpdateUniforms(1);
    screen->UpdateUniforms(1);

    const auto light = ReadUniforms(*world, 1).m_sunLight;
    EXPECT_FLOAT_EQ(light.m_x, 0.8f);
    EXPECT_EQ(light.m_y, 0.0f);
    EXPECT_EQ(light.m_z, 0.0f);
    // The screen kind still matches default uniforms; the clock was never set in this test, so its
    // time is 0.
    ExpectUniforms(ReadUniforms(*screen, 1), ScreenUniforms(0));
}

// Two frame keys at different times must end in two distinct buffers, each keeping its own time.
TEST_F(Decorators, EachFrameKeyWritesABufferOfItsOwn)
{
    const auto decorator = MakeDecorator(Kind::Lines, m_device);
    m_time->SetNow(5000);
    decorator->UpdateUniforms(1);
    m_time->SetNow(9000);
    decorator->UpdateUniforms(2);

    EXPECT_NE(decorator->GetShaderDecorator(1)->GetUniformBuffer(), decorator->GetShaderDecorator(2)->GetUniformBuffer());
    // 5000 and 9000 clock units become 5 and 9 milliseconds.
    EXPECT_EQ(ReadUniforms(*decorator, 1).m_milliseconds, 5u);
    EXPECT_EQ(ReadUniforms(*decorator, 2).m_milliseconds, 9u);
}

// Moves and reshapes camera 5 and selects it before the write, so the expected uniforms match only
// if the decorator reads the camera the studio currently uses.
TEST_F(Decorators, WorldKindsFollowTheCurrentCamera)
{
    const auto decorator = MakeDecorator(Kind::TrianglesPaletted, m_device);
    IStudio& studio = *m_renderer->GetStudio();
    studio.GetCamera(5)->GetPositioner()->GetRootPositioner()->SetPosition({3.0f, 4.0f, 5.0f});
    studio.GetCamera(5)->SetProjectionMode(ProjectionMode::Perspective);
    studio.GetCamera(5)->SetAspectRatio(2.0f);
    studio.SelectCamera(5);

    decorator->UpdateUniforms(1);

    ExpectUniforms(ReadUniforms(*decorator, 1), WorldUniforms(0));
    // Guards against both sides holding an all-zero view matrix, which would also match.
    EXPECT_NE(ReadUniforms(*decorator, 1).m_view, Matrix4x4{});
}

// Replaces the real asset tools with a fake one that has no palette image, then expects the
// paletted kind to fail while it is being built.
TEST_F(Decorators, ThePalettedKindWithoutAPaletteImageFailsToLoadIt)
{
    // The real tools must be released before the fake one is registered in its place.
    m_tools.Release();
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools;

    ::Test::ExpectApplicationError([&] { MakeDecorator(Kind::TrianglesPaletted, m_device); }, "Failed to load palette image!");
}

// Which atlas a fake asset tools service lacks, and which textured kinds then fail.
struct MissingAtlas
{
    // Whether the fake tools keep the icon atlas and the glyph atlas.
    const char* name;
    bool icons;
    bool glyphs;
};

// Run once for each entry of MissingAtlas: once without icons and once without glyphs.
class TexturedKindsWithoutAnAtlas : public Decorators, public testing::WithParamInterface<MissingAtlas>
{
};

TEST_P(TexturedKindsWithoutAnAtlas, FailToLoadIt)
{
    // The atlases are taken from the real tools before they are released, so the fake one can be
    // handed whichever atlas the case keeps.
    const auto icons = m_tools->GetIconAtlas();
    const auto glyphs = m_tools->GetGlyphAtlas();
    m_tools.Release();
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools;
    tools->m_iconAtlas = GetParam().icons ? icons : nullptr;
    tools->m_glyphAtlas = GetParam().glyphs ? glyphs : nullptr;

    // Each textured kind paired with whether its atlas is still present: the textured-triangle and
    // cursor kinds use the icon atlas, the text kind the glyph atlas.
    const std::pair<Kind, bool> kinds[] = {{Kind::OverlayTexturedTriangles, GetParam().icons},
                                           {Kind::OverlayCursor, GetParam().icons},
                                           {Kind::OverlayText, GetParam().glyphs}};
    // A kind with its atlas must build normally; one without must raise this application error,
    // whose text is the same for all three kinds.
    for (const auto& [kind, hasAtlas] : kinds)
    {
        if (hasAtlas)
        {
            EXPECT_EQ(MakeDecorator(kind, m_device)->GetContentKind(), kind);
        }
        else
        {
            ::Test::ExpectApplicationError([&] { MakeDecorator(kind, m_device); }, "Failed to load icons atlas!");
        }
    }
}

// Test names are taken from the name field, giving NoIcons and NoGlyphs.
INSTANTIATE_TEST_SUITE_P(Atlases, TexturedKindsWithoutAnAtlas,
                         testing::Values(MissingAtlas{"NoIcons", false, true}, MissingAtlas{"NoGlyphs", true, false}),
                         [](const testing::TestParamInfo<MissingAtlas>& info) { return std::string(info.param.name); });
} // namespace
} // namespace Vulkan
