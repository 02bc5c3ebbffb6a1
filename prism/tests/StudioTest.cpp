/*
 * Checks the studio: its configuration keys and their defaults, its ambient light, the store of
 * cameras by id with one camera current, and the sun's angles, light and direction. The fixture
 * registers a fake configuration and builds the studio with a window aspect of 1.5, which camera 0
 * receives. SunArrow adds the services needed for the sun's direction arrow and reads the arrow
 * back from the fake renderer.
 */
#include "MatrixExpectations.h"
#include "StudioImpl.h"

#include <artkit/SrgbToLinear.h>
#include <artkit/Tools.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <flourish/Effects.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>
#include <toolbelt/AlignmentAngles.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Vector4 = Vyko::four_dimensional_coordinate<float>;

class Studio : public ::testing::Test
{
protected:
    Vulkan::ISun& Sun() { return *m_studio->GetSun(); }

    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    // Declared after m_config, so the studio finds the fake configuration when its constructor
    // reads the keys and adds them. The value 1.5 is the aspect given to camera 0.
    boost::intrusive_ptr<Vulkan::IStudio> m_studio{new Vulkan::StudioImpl(1.5f)};
};

TEST_F(Studio, AddsItsKeysToAnEmptyConfigurationAndLightsWithTheirDefaults)
{
    EXPECT_EQ(m_config->Values(), (Common::Config::ValueMap{{"Studio/Camera/ApertureDefaultPosition", "{0,6,-203}"},
                                                            {"Studio/Camera/RootDefaultAngles", "{30,45,0}"},
                                                            {"Studio/Sun/DefaultPosition", "{-0.300000012,1.5,-1}"},
                                                            {"Studio/Sun/DefaultColor", "{255,255,255}"},
                                                            {"Studio/Ambient/DefaultColor", "{51,51,51}"},
                                                            {"Studio/Sun/DefaultIntensityPermille", "800"}}));
    EXPECT_EQ(m_studio->GetAmbientColor(), (Common::Rgb{51, 51, 51}));
    // Colours are divided by 255 with no further conversion, so 51 becomes 0.2.
    EXPECT_POINT_NEAR(m_studio->GetAmbientLight(), (Vector4{0.2f, 0.2f, 0.2f, 1}), 1e-6f);
    EXPECT_EQ(Sun().GetColor(), (Common::Rgb{255, 255, 255}));
    // The sun's light is its colour over 255 times its intensity: 255 at a permille of 800 gives
    // 0.8.
    EXPECT_POINT_NEAR(Sun().GetLight(), (Vector4{0.8f, 0.8f, 0.8f, 1}), 1e-6f);
    // The direction is the default position normalised. (-0.3, 1.5, -1) has length √3.34 ≈ 1.8276,
    // which gives (-0.164, 0.821, -0.547).
    EXPECT_POINT_NEAR(Sun().GetDirection(), (Vector4{-0.164f, 0.821f, -0.547f, 1}), 1e-3f);
}

// Camera 0 is made with the studio's aspect. Any other id gets a camera on first request, with an
// aspect of 1.
TEST_F(Studio, TheDefaultCameraIsCurrentWithTheWindowsAspect)
{
    auto* camera = m_studio->GetCamera(0);
    EXPECT_EQ(camera->GetProjectionMode(), Vulkan::ProjectionMode::Perspective);
    EXPECT_EQ(camera->GetPerspectiveSettings().m_aspect, 1.5f);
    EXPECT_EQ(m_studio->GetCamera(7)->GetPerspectiveSettings().m_aspect, 1.0f);
}

// GetCamera(0) returns the current camera. Selecting an id that has no camera, such as 8, keeps
// the current one.
TEST_F(Studio, CamerasAreStoredByIdAndSelectedByIt)
{
    auto* defaultCamera = m_studio->GetCamera(0);
    auto* seventh = m_studio->GetCamera(7);
    EXPECT_NE(seventh, defaultCamera);
    EXPECT_EQ(m_studio->GetCamera(7), seventh);
    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);

    m_studio->SelectCamera(7);
    EXPECT_EQ(m_studio->GetCamera(0), seventh);
    m_studio->SelectCamera(8);
    EXPECT_EQ(m_studio->GetCamera(0), seventh);
    m_studio->SelectCamera(0);
    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);
}

// Removing an unknown id does nothing. Removing the current camera makes the default current
// again, and a later SelectCamera(7) does not bring camera 7 back.
TEST_F(Studio, RemovingTheCurrentCameraMakesTheDefaultCurrent)
{
    auto* defaultCamera = m_studio->GetCamera(0);
    auto* seventh = m_studio->GetCamera(7);
    m_studio->SelectCamera(7);
    m_studio->RemoveCamera(8);
    EXPECT_EQ(m_studio->GetCamera(0), seventh);

    m_studio->RemoveCamera(7);
    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);
    // Gone: the id makes a new camera.
    m_studio->SelectCamera(7);
    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);
}

