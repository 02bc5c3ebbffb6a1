// The edit limits and their display on the recording renderer: what is built, where it is placed,
// and what the limits and the camera show and hide.
#include "EditorServices.h"
#include "highlights/BoxDisplayingEditLimits.h"

#include <artkit/SrgbToLinear.h>
#include <prism/Matrix4x4.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Point = Vyko::three_dimensional_coordinate<float>;
using Limits = Editor::BoxDisplayingEditLimits;
using ::Test::FakeInstance;
using ::Test::FakeRenderable;

// A model of 10 x 4 x 6 cells.
const Common::AlignedBox<int> ModelBox{{0, 0, 0}, {9, 3, 5}};

// Runs a point through the instance's composed transform in homogeneous form. With w 1 the point
// is a position, so the translation applies; with w 0 it is a direction that the translation
// cannot move. The fourth component of the result is dropped.
Point Transformed(const FakeInstance& instance, const Point& point, float w = 1.0f)
{
    const auto moved = Vulkan::Apply(instance.GetTransformer().Compose(), {point.m_x, point.m_y, point.m_z, w});
    return {moved.m_x, moved.m_y, moved.m_z};
}

// Compares each axis within 1e-4 rather than exactly, because placed corners come out of float
// matrix products. On failure the message prints both points.
testing::AssertionResult Near(const Point& actual, const Point& expected)
{
    if (std::abs(actual.m_x - expected.m_x) < 1e-4f && std::abs(actual.m_y - expected.m_y) < 1e-4f &&
        std::abs(actual.m_z - expected.m_z) < 1e-4f)
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is not " << expected;
}

// Demands at least one vertex, so an empty mesh cannot pass vacuously. It compares against the
// linear form of the sRGB colour, the form these tests expect the built meshes to hold.
bool AllOfColor(const ::Test::FakeMesh& mesh, const Common::Rgb& color)
{
    return !mesh.m_vertices.empty() && std::all_of(mesh.m_vertices.begin(), mesh.m_vertices.end(), [&](const auto& vertex) {
        return vertex.color == Tools::SrgbToLinear(color);
    });
}

class EditLimits : public SculptorTest::EditorServices
{
protected:
    // Builds the display over ModelBox on the first call and returns the same one afterwards, so a
    // test can change the configuration before that first call. Tests that assign m_limits
    // themselves use their own box instead.
    Limits& Display()
    {
        if (!m_limits)
        {
            m_limits = new Limits(ModelBox);
        }
        return *m_limits;
    }

    // A null renderable yields null, so this chains onto Lines and Triangles, which give null when
    // nothing of that name was drawn. Otherwise it returns the first instance with exactly that
    // name, or null.
    static FakeInstance* Named(const FakeRenderable* renderable, const std::string& name)
    {
        if (renderable == nullptr)
        {
            return nullptr;
        }
        for (const auto& instance : renderable->Instances())
        {
            if (instance->Name() == name)
            {
                return instance.get();
            }
        }
        return nullptr;
    }

    // Both dereference the lookup unchecked, so the renderable and its named instance must exist.
    FakeInstance& Rim(const std::string& renderable) { return *Named(Lines(renderable), "InstanceOf"); }
    FakeInstance& Extent() { return *Named(Lines("Extent"), "/BoxI"); }

    // Only sets the camera's world position, with w 1. The tests call Refresh afterwards before
    // checking what the display shows.
    void PutEyeAt(const Point& eye)
    {
        m_prism->Studio().Camera()->m_positioner->m_aperture.m_worldPosition = {eye.m_x, eye.m_y, eye.m_z, 1.0f};
    }

    // Calling reset on it ends the display, which one test does before building another.
    boost::intrusive_ptr<Limits> m_limits;
};

struct SideCase
{
    std::string grid;
    std::string instance;
    // The grid's far corner (its size) as built, then where the display puts it.
    Point gridFar;
    Point placedFar;
    // Counts interior lines only: for each of the grid's two axes, one fewer than the cells along
    // it, summed. For the 10 by 6 floor that is 9 + 5.
    std::size_t lines;
    // The arrow's origin sits one cell outside the middle of its face. For the floor that is x 5
    // and z 3, the centre of 10 by 6, at y -1.
    Point arrowAt;
    // A unit direction into the box, checked with w 0 so that the placement's translation is
    // ignored.
    Point arrowAlong;
};

