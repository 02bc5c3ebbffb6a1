/*
 * Checks how the render pass creates and looks up pipelines, how its begin clears the target, and
 * how shader modules load from the staged compiled-shader files. The Pipelines fixture makes one
 * context decorator per content kind on first use and caches it by the kind's value.
 * PipelinesInEachTarget repeats the per-kind check for an offline format and layout and for an
 * on-screen one. The clear test builds its own colour image, framebuffer and host-visible buffer,
 * records a begin and end of the pass plus a copy, and compares the bytes. The shader tests delete
 * or overwrite files before making modules.
 */
#include "DrawingDevice.h"
#include "commands/TransientCommandBuffer.h"
#include "decorators/MakeDecorator.h"
#include "images/DepthImage.h"
#include "images/ImageDescription.h"
#include "images/ImageView.h"
#include "memory/MemoryBuffer.h"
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

// Kind::Null is left out on purpose: it must never get a pipeline. PipelineCount is compared
// against the size of this array.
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

// The colour format plus the layouts the attachment starts and ends in, which are the parts that
// differ between targets.
struct ColorTarget
{
    const char* name;
    VkFormat format;
    VkImageLayout initial;
    VkImageLayout final;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const ColorTarget& target, std::ostream* stream)
{
    *stream << target.name;
}

// The offline target stays in the attachment layout both before and after the pass.
const ColorTarget offlineTarget{"Offline", VK_FORMAT_R8G8B8A8_SRGB, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL,
                                VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
// The on-screen target starts UNDEFINED, which discards old contents; the clear load op makes that
// harmless. It ends ready for presentation.
const ColorTarget onScreenTarget{"OnScreen", VK_FORMAT_B8G8R8A8_SRGB, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR};

// Only the colour attachment varies between targets. It is always single-sampled, cleared on load
// and stored; stencil is left undefined both ways.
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
        // Indexed by the kind's enum value, so every kind passed in must be below the 13 slots of
        // m_decorators.
        auto& decorator = m_decorators[static_cast<std::size_t>(kind)];
        if (!decorator)
        {
            decorator = MakeDecorator(kind, m_device);
        }
        return decorator;
    }

    // Files live in the staged installation's compiled-shader folder, which the shader tests
    // change.
    std::string CompiledShader(const std::string& name) const { return Paths::CompiledShadersFolder + "/" + name; }

    // One slot per kind value, all null until Decorator fills them.
    std::vector<boost::intrusive_ptr<IContextDecorator>> m_decorators{13};
};

class PipelinesInEachTarget : public Pipelines, public testing::WithParamInterface<ColorTarget>
{
};

TEST_P(PipelinesInEachTarget, EveryDrawnKindGetsItsPipeline)
{
    // The pass is made once and every kind is added to it, so the kinds must coexist in one pass.
    const auto pass = MakeRenderPass(m_device, ColorAttachment(GetParam()));

    for (const Kind kind : drawnKinds)
    {
        pass->AddPipeline(Decorator(kind), 1);
        EXPECT_NE(pass->FindPipeline(kind, 1), VK_NULL_HANDLE) << static_cast<int>(kind);
    }

    // Exactly one pipeline per added kind, with no extras.
    EXPECT_EQ(pass->PipelineCount(), std::size(drawnKinds));
    EXPECT_EQ(pass->FindPipeline(Kind::Null, 1), VK_NULL_HANDLE);
    EXPECT_TRUE(RendererErrors().empty());
}

// The second argument names each instance Offline or OnScreen, taken from the parameter.
INSTANTIATE_TEST_SUITE_P(Targets, PipelinesInEachTarget, testing::Values(offlineTarget, onScreenTarget),
                         [](const testing::TestParamInfo<ColorTarget>& info) { return std::string(info.param.name); });

