// The toolset the tools' scenarios stand on, in the running program: the brick under the pointer
// counts for the tools only until the model changes, and again once the query has looked anew.
#include "ToolStage.h"
#include "tools/MutatorSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using ToolToolset = SculptorTest::ToolStage;

TEST_F(ToolToolset, TheHoveredBrickIsFreshUntilTheModelChangesAndAgainAfterTheNextLook)
{
    Open({8, 8, 8});
    {
        Model::IBrick* brick = Place({3, 0, 2});
        MoveTo(Top({3, 0, 2}));
        Settle();
        EXPECT_EQ(Toolset().GetBrickQuery()->GetHoveredBrick(), brick);
        EXPECT_EQ(Editor::FreshHoveredBrick(Toolset()), brick);

        // Within the frame of the edit the query still names it, but it may be gone.
        Place({6, 0, 6});
        EXPECT_EQ(Toolset().GetBrickQuery()->GetHoveredBrick(), brick);
        EXPECT_EQ(Editor::FreshHoveredBrick(Toolset()), nullptr);
        Settle();
        EXPECT_EQ(Editor::FreshHoveredBrick(Toolset()), brick);

        // The tools window's first hue, its middle shade.
        EXPECT_EQ(Editor::CurrentColor(Toolset()), (Common::Rgb{120, 0, 0}));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
