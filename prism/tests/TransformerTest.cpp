/*
 * Tests how a Transformer keeps an indexed list of steps and multiplies them into a matrix. SetOp
 * appends or pads with identity steps. Compose applies the first step first, while ComposeInverse
 * undoes the chain read with the first step outermost. All-zero steps are skipped, and
 * ComposeRange folds a span of steps into an accumulator. A parent's current composition is
 * applied after the child's own, copies drop the parent, and StandardTransformer lays out three
 * rotations and a translation.
 */
#include "MatrixExpectations.h"

#include <prism/Transformer.h>

#include <gtest/gtest.h>

#include <limits>

namespace
{
using PrismTest::Diagonal;
using PrismTest::Point;
using PrismTest::Translation;
using Vulkan::Matrix4x4;
using Vulkan::TransformOp;
using Vulkan::TransformOpKind;

// A translation by (1, 2, 3), the same matrix as Translation(1, 2, 3) in the expectations below.
const TransformOp Shift{TransformOpKind::Translate, 1.0f, 2.0f, 3.0f};

// Appends each step at the default index, in order, to a transformer named "Steps"; the copy test
// expects that name back.
Vulkan::Transformer Steps(std::initializer_list<TransformOp> steps)
{
    Vulkan::Transformer transformer("Steps");
    for (const auto& step : steps)
    {
        transformer.SetOp(step);
    }
    return transformer;
}

TEST(Transformer, AppendsAtTheDefaultIndex)
{
    // Both an empty list and one of nine steps are tried, so the default index is shown to be the
    // current count, not a fixed slot.
    for (const std::uint64_t count : {0u, 9u})
    {
        auto transformer = Steps({});
        for (std::uint64_t index = 0; index < count; ++index)
        {
            transformer.SetOp(Shift);
        }
        EXPECT_EQ(transformer.SetOp(Shift), count);
        EXPECT_EQ(transformer.GetOpCount(), count + 1);
    }
}

TEST(Transformer, WritingPastTheEndPadsWithIdentitySteps)
{
    auto transformer = Steps({Shift, Shift});
    // The list holds two steps, so writing at index 5 must fill indexes 2 to 4 before it, giving
    // six in all.
    EXPECT_EQ(transformer.SetOp(Shift, 5), 5u);
    ASSERT_EQ(transformer.GetOpCount(), 6u);
    for (std::uint64_t index : {2u, 3u, 4u})
    {
        // A default TransformOp is the padding, and its kind must be Identity.
        EXPECT_EQ(transformer.GetOp(index), TransformOp{}) << index;
        EXPECT_EQ(transformer.GetOp(index).m_kind, TransformOpKind::Identity);
    }
    EXPECT_EQ(transformer.GetOp(5), Shift);
}

TEST(Transformer, OverwritesAStepWithAnElementOfItsOwnList)
{
    auto transformer = Steps({Shift});
    // The step passed may be an element of the list that grows.
    transformer.SetOp(transformer.GetOp(0), 40);
    EXPECT_EQ(transformer.GetOp(40), Shift);
    // Writing a step back into its own slot returns that same index and leaves the step unchanged.
    EXPECT_EQ(transformer.SetOp(transformer.GetOp(0), 0), 0u);
    EXPECT_EQ(transformer.GetOp(0), Shift);
}

TEST(Transformer, ComposesToTheIdentityWithoutStepsThatCount)
{
    // Three ways to have no effective step: no steps, Identity steps whose parameters are ignored,
    // and steps whose parameters are all zero.
    const Vulkan::Transformer cases[] = {
        Steps({}),
        Steps({{TransformOpKind::Identity, 1, 2, 3}, {}}),
        // All-zero steps are skipped, so a zero scale leaves space as it is.
        Steps({{TransformOpKind::Scale}, {TransformOpKind::Translate}, {TransformOpKind::RotateX}}),
    };
    for (const auto& transformer : cases)
    {
        EXPECT_EQ(transformer.Compose(), Matrix4x4{});
        EXPECT_EQ(transformer.ComposeInverse(), Matrix4x4{});
    }
    Matrix4x4 accumulator;
    // A range over the zero steps leaves an identity accumulator as it is.
    cases[2].ComposeRange(0, 2, accumulator);
    EXPECT_EQ(accumulator, Matrix4x4{});
}

TEST(Transformer, AStepWithANanParameterIsNeverSkipped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto transformer = Steps({{TransformOpKind::Translate, nan, 0, 0}});

    // At(0, 3) holds the x translation, where the NaN shows once the step is applied rather than
    // skipped.
    EXPECT_TRUE(std::isnan(transformer.Compose().At(0, 3)));
    EXPECT_TRUE(std::isnan(transformer.ComposeInverse().At(0, 3)));
}

TEST(Transformer, ComposeActsWithTheFirstStepFirst)
{
    const float angle = 0.6f;
    const auto transformer = Steps({{TransformOpKind::RotateX, angle, 0, 0}, Shift});
    Matrix4x4 expected;
    // The expectation puts the later translation on the left of the rotation, so a point is turned
    // first and moved second.
    Vulkan::Multiply(Translation(1, 2, 3), Vulkan::RotationX(angle), expected);

    EXPECT_MATRIX_NEAR(transformer.Compose(), expected, 1e-6f);
}

TEST(Transformer, ComposeInverseUndoesTheStepsReadWithTheFirstOutermost)
{
    const float angle = 0.6f;
    const auto transformer = Steps({{TransformOpKind::RotateX, angle, 0, 0}, Shift});
    Matrix4x4 chain;
    // The chain is rotation times translation, the reverse of Compose's order, so ComposeInverse
    // is not simply the inverse of Compose.
    Vulkan::Multiply(Vulkan::RotationX(angle), Translation(1, 2, 3), chain);

    EXPECT_MATRIX_NEAR(transformer.ComposeInverse(), Vulkan::Inverse(chain), 1e-5f);
}

TEST(Transformer, ScaleStepsScaleEachAxisAndTheirInverseUndoesIt)
{
    const auto transformer = Steps({{TransformOpKind::Scale, 2, 3, 4}});

    EXPECT_EQ(transformer.Compose(), Diagonal(2, 3, 4, 1));
    // A tolerance of zero requires the exact reciprocals 0.5, 1/3 and 0.25.
    EXPECT_MATRIX_NEAR(transformer.ComposeInverse(), Diagonal(0.5f, 1.0f / 3.0f, 0.25f, 1), 0.0f);
}

TEST(Transformer, ComposeRangeMultipliesEveryFurtherStepOnTheLeft)
{
    // Eight distinct steps, so that every order of multiplication gives another matrix.
    const auto transformer = Steps({{TransformOpKind::Translate, 1, 0, 0},
                                    {TransformOpKind::RotateX, 0.1f, 0, 0},
                                    {TransformOpKind::Scale, 1, 2, 3},
                                    {TransformOpKind::RotateY, 0, 0.2f, 0},
                                    {TransformOpKind::Translate, 0, 2, 0},
                                    {TransformOpKind::RotateZ, 0, 0, 0.3f},
                                    {TransformOpKind::RotateX, -0.4f, 0, 0},
                                    {TransformOpKind::Translate, 0, 0, 3}});
    // Each step's own matrix, read back from the list by index.
    const auto m = [&](std::uint64_t index) { return transformer.GetOp(index).ToMatrix(); };

    Matrix4x4 down = m(5);
    // The accumulator already holds step 5, so the expected product counts it once: the range adds
    // only steps 4 down to 0.
    transformer.ComposeRange(5, 0, down);
    Matrix4x4 expectedDown;
    for (std::uint64_t index = 0; index <= 5; ++index)
    {
        Vulkan::MultiplyInPlace(expectedDown, m(index));
    }
    Matrix4x4 up = m(6);
    // Starting from step 6, the range adds step 7, and the expectation places it on the left.
    transformer.ComposeRange(6, 7, up);
    Matrix4x4 expectedUp;
    Vulkan::Multiply(m(7), m(6), expectedUp);

    EXPECT_MATRIX_NEAR(down, expectedDown, 1e-6f);
    // The same single multiplication gives the same floats, so no tolerance is allowed.
    EXPECT_MATRIX_NEAR(up, expectedUp, 0.0f);
}

TEST(Transformer, ACompositionEndsWithTheParentsCurrentComposition)
{
    auto parent = Steps({Shift});
    auto child = Steps({{TransformOpKind::Scale, 2, 2, 2}});
    child.SetParent(&parent);
    // Composing once before the parent changes shows that a later Compose reads the parent's new
    // step instead of an earlier result.
    child.Compose();

    parent.SetOp({TransformOpKind::Translate, 5, 0, 0}, 0);
    Matrix4x4 expected;
    Vulkan::Multiply(Translation(5, 0, 0), Diagonal(2, 2, 2, 1), expected);

    EXPECT_EQ(child.Compose(), expected);
    // Row 0 holds 0.5 and -5, so x maps to 0.5 x - 5: the child's scale is undone first, then the
    // parent's current shift of 5.
    EXPECT_MATRIX_NEAR(child.ComposeInverse(), (Matrix4x4{{0.5f, 0, 0, -5, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1}}),
                       1e-6f);
}

TEST(Transformer, ACopyTakesNameAndStepsButNotTheParent)
{
    const auto parent = Steps({Shift});
    auto original = Steps({{TransformOpKind::Scale, 2, 2, 2}});
    original.SetParent(&parent);

    Vulkan::Transformer copy = original;
    Vulkan::Transformer assigned("Other");
    assigned.SetParent(&parent);
    // The assigned object had a parent of its own, and assignment must clear it as well.
    assigned = original;

    for (const auto* transformer : {&copy, &assigned})
    {
        EXPECT_EQ(transformer->GetParent(), nullptr);
        EXPECT_EQ(transformer->GetName(), "Steps");
        // With no parent, only the copied scale of 2 remains.
        EXPECT_EQ(transformer->Compose(), Diagonal(2, 2, 2, 1));
    }
}

TEST(StandardTransformer, RecordsZeroRotationsThenTheTranslation)
{
    Vulkan::StandardTransformer placement("Box/Transformer");
    // The standard steps are four zero steps: rotations about X, Y and Z, then a translation at
    // index 3.
    placement.InitStandardOps();

    ASSERT_EQ(placement.GetOpCount(), 4u);
    EXPECT_EQ(placement.GetOp(placement.RotateXIndex()), TransformOp{TransformOpKind::RotateX});
    EXPECT_EQ(placement.GetOp(placement.RotateYIndex()), TransformOp{TransformOpKind::RotateY});
    EXPECT_EQ(placement.GetOp(placement.RotateZIndex()), TransformOp{TransformOpKind::RotateZ});
    EXPECT_EQ(placement.GetOp(placement.TranslateIndex()), TransformOp{TransformOpKind::Translate});
    EXPECT_EQ(placement.TranslateIndex(), 3u);
    EXPECT_EQ(placement.GetName(), "Box/Transformer");
}

TEST(StandardTransformer, ComposesAPlacementThatTurnsAboutXYZAndThenMoves)
{
    Vulkan::StandardTransformer placement;
    placement.InitStandardOps();
    placement.SetOp({TransformOpKind::RotateX, 0.2f, 0, 0}, placement.RotateXIndex());
    placement.SetOp({TransformOpKind::RotateY, 0, 0.3f, 0}, placement.RotateYIndex());
    placement.SetOp({TransformOpKind::RotateZ, 0, 0, 0.4f}, placement.RotateZIndex());
    placement.SetOp(Shift, placement.TranslateIndex());
    Matrix4x4 expected = Translation(1, 2, 3);
    // The expected placement is the translation on the left of the combined rotation built from
    // the three angles.
    Vulkan::MultiplyInPlace(expected, Vulkan::RotationZYX({0.2f, 0.3f, 0.4f}));

    EXPECT_MATRIX_NEAR(placement.Compose(), expected, 1e-6f);
}

TEST(StandardTransformer, ReinitialisingKeepsStepsAddedBehindTheStandardOnes)
{
    Vulkan::StandardTransformer placement;
    placement.InitStandardOps();
    placement.SetOp(Shift, placement.TranslateIndex());
    placement.SetOp(Shift);
    // Initialising again resets the four standard steps to zero, so Shift at index 3 is lost, but
    // the fifth step appended after them stays.
    placement.InitStandardOps();

    EXPECT_EQ(placement.GetOp(3), TransformOp{TransformOpKind::Translate});
    ASSERT_EQ(placement.GetOpCount(), 5u);
    EXPECT_EQ(placement.GetOp(4), Shift);
}
} // namespace
