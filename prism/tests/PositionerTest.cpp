/*
 * Exercises the camera positioner through its root and aperture interfaces, and checks the
 * nine-step transformer that it keeps in step with them. The fixture registers a fake
 * configuration before building the positioner, whose constructor reads the default keys and fills
 * them in. The steps checked here are these: step 0 is the scale, steps 2, 3 and 4 hold the root's
 * yaw, pitch and roll, steps 6 and 7 hold the aperture's yaw and pitch, and step 8 is the
 * post-scale. Parameterised suites cover pitch limits, moves along each part's own axes and
 * turning a direction into angles. The other tests cover defaults, reset, aiming, the view matrix,
 * scales and cloning.
 */
#include "MatrixExpectations.h"
#include "PositionerImpl.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using PrismTest::Point;
using Vulkan::TransformOp;
using Vulkan::TransformOpKind;
using Vector3 = Vyko::three_dimensional_coordinate<float>;

// A quarter turn in radians. The direction cases also expect this value back as a wrapped yaw.
constexpr float QuarterTurn = 1.5707964f;

// Compares each component on its own, so a failure names the axis that is off. Used for move
// deltas and for directions that come from trigonometry.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.m_x, expected.m_x, tolerance);
    EXPECT_NEAR(actual.m_y, expected.m_y, tolerance);
    EXPECT_NEAR(actual.m_z, expected.m_z, tolerance);
}

class Positioner : public ::testing::Test
{
protected:
    // These helpers dereference the returned part pointers directly, so every test relies on the
    // positioner handing out both parts.
    Vulkan::IRootPositioner& Root() { return *m_positioner->GetRootPositioner(); }
    Vulkan::IAperturePositioner& Aperture() { return *m_positioner->GetAperturePositioner(); }
    const Vulkan::Transformer& Steps() { return m_positioner->GetTransformer(); }

    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    // Declared after m_config, so the fake configuration is already registered when the
    // constructor reads its default keys and adds them.
    boost::intrusive_ptr<Vulkan::IPositioner> m_positioner{new Vulkan::PositionerImpl()};
};

TEST_F(Positioner, StartsFromTheDefaultsItAddsToAnEmptyConfiguration)
{
    const TransformOp unitScale{TransformOpKind::Scale, 1, 1, 1};
    // There are nine steps, and both ends hold unit scales until SetScale or SetPostScale changes
    // them.
    ASSERT_EQ(Steps().GetOpCount(), 9u);
    EXPECT_EQ(Steps().GetName(), "CameraTransformationRecorder");
    EXPECT_EQ(Steps().GetOp(0), unitScale);
    EXPECT_EQ(Steps().GetOp(8), unitScale);
    EXPECT_EQ(Root().GetPosition(), (Vector3{0, 0, 0}));
    // The configured angles are in degrees and are stored in radians, so 30 becomes 0.5235988 and
    // 45 becomes 0.7853982.
    EXPECT_FLOAT_EQ(Root().GetPitch(), 0.5235988f);
    EXPECT_FLOAT_EQ(Root().GetYaw(), 0.7853982f);
    EXPECT_EQ(Root().GetRoll(), 0.0f);
    EXPECT_EQ(Aperture().GetPosition(), (Vector3{0, 6, -203}));
    // The eye is the aperture offset (0,6,-203) turned by the root. The 30° pitch gives y =
    // 6·cos30 + 203·sin30 = 106.696 and z ≈ -172.8. The 45° yaw then splits that z into x and z of
    // -122.19 each.
    EXPECT_POINT_NEAR(Aperture().GetWorldPosition(), (Vyko::four_dimensional_coordinate<float>{-122.190f, 106.696f, -122.190f, 1}),
                      1e-3f);
    EXPECT_EQ(m_config->Values(), (Common::Config::ValueMap{{"Studio/Camera/ApertureDefaultPosition", "{0,6,-203}"},
                                                            {"Studio/Camera/RootDefaultAngles", "{30,45,0}"}}));
}