// Grids are built flat in x and z, and placement turns each onto its face. XYPlaneF's far corner
// (10, 0, 4) lands on (10, 4, 0), so its z extent becomes height on the z 0 face. Each Ceiling row
// sits on the opposite face, at y 4, z 6 or x 10.
const std::vector<SideCase> SideCases{
    {"ZXPlane", "Floor", {10, 0, 6}, {10, 0, 6}, 9 + 5, {5, -1, 3}, {0, 1, 0}},
    {"ZXPlane", "Ceiling", {10, 0, 6}, {10, 4, 6}, 9 + 5, {5, 5, 3}, {0, -1, 0}},
    {"XYPlaneF", "Floor", {10, 0, 4}, {10, 4, 0}, 9 + 3, {5, 2, -1}, {0, 0, 1}},
    {"XYPlaneC", "Ceiling", {10, 0, 4}, {10, 4, 6}, 9 + 3, {5, 2, 7}, {0, 0, -1}},
    {"YZPlaneF", "Floor", {4, 0, 6}, {0, 4, 6}, 3 + 5, {-1, 2, 3}, {1, 0, 0}},
    {"YZPlaneC", "Ceiling", {4, 0, 6}, {10, 4, 6}, 3 + 5, {11, 2, 3}, {-1, 0, 0}},
};

// The ceiling is one past the top row: rows 0 to 3 give a ceiling of 4.
TEST_F(EditLimits, StartWithTheWholeHeightEditableAndMode1)
{
    const Limits& limits = Display();

    EXPECT_EQ(limits.GetBox(), ModelBox);
    EXPECT_EQ(limits.GetFloor(), 0);
    EXPECT_EQ(limits.GetCeiling(), 4);
    EXPECT_EQ(limits.GetBottomRow(), 0);
    EXPECT_EQ(limits.GetTopRow(), 3);
    EXPECT_EQ(limits.GetMode(), 1u);
}

TEST_F(EditLimits, DrawTheModelsBoxWithEdgesInTheColoursOfTheirAxes)
{
    Display();

    const FakeRenderable* extent = Lines("Extent");
    ASSERT_NE(extent, nullptr);
    EXPECT_TRUE(Extent().IsVisible());
    EXPECT_EQ(extent->Mesh().m_lineWidth, 2.0f);
    // Cells are unit cubes from the origin, so the far corner is the box maximum plus one on each
    // axis: 9, 3, 5 give 10, 4, 6.
    EXPECT_EQ(SculptorTest::FarCorner(extent->Mesh()), (Point{10, 4, 6}));
    const Common::Rgb axisColors[3] = {{190, 32, 32}, {32, 190, 32}, {32, 32, 190}};
    for (const auto& line : extent->Mesh().m_lines)
    {
        const auto& from = extent->Mesh().m_vertices.at(line.m_first);
        const auto& to = extent->Mesh().m_vertices.at(line.m_second);
        // A box edge changes exactly one coordinate, so the first coordinate that differs names
        // the axis. Red, green and blue then go to x, y and z.
        const int axis = from.position.m_x != to.position.m_x ? 0 : from.position.m_y != to.position.m_y ? 1 : 2;
        EXPECT_EQ(from.color, Tools::SrgbToLinear(axisColors[axis]));
        EXPECT_EQ(to.color, Tools::SrgbToLinear(axisColors[axis]));
    }
}

// Each side's grid covers its face of the box, and its arrow stands just outside it, pointing in.
TEST_F(EditLimits, PutAGridOnEachSideAndAnArrowPointingInThroughIt)
{
    Display();

    for (const SideCase& side : SideCases)
    {
        SCOPED_TRACE(side.grid + " " + side.instance);
        const FakeRenderable* grid = Lines(side.grid);
        const FakeInstance* plane = Named(grid, side.instance);
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(plane->IsVisible());
        // Lines run across the grid and stop short of its border.
        EXPECT_TRUE(Near(SculptorTest::FarCorner(grid->Mesh()), {side.gridFar.m_x - 0.005f, 0.0f, side.gridFar.m_z - 0.005f}));
        EXPECT_EQ(grid->Mesh().m_lines.size(), side.lines);
        EXPECT_TRUE(AllOfColor(grid->Mesh(), {150, 150, 150}));
        EXPECT_TRUE(Near(Transformed(*plane, side.gridFar), side.placedFar));

        const FakeInstance* arrow = Named(Triangles(side.grid + "/Normal"), side.instance);
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->IsVisible());
        EXPECT_EQ(arrow->m_effects.at(Sfx::EffectKind::NoLight), 1u);
        EXPECT_TRUE(Near(Transformed(*arrow, {0, 0, 0}), side.arrowAt));
        // The direction is checked with w 0 so that only rotation decides where the arrow points.
        EXPECT_TRUE(Near(Transformed(*arrow, {1, 0, 0}, 0.0f), side.arrowAlong)) << "the arrow is built along +x";
    }
}

