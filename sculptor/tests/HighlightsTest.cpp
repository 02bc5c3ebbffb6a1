// Box highlights, their pools and the shell highlight, drawn on the recording renderer through the
// real renderable factory.
#include "EditorServices.h"
#include "base/EditorSettings.h"
#include "highlights/BoxHighlight.h"
#include "highlights/PooledBoxes.h"
#include "highlights/ShellHighlight.h"

#include <artkit/SrgbToLinear.h>
#include <prism/Matrix4x4.h>
#include <prism/Transformer.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeTools.h>
#include <testsupport/Printers.h>
#include <testsupport/RefusingRenderableFactory.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Editor::BoxHighlight;
using Point = Vyko::three_dimensional_coordinate<float>;
using ::testing::ElementsAre;

const Common::Rgb Red{255, 0, 0};
const Common::Rgb Blue{0, 0, 255};
// Grows a box by 0.05 on every side, so a single cell spans 1.1 and starts 0.05 before its corner.
const Point HoverMargin{0.05f, 0.05f, 0.05f};

// Makes an inclusive cell box from a corner and a size. Size 1 gives equal corners, and Cells(2,
// 3, 4, 2, 1, 3) spans 2 to 3, 3 to 3 and 4 to 6.
BoxHighlight::Box Cells(int x, int y, int z, int sx = 1, int sy = 1, int sz = 1)
{
    return {{x, y, z}, {x + sx - 1, y + sy - 1, z + sz - 1}};
}

using Highlights = SculptorTest::EditorServices;

TEST_F(Highlights, TheSameBoxTwiceKeepsOneDrawableAndAMovedBoxOnlyMovesIt)
{
    BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");

    highlight.SetBox(Cells(2, 3, 4));
    highlight.SetBox(Cells(2, 3, 4));
    highlight.SetBox(Cells(7, 0, 1));

    // The renderable is named for the highlight name plus the extent, 1 + 2 × 0.05, printed at
    // float precision.
    const auto* renderable = Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}");
    ASSERT_NE(renderable, nullptr);
    ASSERT_EQ(renderable->Instances().size(), 1u);
    EXPECT_EQ(renderable->Instances()[0]->Name(), "/$1#");
    // Only the last box counts: its corner 7, 0, 1 less the 0.05 margin.
    EXPECT_EQ(SculptorTest::TranslationOf(*renderable->Instances()[0]), (Point{6.95f, -0.05f, 0.95f}));
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    // One id for one drawable: both the repeated box and the moved box reuse it.
    EXPECT_EQ(m_ids->Issued(), 1);
}

TEST_F(Highlights, ABoxOfAnotherSizeGetsANewDrawableOnARenderableNamedForItsExtent)
{
    BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");
    highlight.SetBox(Cells(0, 0, 0));

    highlight.SetBox(Cells(2, 3, 4, 2, 1, 3));

    // The extents are 2 + 0.1, 1.1 and 3 + 0.1, and 2.1 prints as 2.0999999 at float precision.
    const auto* renderable = Lines("HoveredBrick{2.0999999,1.10000002,3.0999999}");
    ASSERT_NE(renderable, nullptr);
    ASSERT_EQ(renderable->Instances().size(), 1u);
    const auto& drawable = *renderable->Instances()[0];
    // Id 2, because the first size's drawable took id 1.
    EXPECT_EQ(drawable.Name(), "/$2#");
    EXPECT_EQ(SculptorTest::TranslationOf(drawable), (Point{1.95f, 2.95f, 3.95f}));
    EXPECT_TRUE(drawable.IsVisible());
    EXPECT_EQ(SculptorTest::FarCorner(renderable->Mesh()), (Point{2.0999999f, 1.10000002f, 3.0999999f}));
    EXPECT_EQ(renderable->Mesh().m_lineWidth, 3.0f);
    EXPECT_EQ(renderable->BuilderRequests().back(), false) << "the width goes to the builder the factory reopened";
}

// Without its drawable the highlight has nothing to show: a kept drawable would be hidden by Show,
// and setting the box again would not need a new one.
TEST_F(Highlights, AnEmptyBoxReleasesTheDrawableAndShowThenDoesNothing)
{
    BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");
    highlight.SetBox(Cells(0, 0, 0));

    highlight.SetBox(std::nullopt);
    highlight.Show();
    highlight.Hide();

    const auto* renderable = Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}");
    ASSERT_EQ(renderable->Instances().size(), 1u);
    // The drawable is released rather than hidden: the renderer still holds it visible, and Show
    // and Hide no longer reach it.
    EXPECT_TRUE(renderable->Instances()[0]->IsVisible());
    EXPECT_FALSE(highlight.GetBox());

    highlight.SetBox(Cells(0, 0, 0));
    // A new box needs a new drawable, so the renderable gains a second instance.
    EXPECT_EQ(renderable->Instances().size(), 2u);
}

