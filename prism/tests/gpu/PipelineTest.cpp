#include "DrawingDevice.h"
#include "decorators/MakeDecorator.h"
#include "pipeline/RenderPass.h"
#include "pipeline/ShaderModule.h"

#include <common/ContentPaths.h>
#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using Kind = RenderedContentKind;
namespace Paths = Common::Paths;

constexpr Kind drawnKinds[] = {Kind::SkyBox,
                               Kind::Triangles,
                               Kind::TrianglesTranslucent,
                               Kind::TrianglesPaletted,
                               Kind::Lines,
                               Kind::Billboard,
                               Kind::Particle,
                               Kind::OverlayTriangles,
                               Kind::OverlayLines,
                               Kind::OverlayTexturedTriangles,
                               Kind::OverlayCursor,
                               Kind::OverlayText};

struct ColorTarget
{
    const char* name;
    VkFormat format;
    VkImageLayout initial;
    VkImageLayout final;
};

void PrintTo(const ColorTarget& target, std::ostream* stream)
{
    *stream << target.name;
}

const ColorTarget offlineTarget{"Offline", VK_FORMAT_R8G8B8A8_SRGB, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL,
                                VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
const ColorTarget onScreenTarget{"OnScreen", VK_FORMAT_B8G8R8A8_SRGB, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR};

VkAttachmentDescription ColorAttachment(const ColorTarget& target)
{
    return {
        .flags = 0,
        .format = target.format,
        .samples = VK_SAMPLE_COUNT_1_BIT,
        .loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR,
        .storeOp = VK_ATTACHMENT_STORE_OP_STORE,
        .stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE,
        .stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE,
        .initialLayout = target.initial,
        .finalLayout = target.final,
    };
}

class Pipelines : public ::Test::DrawingDevice
{
protected:
    boost::intrusive_ptr<IContextDecorator> Decorator(Kind kind)
    {
        auto& decorator = m_decorators[static_cast<std::size_t>(kind)];
        if (!decorator)
        {
            decorator = MakeDecorator(kind, m_device);
        }
        return decorator;
    }

    std::string CompiledShader(const std::string& name) const { return Paths::CompiledShadersFolder + "/" + name; }

    std::vector<boost::intrusive_ptr<IContextDecorator>> m_decorators{13};
};

class PipelinesInEachTarget : public Pipelines, public testing::WithParamInterface<ColorTarget>
{
};

TEST_P(PipelinesInEachTarget, EveryDrawnKindGetsItsPipeline)
{
    const auto pass = MakeRenderPass(m_device, ColorAttachment(GetParam()));

    for (const Kind kind : drawnKinds)
    {
        pass->AddPipeline(Decorator(kind), 1);
        EXPECT_NE(pass->FindPipeline(kind, 1), VK_NULL_HANDLE) << static_cast<int>(kind);
    }

    EXPECT_EQ(pass->PipelineCount(), std::size(drawnKinds));
    EXPECT_EQ(pass->FindPipeline(Kind::Null, 1), VK_NULL_HANDLE);
    EXPECT_TRUE(RendererErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Targets, PipelinesInEachTarget, testing::Values(offlineTarget, onScreenTarget),
                         [](const testing::TestParamInfo<ColorTarget>& info) { return std::string(info.param.name); });

TEST_F(Pipelines, EachFrameKeyHasPipelinesOfItsOwnAndLookUpsMakeNone)
{
    const auto pass = MakeRenderPass(m_device, ColorAttachment(offlineTarget));
    for (const std::uint64_t frameKey : {7u, 8u})
    {
        pass->AddPipeline(Decorator(Kind::Triangles), frameKey);
        pass->AddPipeline(Decorator(Kind::OverlayText), frameKey);
    }
    const VkPipeline triangles7 = pass->FindPipeline(Kind::Triangles, 7);
    const VkPipeline triangles8 = pass->FindPipeline(Kind::Triangles, 8);

    EXPECT_NE(triangles7, VK_NULL_HANDLE);
    EXPECT_NE(triangles8, VK_NULL_HANDLE);
    EXPECT_NE(triangles7, triangles8);
    EXPECT_NE(pass->FindPipeline(Kind::OverlayText, 7), triangles7);
    EXPECT_EQ(pass->FindPipeline(Kind::Triangles, 7), triangles7);
    EXPECT_EQ(pass->FindPipeline(Kind::Triangles, 9), VK_NULL_HANDLE);
    EXPECT_EQ(pass->FindPipeline(Kind::Lines, 7), VK_NULL_HANDLE);
    EXPECT_EQ(pass->PipelineCount(), 4u);
}

TEST_F(Pipelines, MissingPalettedVertexShaderFailsOnlyThePalettedKind)
{
    const auto missing = CompiledShader(Paths::PalettedVertexShaderSpirv);
    std::filesystem::remove(missing);
    const auto pass = MakeRenderPass(m_device, ColorAttachment(offlineTarget));

    for (const Kind kind : drawnKinds)
    {
        if (kind == Kind::TrianglesPaletted)
        {
            ::Test::ExpectApplicationError([&] { pass->AddPipeline(Decorator(kind), 1); },
                                           "Shader bytecode: " + missing + " does not exist");
        }
        else
        {
            pass->AddPipeline(Decorator(kind), 1);
        }
    }

    EXPECT_EQ(pass->FindPipeline(Kind::TrianglesPaletted, 1), VK_NULL_HANDLE);
    EXPECT_EQ(pass->PipelineCount(), std::size(drawnKinds) - 1);
}

TEST_F(Pipelines, ShaderFileThatIsNoSpirvNeverReachesVulkan)
{
    struct Broken
    {
        const char* name;
        std::string bytes;
    };
    const Broken files[] = {
        {"three_bytes.spv", std::string("\x03\x02\x23", 3)},
        {"wrong_magic.spv", std::string("\x03\x02\x23\x08\x00\x00\x01\x00", 8)},
        {"empty.spv", std::string()},
    };
    for (const Broken& file : files)
    {
        const std::string path = CompiledShader(file.name);
        m_installation.WriteFile(path, file.bytes);
        ::Test::ExpectApplicationError([&] { MakeShaderModule(m_device, Vyko::SharedPath::NewWrapped(path), "main"); },
                                       "Failed to create shader module! " + path);
    }
}

TEST_F(Pipelines, ShaderModuleKeepsTheFilesBytesAndEntryName)
{
    const std::string path = CompiledShader(Paths::VertexShaderSpirv);
    const std::string bytes = m_installation.ReadFile(path);

    const auto module = MakeShaderModule(m_device, Vyko::SharedPath::NewWrapped(path), "main");

    EXPECT_NE(module->Get(), VK_NULL_HANDLE);
    EXPECT_EQ(module->GetEntryName(), "main");
    EXPECT_EQ(std::string(module->GetBytes().begin(), module->GetBytes().end()), bytes);
}
} // namespace
} // namespace Vulkan