TEST_F(EditLimits, MarkTheFloorInTheShadowsComplementAndTheCeilingInItsColourBothHidden)
{
    Display();

    const FakeRenderable* floorRim = Lines("XZFloorRim");
    const FakeRenderable* ceilingRim = Lines("XZCeilRim");
    ASSERT_NE(floorRim, nullptr);
    ASSERT_NE(ceilingRim, nullptr);
    EXPECT_TRUE(AllOfColor(floorRim->Mesh(), {103, 135, 102}));
    EXPECT_TRUE(AllOfColor(ceilingRim->Mesh(), {0, 255, 0}));
    for (const FakeRenderable* rim : {floorRim, ceilingRim})
    {
        EXPECT_EQ(SculptorTest::FarCorner(rim->Mesh()), (Point{10, 0, 6}));
        EXPECT_EQ(rim->Mesh().m_lineWidth, 2.0f);
    }
    EXPECT_FALSE(Rim("XZFloorRim").IsVisible());
    EXPECT_FALSE(Rim("XZCeilRim").IsVisible());
    // Even while hidden, the ceiling rim stands at y 5, one above the default ceiling of 4.
    EXPECT_EQ(SculptorTest::TranslationOf(Rim("XZCeilRim")), (Point{0, 5, 0}));
}

// The shadow colour is read as three numbers; each whole part's low byte is complemented.
TEST_F(EditLimits, ComplementAnyShadowColourByTheLowByteOfEachWholePart)
{
    // Traced through: -1 has low byte 255 and complements to 0. 256 has low byte 0 and gives 255.
    // 300.7 is cut to 300, whose low byte 44 gives 211.
    m_config->Set("Model/ShadowBrickColor", "{-1,256,300.7}");

    Display();

    EXPECT_TRUE(AllOfColor(Lines("XZFloorRim")->Mesh(), {0, 255, 211}));
}

TEST_F(EditLimits, KeepTheCeilingAboveRow0AndTheFloorBelowTheLastRow)
{
    // The clamp ignores the model's height. A ceiling of 0 becomes 1, and a floor of 65535 becomes
    // 65534 even though the model has only four rows.
    Display().SetCeiling(0);
    Display().SetFloor(65535);

    EXPECT_EQ(Display().GetCeiling(), 1);
    EXPECT_EQ(Display().GetFloor(), 65534);
}

struct LimitCase
{
    bool ceiling;
    std::uint16_t row;
    bool rimShown;

    friend void PrintTo(const LimitCase& limit, std::ostream* stream)
    {
        *stream << (limit.ceiling ? "ceiling " : "floor ") << limit.row;
    }
};

class Rims : public EditLimits, public testing::WithParamInterface<LimitCase>
{
};

// A rim shows only while its limit cuts into the model; the side's grid follows its limit anyway.
TEST_P(Rims, ShowWhileTheirLimitCutsIntoTheModel)
{
    const auto& [ceiling, row, rimShown] = GetParam();

    // Only one limit moves in each case; the other keeps its default of 0 or 4.
    ceiling ? Display().SetCeiling(row) : Display().SetFloor(row);

    const auto& rim = Rim(ceiling ? "XZCeilRim" : "XZFloorRim");
    EXPECT_EQ(rim.IsVisible(), rimShown);
    if (rimShown)
    {
        // The rim's translation is checked only while the rim is shown, since a hidden rim may
        // stand elsewhere, as the hidden ceiling rim at y 5 does.
        EXPECT_EQ(SculptorTest::TranslationOf(rim).m_y, row);
    }
    const auto& plane = *Named(Lines("ZXPlane"), ceiling ? "Ceiling" : "Floor");
    // The grid plane moves to the row even when its rim stays hidden, as with a ceiling of 5 above
    // the model's top.
    EXPECT_EQ(SculptorTest::TranslationOf(plane).m_y, row);
}

// A ceiling of 4 or more leaves the whole model editable and hides its rim, and so does a floor of
// 0. A floor of 4, above the last row 3, still shows its rim.
INSTANTIATE_TEST_SUITE_P(Rows, Rims,
                         testing::Values(LimitCase{true, 5, false}, LimitCase{true, 4, false}, LimitCase{true, 3, true},
                                         LimitCase{true, 1, true}, LimitCase{false, 0, false}, LimitCase{false, 1, true},
                                         LimitCase{false, 3, true}, LimitCase{false, 4, true}));

