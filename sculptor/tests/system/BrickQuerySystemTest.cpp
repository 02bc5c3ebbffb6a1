// The brick query in the running program: the pointer moved over a model by SDL motion, seen by
// the real camera looking straight down, and what the query finds there at its refreshes.
#include "document/Document.h"
#include "highlights/BoxDisplayingEditLimits.h"
#include "query/BrickQuery.h"

#include <bedrock/MessageTotem.h>
#include <blueprint/Blueprint.h>
#include <testsupport/Printers.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace
{
using CellBox = Common::AlignedBox<int>;
using Cell = Model::IModel::Cell;
using std::chrono::microseconds;

constexpr int Side = 700;
// The default rate of 30 refreshes a second, which a rate of 0 stands for.
constexpr std::uint64_t DefaultPeriod = 33'333;
// The stage's frames on the fake clock, a poll period each.
constexpr std::uint64_t FramePeriod = 1'000;
// Refreshes at every frame, for the checks that do not time them.
constexpr int FastRate = 1'000;
constexpr std::uint64_t FastPeriod = 1'000'000 / FastRate;

std::optional<CellBox> CellAt(int x, int y, int z)
{
    return CellBox{{x, y, z}, {x, y, z}};
}

class BrickQueryRun : public Test::SystemStage
{
protected:
    BrickQueryRun()
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}\nEditor/EditorUiRefreshRate = 0"})
    {
    }

    // The pointer onto the world point, then frames for a whole refresh period of a query made at
    // the fast rate, so it has refreshed with the pointer there.
    void PointAt(const WorldPoint& point)
    {
        MoveTo(point);
        RunScript();
        RunFor(microseconds(FastPeriod + FramePeriod));
    }

    Model::IBrick* Place(const boost::intrusive_ptr<Model::IModel>& model, Cell cell)
    {
        auto brick = Vyko::Singleton<Model::SBlueprint>::Instance()->NewBrick(Model::BrickKind::Cube);
        brick->SetColor({120, 90, 200});
        model->PlaceBrick(cell, brick);
        brick->Show(Model::BrickView::Plain);
        return brick.get();
    }
};

