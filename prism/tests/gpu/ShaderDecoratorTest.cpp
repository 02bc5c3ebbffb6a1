/*
 * Checks the descriptor set manager's fixed pool of sets, the null shader decorator, the
 * projection world decorator's set and uniform block, and how textured decorators re-upload their
 * textures as frames advance. The DescriptorSets fixture builds a manager from a projection
 * world's layout on a headless device. The TextureRefresh fixture commits frame numbers on the
 * totem and reads each texture's upload stamp, which records the frame of its last upload.
 */
#include "DrawingDevice.h"
#include "decorators/KindDecorators.h"
#include "decorators/MakeDecorator.h"
#include "shading/DescriptorSetManager.h"
#include "shading/NullShaderDecorator.h"
#include "shading/ProjectionWorldTexture.h"

#include <artkit/GlyphAtlas.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

namespace Vulkan
{
namespace
{
class DescriptorSets : public ::Test::HeadlessDevice
{
protected:
    // A manager of its own on a real set layout, so both of its sets are free.
    boost::intrusive_ptr<ProjectionWorld> m_layoutSource = MakeProjectionWorld(m_device);
    // This manager holds two sets, as the tests below show: two Acquires succeed and the third
    // fails.
    boost::intrusive_ptr<DescriptorSetManager> m_manager = MakeDescriptorSetManager(*m_layoutSource, m_device);
};

TEST_F(DescriptorSets, AThirdAcquireFindsThePoolExhausted)
{
    const VkDescriptorSet first = m_manager->Acquire();
    const VkDescriptorSet second = m_manager->Acquire();

    EXPECT_NE(first, second);
    ::Test::ExpectApplicationError([&] { m_manager->Acquire(); }, "Exhaused descriptor sets!");
}

TEST_F(DescriptorSets, AReturnedSetIsTheNextAcquiredAndCannotBeReturnedTwice)
{
    // The first set stays out. Only the second is returned, and the next Acquire hands that same
    // set back.
    m_manager->Acquire();
    const VkDescriptorSet returned = m_manager->Acquire();

    m_manager->Return(returned);
    ::Test::ExpectApplicationError([&] { m_manager->Return(returned); }, "Attempted to return unused set!");
    EXPECT_EQ(m_manager->Acquire(), returned);
}

TEST_F(DescriptorSets, TheNullShaderDecoratorOffersNothingToMakeSetsFrom)
{
    // Every getter of the null decorator answers null or empty, and building a manager from it
    // throws.
    NullShaderDecorator none;

    EXPECT_EQ(none.GetDescriptorSetLayout(), VK_NULL_HANDLE);
    EXPECT_EQ(none.GetPipelineLayout(), VK_NULL_HANDLE);
    EXPECT_TRUE(none.GetPoolSizes().empty());
    EXPECT_EQ(none.GetPoolSizeCount(), 0u);
    EXPECT_EQ(none.GetUniformBuffer(), nullptr);
    EXPECT_EQ(none.GetDescriptorSet(true), VK_NULL_HANDLE);
    ::Test::ExpectApplicationError([&] { MakeDescriptorSetManager(none, m_device); }, "Creating a descriptor set ouf of null layout!");
}

TEST_F(DescriptorSets, ShaderDecoratorKeepsItsSetAndUniformBlock)
{
    const auto shaderDecorator = MakeProjectionWorld(m_device);
    // The set is made once: asking with true afterwards returns the same handle.
    const VkDescriptorSet set = shaderDecorator->GetDescriptorSet(false);

    EXPECT_NE(set, VK_NULL_HANDLE);
    EXPECT_EQ(shaderDecorator->GetDescriptorSet(true), set);
    EXPECT_EQ(shaderDecorator->GetUniformBuffer()->GetSize(), 180u);
    EXPECT_EQ(shaderDecorator->GetPoolSizeCount(), 1u);
}

// The textures of the textured kinds follow their pixel arrays from frame to frame. The upload
// stamp changes exactly when the pixels are uploaded.
class TextureRefresh : public ::Test::DrawingDevice
{
protected:
    // Writes and commits the frame number that the tests treat as the current frame uploads are
    // stamped with.
    void CommitFrame(std::uint64_t frame)
    {
        m_totem->FrameNumber.Write(frame);
        m_totem->FrameNumber.Commit();
    }

    const boost::intrusive_ptr<Texture>& TextureOf(const boost::intrusive_ptr<IContextDecorator>& decorator)
    {
        // The static_cast requires the decorator to be a TexturedDecorator, as the overlay text
        // decorator used here is.
        return static_cast<TexturedDecorator&>(*decorator).GetTexture();
    }

    // New glyphs take ids.
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> m_ids;
};

TEST_F(TextureRefresh, PixelsChangedInAFrameAreUploadedBeforeTheNextAndUnchangedOnesNever)
{
    CommitFrame(2);
    const auto pixels = m_tools->CreatePixelArray({4, 4}, {10, 20, 30, 255});
    // The pixels are made in frame 2 but the texture in frame 3, so its first upload is stamped 3.
    CommitFrame(3);
    const auto texture = MakeTexture(m_device, pixels, 1);
    const auto shaderDecorator = MakeProjectionWorldTexture(m_device, texture, 0);
    EXPECT_EQ(texture->GetUploadStamp(), 3u);

    // Frame 4's refresh finds no change and keeps stamp 3.
    CommitFrame(4);
    shaderDecorator->RefreshTexture();
    EXPECT_EQ(texture->GetUploadStamp(), 3u);

    // The change happens during frame 4, and frame 5's refresh uploads it.
    pixels->SetPixel(1, 1, {200, 0, 0, 255});
    CommitFrame(5);
    shaderDecorator->RefreshTexture();
    EXPECT_EQ(texture->GetUploadStamp(), 5u);

    for (const std::uint64_t frame : {6u, 7u})
    {
        CommitFrame(frame);
        shaderDecorator->RefreshTexture();
        EXPECT_EQ(texture->GetUploadStamp(), 5u) << "frame " << frame;
    }
}

TEST_F(TextureRefresh, GlyphAddedAfterTheFramesRefreshReachesTheNextFrame)
{
    const Tools::FontSpec font{"Lato", 12, {255, 255, 255}};
    const auto glyphs = m_tools->GetGlyphAtlas();
    const auto decorator = MakeDecorator(RenderedContentKind::OverlayText, m_device);
    IShaderDecorator& shaderDecorator = *decorator->GetShaderDecorator(1);

    // Frame 10 changes the atlas before its refresh, which uploads it.
    CommitFrame(10);
    // Asking for a glyph not yet in the atlas adds it, changing the atlas texture before this
    // frame's refresh.
    glyphs->GetGlyph(L'A', font);
    shaderDecorator.RefreshTexture();
    ASSERT_EQ(TextureOf(decorator)->GetUploadStamp(), 10u);

    // Later in frame 10, outside the tick (the frame-rate report's new digits).
    glyphs->GetGlyph(L'B', font);
    // Glyph B was added after frame 10's refresh, so only frame 11's refresh uploads it, giving
    // stamp 11.
    CommitFrame(11);
    shaderDecorator.RefreshTexture();

    EXPECT_EQ(TextureOf(decorator)->GetUploadStamp(), 11u);
}
} // namespace
} // namespace Vulkan