TEST_F(Highlights, ShowAndHideSwitchTheDrawableOfABox)
{
    BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");
    // Show is called before any box exists and must not fail; the drawable made later is then
    // switched by Hide and Show.
    highlight.Show();
    highlight.SetBox(Cells(0, 0, 0));
    const auto& drawable = *Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}")->Instances().at(0);

    highlight.Hide();
    EXPECT_FALSE(drawable.IsVisible());
    highlight.Show();
    EXPECT_TRUE(drawable.IsVisible());
}

struct MarginCase
{
    float margin;
    std::string renderable;
    // The expected extent is 1 + 2 × margin, so -0.45 gives 0.1 and 0 gives 1.
    float extent;

    friend void PrintTo(const MarginCase& margin, std::ostream* stream) { *stream << "margin " << margin.margin; }
};

class HighlightMargins : public Highlights, public testing::WithParamInterface<MarginCase>
{
};

TEST_P(HighlightMargins, GrowOrShrinkTheBoxOnEverySide)
{
    const auto& [margin, name, extent] = GetParam();
    BoxHighlight highlight({margin, margin, margin}, Red, "Shell");

    highlight.SetBox(Cells(2, 2, 2));

    const auto* renderable = Lines(name);
    ASSERT_NE(renderable, nullptr);
    const Point far = SculptorTest::FarCorner(renderable->Mesh());
    EXPECT_FLOAT_EQ(far.m_x, extent);
    EXPECT_FLOAT_EQ(far.m_y, extent);
    EXPECT_FLOAT_EQ(far.m_z, extent);
    // The drawable starts one margin before the cell's corner: at 2.45 for a margin of -0.45.
    EXPECT_FLOAT_EQ(SculptorTest::TranslationOf(*renderable->Instances().at(0)).m_x, 2.0f - margin);
}

INSTANTIATE_TEST_SUITE_P(Cells, HighlightMargins,
                         testing::Values(MarginCase{-0.45f, "Shell{0.100000024,0.100000024,0.100000024}", 0.1f},
                                         MarginCase{0.0f, "Shell{1,1,1}", 1.0f}));

// The name holds the extent but not the colour. A second box of one name, extent and colour is
// one more instance: the shape is neither rebuilt nor published again.
TEST_F(Highlights, BoxesOfOneNameExtentAndColourShareOneRenderableBuiltOnce)
{
    BoxHighlight first(HoverMargin, Red, "HoveredBrick");
    BoxHighlight second(HoverMargin, Red, "HoveredBrick");

    first.SetBox(Cells(0, 0, 0));
    const auto* renderable = Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}");
    ASSERT_NE(renderable, nullptr);
    // Build requests so far, kept to compare after the second box is set.
    const auto builds = renderable->BuilderRequests().size();
    second.SetBox(Cells(3, 0, 0));

    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    EXPECT_EQ(renderable->Instances().size(), 2u);
    EXPECT_EQ(renderable->BuilderRequests().size(), builds) << "the shape was built again";
    // Publishing is a lookup that creates, and exactly one happens for both boxes.
    const auto publishes = std::ranges::count_if(m_prism->LookUps(), [](const auto& lookUp) { return lookUp.creating; });
    EXPECT_EQ(publishes, 1);
}

// Boxes of one name and extent in two colours still share one renderable, in the colour built last.
TEST_F(Highlights, BoxesOfOneNameAndExtentShareOneRenderableInTheColourBuiltLast)
{
    BoxHighlight red(HoverMargin, Red, "HoveredBrick");
    BoxHighlight blue(HoverMargin, Blue, "HoveredBrick");

    red.SetBox(Cells(0, 0, 0));
    blue.SetBox(Cells(3, 0, 0));

    EXPECT_EQ(m_prism->RenderableCount(), 1u);
    const auto* renderable = Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}");
    ASSERT_NE(renderable, nullptr);
    EXPECT_EQ(renderable->Instances().size(), 2u);
    for (const auto& vertex : renderable->Mesh().m_vertices)
    {
        // ASSERT stops at the first vertex that is not in the second box's colour.
        ASSERT_EQ(vertex.color, Tools::SrgbToLinear(Blue));
    }
}

// The renderer keeps released drawables for reuse: one that kept a parent gone since would be
// placed through freed memory at its next draw.
TEST_F(Highlights, ABoxInAParentsFrameMovesWithItAndItsReleasedDrawablesForgetIt)
{
    Vulkan::Transformer parent;
    // Moves its children 10 along x.
    parent.SetOp({Vulkan::TransformOpKind::Translate, 10.0f, 0.0f, 0.0f});
    {
        BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");
        highlight.SetParent(&parent);
        highlight.SetBox(Cells(2, 3, 4));
        const auto* small = Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}");
        ASSERT_NE(small, nullptr);
        const auto& first = *small->Instances()[0];
        // The near corner comes to 2 - 0.05 + 10 = 11.95 along x and 3 - 0.05 = 2.95 along y.
        const auto corner = Vulkan::Apply(first.GetTransformer().Compose(), {0.0f, 0.0f, 0.0f, 1.0f});
        EXPECT_FLOAT_EQ(corner.m_x, 11.95f);
        EXPECT_FLOAT_EQ(corner.m_y, 2.95f);

        highlight.SetBox(Cells(2, 3, 4, 2, 1, 1));
        EXPECT_EQ(first.GetTransformer().GetParent(), nullptr) << "a drawable replaced for a new size";
        const auto& second = *Lines("HoveredBrick{2.0999999,1.10000002,1.10000002}")->Instances()[0];
        EXPECT_EQ(second.GetTransformer().GetParent(), &parent);
    }
    // Read after the highlight is gone: the renderer still holds the drawable.
    const auto& last = *Lines("HoveredBrick{2.0999999,1.10000002,1.10000002}")->Instances()[0];
    EXPECT_EQ(last.GetTransformer().GetParent(), nullptr) << "the drawable of a highlight gone";
}

