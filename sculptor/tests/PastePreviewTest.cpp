// The paste preview as it follows the cursor: after every move each clipboard brick has one box
// on show, of the class and at the place a fresh look at the model gives, whether the preview
// moved its boxes or drew them anew; also after the model or the clipboard changed in between.
#include "CommandServices.h"
#include "base/EditorSettings.h"
#include "commands/Clipboard.h"
#include "tools/PastePreview.h"

#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <prism/Matrix4x4.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Editor::PastePreview;
using Point = Vyko::three_dimensional_coordinate<float>;

// A box on show: its class (the pool's name), its extent and the corner it is drawn from.
struct ShownBox
{
    std::string pool;
    std::string extent;
    Point corner;

    bool operator<(const ShownBox& other) const
    {
        return std::tie(pool, extent, corner.m_x, corner.m_y, corner.m_z) <
               std::tie(other.pool, other.extent, other.corner.m_x, other.corner.m_y, other.corner.m_z);
    }
    bool operator==(const ShownBox& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownBox& box)
{
    return out << box.pool << box.extent << " at (" << box.corner.m_x << ", " << box.corner.m_y << ", "
               << box.corner.m_z << ")";
}

class PastePreviewMoves : public SculptorTest::CommandServices
{
protected:
    struct PoolKind
    {
        std::string name;
        Point margin;
    };

    PastePreviewMoves()
    {
        // Bricks of three sizes, with gaps, so a move lands some on cells the last position
        // covered and some on cells it did not.
        for (const auto& [cell, size] : std::vector<std::pair<Cell, Model::IBrick::Size>>{
                 {{2, 0, 2}, {1, 1, 1}},
                 {{3, 0, 2}, {1, 1, 1}},
                 {{5, 0, 2}, {2, 1, 1}},
                 {{2, 1, 3}, {1, 1, 1}},
                 {{3, 0, 4}, {1, 2, 1}},
                 {{4, 0, 4}, {1, 1, 1}},
             })
        {
            m_clipboard->Add(*NewBrick(cell, size));
        }
        // Bricks in the model; the large one is met at its minimum corner and inside it.
        Place({4, 0, 4}, {2, 1, 2});
        Place({1, 0, 1});
        Place({7, 0, 0});
        Place({3, 0, 3});
        Place({9, 0, 9});
    }

    // What the renderer shows of the preview: the visible drawables of every pool's shapes, for
    // every size of brick any clipboard of these tests holds.
    std::vector<ShownBox> Drawn() const
    {
        std::vector<ShownBox> drawn;
        for (const PoolKind& kind : Kinds())
        {
            std::set<std::string> extents;
            for (const Box& size : Sizes())
            {
                extents.insert(ExtentText(size, kind.margin));
            }
            for (const std::string& extent : extents)
            {
                const auto* renderable = Lines(kind.name + extent);
                if (renderable == nullptr)
                {
                    continue;
                }
                for (const auto& instance : renderable->Instances())
                {
                    if (instance->IsVisible())
                    {
                        drawn.push_back({kind.name, extent, CornerOf(*instance)});
                    }
                }
            }
        }
        return Normalised(std::move(drawn));
    }

    // A box per clipboard brick, classified afresh: out of the model when its moved box is not
    // wholly inside, else replaced when a brick covers its moved minimum corner, else new.
    std::vector<ShownBox> Expected(const PastePreview::Position& position) const
    {
        const Box clipboardBox = *m_clipboard->GetBox();
        std::vector<ShownBox> expected;
        for (const auto& clone : m_clipboard->Clones())
        {
            const Box own = clone->GetBox();
            const Box moved{{own.m_min.m_x + position.m_x - clipboardBox.m_min.m_x,
                             own.m_min.m_y + position.m_y - clipboardBox.m_min.m_y,
                             own.m_min.m_z + position.m_z - clipboardBox.m_min.m_z},
                            {own.m_max.m_x + position.m_x - clipboardBox.m_min.m_x,
                             own.m_max.m_y + position.m_y - clipboardBox.m_min.m_y,
                             own.m_max.m_z + position.m_z - clipboardBox.m_min.m_z}};
            const PoolKind& kind = Kinds()[ClassOf(moved)];
            expected.push_back({kind.name, ExtentText(own, kind.margin),
                                {static_cast<float>(moved.m_min.m_x) - kind.margin.m_x,
                                 static_cast<float>(moved.m_min.m_y) - kind.margin.m_y,
                                 static_cast<float>(moved.m_min.m_z) - kind.margin.m_z}});
        }
        return Normalised(std::move(expected));
    }