// Removing id 0 clears every stored camera and the selection. Afterwards 4 can no longer be
// selected, and asking for 3 makes a fresh camera.
TEST_F(Studio, RemovingCamera0RemovesEveryStoredCamera)
{
    auto* defaultCamera = m_studio->GetCamera(0);
    // Held, so that a new camera cannot take its address.
    const boost::intrusive_ptr<Vulkan::ICamera> third(m_studio->GetCamera(3));
    m_studio->GetCamera(4);
    m_studio->SelectCamera(4);

    m_studio->RemoveCamera(0);

    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);
    m_studio->SelectCamera(4);
    EXPECT_EQ(m_studio->GetCamera(0), defaultCamera);
    EXPECT_NE(m_studio->GetCamera(3), third.get());
}

// Values above the range are cut: elevation 120 becomes 90 and azimuth 400 becomes 360, while 90,
// 359 and 45 pass unchanged.
TEST_F(Studio, SunClampsElevationAndAzimuth)
{
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{120, 400}, {90, 360}, {45, 359}};
    for (const auto& [elevation, azimuth] : cases)
    {
        Sun().SetElevation(elevation);
        Sun().SetAzimuth(azimuth);
        EXPECT_EQ(Sun().GetElevation(), std::min<std::uint16_t>(elevation, 90));
        EXPECT_EQ(Sun().GetAzimuth(), std::min<std::uint16_t>(azimuth, 360));
    }
}

// The angles combine per axis: elevation plus the X rotation, then azimuth plus the Y rotation,
// then the Z rotation. They are applied to the default position in that order, and the result is
// normalised.
TEST_F(Studio, SunDirectionTurnsByElevationThenAzimuthThenZ)
{
    const auto p = Sun().GetDefaultPosition();
    const float length = std::sqrt(p.m_x * p.m_x + p.m_y * p.m_y + p.m_z * p.m_z);
    const auto unit = [&](float x, float y, float z) { return Vector4{x / length, y / length, z / length, 1}; };

    // A quarter turn about x: y' = -z, z' = y.
    Sun().SetElevation(90);
    EXPECT_POINT_NEAR(Sun().GetDirection(), unit(p.m_x, -p.m_z, p.m_y), 1e-5f);

    // The extra rotation adds to the elevation, the azimuth turns about y next, then z.
    Sun().SetElevation(30);
    Sun().SetRotationX(1.0f);
    Sun().SetAzimuth(20);
    Sun().SetRotationY(-0.5f);
    Sun().SetRotationZ(0.25f);
    // The reference is built step by step: 30° + 1 rad about x, then 20° − 0.5 rad about y, then
    // 0.25 rad about z.
    const auto turned = Vulkan::Apply(
        Vulkan::RotationZ(0.25f),
        Vulkan::Apply(Vulkan::RotationY(20 * 0.017453292f - 0.5f),
                      Vulkan::Apply(Vulkan::RotationX(30 * 0.017453292f + 1.0f), {p.m_x, p.m_y, p.m_z, 1})));
    EXPECT_POINT_NEAR(Sun().GetDirection(), unit(turned.m_x, turned.m_y, turned.m_z), 1e-5f);

    // A full turn of azimuth comes back to where 0 is.
    Sun().SetRotationY(0.0f);
    Sun().SetAzimuth(0);
    const auto atZero = Sun().GetDirection();
    // The clamp allows 360°, and it gives the same direction as 0°.
    Sun().SetAzimuth(360);
    EXPECT_POINT_NEAR(Sun().GetDirection(), atZero, 1e-5f);
}

TEST_F(Studio, SunRotationsAccumulateAndIntensityIsNotClamped)
{
    Sun().SetRotationX(0.5f);
    Sun().RotateX(0.25f);
    Sun().RotateY(-1.0f);
    Sun().RotateY(-1.0f);
    Sun().RotateZ(3.0f);
    Sun().SetIntensity(2.5f);
    Sun().SetColor({255, 0, 51});

    EXPECT_EQ(Sun().GetRotationX(), 0.75f);
    EXPECT_EQ(Sun().GetRotationY(), -2.0f);
    EXPECT_EQ(Sun().GetRotationZ(), 3.0f);
    EXPECT_EQ(Sun().GetIntensity(), 2.5f);
    EXPECT_POINT_NEAR(Sun().GetLight(), (Vector4{2.5f, 0, 0.5f, 1}), 1e-6f);
}

// A permille value read from the configuration, and the intensity expected from it.
struct IntensityCase
{
    int permille;
    float intensity;
};

class SunIntensity : public ::testing::TestWithParam<IntensityCase>
{
};

// The key is clamped to 0..1000 and divided by 1000, so 1500 gives 1, 250 gives 0.25 and -5 gives
// 0.
TEST_P(SunIntensity, ComesFromThePermilleKeyClampedToFullLight)
{
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config(
        Common::Config::ValueMap{{"Studio/Sun/DefaultIntensityPermille", std::to_string(GetParam().permille)}});
    // A sun built on its own reads the key in its constructor, so each case registers only that
    // one value.
    EXPECT_EQ(Vulkan::SunImpl().GetIntensity(), GetParam().intensity);
}

