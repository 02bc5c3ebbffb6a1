/*
 * Checks the coordinate system arrows against a fake prism that records every renderable, instance
 * and transform the arrows ask for. The fixture registers that prism alongside real effects and
 * primitives factories. Each test builds arrow objects and reads back what was recorded under
 * ArrowX, ArrowY and ArrowZ: sharing across two objects, placement per axis, visibility as a
 * group, and the error when a factory refuses an arrow.
 */
#include "CoordinateSystemArrows.h"

#include <flourish/Effects.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakePrism.h>
#include <testsupport/RefusingRenderableFactory.h>
#include <testsupport/Registered.h>
#include <toolbelt/AlignmentAngles.h>

#include <gtest/gtest.h>

namespace
{
using Vulkan::RenderedContentKind;
using Vulkan::TransformOp;
using Vulkan::TransformOpKind;

// Members are built in declaration order, so the fake prism is registered before the effects and
// primitives factories are manufactured, and all stay registered until the fixture is destroyed.
class CoordinateSystemArrows : public ::testing::Test
{
protected:
    ::Test::FakeRenderable& Arrow(const std::string& name) const
    {
        // Returns the renderable the fake prism recorded under this name as triangle content, so
        // each check reads exactly what the arrows asked for.
        return *m_prism->Renderable(name, RenderedContentKind::Triangles);
    }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
};

TEST_F(CoordinateSystemArrows, EachObjectPlacesItsOwnInstancesOfTheSharedArrows)
{
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> first(new Tools::CoordinateSystemArrows());
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> second(new Tools::CoordinateSystemArrows());

    // Two objects yet three renderables: one mesh per axis, shared by both objects.
    EXPECT_EQ(m_prism->RenderableCount(), 3u);
    for (const char* name : {"ArrowX", "ArrowY", "ArrowZ"})
    {
        const auto& instances = Arrow(name).Instances();
        ASSERT_EQ(instances.size(), 2u) << name;
        // Instance names follow the order the objects were made, the first object's instance
        // first.
        EXPECT_EQ(instances[0]->Name(), "/I1");
        EXPECT_EQ(instances[1]->Name(), "/I2");
        // A second vertex fill would mean the second object rebuilt the shared mesh instead of
        // reusing it.
        EXPECT_EQ(Arrow(name).Mesh().m_vertexFills, 1) << name << " was built more than once";
    }
    // Each arrow in its axis colour: pure red, green and blue stay pure in linear light.
    EXPECT_EQ(Arrow("ArrowX").Mesh().m_vertices.front().color, (Vyko::four_dimensional_coordinate<float>{1, 0, 0, 1}));
    EXPECT_EQ(Arrow("ArrowY").Mesh().m_vertices.front().color, (Vyko::four_dimensional_coordinate<float>{0, 1, 0, 1}));
    EXPECT_EQ(Arrow("ArrowZ").Mesh().m_vertices.front().color, (Vyko::four_dimensional_coordinate<float>{0, 0, 1, 1}));
}

TEST_F(CoordinateSystemArrows, EachArrowIsTurnedTowardsItsAxisAndMovedOffTheOrigin)
{
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> arrows(new Tools::CoordinateSystemArrows());

    const std::pair<const char*, Vyko::three_dimensional_coordinate<float>> axes[] = {
        {"ArrowX", {1, 0, 0}}, {"ArrowY", {0, 1, 0}}, {"ArrowZ", {0, 0, 1}}};
    for (const auto& [name, direction] : axes)
    {
        const auto angles = Vyko::DeriveAlignmentAngles(direction);
        const auto& placement = Arrow(name).Instances().front()->GetTransformer();
        // Alignment uses only pitch and yaw, so the X rotation keeps default parameters; pitch
        // sits in the second parameter of the Y rotation, yaw in the third of the Z rotation.
        EXPECT_EQ(placement.GetOp(placement.RotateXIndex()), TransformOp{TransformOpKind::RotateX}) << name;
        EXPECT_EQ(placement.GetOp(placement.RotateYIndex()), (TransformOp{TransformOpKind::RotateY, 0, angles.m_pitch, 0})) << name;
        EXPECT_EQ(placement.GetOp(placement.RotateZIndex()), (TransformOp{TransformOpKind::RotateZ, 0, 0, angles.m_yaw})) << name;
        // Every arrow gets the same shift of -0.1 along each axis, whatever its direction.
        EXPECT_EQ(placement.GetOp(placement.TranslateIndex()), (TransformOp{TransformOpKind::Translate, -0.1f, -0.1f, -0.1f}))
            << name;
    }
    // y is a quarter turn about z, z three quarters about y.
    EXPECT_FLOAT_EQ(Arrow("ArrowY").Instances().front()->GetTransformer().GetOp(2).m_p3, 1.5707964f);
    // 1.5707964 is π/2 and 4.712389 is 3π/2, each rounded to float.
    EXPECT_FLOAT_EQ(Arrow("ArrowZ").Instances().front()->GetTransformer().GetOp(1).m_p2, 4.712389f);
}

TEST_F(CoordinateSystemArrows, HideAndShowMoveAllThreeTogether)
{
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> arrows(new Tools::CoordinateSystemArrows());
    EXPECT_TRUE(arrows->IsVisible());

    // Hiding the object hides each of its arrow instances, and showing brings each back.
    arrows->Hide();
    EXPECT_FALSE(arrows->IsVisible());
    for (const char* name : {"ArrowX", "ArrowY", "ArrowZ"})
    {
        EXPECT_FALSE(Arrow(name).Instances().front()->IsVisible()) << name;
    }
    arrows->Show();
    EXPECT_TRUE(arrows->IsVisible());
    for (const char* name : {"ArrowX", "ArrowY", "ArrowZ"})
    {
        EXPECT_TRUE(Arrow(name).Instances().front()->IsVisible()) << name;
    }
}
// A factory that refuses every request must yield an error naming ArrowX, the arrow this test
// expects to be asked for first.
TEST(CoordinateSystemArrowsRefused, AnArrowTheFactoryCannotMakeIsAnErrorNamingIt)
{
    ::Test::RefusingRenderableFactory factory;
    ::Test::ExpectApplicationError([&] { Tools::CoordinateSystemArrows arrows(factory); },
                                   "Failed to make the coordinate system arrow ArrowX");
}
} // namespace
