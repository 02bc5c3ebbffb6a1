/*
 * Tests the effects service through its public interface. It covers fractions rounded onto a
 * field's scale, the second vertex colour in linear light, and two-tone parameters with their
 * warnings in a fake log. It also covers the one-instance factory and the self test run against a
 * correct and a faulty registered service. Each fixture makes its own service from the factory and
 * owns it.
 */
#include <flourish/Effects.h>

#include <common/ApplicationErrorException.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

namespace
{
using Sfx::EffectKind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Effects : public ::testing::Test
{
protected:
    std::unique_ptr<Sfx::SEffects> m_effects{Sfx::ManufactureEffects()};
};

struct FractionCase
{
    const char* name;
    EffectKind kind;
    float fraction;
    std::uint32_t magnitude;
};

void PrintTo(const FractionCase& example, std::ostream* out)
{
    *out << example.name;
}

// Translucency's 31 × 0.5 = 15.5 rounds up to 16. Discard's scale is 1, so 0.5 rounds to on and
// 0.49 to off. −3 and NaN become 0, which on translucency is a set value. Corner 10's 1.0 gives 7,
// capped at 6. 7.0 on the colour field fills all 18 bits.
const FractionCase FractionCases[] = {
    {"HalfTranslucencyRoundsUp", EffectKind::Translucency, 0.5f, 16},
    {"FlagOnAtHalf", EffectKind::Discard, 0.5f, 1},
    {"FlagOffBelowHalf", EffectKind::Discard, 0.49f, 0},
    {"NegativeIsZeroNotUnset", EffectKind::Translucency, -3.0f, 0},
    {"NotANumberIsZero", EffectKind::Translucency, std::numeric_limits<float>::quiet_NaN(), 0},
    {"WholeOffsetFieldStopsBelowFullScale", EffectKind::TileCornerAdjust10, 1.0f, 6},
    {"AboveOneIsClamped", EffectKind::SecondVertexColor, 7.0f, 262143},
};

class EffectFraction : public Effects, public ::testing::WithParamInterface<FractionCase>
{
};

TEST_P(EffectFraction, BecomesTheRoundedMagnitudeOnTheFullScale)
{
    const auto& example = GetParam();
    Sfx::EffectWords words;
    m_effects->SetEffectFraction(example.kind, example.fraction, words);
    EXPECT_EQ(m_effects->GetEffect(example.kind, words), example.magnitude);
}

INSTANTIATE_TEST_SUITE_P(Examples, EffectFraction, ::testing::ValuesIn(FractionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, FractionReadsBackOnTheFullScale)
{
    Sfx::EffectWords words;
    m_effects->SetEffectFraction(EffectKind::TileCornerAdjust10, 1.0f, words);
    // The stored 6 is divided by the full scale, 7, not by the cap, 6.
    EXPECT_FLOAT_EQ(m_effects->GetEffectFraction(EffectKind::TileCornerAdjust10, words), 6.0f / 7.0f);
    m_effects->SetEffectFraction(EffectKind::Translucency, 0.5f, words);
    EXPECT_FLOAT_EQ(m_effects->GetEffectFraction(EffectKind::Translucency, words), 16.0f / 31.0f);
    // An unset offset field divides the not-set marker.
    EXPECT_FLOAT_EQ(m_effects->GetEffectFraction(EffectKind::TileCornerAdjust00, words), 2147483648.0f / 7.0f);
}

TEST_F(Effects, SecondVertexColourIsStoredInLinearLightAndReadsBackClose)
{
    // Word 0's low 14 bits and the other words are preset, so the checks below show that the
    // colour leaves them alone.
    Sfx::EffectWords words{{0x3FFFu, 5, 6, 7}};
    const Sfx::Color color{123.0f / 255.0f, 54.0f / 255.0f, 231.0f / 255.0f};
    m_effects->SetSecondVertexColor(color, words);

    // Red, green and blue levels 12, 2 and 50 on 0..63, packed as red + 64 × green + 4096 × blue.
    EXPECT_EQ(m_effects->GetEffect(EffectKind::SecondVertexColor, words), 12u + 64u * 2u + 4096u * 50u);
    EXPECT_EQ(words.m_words[0] & 0x3FFFu, 0x3FFFu);
    EXPECT_EQ(words.m_words[1], 5u);
    EXPECT_EQ(words.m_words[3], 7u);
    const auto read = m_effects->GetSecondVertexColor(words);
    // Read back through LinearToSrgb, each channel lands within 1/60 of what was set.
    EXPECT_NEAR(read.m_r, color.m_r, 1.0f / 60.0f);
    EXPECT_NEAR(read.m_g, color.m_g, 1.0f / 60.0f);
    EXPECT_NEAR(read.m_b, color.m_b, 1.0f / 60.0f);
}

TEST_F(Effects, SecondVertexColourOverwritesTranslucency)
{
    Sfx::EffectWords words;
    m_effects->SetEffect(EffectKind::Translucency, 20, words);
    // Red 0 zeroes bits 14 to 19, which include translucency's bits 14 to 18, so translucency
    // reads not set.
    m_effects->SetSecondVertexColor({0.0f, 1.0f, 1.0f}, words);
    EXPECT_EQ(m_effects->GetEffect(EffectKind::Translucency, words), Sfx::EffectNotSet);
}

// Adds a fake message log whose recorded warnings and lines the tests inspect.
class TwoToneNoise : public Effects
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
};

TEST_F(TwoToneNoise, ValuesAboveTheirMaximaAreClampedAfterAWarning)
{
    Sfx::EffectWords words;
    // 0.6 is over 0.5 and 0.25 is over 0.2, so both warn; 0.1 is in range.
    m_effects->SetTwoToneNoiseParams({0.6f, 0.1f, 0.25f}, words);

    EXPECT_THAT(m_log->Warnings(),
                ElementsAre("Two tone noise pick chance: '0.6' exceeds maximum allowable value: '0.5'. Value will be clamped.",
                            "Two tone noise second ratio: '0.25' exceeds maximum allowable value: '0.2'. Value will be clamped."));
    // The clamped steps are 7 and 7, and 0.1 / 0.2 × 7 = 3.5 rounds to 4, so the field reads 7 + 8
    // × 4 + 64 × 7 = 487.
    EXPECT_EQ(m_effects->GetEffect(EffectKind::TwoToneNoiseParams, words), 7u + 8u * 4u + 64u * 7u);
}

TEST_F(TwoToneNoise, LargeValuesAreWrittenInExponentForm)
{
    Sfx::EffectWords words;
    m_effects->SetTwoToneNoiseParams({0.0f, 1234567.0f, 0.0f}, words);
    EXPECT_THAT(m_log->Warnings(), ElementsAre(HasSubstr("first ratio: '1.23457e+06' exceeds")));
}

struct TwoToneCase
{
    const char* name;
    Sfx::TwoToneNoiseSettings settings;
    std::uint32_t steps[3];
};

void PrintTo(const TwoToneCase& example, std::ostream* out)
{
    *out << example.name;
}

// 0.45 / 0.5 × 7 = 6.3 gives 6 and 0.1 / 0.2 × 7 = 3.5 gives 4; −1, 0 and NaN all give 0 with no
// warning.
const TwoToneCase TwoToneCases[] = {
    {"Maxima", {0.5f, 0.2f, 0.2f}, {7, 7, 7}},
    {"BelowRangeIsZero", {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}, {0, 0, 0}},
    {"RoundsHalfAwayFromZero", {0.45f, 0.1f, 0.2f}, {6, 4, 7}},
};

class TwoToneSteps : public TwoToneNoise, public ::testing::WithParamInterface<TwoToneCase>
{
};

TEST_P(TwoToneSteps, InRangeValuesAreStoredWithoutWarning)
{
    const auto& example = GetParam();
    Sfx::EffectWords words;
    // The flag at bit 4 sits just below the parameters' bits 5 to 13, so it must survive their
    // write.
    m_effects->SetEffect(EffectKind::TwoToneNoise, 1, words);
    m_effects->SetTwoToneNoiseParams(example.settings, words);

    EXPECT_TRUE(m_log->Lines().empty());
    EXPECT_EQ(m_effects->GetEffect(EffectKind::TwoToneNoiseParams, words),
              example.steps[0] + 8u * example.steps[1] + 64u * example.steps[2]);
    EXPECT_EQ(m_effects->GetEffect(EffectKind::TwoToneNoise, words), 1u);
    const auto read = m_effects->GetTwoToneNoiseParams(words);
    // Each step reads back as step / 7 of its maximum; step 6 gives 6/7 × 0.5 ≈ 0.43.
    EXPECT_FLOAT_EQ(read.PickChance, example.steps[0] / 7.0f * 0.5f);
    EXPECT_FLOAT_EQ(read.FirstRatio, example.steps[1] / 7.0f * 0.2f);
    EXPECT_FLOAT_EQ(read.SecondRatio, example.steps[2] / 7.0f * 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Examples, TwoToneSteps, ::testing::ValuesIn(TwoToneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, TwoToneWarningWithoutALogThrowsBeforeAnyBitChanges)
{
    Sfx::EffectWords words{{0x12345678u, 1, 2, 3}};
    const auto before = words;
    // 0.3 exceeds 0.2, so the setter needs the log, and with none registered the look-up throws.
    EXPECT_THROW(m_effects->SetTwoToneNoiseParams({0.45f, 0.1f, 0.3f}, words), Vyko::MissingInstance);
    EXPECT_EQ(words, before);
}

TEST(EffectsFactory, RefusesASecondInstance)
{
    std::unique_ptr<Sfx::SEffects> first(Sfx::ManufactureEffects());
    try
    {
        // Must throw Common::ApplicationErrorException, so FAIL is reached only when it does not.
        std::unique_ptr<Sfx::SEffects> second(Sfx::ManufactureEffects());
        FAIL() << "a second instance was made";
    }
    catch (const Common::ApplicationErrorException& error)
    {
        EXPECT_STREQ(error.what(), "Multiple instances of Flourish");
    }
}

TEST(EffectsSelfTest, PassesSilentlyOnTheRegisteredService)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    // Adopt registers this object as the SEffects service, which RunSelfTest looks up for its
    // checks.
    auto effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    EXPECT_NO_THROW(effects->RunSelfTest());
    EXPECT_TRUE(log->Lines().empty());
}

TEST(EffectsSelfTest, WithoutARegisteredServiceFailsAtTheFirstLookUp)
{
    std::unique_ptr<Sfx::SEffects> effects(Sfx::ManufactureEffects());
    // RunSelfTest's first call looks up the registered service and finds none.
    EXPECT_THROW(effects->RunSelfTest(), Vyko::MissingInstance);
}

// A registered service whose ClearEffect does nothing: the self test must catch it, whichever
// object it was called on.
class ForgetfulEffects final : public Sfx::SEffects
{
public:
    // Holds the real service without owning it, so the real service must outlive this object.
    explicit ForgetfulEffects(Sfx::SEffects& real) : m_real(&real) {}

    void SetEffectFraction(EffectKind kind, float fraction, Sfx::EffectWords& words) override
    {
        m_real->SetEffectFraction(kind, fraction, words);
    }
    void SetEffect(EffectKind kind, std::uint32_t magnitude, Sfx::EffectWords& words) override
    {
        m_real->SetEffect(kind, magnitude, words);
    }
    Sfx::Color GetSecondVertexColor(const Sfx::EffectWords& words) override { return m_real->GetSecondVertexColor(words); }
    void SetSecondVertexColor(Sfx::Color color, Sfx::EffectWords& words) override { m_real->SetSecondVertexColor(color, words); }
    Sfx::TwoToneNoiseSettings GetTwoToneNoiseParams(const Sfx::EffectWords& words) override
    {
        return m_real->GetTwoToneNoiseParams(words);
    }
    void SetTwoToneNoiseParams(Sfx::TwoToneNoiseSettings settings, Sfx::EffectWords& words) override
    {
        m_real->SetTwoToneNoiseParams(settings, words);
    }
    std::uint32_t GetEffect(EffectKind kind, const Sfx::EffectWords& words) override { return m_real->GetEffect(kind, words); }
    float GetEffectFraction(EffectKind kind, const Sfx::EffectWords& words) override
    {
        return m_real->GetEffectFraction(kind, words);
    }
    // The one method that does not forward, so a clear leaves the words as they were.
    void ClearEffect(EffectKind, Sfx::EffectWords&) override {}
    void RunSelfTest() override { m_real->RunSelfTest(); }

private:
    Sfx::SEffects* m_real;
};

TEST(EffectsSelfTest, AFailedCheckIsLoggedAndThrownByName)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    std::unique_ptr<Sfx::SEffects> correct(Sfx::ManufactureEffects());
    ::Test::Registered<Sfx::SEffects, ForgetfulEffects> registered(*correct);
    try
    {
        // Called on the correct object, yet its checks run through the registered
        // ForgetfulEffects.
        correct->RunSelfTest();
        FAIL() << "the self test passed a service that cannot clear";
    }
    catch (const Common::ApplicationErrorException& error)
    {
        // This is the first check to fail: the clear on corner 01 did nothing, so the corner still
        // reads 5.
        const std::string expected = "Effects self test failed: TileCornerAdjust01 reads not set after being cleared";
        EXPECT_EQ(error.what(), expected);
        EXPECT_THAT(log->Errors(), ElementsAre(expected));
    }
}
} // namespace