TEST_F(EditLimits, SetTheFloorRimBackWhenTheFloorReturnsToTheBottomRow)
{
    Display().SetFloor(2);
    // Returning the floor to 0 must hide the rim again rather than leave it showing at row 2.
    Display().SetFloor(0);

    EXPECT_FALSE(Rim("XZFloorRim").IsVisible());
}

struct EyeCase
{
    Point eye;
    // Which sides show their grid rather than their arrow, in the order of SideCases.
    std::vector<bool> gridShown;

    friend void PrintTo(const EyeCase& eye, std::ostream* stream) { *stream << "eye at " << eye.eye; }
};

class CameraSides : public EditLimits, public testing::WithParamInterface<EyeCase>
{
};

TEST_P(CameraSides, ShowTheGridsOfTheSidesTheCameraIsInsideOfAndTheOtherSidesArrows)
{
    const auto& [eye, gridShown] = GetParam();
    PutEyeAt(eye);

    // Visibility follows the camera only when Refresh runs. The extent stays shown for every eye.
    Display().Refresh();

    EXPECT_TRUE(Extent().IsVisible());
    for (std::size_t index = 0; index < SideCases.size(); ++index)
    {
        const SideCase& side = SideCases[index];
        SCOPED_TRACE(side.grid + " " + side.instance);
        EXPECT_EQ(Named(Lines(side.grid), side.instance)->IsVisible(), gridShown[index]);
        EXPECT_EQ(Named(Triangles(side.grid + "/Normal"), side.instance)->IsVisible(), !gridShown[index]);
    }
}

// The last eye lies beyond x 0, y 4 and z 0 at once, so three sides turn to arrows: the ZXPlane
// ceiling, XYPlaneF and YZPlaneF. The other three sides keep their grids.
INSTANTIATE_TEST_SUITE_P(
    Eyes, CameraSides,
    testing::Values(EyeCase{{5, 2, 3}, {true, true, true, true, true, true}},
                    // On a side's plane counts as beyond it.
                    EyeCase{{5, 0, 3}, {false, true, true, true, true, true}}, EyeCase{{5, -3, 3}, {false, true, true, true, true, true}},
                    EyeCase{{5, 4, 3}, {true, false, true, true, true, true}}, EyeCase{{5, 2, -20}, {true, true, false, true, true, true}},
                    EyeCase{{5, 2, 6}, {true, true, true, false, true, true}}, EyeCase{{0, 2, 3}, {true, true, true, true, false, true}},
                    EyeCase{{10, 2, 3}, {true, true, true, true, true, false}},
                    EyeCase{{-1, 9, -1}, {true, false, false, true, false, true}}));

TEST_F(EditLimits, Mode2HidesEverythingAndMode1BringsAllButTheRimsBack)
{
    // Floor 1 and ceiling 3 both cut into the model, so both rims would show in mode 1; mode 2
    // must hide them as well.
    Display().SetFloor(1);
    Display().SetCeiling(3);
    Display().SetMode(2);
    Display().Refresh();

    std::size_t shown = 0;
    std::size_t instances = 0;
    for (const std::string name : {"Extent", "ZXPlane", "XYPlaneF", "XYPlaneC", "YZPlaneF", "YZPlaneC", "XZFloorRim", "XZCeilRim"})
    {
        for (const auto& instance : Lines(name)->Instances())
        {
            ++instances;
            shown += instance->IsVisible() ? 1 : 0;
        }
    }
    for (const std::string name : {"ZXPlane", "XYPlaneF", "XYPlaneC", "YZPlaneF", "YZPlaneC"})
    {
        for (const auto& instance : Triangles(name + "/Normal")->Instances())
        {
            ++instances;
            shown += instance->IsVisible() ? 1 : 0;
        }
    }
    // Fifteen counts thirteen one-instance renderables plus the second instance on each ZXPlane
    // renderable, whose Floor and Ceiling share a grid and an arrow shape.
    EXPECT_EQ(instances, 15u);
    EXPECT_EQ(shown, 0u);

    Display().SetMode(1);
    EXPECT_FALSE(Extent().IsVisible()) << "a new mode waits for the next refresh";
    PutEyeAt({5, 2, 3});
    Display().Refresh();

    EXPECT_TRUE(Extent().IsVisible());
    for (const SideCase& side : SideCases)
    {
        EXPECT_TRUE(Named(Lines(side.grid), side.instance)->IsVisible()) << side.grid << " " << side.instance;
        EXPECT_FALSE(Named(Triangles(side.grid + "/Normal"), side.instance)->IsVisible()) << side.grid << " " << side.instance;
    }
    // The rims stay hidden after the return to mode 1, although both limits still cut into the
    // model.
    EXPECT_FALSE(Rim("XZFloorRim").IsVisible());
    EXPECT_FALSE(Rim("XZCeilRim").IsVisible());
}