TEST(RefusedHighlight, StaysUndrawnWithoutFailing)
{
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools;
    // No fixture here, only fake tools whose factory is a RefusingRenderableFactory, plus fake
    // ids.
    tools->m_renderableFactory = new ::Test::RefusingRenderableFactory();
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> ids;
    BoxHighlight highlight(HoverMargin, Red, "HoveredBrick");

    highlight.SetBox(Cells(0, 0, 0));
    highlight.SetBox(Cells(1, 0, 0));
    highlight.Show();
    highlight.Hide();

    // The box is kept even though no drawable was ever made, and no id was spent.
    EXPECT_EQ(highlight.GetBox(), Cells(1, 0, 0));
    EXPECT_EQ(ids->Issued(), 0);
}

class Pools : public Highlights
{
protected:
    // The pool takes key records and reads their values through the configuration.
    Editor::PooledBoxes m_pool{Editor::Settings::BrickHoverHighlightMargin, Editor::Settings::BrickHoverHighlightColor,
                               "HoveredBrick"};
};

TEST_F(Pools, ReleaseAllHidesEveryBoxAndHandsThemOutAgainFromTheFirst)
{
    std::vector<BoxHighlight*> first;
    for (int x = 0; x < 3; ++x)
    {
        first.push_back(m_pool.Acquire());
        first.back()->SetBox(Cells(x, 0, 0));
    }

    m_pool.ReleaseAll();

    // The released boxes are handed out again from the first, so no new box is made.
    EXPECT_EQ(m_pool.Acquire(), first[0]);
    EXPECT_EQ(m_pool.Boxes().size(), 3u);
    for (const auto& drawable : Lines("HoveredBrick{1.10000002,1.10000002,1.10000002}")->Instances())
    {
        EXPECT_FALSE(drawable->IsVisible()) << drawable->Name();
    }
    EXPECT_EQ(first[2]->GetBox(), Cells(2, 0, 0)) << "released boxes keep their place";
}

TEST_F(Pools, ABoxGivenBackIsTheNextOneHandedOut)
{
    BoxHighlight* first = m_pool.Acquire();
    BoxHighlight* second = m_pool.Acquire();

    m_pool.Release(first);

    EXPECT_EQ(m_pool.Acquire(), first);
    EXPECT_NE(m_pool.Acquire(), second);
    // The pool now holds first, second and one new box, because second was never given back.
    EXPECT_EQ(m_pool.Boxes().size(), 3u);
}

TEST_F(Highlights, APoolReadsItsColourBeforeItsMargin)
{
    m_config->Set("Editor/BrickHoverHighlightMargin", "{1,2}");
    // Both keys are malformed, and the error names the colour key, so the colour is read before
    // the margin.
    m_config->Set("Editor/BrickHoverHighlightColor", "{1,2}");

    ::Test::ExpectApplicationError(
        [] { Editor::PooledBoxes(Editor::Settings::BrickHoverHighlightMargin, Editor::Settings::BrickHoverHighlightColor, "H"); },
        "Failed to read configuration key: Editor/BrickHoverHighlightColor.");
}

TEST_F(Highlights, TheShellHighlightAddsItsEightKeysColourBeforeMargin)
{
    // A 4 by 4 by 4 model for the shell to work on.
    const auto model = m_blueprint->NewModel("Shell", {4, 4, 4});

    const boost::intrusive_ptr<Editor::ShellHighlight> shell{new Editor::ShellHighlight(model)};

    // Each of the four pools asks for its colour and then its margin, in this order.
    EXPECT_THAT(m_config->Asked(),
                ElementsAre("Editor/OutsideHighlightColor", "Editor/OutsideHighlightMargin", "Editor/CavityHighlightColor",
                            "Editor/CavityHighlightMargin", "Editor/OccupiedHighlightColor", "Editor/OccupiedHighlightMargin",
                            "Editor/ShellHighlightColor", "Editor/ShellHighlightMargin"));
    // The margin was absent, so reading it stored its default text.
    EXPECT_EQ(m_config->Values().at("Editor/ShellHighlightMargin"), "{-0.449999988,-0.449999988,-0.449999988}");
    EXPECT_EQ(shell->Pools().size(), 4u);
    EXPECT_EQ(m_prism->RenderableCount(), 0u) << "its pools never hand out a box";
}
} // namespace