TEST_F(BrickQueryRun, FindsTheBrickTheFreeCellAndTheCursorCellUnderThePointer)
{
    // What the test holds goes before the services do.
    {
        const auto model = Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel("Query", {10, 4, 6});
        const boost::intrusive_ptr<Editor::Document> document{
            new Editor::Document(model, Vyko::SharedPath::NewWrapped(std::filesystem::path("content/models/Query.lum_brk")))};
        // Edits after the document was made, so the model's version is ahead of the saved one.
        RunFrames(2);
        Model::IBrick* columnTop = nullptr;
        for (const unsigned short y : {0, 1, 2})
        {
            columnTop = Place(model, {2, y, 2});
        }
        Model::IBrick* columnMiddle = model->BrickAt({2, 1, 2});
        Model::IBrick* toTheCeiling = nullptr;
        for (const unsigned short y : {0, 1, 2, 3})
        {
            toTheCeiling = Place(model, {7, y, 2});
        }
        Model::IBrick* underHidden = Place(model, {5, 0, 1});
        // As the editor hides an enclosed brick.
        Place(model, {5, 1, 1})->Hide(false);
        Model::IBrick* nearSide = Place(model, {8, 0, 0});
        Model::IBrick* farSide = Place(model, {8, 0, 5});
        ASSERT_NE(model->GetVersion(), document->GetSavedVersion());

        const boost::intrusive_ptr<Editor::BoxDisplayingEditLimits> limits{new Editor::BoxDisplayingEditLimits(model->GetBox())};
        limits->SetMode(2);
        limits->Refresh();
        ASSERT_EQ(limits->GetCeiling(), 4);
        ::Test::AimCamera(Renderer(), {5.0f, 2.0f, 3.0f}, 0.0f, 1.5707964f, 50.0f, 1.0f);
        const auto fresh = [&](const Editor::BrickQuery& query) {
            return query.GetHoverStamp() == model->GetVersion() - document->GetSavedVersion();
        };

        // Made with the rate at 0. An edit between two refreshes leaves the stamp stale until the
        // next one, a whole default period after the last.
        {
            const boost::intrusive_ptr<Editor::BrickQuery> query{new Editor::BrickQuery(document.get(), limits.get())};
            MoveTo(WorldPoint{2.5f, 3.0f, 2.5f});
            ASSERT_TRUE(RunUntil([&] { return query->GetHoveredBrick() == columnTop; }));
            const std::uint64_t refreshed = FakeClock()->Now();
            EXPECT_TRUE(fresh(*query)) << query->GetHoverStamp();
            Place(model, {0, 0, 5});
            EXPECT_FALSE(fresh(*query));
            RunFrames(30);
            EXPECT_FALSE(fresh(*query));
            ASSERT_TRUE(RunUntil([&] { return fresh(*query); }));
            const std::uint64_t next = FakeClock()->Now() - refreshed;
            EXPECT_GE(next, DefaultPeriod);
            EXPECT_LT(next, DefaultPeriod + 2 * FramePeriod);
            EXPECT_EQ(query->GetHoveredBrick(), columnTop);
        }

        Config().SetInt("Editor/EditorUiRefreshRate", FastRate);
        const boost::intrusive_ptr<Editor::BrickQuery> query{new Editor::BrickQuery(document.get(), limits.get())};

        // Straight down over a column: its top brick, and the free cell above it.
        PointAt({2.5f, 3.0f, 2.5f});
        EXPECT_EQ(query->GetHoveredBrick(), columnTop);
        EXPECT_TRUE(fresh(*query)) << query->GetHoverStamp();
        EXPECT_EQ(query->GetPlacementCell(), CellAt(2, 3, 2));
        EXPECT_EQ(query->GetLastCursorCell(), CellAt(2, 3, 2));

        // A column up to the ceiling leaves no free cell; the last cursor cell stays.
        PointAt({7.5f, 4.0f, 2.5f});
        EXPECT_EQ(query->GetHoveredBrick(), toTheCeiling);
        EXPECT_EQ(query->GetPlacementCell(), std::nullopt);
        EXPECT_EQ(query->GetLastCursorCell(), CellAt(2, 3, 2));

        // A hidden brick is looked through and counts as a free cell.
        PointAt({5.5f, 2.0f, 1.5f});
        EXPECT_EQ(query->GetHoveredBrick(), underHidden);
        EXPECT_EQ(query->GetPlacementCell(), CellAt(5, 1, 1));

        // An empty floor cell of the model.
        PointAt({5.5f, 0.0f, 4.5f});
        EXPECT_EQ(query->GetHoveredBrick(), nullptr);
        EXPECT_EQ(query->GetPlacementCell(), CellAt(5, 0, 4));
        EXPECT_EQ(query->GetLastCursorCell(), CellAt(5, 0, 4));

        // The floor just left of the model.
        PointAt({-0.5f, 0.0f, 2.5f});
        EXPECT_EQ(query->GetHoveredBrick(), nullptr);
        EXPECT_EQ(query->GetLastCursorCell(), CellAt(-1, 0, 2));

        // Far off the model the ray misses the space searched: nothing is found, and the last cursor
        // cell stays.
        PointAt({28.0f, 0.0f, 3.0f});
        EXPECT_EQ(query->GetHoveredBrick(), nullptr);
        EXPECT_EQ(query->GetPlacementCell(), std::nullopt);
        EXPECT_EQ(query->GetLastCursorCell(), CellAt(-1, 0, 2));

        // Bricks at or above the ceiling are passed over, even shown.
        limits->SetCeiling(2);
        PointAt({2.5f, 3.0f, 2.5f});
        EXPECT_EQ(query->GetHoveredBrick(), columnMiddle);
        EXPECT_EQ(query->GetPlacementCell(), std::nullopt);
        limits->SetCeiling(4);

        // The pointer near the top of the window finds what is drawn at the top: the ray runs down
        // the screen as the pointer does.
        const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
        const WorldPoint nearTop{8.5f, 1.0f, 0.5f};
        const WorldPoint farTop{8.5f, 1.0f, 5.5f};
        const bool nearIsUp = ::Test::PixelOf(Renderer(), nearTop, drawable.m_x, drawable.m_y).m_y <
                              ::Test::PixelOf(Renderer(), farTop, drawable.m_x, drawable.m_y).m_y;
        const WorldPoint& upper = nearIsUp ? nearTop : farTop;
        ASSERT_LT(::Test::PixelOf(Renderer(), upper, drawable.m_x, drawable.m_y).m_y, Side / 2);
        PointAt(upper);
        EXPECT_EQ(query->GetHoveredBrick(), nearIsUp ? nearSide : farSide);

        // A camera inside the searched space, level with a row of the model, sees only what lies
        // ahead: the brick behind it, nearer the searched space's far end, is not found.
        Model::IBrick* lowEnd = Place(model, {0, 0, 4});
        Model::IBrick* highEnd = Place(model, {9, 0, 4});
        const WorldPoint between{4.5f, 0.5f, 4.5f};
        ::Test::AimCamera(Renderer(), between, 1.5707964f, 0.0f, 0.5f, 1.0f);
        const bool lowEndAhead = ::Test::IsInFront(Renderer(), {0.5f, 0.5f, 4.5f});
        ASSERT_NE(lowEndAhead, ::Test::IsInFront(Renderer(), {9.5f, 0.5f, 4.5f}));
        PointAt(between);
        EXPECT_EQ(query->GetHoveredBrick(), lowEndAhead ? lowEnd : highEnd);

    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