INSTANTIATE_TEST_SUITE_P(Permilles, SunIntensity,
                         ::testing::Values(IntensityCase{1500, 1.0f}, IntensityCase{1000, 1.0f}, IntensityCase{250, 0.25f},
                                           IntensityCase{0, 0.0f}, IntensityCase{-5, 0.0f}));

// A key and a value for it that does not parse.
struct BadKeyCase
{
    const char* key;
    const char* text;
};

class StudioConfiguration : public ::testing::TestWithParam<BadKeyCase>
{
};

TEST_P(StudioConfiguration, AValueThatDoesNotParseFailsTheStudio)
{
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config(
        Common::Config::ValueMap{{GetParam().key, GetParam().text}});
    ::Test::ExpectApplicationError([] { Vulkan::StudioImpl studio(1.0f); },
                                   std::string("Failed to read configuration key: ") + GetParam().key + ".");
}

// The cases are too few components, a component above 255, a word instead of a triple, a position
// with two components and an angle that is not a number.
INSTANTIATE_TEST_SUITE_P(Keys, StudioConfiguration,
                         ::testing::Values(BadKeyCase{"Studio/Ambient/DefaultColor", "{51,51}"},
                                           BadKeyCase{"Studio/Ambient/DefaultColor", "{51,51,256}"},
                                           BadKeyCase{"Studio/Sun/DefaultColor", "white"},
                                           BadKeyCase{"Studio/Sun/DefaultPosition", "{1,2}"},
                                           BadKeyCase{"Studio/Camera/RootDefaultAngles", "{30,45,x}"}));

// The arrow comes from the asset tools' renderable factory, published to the (fake) renderer.
class SunArrow : public Studio
{
protected:
    ::Test::FakeRenderable* Arrow() { return m_prism->Renderable("SunDirection", Vulkan::RenderedContentKind::Triangles); }
    ::Test::FakeInstance& Instance() { return *Arrow()->Instances().at(0); }
    // The arrow's angles come from DeriveAlignmentAngles. The derived pitch goes into the RotateY
    // step and the yaw into the RotateZ step, while the translate step stays at its default.
    void ExpectAimedAlong(const Vyko::three_dimensional_coordinate<float>& direction)
    {
        const auto angles = Vyko::DeriveAlignmentAngles(direction);
        const auto& placement = Instance().GetTransformer();
        EXPECT_EQ(placement.GetOp(placement.RotateYIndex()),
                  (Vulkan::TransformOp{Vulkan::TransformOpKind::RotateY, 0, angles.m_pitch, 0}));
        EXPECT_EQ(placement.GetOp(placement.RotateZIndex()),
                  (Vulkan::TransformOp{Vulkan::TransformOpKind::RotateZ, 0, 0, angles.m_yaw}));
        EXPECT_EQ(placement.GetOp(placement.TranslateIndex()), Vulkan::TransformOp{Vulkan::TransformOpKind::Translate});
    }

    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Tools::Content::STools> m_tools =
        ::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
};

// The first ShowDirection builds the arrow and its one instance, "/Sun". The second call neither
// fills the mesh again (one vertex fill) nor adds an instance. While hidden, the arrow is aimed
// along the default position even though elevation was set to 40.
TEST_F(SunArrow, IsMadeOnceAtTheFirstCallAndAimedAlongTheDefaultPosition)
{
    Sun().SetElevation(40);
    EXPECT_FALSE(Sun().IsDirectionShown());
    Sun().ShowDirection(false);
    Sun().ShowDirection(false);

    EXPECT_FALSE(Sun().IsDirectionShown());
    ASSERT_NE(Arrow(), nullptr);
    EXPECT_EQ(Arrow()->Mesh().m_vertexFills, 1);
    ASSERT_EQ(Arrow()->Instances().size(), 1u);
    EXPECT_EQ(Instance().Name(), "/Sun");
    EXPECT_FALSE(Instance().IsVisible());
    ExpectAimedAlong(Sun().GetDefaultPosition());
    // The arrow's vertices carry the sRGB colour (250,250,0) converted to linear.
    EXPECT_EQ(Arrow()->Mesh().m_vertices.front().color, Tools::SrgbToLinear({250, 250, 0}));
}

// Showing the arrow aims it along the sun's direction at that moment, after the elevation and Y
// rotation were changed.
TEST_F(SunArrow, ShowingItAimsItAlongTheCurrentDirection)
{
    Sun().ShowDirection(false);
    Sun().SetElevation(40);
    Sun().SetRotationY(1.0f);

    Sun().ShowDirection(true);

    EXPECT_TRUE(Instance().IsVisible());
    EXPECT_TRUE(Sun().IsDirectionShown());
    const auto direction = Sun().GetDirection();
    ExpectAimedAlong({direction.m_x, direction.m_y, direction.m_z});

    // Hiding keeps the orientation.
    Sun().SetRotationY(0.0f);
    Sun().ShowDirection(false);
    EXPECT_FALSE(Instance().IsVisible());
    EXPECT_FALSE(Sun().IsDirectionShown());
    ExpectAimedAlong({direction.m_x, direction.m_y, direction.m_z});
}
} // namespace