// Reset reads both keys again at call time, so values set after construction take effect. It also
// puts back every step: unit scales, the root at the origin and the aperture's angles at zero.
// Each degree is 0.017453292 rad, so 180 becomes about 3.14159.
TEST_F(Positioner, ResetToDefaultsBringsBackEveryStepFromTheConfiguredDegrees)
{
    m_config->Set("Studio/Camera/ApertureDefaultPosition", "{1, 2, 3}");
    m_config->Set("Studio/Camera/RootDefaultAngles", "{80,180,45}");
    Root().SetPosition({5, 5, 5});
    Aperture().SetYaw(1.0f);
    m_positioner->SetScale({2, 2, 2});
    m_positioner->SetPostScale({3, 3, 3});

    m_positioner->ResetToDefaults();

    EXPECT_EQ(Steps().GetOp(0), (TransformOp{TransformOpKind::Scale, 1, 1, 1}));
    EXPECT_EQ(Steps().GetOp(8), (TransformOp{TransformOpKind::Scale, 1, 1, 1}));
    EXPECT_EQ(Root().GetPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(Aperture().GetPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Aperture().GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(Root().GetPitch(), 80 * 0.017453292f);
    EXPECT_FLOAT_EQ(Root().GetYaw(), 180 * 0.017453292f);
    EXPECT_FLOAT_EQ(Root().GetRoll(), 45 * 0.017453292f);
}

// The two-element value fails to parse, yet the root position and post-scale are already back at
// their defaults. The steps are therefore reset before the aperture key is read, and there are
// still nine of them.
TEST_F(Positioner, AnApertureDefaultThatIsNoTripleFailsAfterEveryStepWasReset)
{
    m_config->Set("Studio/Camera/ApertureDefaultPosition", "{0,6}");
    Root().SetPosition({5, 5, 5});
    m_positioner->SetPostScale({3, 3, 3});

    ::Test::ExpectApplicationError([&] { m_positioner->ResetToDefaults(); },
                                   "Failed to read configuration key: Studio/Camera/ApertureDefaultPosition.");
    ASSERT_EQ(Steps().GetOpCount(), 9u);
    EXPECT_EQ(Root().GetPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(Steps().GetOp(8), (TransformOp{TransformOpKind::Scale, 1, 1, 1}));
}

// One pitch case holds which part is driven, the pitch set first, the amount added after, and the
// pitch expected both from the getter and in the step.
struct PitchCase
{
    bool root;
    float start;
    float added;
    float stored;
};

class Pitch : public Positioner, public ::testing::WithParamInterface<PitchCase>
{
};

// The root limits pitch to ±1.4835298 rad (85°) on both Set and Add: 1.45 + 0.1 = 1.55 is cut to
// 1.4835298, while 0.5 + 0.25 = 0.75 passes. The aperture keeps any value, so 2 + 5 stores 7.
TEST_P(Pitch, OnlyTheRootClampsItTo85Degrees)
{
    const auto& pitch = GetParam();
    auto set = [&](float radians) { pitch.root ? Root().SetPitch(radians) : Aperture().SetPitch(radians); };
    auto add = [&](float radians) { pitch.root ? Root().AddPitch(radians) : Aperture().AddPitch(radians); };
    set(pitch.start);
    add(pitch.added);

    EXPECT_EQ(pitch.root ? Root().GetPitch() : Aperture().GetPitch(), pitch.stored);
    // The root's pitch is in step 3 and the aperture's in step 7. Both are RotateX steps that
    // carry the angle in their first component.
    const auto& step = Steps().GetOp(pitch.root ? 3 : 7);
    EXPECT_EQ(step, (TransformOp{TransformOpKind::RotateX, pitch.stored, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(RootAndAperture, Pitch,
                         ::testing::Values(PitchCase{true, 1.6f, 0.0f, 1.4835298f}, PitchCase{true, -2.0f, 0.0f, -1.4835298f},
                                           PitchCase{true, 1.45f, 0.1f, 1.4835298f}, PitchCase{true, 0.5f, 0.25f, 0.75f},
                                           PitchCase{false, 2.0f, 0.0f, 2.0f}, PitchCase{false, 2.0f, 5.0f, 7.0f}));

// Ten additions of one radian reach 10, well past a full turn of about 6.283. So Add neither wraps
// nor clamps yaw and roll.
TEST_F(Positioner, RootAnglesAccumulateWithoutWrapping)
{
    Root().SetYaw(0.0f);
    for (int turn = 0; turn < 10; ++turn)
    {
        Root().AddYaw(1.0f);
        Root().AddRoll(1.0f);
    }
    EXPECT_FLOAT_EQ(Root().GetYaw(), 10.0f);
    EXPECT_FLOAT_EQ(Root().GetRoll(), 10.0f);
    EXPECT_EQ(Steps().GetOp(2), (TransformOp{TransformOpKind::RotateY, 0, Root().GetYaw(), 0}));
    EXPECT_EQ(Steps().GetOp(4), (TransformOp{TransformOpKind::RotateZ, 0, 0, Root().GetRoll()}));
}

// One move case holds the test label, which part is turned and moved, its yaw and pitch, the move
// to make, and the change in position expected.
struct MoveCase
{
    const char* name;
    bool root;
    float yaw;
    float pitch;
    void (*move)(Vulkan::IRootPositioner&, Vulkan::IAperturePositioner&, bool root);
    Vector3 moved;
};

class Moves : public Positioner, public ::testing::WithParamInterface<MoveCase>
{
};

// The root's angles are set to zero first, so the aperture cases start from an unturned root
// rather than the configured 30° and 45°. Only the chosen part is then turned, and the move is
// judged by the change in that part's own position.
TEST_P(Moves, GoAlongThePartsOwnAxes)
{
    const auto& move = GetParam();
    Root().SetPitch(0.0f);
    Root().SetYaw(0.0f);
    if (move.root)
    {
        Root().SetYaw(move.yaw);
        Root().SetPitch(move.pitch);
    }
    else
    {
        Aperture().SetYaw(move.yaw);
        Aperture().SetPitch(move.pitch);
    }
    const Vector3 before = move.root ? Root().GetPosition() : Aperture().GetPosition();

    move.move(Root(), Aperture(), move.root);

    const Vector3 after = move.root ? Root().GetPosition() : Aperture().GetPosition();
    ExpectNear({after.m_x - before.m_x, after.m_y - before.m_y, after.m_z - before.m_z}, move.moved);
}

// Each mover steps 5 units and picks the root or the aperture by the flag, so one function pointer
// serves both kinds of case.
void Forward(Vulkan::IRootPositioner& root, Vulkan::IAperturePositioner& aperture, bool isRoot)
{
    isRoot ? root.MoveForward(5.0f) : aperture.MoveForward(5.0f);
}
void Right(Vulkan::IRootPositioner& root, Vulkan::IAperturePositioner& aperture, bool isRoot)
{
    isRoot ? root.MoveRight(5.0f) : aperture.MoveRight(5.0f);
}
void Up(Vulkan::IRootPositioner& root, Vulkan::IAperturePositioner& aperture, bool isRoot)
{
    isRoot ? root.MoveUp(5.0f) : aperture.MoveUp(5.0f);
}

// A pitch in radians for the tilted cases. With it, a forward or up step of 5 splits into parts of
// 5·sin(0.4) and 5·cos(0.4).
const float Tilt = 0.4f;

// The root's axes are those of Ry(yaw) Rx(pitch), the aperture's those of Rx(pitch) Ry(yaw).
INSTANTIATE_TEST_SUITE_P(
    RootAndAperture, Moves,
    ::testing::Values(MoveCase{"RootForwardUnturned", true, 0, 0, Forward, {0, 0, 5}},
                      MoveCase{"RootForwardTurnedAQuarter", true, QuarterTurn, 0, Forward, {5, 0, 0}},
                      MoveCase{"RootRightTurnedAQuarter", true, QuarterTurn, 0, Right, {0, 0, -5}},
                      MoveCase{"RootUpTilted", true, QuarterTurn, Tilt, Up, {5 * std::sin(Tilt), 5 * std::cos(Tilt), 0}},
                      MoveCase{"ApertureForwardTurnedAQuarter", false, QuarterTurn, 0, Forward, {5, 0, 0}},
                      MoveCase{"ApertureForwardTilted", false, 0, Tilt, Forward, {0, -5 * std::sin(Tilt), 5 * std::cos(Tilt)}},
                      // The pitch turns about x after the yaw has turned forward onto x, so it changes
                      // nothing.
                      MoveCase{"ApertureForwardTurnedAndTilted", false, QuarterTurn, Tilt, Forward, {5, 0, 0}},
                      MoveCase{"ApertureUpTilted", false, 0, Tilt, Up, {0, 5 * std::cos(Tilt), 5 * std::sin(Tilt)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The aperture's direction is (0, cos pitch, sin pitch) for every yaw tried here, including a yaw
// past a full turn and a negative one.
TEST_F(Positioner, ApertureDirectionIgnoresTheYaw)
{
    for (const float yaw : {0.0f, 1.0f, QuarterTurn, 4.0f, -2.5f})
    {
        Aperture().SetPitch(0.0f);
        Aperture().SetYaw(yaw);
        ExpectNear(Aperture().GetDirection(), {0, 1, 0});
        Aperture().SetPitch(Tilt);
        ExpectNear(Aperture().GetDirection(), {0, std::cos(Tilt), std::sin(Tilt)});
    }
}

// A direction with zero x and z has no heading, so SetDirection leaves both angles as they were.
// This holds for the zero vector and for either sign of y.
TEST_F(Positioner, ADirectionWithoutHeadingChangesNothing)
{
    Aperture().SetPitch(0.3f);
    Aperture().SetYaw(0.2f);
    for (const Vector3 direction : {Vector3{0, 0, 0}, Vector3{0, 5, 0}, Vector3{0, -1, 0}})
    {
        Aperture().SetDirection(direction);
        EXPECT_EQ(Aperture().GetAngles(), (Vector3{0.3f, 0.2f, 0}));
    }
}

struct DirectionCase
{
    Vector3 direction;
    float pitch;
    float yaw;
};

class Direction : public Positioner, public ::testing::WithParamInterface<DirectionCase>
{
};

// SetDirection stores angles in [0, 2π). So +x gives a yaw of 4.712389 rather than -1.5707964, and
// (0,-1,1) gives a pitch of 5.497787, which is -π/4 brought into range. The aperture's angles are
// then copied into steps 6 and 7.
TEST_P(Direction, SetsPitchAndYawWrappedIntoAFullTurn)
{
    Aperture().SetDirection(GetParam().direction);

    EXPECT_FLOAT_EQ(Aperture().GetPitch(), GetParam().pitch);
    EXPECT_FLOAT_EQ(Aperture().GetYaw(), GetParam().yaw);
    EXPECT_EQ(Steps().GetOp(6), (TransformOp{TransformOpKind::RotateY, 0, Aperture().GetYaw(), 0}));
    EXPECT_EQ(Steps().GetOp(7), (TransformOp{TransformOpKind::RotateX, Aperture().GetPitch(), 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Headings, Direction,
                         ::testing::Values(DirectionCase{{0, 0, 1}, 0, 1.5707964f}, DirectionCase{{1, 0, 0}, 0, 4.712389f},
                                           DirectionCase{{-1, 0, 0}, 0, 1.5707964f},
                                           DirectionCase{{0, 0, -1}, 0, 4.712389f},
                                           DirectionCase{{1, 1, 0}, 0.7853982f, 4.712389f},
                                           DirectionCase{{0, -1, 1}, 5.497787f, 1.5707964f}));

// AimThrough uses its argument both ways: it adds the eye's world position to the point, then aims
// at that sum just as SetDirection would. The clone gives a reference that is aimed with
// SetDirection directly.
TEST_F(Positioner, AimThroughAimsFromTheEyeAndGivesBackTheWholeSum)
{
    Root().SetPosition({1, 2, 3});
    const auto eye = Aperture().GetWorldPosition();
    Vector3 point{1, 0, 0};
    const Vector3 sum{1 + eye.m_x, eye.m_y, eye.m_z};

    Aperture().AimThrough(point);

    EXPECT_EQ(point, sum);
    auto expected = m_positioner->Clone();
    expected->GetAperturePositioner()->SetDirection(sum);
    EXPECT_EQ(Aperture().GetAngles(), expected->GetAperturePositioner()->GetAngles());
}

// There are 216 angle combinations, with the roll and the aperture's angles tied to one loop
// variable. For each one, the view matrix must send the eye to the origin, and the view matrix
// times its inverse must give back the default-constructed matrix.
TEST_F(Positioner, TheViewMatrixTakesTheEyeToTheOriginAtEveryAngle)
{
    Root().SetPosition({3, -1, 7});
    Aperture().SetPosition({1, 6, -40});
    const float angles[] = {-1.4f, -0.5f, 0.0f, 0.7f, 1.4f, 2.9f};
    for (const float rootYaw : angles)
    {
        for (const float rootPitch : angles)
        {
            for (const float apertureAngle : angles)
            {
                Root().SetYaw(rootYaw);
                Root().SetPitch(rootPitch);
                Root().SetRoll(apertureAngle / 2);
                Aperture().SetYaw(apertureAngle);
                Aperture().SetPitch(-apertureAngle);
                const auto eye = Aperture().GetWorldPosition();

                EXPECT_POINT_NEAR(Vulkan::Apply(m_positioner->GetViewMatrix(), eye), Point(0, 0, 0), 1e-3f);
                Vulkan::Matrix4x4 product;
                Vulkan::Multiply(m_positioner->GetViewMatrix(), m_positioner->GetInverseViewMatrix(), product);
                EXPECT_MATRIX_NEAR(product, Vulkan::Matrix4x4{}, 1e-4f);
            }
        }
    }
}

TEST_F(Positioner, ScalesAreTheOutermostAndInnermostSteps)
{
    const auto unscaled = m_positioner->GetViewMatrix();
    m_positioner->SetScale({0, 0, 0});
    m_positioner->SetPostScale({0, 0, 0});
    // A zero scale is skipped like any all-zero step.
    EXPECT_EQ(m_positioner->GetViewMatrix(), unscaled);

    // Non-zero scales are stored as given and placed in step 0 (scale) and step 8 (post-scale).
    m_positioner->SetScale({2, 3, 4});
    m_positioner->SetPostScale({5, 6, 7});
    EXPECT_EQ(m_positioner->GetScale(), (Vector3{2, 3, 4}));
    EXPECT_EQ(m_positioner->GetPostScale(), (Vector3{5, 6, 7}));
    EXPECT_EQ(Steps().GetOp(0), (TransformOp{TransformOpKind::Scale, 2, 3, 4}));
    EXPECT_EQ(Steps().GetOp(8), (TransformOp{TransformOpKind::Scale, 5, 6, 7}));
}

// The clone copies the state and keeps the transformer's name, but drops its parent and from then
// on moves on its own. Its root goes from (4,0,-2) by (1,1,1) to (5,1,-1) without touching the
// original, and the original's change of yaw leaves the clone's yaw unchanged.
TEST_F(Positioner, ACloneStartsEqualAndThenGoesItsOwnWay)
{
    const Vulkan::Transformer parent;
    m_positioner->GetTransformer().SetParent(&parent);
    Root().SetPosition({4, 0, -2});
    Aperture().SetYaw(0.3f);
    const float yaw = Root().GetYaw();
    const auto clone = m_positioner->Clone();

    EXPECT_EQ(clone->GetViewMatrix(), m_positioner->GetViewMatrix());
    EXPECT_EQ(clone->GetTransformer().GetName(), "CameraTransformationRecorder");
    EXPECT_EQ(clone->GetTransformer().GetParent(), nullptr);

    const auto original = m_positioner->GetViewMatrix();
    clone->GetRootPositioner()->Move({1, 1, 1});
    clone->GetAperturePositioner()->AddPitch(0.5f);
    EXPECT_EQ(m_positioner->GetViewMatrix(), original);
    Root().AddYaw(1.0f);
    EXPECT_EQ(clone->GetRootPositioner()->GetYaw(), yaw);
    EXPECT_EQ(clone->GetRootPositioner()->GetPosition(), (Vector3{5, 1, -1}));
}
} // namespace
