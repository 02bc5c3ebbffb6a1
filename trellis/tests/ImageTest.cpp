// Images and the null image against the recording renderer.
#include "Image.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <flourish/SrgbTransfer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;

// As the atlas gives a 32 × 16 entry at texel (64, 128) of 256 × 256: half a texel inside its edges.
const Tools::UvRect Area{64.5f / 256, 128.5f / 256, 95.5f / 256, 143.5f / 256};

class ImageTest : public UiTest::WithFakeRenderer
{
protected:
    // An image of 32 × 16 pixels over Area at z 4, drawn as textured triangles unless another kind
    // is given.
    static Ui::ImageDescription Icon(std::string name = "Icon/OkButtonUp", RenderedContentKind kind = RenderedContentKind::OverlayTexturedTriangles)
    {
        return {std::move(name), {32, 16}, Area, 4, kind};
    }
    // Looks up the mesh filed under the given name and kind; that renderable must already exist.
    const ::Test::FakeMesh& Mesh(const std::string& name = "Icon/OkButtonUp",
                                 RenderedContentKind kind = RenderedContentKind::OverlayTexturedTriangles) const
    {
        return m_prism->Renderable(name, kind)->Mesh();
    }
    // Collects the texture coordinates of the mesh's vertices in order, so they can be compared
    // with whole-texel corners.
    static std::vector<Vyko::two_dimensional_coordinate<float>> Uvs(const ::Test::FakeMesh& mesh)
    {
        std::vector<Vyko::two_dimensional_coordinate<float>> uvs;
        for (const auto& vertex : mesh.m_vertices)
        {
            uvs.push_back(vertex.uv);
        }
        return uvs;
    }
};

TEST_F(ImageTest, IsTheAtlasAreaTexelForPixelOverFourRedCorners)
{
    const auto image = Ui::MakeImage(Icon());
    image->Show();
    const auto& mesh = Mesh();
    // Two triangles over the four corners, which go round from the top left.
    EXPECT_THAT(mesh.m_triangles, ElementsAre(Vulkan::IndexTriangle{0, 1, 3}, Vulkan::IndexTriangle{1, 2, 3}));
    // On whole pixels, reaching the entry's edges: each pixel's centre samples a texel's centre.
    std::vector<Vyko::two_dimensional_coordinate<float>> corners;
    for (const auto& vertex : mesh.m_vertices)
    {
        corners.push_back({vertex.position.m_x, vertex.position.m_y});
        EXPECT_EQ(vertex.color, Sfx::SrgbToLinear({250, 0, 0}));
        EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::NoLight, vertex.effects), 1u);
    }
    // Positions are twice the pixel size over 800 × 600: the 32-pixel width gives 64 / 800 and the
    // 16-pixel height gives 32 / 600.
    EXPECT_THAT(corners, ElementsAre(Vyko::two_dimensional_coordinate<float>{0.0f, 0.0f},
                                     Vyko::two_dimensional_coordinate<float>{64.0f / 800, 0.0f},
                                     Vyko::two_dimensional_coordinate<float>{64.0f / 800, 32.0f / 600},
                                     Vyko::two_dimensional_coordinate<float>{0.0f, 32.0f / 600}));
    // The half-texel inset of Area is undone at the corners: 64.5 − 0.5 gives 64 / 256 = 0.25 and
    // 95.5 + 0.5 gives 96 / 256 = 0.375, and rows 128 and 144 likewise give 0.5 and 0.5625.
    EXPECT_THAT(Uvs(mesh), ElementsAre(Vyko::two_dimensional_coordinate<float>{0.25f, 0.5f},
                                       Vyko::two_dimensional_coordinate<float>{0.375f, 0.5f},
                                       Vyko::two_dimensional_coordinate<float>{0.375f, 0.5625f},
                                       Vyko::two_dimensional_coordinate<float>{0.25f, 0.5625f}));
    EXPECT_EQ(image->GetZDepth(), 1);
}

TEST_F(ImageTest, ImagesOfOneNameShareTheRenderableAndTheLastBuildWins)
{
    const auto first = Ui::MakeImage(Icon());
    auto other = Icon();
    other.m_area = {0.0f, 0.0f, 0.125f, 0.125f};
    const auto second = Ui::MakeImage(other);
    first->Show();
    second->Show();
    // Both images have the same name and kind, so one renderable holds them, and its mesh shows
    // the area of the image built later.
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    EXPECT_TRUE(UiTest::SameArea(UiTest::DrawnArea(Mesh()), other.m_area));
}

TEST_F(ImageTest, ACursorImageIsFiledUnderTheCursorKindWithTheSameMesh)
{
    Ui::MakeImage(Icon("Icon/Cursor", RenderedContentKind::OverlayCursor))->Show();
    Ui::MakeImage(Icon("Icon/Plain"))->Show();
    const auto& cursor = Mesh("Icon/Cursor", RenderedContentKind::OverlayCursor);
    const auto& plain = Mesh("Icon/Plain");
    ASSERT_EQ(cursor.m_vertices.size(), 4u);
    for (int corner = 0; corner < 4; ++corner)
    {
        // The cursor kind builds the same corners and coordinates as a plain image; only the kind
        // it is filed under differs.
        EXPECT_EQ(cursor.m_vertices[corner].position, plain.m_vertices[corner].position);
        EXPECT_EQ(cursor.m_vertices[corner].uv, plain.m_vertices[corner].uv);
    }
    // The cursor image is not also filed under textured triangles.
    EXPECT_EQ(m_prism->Renderable("Icon/Cursor", RenderedContentKind::OverlayTexturedTriangles), nullptr);
}

TEST_F(ImageTest, ANewTextureAreaAlwaysRebuildsAlsoAfterTheMeshWasDrawn)
{
    const auto image = Ui::MakeImage(Icon());
    image->Show();
    // Setting the area the image already has still asks for a relayout.
    image->SetTextureArea(Area);
    EXPECT_TRUE(image->NeedsRelayout());
    m_prism->Renderable("Icon/OkButtonUp", RenderedContentKind::OverlayTexturedTriangles)->Draw();
    // A new area set after Draw is built into the drawn mesh, with no calls ignored.
    image->SetTextureArea({0.5f, 0.5f, 1.0f, 1.0f});
    image->Show();
    EXPECT_TRUE(UiTest::SameArea(UiTest::DrawnArea(Mesh()), {0.5f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(m_prism->Renderable("Icon/OkButtonUp", RenderedContentKind::OverlayTexturedTriangles)->Ignoring().m_ignoredCalls, 0);
}

TEST_F(ImageTest, ANullImageDrawsNothingUnderTheSharedNullRenderable)
{
    const auto image = Ui::MakeNullImage(Icon());
    image->SetTextureArea({0.5f, 0.5f, 1.0f, 1.0f});
    image->Show();
    // The null image is filed under the shared name Null with the Null kind and an empty mesh; the
    // instance keeps the image's name, and the image keeps its size and z.
    const auto* null = m_prism->Renderable("Null", RenderedContentKind::Null);
    ASSERT_NE(null, nullptr);
    // The texture area set before Show adds no renderable of its own, so the shared null
    // renderable is the only one.
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    EXPECT_TRUE(null->Mesh().m_vertices.empty());
    EXPECT_EQ(null->Instances().back()->Name(), "Icon/OkButtonUp");
    EXPECT_EQ(image->GetZDepth(), 1);
    EXPECT_EQ(image->GetSize(), (Ui::Pixels{32, 16}));
    EXPECT_EQ(image->GetZ(), 4);
}
} // namespace