    PastePreview m_preview{&m_toolset, m_model.get()};

private:
    // Where the drawable's placement, its parent's included, puts the shape's origin.
    static Point CornerOf(const Vulkan::IInstance& instance)
    {
        const auto corner = Vulkan::Apply(instance.GetTransformer().Compose(), {0.0f, 0.0f, 0.0f, 1.0f});
        return {corner.m_x, corner.m_y, corner.m_z};
    }

    static std::vector<Box> Sizes()
    {
        return {{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 1, 1}}};
    }

    // New, replaced, out of the model.
    static const std::vector<PoolKind>& Kinds()
    {
        static const std::vector<PoolKind> kinds{
            {"NewBrick", Common::Config::ReadKey(Editor::Settings::PositionHighlightMargin)},
            {"ReplBrick", Common::Config::ReadKey(Editor::Settings::ReplaceHighlightMargin)},
            {"OutOfModel", Common::Config::ReadKey(Editor::Settings::OutOfModelHighlightMargin)}};
        return kinds;
    }

    std::size_t ClassOf(const Box& moved) const
    {
        if (!m_model->GetBox().Contains(moved))
        {
            return 2;
        }
        const Cell corner{static_cast<unsigned short>(moved.m_min.m_x), static_cast<unsigned short>(moved.m_min.m_y),
                          static_cast<unsigned short>(moved.m_min.m_z)};
        return m_model->BrickAt(corner) != nullptr ? 1 : 0;
    }

    static std::string ExtentText(const Box& box, const Point& margin)
    {
        return Vyko::CoordinateToText(Point{static_cast<float>(box.m_max.m_x - box.m_min.m_x + 1) + 2.0f * margin.m_x,
                                            static_cast<float>(box.m_max.m_y - box.m_min.m_y + 1) + 2.0f * margin.m_y,
                                            static_cast<float>(box.m_max.m_z - box.m_min.m_z + 1) + 2.0f * margin.m_z});
    }

    // Sorted, the corners rounded to a thousandth of a cell: a box moved by its parent lands
    // there by another sum of floats than a fresh one.
    static std::vector<ShownBox> Normalised(std::vector<ShownBox> boxes)
    {
        const auto round = [](float value) { return std::round(value * 1000.0f) / 1000.0f; };
        for (ShownBox& box : boxes)
        {
            box.corner = {round(box.corner.m_x), round(box.corner.m_y), round(box.corner.m_z)};
        }
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    }
};

TEST_F(PastePreviewMoves, AfterEveryMoveEachBrickHasTheClassAndPlaceAFreshLookGives)
{
    // One step at a time, across the bricks, partly and wholly out of the model, into the ring
    // around it, back to a position shown before, and a leap with no cell in common.
    const std::vector<PastePreview::Position> moves{
        {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 2}, {3, 0, 3}, {5, 0, 5}, {6, 0, 5},
        {7, 0, 7}, {8, 0, 8}, {9, 9, 9}, {-1, 0, 3}, {0, 0, 3}, {3, 0, 3}, {2, 1, 2}, {2, 0, 2},
    };
    for (const auto& position : moves)
    {
        m_preview.Place(position);
        EXPECT_EQ(Drawn(), Expected(position)) << "at (" << position.m_x << ", " << position.m_y << ", " << position.m_z << ")";
    }
}

// A paste, an undo or a new copy between two moves changes what the last position saw.
TEST_F(PastePreviewMoves, AfterTheModelOrTheClipboardChangedAMoveLooksAgain)
{
    m_preview.Place({1, 0, 1});
    // Cells that boxes stand on now and others will stand on after the step: one filled, one
    // emptied.
    Place({2, 0, 1});
    m_model->RemoveBrick({3, 0, 3});
    m_preview.Place({2, 0, 1});
    EXPECT_EQ(Drawn(), Expected({2, 0, 1}));
    m_preview.Place({1, 0, 1});
    EXPECT_EQ(Drawn(), Expected({1, 0, 1}));

    m_clipboard->Clear();
    m_clipboard->Add(*NewBrick({0, 0, 0}, {2, 2, 2}));
    m_clipboard->Add(*NewBrick({2, 0, 0}));
    m_preview.Place({1, 0, 2});
    EXPECT_EQ(Drawn(), Expected({1, 0, 2}));
    m_preview.Place({8, 0, 1});
    EXPECT_EQ(Drawn(), Expected({8, 0, 1}));

    // Cleared, the preview shows nothing, and draws again at the position it stood at.
    m_preview.Clear();
    EXPECT_TRUE(Drawn().empty());
    m_preview.Place({8, 0, 1});
    EXPECT_EQ(Drawn(), Expected({8, 0, 1}));
}
} // namespace