TEST_F(EditLimits, RefuseAGridColourThatIsNoColour)
{
    // Two numbers do not make a colour, so the first Display call throws the application error
    // that names the key.
    m_config->Set("Editor/ModelGridColor", "{1,2}");

    ::Test::ExpectApplicationError([this] { Display(); }, "Failed to read configuration key: Editor/ModelGridColor.");
}

// Grids of sides 65,535 cells long need more vertices than 16-bit indices reach: the factory
// refuses them and logs it, and the rest of the display goes on.
TEST_F(EditLimits, ASideTooLongForAGridGetsNoGridAndTheRestIsDrawn)
{
    m_limits = new Limits({{0, 0, 0}, {65534, 0, 0}});
    PutEyeAt({5, 2, 3});

    // Refresh and SetFloor must both run past the grids that were never built.
    m_limits->Refresh();
    m_limits->SetFloor(1);

    EXPECT_EQ(Lines("ZXPlane"), nullptr);
    EXPECT_EQ(Lines("XYPlaneF"), nullptr);
    EXPECT_TRUE(Named(Lines("YZPlaneF"), "Floor")->IsVisible());
    // The extent is still built, reaching 65535 along x and one cell along y and z.
    EXPECT_EQ(SculptorTest::FarCorner(Lines("Extent")->Mesh()), (Point{65535, 1, 1}));
    EXPECT_TRUE(Extent().IsVisible());
    EXPECT_EQ(Triangles("ZXPlane/Normal")->Instances().size(), 2u);
    EXPECT_EQ(m_log->Errors().size(), 4u);
}

// A model with no cells along x: the grids that run along x have no line across it, rather than
// the 65,535 lines that one less than none would be.
TEST_F(EditLimits, ASideOfNoCellsHasNoLinesAcrossIt)
{
    // A maximum x of -1, below the minimum of 0, gives zero cells along x, while y and z keep 4
    // and 6 cells.
    m_limits = new Limits({{0, 0, 0}, {-1, 3, 5}});

    EXPECT_EQ(Lines("ZXPlane")->Mesh().m_lines.size(), 0u + 5u);
    EXPECT_EQ(Lines("XYPlaneF")->Mesh().m_lines.size(), 0u + 3u);
    EXPECT_EQ(Lines("YZPlaneF")->Mesh().m_lines.size(), 3u + 5u);
    // No errors are logged: an empty side is not refused the way an oversized one is.
    EXPECT_THAT(m_log->Errors(), testing::IsEmpty());
}

// The instances have fixed names, so the one display alive at a time must own all of them.
TEST_F(EditLimits, ADisplayBuiltAfterTheOldOneWasDroppedShowsExactlyItsOwnInstances)
{
    Display().SetFloor(2);
    Display().SetCeiling(3);
    // The old display, whose floor 2 and ceiling 3 showed both rims, is dropped before the new one
    // exists.
    m_limits.reset();

    m_limits = new Limits({{0, 0, 0}, {4, 4, 4}});

    std::vector<std::string> shown;
    for (const auto& [name, renderable] :
         std::vector<std::pair<std::string, const FakeRenderable*>>{{"Extent", Lines("Extent")},
                                                                   {"ZXPlane", Lines("ZXPlane")},
                                                                   {"XZFloorRim", Lines("XZFloorRim")},
                                                                   {"XZCeilRim", Lines("XZCeilRim")}})
    {
        for (const auto& instance : renderable->Instances())
        {
            if (instance->IsVisible())
            {
                shown.push_back(name + ":" + instance->Name());
            }
        }
    }
    // Only the new display's defaults show: the extent and ZXPlane's two grids, and no rim.
    EXPECT_THAT(shown, testing::ElementsAre("Extent:/BoxI", "ZXPlane:Floor", "ZXPlane:Ceiling"));
    // The shared names now carry the new 5 by 5 by 5 shapes.
    EXPECT_EQ(SculptorTest::FarCorner(Lines("Extent")->Mesh()), (Point{5, 5, 5}));
    EXPECT_EQ(SculptorTest::FarCorner(Lines("XZFloorRim")->Mesh()), (Point{5, 0, 5}));
}
} // namespace
