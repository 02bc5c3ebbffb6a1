#include <prism/Transformer.h>

#include <gtest/gtest.h>

namespace
{
using Vulkan::TransformOp;
using Vulkan::TransformOpKind;

const TransformOp Shift{TransformOpKind::Translate, 1.0f, 2.0f, 3.0f};

TEST(Transformer, AppendsAtTheDefaultIndex)
{
    Vulkan::Transformer transformer;
    EXPECT_EQ(transformer.SetOp(Shift), 0u);
    EXPECT_EQ(transformer.SetOp(Shift), 1u);
    EXPECT_EQ(transformer.GetOpCount(), 2u);
}

TEST(Transformer, WritingPastTheEndPadsWithIdentitySteps)
{
    Vulkan::Transformer transformer;
    transformer.SetOp(Shift);
    transformer.SetOp(Shift);
    EXPECT_EQ(transformer.SetOp(Shift, 5), 5u);
    ASSERT_EQ(transformer.GetOpCount(), 6u);
    for (std::uint64_t index : {2u, 3u, 4u})
    {
        EXPECT_EQ(transformer.GetOp(index), TransformOp{}) << index;
        EXPECT_EQ(transformer.GetOp(index).m_kind, TransformOpKind::Identity);
    }
    EXPECT_EQ(transformer.GetOp(5), Shift);
}

TEST(Transformer, OverwritesAStepWithAnElementOfItsOwnList)
{
    Vulkan::Transformer transformer;
    transformer.SetOp(Shift);
    // The step passed may be an element of the list that grows.
    transformer.SetOp(transformer.GetOp(0), 40);
    EXPECT_EQ(transformer.GetOp(40), Shift);
    EXPECT_EQ(transformer.SetOp(transformer.GetOp(0), 0), 0u);
    EXPECT_EQ(transformer.GetOp(0), Shift);
}

TEST(StandardTransformer, RecordsZeroRotationsThenTheTranslation)
{
    Vulkan::StandardTransformer placement("Box/Transformer");
    placement.InitStandardOps();

    ASSERT_EQ(placement.GetOpCount(), 4u);
    EXPECT_EQ(placement.GetOp(placement.RotateXIndex()), TransformOp{TransformOpKind::RotateX});
    EXPECT_EQ(placement.GetOp(placement.RotateYIndex()), TransformOp{TransformOpKind::RotateY});
    EXPECT_EQ(placement.GetOp(placement.RotateZIndex()), TransformOp{TransformOpKind::RotateZ});
    EXPECT_EQ(placement.GetOp(placement.TranslateIndex()), TransformOp{TransformOpKind::Translate});
    EXPECT_EQ(placement.TranslateIndex(), 3u);
    EXPECT_EQ(placement.GetName(), "Box/Transformer");
}

TEST(StandardTransformer, ReinitialisingKeepsStepsAddedBehindTheStandardOnes)
{
    Vulkan::StandardTransformer placement;
    placement.InitStandardOps();
    placement.SetOp(Shift, placement.TranslateIndex());
    placement.SetOp(Shift);
    placement.InitStandardOps();

    EXPECT_EQ(placement.GetOp(3), TransformOp{TransformOpKind::Translate});
    ASSERT_EQ(placement.GetOpCount(), 5u);
    EXPECT_EQ(placement.GetOp(4), Shift);
}
} // namespace