TEST_F(Pipelines, BeginClearsTheWholeTargetToTheFrameColour)
{
    // Not square, so a swapped side leaves pixels uncleared or runs past the target.
    constexpr std::uint32_t width = 6;
    constexpr std::uint32_t height = 4;
    constexpr VkFormat format = VK_FORMAT_R8G8B8A8_SRGB;
    // Ends in the transfer-source layout, so the copy below can read the image with no transition
    // of its own.
    const ColorTarget readable{"Readable", format, VK_IMAGE_LAYOUT_UNDEFINED, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL};
    const auto pass = MakeRenderPass(m_device, ColorAttachment(readable));
    auto& memory = m_device->GetAllocator().GetMemory();
    const auto color = memory.CreateImage(
        ImageDescription2D(format, width, height, 1, VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT),
        VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    const VkImageView colorView = CreateImageView(m_device->GetDevice(), color.m_image, format, VK_IMAGE_ASPECT_COLOR_BIT, 1);
    // The pass takes a depth attachment as well, so the framebuffer needs a depth view of the same
    // size.
    const auto depth = MakeDepthImage(m_device, width, height);
    const VkImageView views[] = {colorView, depth->GetView()};
    const VkFramebufferCreateInfo framebufferDescription{
        .sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .renderPass = pass->Get(),
        .attachmentCount = 2,
        .pAttachments = views,
        .width = width,
        .height = height,
        .layers = 1,
    };
    VkFramebuffer framebuffer = VK_NULL_HANDLE;
    ASSERT_EQ(vkCreateFramebuffer(m_device->GetDevice(), &framebufferDescription, nullptr, &framebuffer), VK_SUCCESS);
    // Four bytes per pixel: 6 × 4 × 4 = 96 bytes, packed tightly.
    const auto readBack = m_device->GetAllocator().CreateBuffer(width * height * 4, VK_BUFFER_USAGE_TRANSFER_DST_BIT,
                                                                VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);

    {
        // Kept in its own block so that the transient command buffer is destroyed before the
        // read-back buffer is mapped below.
        const auto commands = MakeGraphicsCommandBuffer(m_device)->Begin(m_device->GetGraphicsQueue());
        pass->Begin(commands->Get(), framebuffer, width, height);
        vkCmdEndRenderPass(commands->Get());
        // Makes the pass's colour writes visible to the transfer read in the copy that follows.
        const VkMemoryBarrier written{VK_STRUCTURE_TYPE_MEMORY_BARRIER, nullptr, VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT,
                                      VK_ACCESS_TRANSFER_READ_BIT};
        vkCmdPipelineBarrier(commands->Get(), VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT, 0, 1,
                             &written, 0, nullptr, 0, nullptr);
        // Row length and image height of zero mean the rows are packed tightly, matching the
        // 96-byte buffer.
        const VkBufferImageCopy copy{0, 0, 0, {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1}, {0, 0, 0}, {width, height, 1}};
        vkCmdCopyImageToBuffer(commands->Get(), color.m_image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, readBack->GetBuffer(), 1, &copy);
    }

    // (0.4, 0.2, 0.2, 1) stored in sRGB.
    const auto* bytes = static_cast<const std::uint8_t*>(memory.Map(readBack->GetAllocation()));
    const std::vector<std::uint8_t> pixels(bytes, bytes + width * height * 4);
    std::vector<std::uint8_t> expected;
    for (std::uint32_t pixel = 0; pixel < width * height; ++pixel)
    {
        // Every pixel, not only a corner, must hold the clear colour with alpha 255, so a clear
        // area smaller than the target fails.
        expected.insert(expected.end(), {170, 124, 124, 255});
    }
    EXPECT_EQ(pixels, expected);

    // Destroyed by hand because these objects were made by hand. The depth image and the read-back
    // buffer are freed by their owners.
    vkDestroyFramebuffer(m_device->GetDevice(), framebuffer, nullptr);
    vkDestroyImageView(m_device->GetDevice(), colorView, nullptr);
    memory.DestroyImage(color.m_image, color.m_allocation);
}

TEST_F(Pipelines, EachFrameKeyHasPipelinesOfItsOwnAndLookUpsMakeNone)
{
    const auto pass = MakeRenderPass(m_device, ColorAttachment(offlineTarget));
    // Two kinds under each of two keys gives four pipelines.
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
    // Different kinds under the same key must not share a pipeline.
    EXPECT_NE(pass->FindPipeline(Kind::OverlayText, 7), triangles7);
    EXPECT_EQ(pass->FindPipeline(Kind::Triangles, 7), triangles7);
    // Neither an unknown key nor a kind never added under key 7 may make a pipeline. The count
    // below confirms that looking up created none.
    EXPECT_EQ(pass->FindPipeline(Kind::Triangles, 9), VK_NULL_HANDLE);
    EXPECT_EQ(pass->FindPipeline(Kind::Lines, 7), VK_NULL_HANDLE);
    EXPECT_EQ(pass->PipelineCount(), 4u);
}

TEST_F(Pipelines, MissingPalettedVertexShaderFailsOnlyThePalettedKind)
{
    const auto missing = CompiledShader(Paths::PalettedVertexShaderSpirv);
    // Removed before the pass is made, so only the paletted kind's creation can read the missing
    // file.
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
    // All kinds except the paletted one still got their pipelines.
    EXPECT_EQ(pass->PipelineCount(), std::size(drawnKinds) - 1);
}

TEST_F(Pipelines, ShaderFileThatIsNoSpirvNeverReachesVulkan)
{
    struct Broken
    {
        const char* name;
        std::string bytes;
    };
    // Three files that are not usable bytecode; each must raise an application error naming its
    // path.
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
    // The module keeps the file's bytes exactly as read from disk.
    EXPECT_EQ(std::string(module->GetBytes().begin(), module->GetBytes().end()), bytes);
}
} // namespace
} // namespace Vulkan
