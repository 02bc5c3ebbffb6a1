// Bricks: their box, turns, colour and effects, and which of their drawn instances each change
// keeps, on the fake renderer.
#include "ShownBricks.h"

#include <flourish/Effects.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace
{
using BlueprintTest::Brick;
using Model::BrickKind;
using Model::BrickView;
using ::testing::ElementsAre;
using Kind = Vulkan::RenderedContentKind;

// Adds nothing of its own; NewBrick, LastInstance, m_tools, m_ids and m_prism used below come from
// ShownBricks.
class BrickTest : public BlueprintTest::ShownBricks
{
};

TEST_F(BrickTest, ANewBrickSitsAtTheOriginUnturnedBlackAndWithoutEffectsOrInstances)
{
    const auto brick = NewBrick(BrickKind::Corner);

    EXPECT_EQ(brick->GetKind(), BrickKind::Corner);
    EXPECT_EQ(brick->GetPosition(), (Model::IBrick::Position{0, 0, 0}));
    EXPECT_EQ(brick->GetSize(), (Model::IBrick::Size{1, 1, 1}));
    // The box ends are inclusive (max is position plus size minus one on each axis), so a 1×1×1
    // brick at the origin has both ends at the origin.
    EXPECT_EQ(brick->GetBox(), (Common::AlignedBox<int>{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(brick->GetOrientation(), (Model::IBrick::Orientation{0, 0, 0}));
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{0, 0, 0}));
    EXPECT_EQ(brick->GetGradient(), (Model::IBrick::Gradient{0, 0, 0}));
    // 0xFFFF is what GetEffect reports for a kind the brick does not hold, here and after
    // RemoveEffect below.
    EXPECT_EQ(brick->GetEffect(Sfx::EffectKind::NoLight), 0xFFFF);
    // An empty effect list shows as an empty begin/end range.
    EXPECT_EQ(brick->Effects().first, brick->Effects().second);
    EXPECT_EQ(brick->Flags(), 0u);
    EXPECT_FALSE(brick->IsShown());
    EXPECT_EQ(brick->GetEmptyRecord(), (std::array<std::uint64_t, 3>{0, 0, 0}));
}

// Size is set after position here and before it below, so the box must follow whichever changes
// last.
TEST_F(BrickTest, SizeAndPositionMoveTheBoxEndsAndAZeroSizeCountsAsOne)
{
    const auto brick = NewBrick();
    brick->SetPosition({4, 5, 6});
    // The zero extents on x and z become 1, so the box max is {4+1-1, 5+2-1, 6+1-1} = {4, 6, 6}.
    brick->SetSize({0, 2, 0});

    EXPECT_EQ(brick->GetSize(), (Model::IBrick::Size{1, 2, 1}));
    EXPECT_EQ(brick->GetBox(), (Common::AlignedBox<int>{{4, 5, 6}, {4, 6, 6}}));

    brick->SetSize({255, 3, 1});
    brick->SetPosition({65535, 0, 9});
    // The box is in int, so a position of 65535 with a size of 255 reaches 65535+255-1 = 65789
    // without wrapping; y gives 0+3-1 = 2.
    EXPECT_EQ(brick->GetBox(), (Common::AlignedBox<int>{{65535, 0, 9}, {65789, 2, 9}}));
    EXPECT_EQ(brick->GetSize(), (Model::IBrick::Size{255, 3, 1}));
    EXPECT_EQ(brick->GetPosition(), (Model::IBrick::Position{65535, 0, 9}));
}

// One Rotate argument and the orientation expected after it, taken cumulatively from the previous
// case.
struct TurnCase
{
    Model::IBrick::Turns turns;
    Model::IBrick::Orientation orientation;
};

// Rotate adds to the current orientation: {-1,5,8} from zero gives {3,1,0}; adding {2,3,1} gives
// {5,4,1} mod 4 = {1,0,1}; adding {INT_MIN, INT_MAX, -7}, which are 0, 3 and 1 mod 4, gives
// {1,3,2}.
TEST_F(BrickTest, RotateKeepsEveryCountOfQuarterTurnsInZeroToThree)
{
    const TurnCase cases[] = {
        {{-1, 5, 8}, {3, 1, 0}},
        {{2, 3, 1}, {1, 0, 1}},
        {{INT_MIN, INT_MAX, -7}, {1, 3, 2}},
    };
    // One brick is shared by all cases, so each expectation depends on the cases before it.
    const auto brick = NewBrick();
    for (const auto& entry : cases)
    {
        brick->Rotate(entry.turns);
        EXPECT_EQ(brick->GetOrientation(), entry.orientation)
            << entry.turns.m_x << ", " << entry.turns.m_y << ", " << entry.turns.m_z;
    }
}

// Unlike Rotate this replaces the orientation: 5 becomes 1 and 255 becomes 3.
TEST_F(BrickTest, SetOrientationTakesEveryCountModuloFour)
{
    const auto brick = NewBrick();
    brick->SetOrientation({5, 2, 255});
    EXPECT_EQ(brick->GetOrientation(), (Model::IBrick::Orientation{1, 2, 3}));
}

// Translucency is set twice and the second value, 4, replaces the 9; removing Waterwaves, never
// set, leaves the list as it was.
TEST_F(BrickTest, EffectsAreListedAscendingAndRemovedOnlyWhenPresent)
{
    const auto brick = NewBrick();
    brick->SetEffect(Sfx::EffectKind::Translucency, 9);
    brick->SetEffect(Sfx::EffectKind::NoLight, 1);
    brick->SetEffect(Sfx::EffectKind::Translucency, 4);
    brick->RemoveEffect(Sfx::EffectKind::Waterwaves);

    const auto [begin, end] = brick->Effects();
    // NoLight is listed before Translucency although it was set after it, because the list is kept
    // in ascending kind order.
    EXPECT_THAT(std::vector(begin, end), ElementsAre(std::pair(Sfx::EffectKind::NoLight, 1),
                                                     std::pair(Sfx::EffectKind::Translucency, 4)));
    brick->RemoveEffect(Sfx::EffectKind::NoLight);
    EXPECT_EQ(brick->GetEffect(Sfx::EffectKind::NoLight), 0xFFFF);
    EXPECT_EQ(brick->GetEffect(Sfx::EffectKind::Translucency), 4);
    brick->ClearEffects();
    EXPECT_EQ(brick->Effects().first, brick->Effects().second);
}

// The fixture's palette gives {0, 1, 8, 0} for this colour.
TEST_F(BrickTest, ThePaletteEntryIsRememberedUntilTheColourChanges)
{
    const auto brick = NewBrick();
    brick->SetColor({50, 0, 0});
    EXPECT_EQ(brick->GetPaletteEntry(), (Tools::PaletteEntry{0, 1, 8, 0}));

    // Another palette from now on: only a new colour asks it.
    m_tools.Release();
    boost::intrusive_ptr<Tools::IPalette> single(new Tools::PaletteImpl());
    single->SetRamp({0, {{50, 0, 0, 255}}});
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(single);

    // Setting the same colour again keeps the remembered entry rather than asking the new palette.
    brick->SetColor({50, 0, 0});
    EXPECT_EQ(brick->GetPaletteEntry(), (Tools::PaletteEntry{0, 1, 8, 0}));
    // A different colour asks the new one-colour palette, which answers {0, 0, 1, 0}.
    brick->SetColor({51, 0, 0});
    EXPECT_EQ(brick->GetPaletteEntry(), (Tools::PaletteEntry{0, 0, 1, 0}));
}

TEST_F(BrickTest, ACloneCopiesTheLooksButNoInstancesFlagsOrPaletteEntry)
{
    const auto brick = NewBrick(BrickKind::Wedge);
    brick->SetPosition({3, 4, 5});
    brick->SetSize({2, 3, 4});
    brick->Rotate({1, 2, 3});
    brick->SetColor({50, 0, 0});
    brick->SetGradient({1, -2, 3});
    brick->SetEffect(Sfx::EffectKind::Discard, 1);
    brick->Flags() = 0xFF;
    // Called only so that the original brick has a remembered palette entry for the clone to leave
    // behind.
    brick->GetPaletteEntry();
    brick->Show(BrickView::Paletted);

    // The palette is swapped before cloning, so an entry that the clone copied would still read
    // {0, 1, 8, 0}.
    m_tools.Release();
    boost::intrusive_ptr<Tools::IPalette> single(new Tools::PaletteImpl());
    single->SetRamp({0, {{0, 0, 0, 255}}});
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> tools(single);
    const auto clone = brick->Clone();

    EXPECT_EQ(clone->GetKind(), BrickKind::Wedge);
    EXPECT_EQ(clone->GetBox(), brick->GetBox());
    EXPECT_EQ(clone->GetOrientation(), brick->GetOrientation());
    EXPECT_EQ(clone->GetColor(), brick->GetColor());
    EXPECT_EQ(clone->GetGradient(), brick->GetGradient());
    EXPECT_EQ(clone->GetEffect(Sfx::EffectKind::Discard), 1);
    EXPECT_EQ(clone->Flags(), 0u);
    EXPECT_FALSE(clone->IsShown());
    // {0, 0, 1, 0} is the swapped palette's answer, so the clone asked for its entry afresh.
    EXPECT_EQ(clone->GetPaletteEntry(), (Tools::PaletteEntry{0, 0, 1, 0})) << "asked anew";
    EXPECT_TRUE(brick->IsShown());
}

TEST_F(BrickTest, ShowMakesTheLooksInstanceAtTheBrickAndHidesTheOthersWithoutDroppingThem)
{
    const auto brick = NewBrick();
    brick->SetPosition({7, 8, 9});
    brick->SetColor({1, 2, 3});

    // Each look shown for the first time makes its own instance; only the look shown last stays
    // visible.
    brick->Show(BrickView::Shadow);
    brick->Show(BrickView::Paletted);
    brick->Show(BrickView::Plain);

    auto* plain = LastInstance("Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{1,2,3}");
    auto* paletted = LastInstance("Paletted_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{1,2,3}", Kind::TrianglesPaletted);
    // The shadow's name carries no colour part, unlike the plain and paletted names.
    auto* shadow = LastInstance("Shadow_Cube_{1,1,1}_{0,0,0}_{0,0,0}");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(paletted, nullptr);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_FALSE(paletted->IsVisible());
    EXPECT_FALSE(shadow->IsVisible());
    const auto& placement = plain->GetTransformer();
    // The instance's transformer holds the brick position as a translate step in floats.
    const auto& step = placement.GetOp(placement.TranslateIndex());
    EXPECT_EQ(step.m_kind, Vulkan::TransformOpKind::Translate);
    EXPECT_EQ((std::array{step.m_p1, step.m_p2, step.m_p3}), (std::array{7.0f, 8.0f, 9.0f}));

    brick->Show(BrickView::Shadow);
    // Three ids were issued for the three first showings; a look already made is made visible
    // again without a new id.
    EXPECT_EQ(m_ids->Issued(), 3) << "the shadow instance is shown again, not made again";
    EXPECT_TRUE(shadow->IsVisible());
    EXPECT_FALSE(plain->IsVisible());
    EXPECT_TRUE(brick->IsShown());
}

TEST_F(BrickTest, HideKeepsTheInstancesUnlessTheyAreReleased)
{
    const auto brick = NewBrick();
    brick->Show(BrickView::Plain);
    auto* plain = LastInstance("Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}");

    // Hide(false) only makes the instance invisible, so showing Plain again reuses it and the
    // issued count stays at 1.
    brick->Hide(false);
    EXPECT_FALSE(brick->IsShown());
    EXPECT_FALSE(plain->IsVisible());
    brick->Show(BrickView::Plain);
    EXPECT_EQ(m_ids->Issued(), 1);
    EXPECT_TRUE(plain->IsVisible());

    // Hide(true) releases the instances, so the next Show has to make one and issues a second id.
    brick->Hide(true);
    EXPECT_FALSE(brick->IsShown());
    brick->Show(BrickView::Plain);
    EXPECT_EQ(m_ids->Issued(), 2);
}

TEST_F(BrickTest, AViewOutsideTheLooksIsShownPlain)
{
    const auto brick = NewBrick(BrickKind::Cone);

    // 7 is not one of the brick views, and the brick falls back to the plain look.
    brick->Show(static_cast<BrickView>(7));

    EXPECT_NE(LastInstance("Brick_Cone_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}"), nullptr);
    // Exactly one renderable exists, so no other look was made as well.
    EXPECT_EQ(m_prism->RenderableCount(), 1u);
}

// One edit applied to a brick that shows all three looks, and the looks the next Show has to make
// again.
struct ChangeCase
{
    const char* name;
    std::function<void(Model::IBrick&)> change;
    // Made again at the next Show: plain, paletted, shadow.
    std::array<bool, 3> remade;
};

// Only edits that change what an instance draws make it again; equal values, position, effects and
// Hide(false) keep every instance.
TEST_F(BrickTest, AChangeDropsTheInstancesItWouldDrawStale)
{
    using Effect = Sfx::EffectKind;
    const ChangeCase cases[] = {
        {"SetPosition", [](Model::IBrick& brick) { brick.SetPosition({4, 4, 4}); }, {false, false, false}},
        {"SetOrientation, same", [](Model::IBrick& brick) { brick.SetOrientation({4, 0, 8}); }, {false, false, false}},
        {"SetOrientation, new", [](Model::IBrick& brick) { brick.SetOrientation({0, 1, 0}); }, {true, true, true}},
        {"SetSize, same", [](Model::IBrick& brick) { brick.SetSize({1, 0, 1}); }, {false, false, false}},
        {"SetSize, new", [](Model::IBrick& brick) { brick.SetSize({1, 2, 1}); }, {true, true, true}},
        {"Rotate", [](Model::IBrick& brick) { brick.Rotate({0, 1, 0}); }, {true, true, true}},
        {"SetColor, same", [](Model::IBrick& brick) { brick.SetColor({80, 0, 0}); }, {false, false, false}},
        {"SetColor, new", [](Model::IBrick& brick) { brick.SetColor({81, 0, 0}); }, {true, true, false}},
        {"SetGradient, same", [](Model::IBrick& brick) { brick.SetGradient({0, 0, 0}); }, {false, false, false}},
        {"SetGradient, new", [](Model::IBrick& brick) { brick.SetGradient({0, 1, 0}); }, {true, true, true}},
        {"SetEffect", [](Model::IBrick& brick) { brick.SetEffect(Effect::NoLight, 1); }, {false, false, false}},
        {"RemoveEffect", [](Model::IBrick& brick) { brick.RemoveEffect(Effect::Discard); }, {false, false, false}},
        {"ClearEffects", [](Model::IBrick& brick) { brick.ClearEffects(); }, {false, false, false}},
        {"Hide", [](Model::IBrick& brick) { brick.Hide(false); }, {false, false, false}},
        {"Hide, releasing", [](Model::IBrick& brick) { brick.Hide(true); }, {true, true, true}},
    };
    for (const auto& entry : cases)
    {
        // Each case starts from a fresh brick holding colour 80 and the Discard effect, with all
        // three looks made.
        const auto brick = NewBrick();
        brick->SetColor({80, 0, 0});
        brick->SetEffect(Effect::Discard, 1);
        for (const auto look : {BrickView::Plain, BrickView::Paletted, BrickView::Shadow})
        {
            brick->Show(look);
        }

        entry.change(*brick);

        std::array<bool, 3> remade{};
        for (const auto look : {BrickView::Plain, BrickView::Paletted, BrickView::Shadow})
        {
            const auto issued = m_ids->Issued();
            brick->Show(look);
            // The array is indexed by the view's value, so the expected flags are in the order
            // plain, paletted, shadow.
            remade[static_cast<std::size_t>(look)] = m_ids->Issued() != issued;
        }
        EXPECT_EQ(remade, entry.remade) << entry.name;
    }
}

// A position change keeps the instances (see the cases above) and instead moves the translate step
// of each one.
TEST_F(BrickTest, MovingAShownBrickMovesEveryInstance)
{
    const auto brick = NewBrick();
    for (const auto look : {BrickView::Plain, BrickView::Paletted, BrickView::Shadow})
    {
        brick->Show(look);
    }

    brick->SetPosition({10, 20, 30});

    for (const auto& renderable : {m_prism->Renderable("Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}", Kind::Triangles),
                                   m_prism->Renderable("Paletted_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}", Kind::TrianglesPaletted),
                                   m_prism->Renderable("Shadow_Cube_{1,1,1}_{0,0,0}_{0,0,0}", Kind::Triangles)})
    {
        ASSERT_NE(renderable, nullptr);
        // The last instance of each renderable is the one this brick made.
        const auto& placement = renderable->Instances().back()->GetTransformer();
        const auto& step = placement.GetOp(placement.TranslateIndex());
        EXPECT_EQ((std::array{step.m_p1, step.m_p2, step.m_p3}), (std::array{10.0f, 20.0f, 30.0f})) << renderable->Name();
    }
}

// Notes which instance's words each effect is written to, in order.
class EffectsJournal final : public Sfx::SEffects
{
public:
    void SetEffect(Sfx::EffectKind kind, std::uint32_t magnitude, Sfx::EffectWords& words) override
    {
        // Records the address of the instance words written to, so the test can tell which
        // instance each write went to.
        m_writes.push_back({&words, kind, magnitude});
    }
    // The other hooks do nothing and return default values; only SetEffect writes are recorded.
    void SetEffectFraction(Sfx::EffectKind, float, Sfx::EffectWords&) override {}
    Sfx::Color GetSecondVertexColor(const Sfx::EffectWords&) override { return {}; }
    void SetSecondVertexColor(Sfx::Color, Sfx::EffectWords&) override {}
    Sfx::TwoToneNoiseSettings GetTwoToneNoiseParams(const Sfx::EffectWords&) override { return {}; }
    void SetTwoToneNoiseParams(Sfx::TwoToneNoiseSettings, Sfx::EffectWords&) override {}
    std::uint32_t GetEffect(Sfx::EffectKind, const Sfx::EffectWords&) override { return 0; }
    float GetEffectFraction(Sfx::EffectKind, const Sfx::EffectWords&) override { return 0.0f; }
    void ClearEffect(Sfx::EffectKind, Sfx::EffectWords&) override {}
    void RunSelfTest() override {}

    struct Write
    {
        const Sfx::EffectWords* words;
        Sfx::EffectKind kind;
        std::uint32_t magnitude;

        // Defaulted equality lets ElementsAre compare whole writes.
        friend bool operator==(const Write&, const Write&) = default;
    };
    std::vector<Write> m_writes;
};

TEST_F(BrickTest, EffectsAreWrittenToThePalettedInstanceThenThePlainOneAndNeverToTheShadow)
{
    ::Test::Registered<Sfx::SEffects, EffectsJournal> journal;
    const auto brick = NewBrick();
    // Looks are shown in the order Shadow, Plain, Paletted, yet writes below go to paletted first,
    // so the write order does not follow the showing order.
    for (const auto look : {BrickView::Shadow, BrickView::Plain, BrickView::Paletted})
    {
        brick->Show(look);
    }
    auto* plain = LastInstance("Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}");
    auto* paletted = LastInstance("Paletted_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}", Kind::TrianglesPaletted);
    auto* shadow = LastInstance("Shadow_Cube_{1,1,1}_{0,0,0}_{0,0,0}");
    // The plain instance is given an effect the brick does not hold; the journal is cleared so
    // only the brick's writes are compared.
    plain->SetEffect(Sfx::EffectKind::Waterwaves, 3);
    journal->m_writes.clear();

    brick->SetEffect(Sfx::EffectKind::Translucency, 7);
    brick->SetEffect(Sfx::EffectKind::NoLight, 1);

    using Write = EffectsJournal::Write;
    // Each SetEffect writes the brick's whole effect list, ascending by kind, to the paletted
    // instance and then to the plain one: one effect after the first call, then both after the
    // second.
    EXPECT_THAT(journal->m_writes,
                ElementsAre(Write{&paletted->m_words, Sfx::EffectKind::Translucency, 7},
                            Write{&plain->m_words, Sfx::EffectKind::Translucency, 7},
                            Write{&paletted->m_words, Sfx::EffectKind::NoLight, 1},
                            Write{&paletted->m_words, Sfx::EffectKind::Translucency, 7},
                            Write{&plain->m_words, Sfx::EffectKind::NoLight, 1},
                            Write{&plain->m_words, Sfx::EffectKind::Translucency, 7}));
    EXPECT_THAT(plain->m_effects, ElementsAre(std::pair(Sfx::EffectKind::NoLight, 1u),
                                              std::pair(Sfx::EffectKind::Translucency, 7u)))
        << "cleared before the brick's effects were written";
    // No write reaches the shadow, so it holds no effects.
    EXPECT_TRUE(shadow->m_effects.empty());
}

TEST_F(BrickTest, AnInstanceMadeLaterReceivesTheBricksEffects)
{
    const auto brick = NewBrick();
    brick->SetEffect(Sfx::EffectKind::Discard, 1);

    // The effect was set before either look existed; the paletted instance still receives it when
    // made.
    brick->Show(BrickView::Paletted);
    brick->Show(BrickView::Shadow);

    const auto* paletted = LastInstance("Paletted_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}", Kind::TrianglesPaletted);
    const auto* shadow = LastInstance("Shadow_Cube_{1,1,1}_{0,0,0}_{0,0,0}");
    EXPECT_THAT(paletted->m_effects, ElementsAre(std::pair(Sfx::EffectKind::Discard, 1u)));
    EXPECT_TRUE(shadow->m_effects.empty());
}

TEST_F(BrickTest, RemovingAnAbsentEffectLeavesTheInstancesWordsAlone)
{
    const auto brick = NewBrick();
    brick->SetEffect(Sfx::EffectKind::Discard, 1);
    brick->Show(BrickView::Plain);
    auto* plain = LastInstance("Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{0,0,0}");
    // A marker value in the instance's words, to see whether a removal touches them.
    plain->m_words.m_words[2] = 0xABCD;

    brick->RemoveEffect(Sfx::EffectKind::Waterwaves);

    // Removing an effect the brick never held rewrites nothing, so the marker and the Discard
    // effect remain.
    EXPECT_EQ(plain->m_words.m_words[2], 0xABCDu);
    EXPECT_THAT(plain->m_effects, ElementsAre(std::pair(Sfx::EffectKind::Discard, 1u)));
}
} // namespace
