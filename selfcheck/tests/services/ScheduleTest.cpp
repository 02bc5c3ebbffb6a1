// The frame schedule of Run over fakes: a totem whose frame number the test sets, the fake
// renderer's camera and a terrain that journal what is asked of them.
#include "entry/SelfcheckState.h"
#include "timing/Periodics.h"

#include <bedrock/MessageTotem.h>
#include <helm/GameTerrain.h>
#include <prism/Transformer.h>
#include <selfcheck/Selfcheck.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeRenderable.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using Journal = std::vector<std::string>;

// A terrain that journals each state it hands out and each read from it, always answering with
// value.
class JournalTerrain final : public Terrain::SGameTerrain
{
public:
    class State final : public Terrain::ITerrainState
    {
    public:
        explicit State(JournalTerrain& terrain) : m_terrain(terrain) {}
        // Journals the key and answers with the terrain's current value, so a change to value
        // shows in the next read.
        std::int32_t ReadValue(std::int32_t key) override
        {
            m_terrain.journal->push_back("read " + std::to_string(key));
            return m_terrain.value;
        }

    private:
        JournalTerrain& m_terrain;
    };

    // Journals how many periodics lines were in the file when the state was taken. This places the
    // terrain read relative to the line written by the same run.
    boost::intrusive_ptr<Terrain::ITerrainState> AcquireState() override
    {
        journal->push_back("acquire after " + std::to_string(linesWritten()) + " lines");
        return new State(*this);
    }

    // Set by the fixture; both it and linesWritten must be set before any state is acquired.
    Journal* journal = nullptr;
    std::function<std::size_t()> linesWritten;
    // At 32, a sixteenth of the value is 2.
    std::int32_t value = 32;
};

class Schedule : public testing::Test
{
protected:
    Schedule()
    {
        // Entered first so the periodics path below the current folder lies inside the temporary
        // installation.
        m_installation.Enter();
        m_terrain->journal = &m_journal;
        m_terrain->linesWritten = [this] { return Lines(); };
        // The render checks cast picking rays; the journal names them by the projection mode.
        ::Test::FakeCamera* camera = m_prism->Studio().Camera(0);
        // Each ray request journals the camera's mode at that moment and returns a default ray.
        camera->m_pickingRay = [this, camera](const ::Test::Vector2&) {
            m_journal.push_back(camera->m_mode == Vulkan::ProjectionMode::Perspective ? "perspective ray" : "orthographic ray");
            return Vulkan::PickingRay{};
        };
    }
    ~Schedule() override { Selfcheck::Destroy(); }

    void AtFrame(std::uint64_t frame)
    {
        // The frame number is written and committed so Run sees it as the current frame.
        m_totem->FrameNumber.Write(frame);
        m_totem->FrameNumber.Commit();
        Selfcheck::Run();
    }

    std::size_t Lines() const
    {
        // A missing file counts as no lines, which the first acquire of a run without prepared
        // periodics relies on.
        if (!m_installation.Exists("content/ut_result/periodics.csv"))
        {
            return 0;
        }
        const std::string file = m_installation.ReadFile("content/ut_result/periodics.csv");
        // Each written line ends in a newline, so counting newlines counts lines.
        return static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n'));
    }

    // The journal since the last call.
    Journal Take() { return std::exchange(m_journal, {}); }

    ::Test::TempInstallation m_installation;
    // Declared before m_terrain, so it outlives the terrain that points at it.
    Journal m_journal;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Terrain::SGameTerrain, JournalTerrain> m_terrain;
};

TEST_F(Schedule, AtFrameZeroRunTouchesNothing)
{
    Selfcheck::PreparePeriodics();

    AtFrame(0);

    // Frame 0 neither acquires the terrain nor casts rays.
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_EQ(Lines(), 0u);
    EXPECT_FALSE(Selfcheck::State().testObjectsStepped);
}

TEST_F(Schedule, TheRenderChecksRunAtFrameTenOnlyBeforeTheTerrainReadAndTheLine)
{
    Selfcheck::PreparePeriodics();

    AtFrame(9);
    // At frame 9 the terrain is read before the run writes its line.
    EXPECT_THAT(Take(), ElementsAre("acquire after 0 lines", "read 0"));
    AtFrame(10);
    // Frame 10 casts five rays in each mode, perspective first, before the read. The acquire then
    // sees the line that frame 9 wrote.
    const Journal perspective(5, "perspective ray");
    const Journal orthographic(5, "orthographic ray");
    Journal expected = perspective;
    expected.insert(expected.end(), orthographic.begin(), orthographic.end());
    expected.insert(expected.end(), {"acquire after 1 lines", "read 0"});
    EXPECT_EQ(Take(), expected);
    AtFrame(11);
    EXPECT_THAT(Take(), ElementsAre("acquire after 2 lines", "read 0"));
    // Three runs after preparing give three lines.
    EXPECT_EQ(Lines(), 3u);
}

TEST_F(Schedule, TheFirstStepLiftsEveryTestObjectOnceToASixteenthOfTheTerrainValue)
{
    const boost::intrusive_ptr<::Test::FakeInstance> first(new ::Test::FakeInstance("first"));
    const boost::intrusive_ptr<::Test::FakeInstance> second(new ::Test::FakeInstance("second"));
    Selfcheck::AddTestObject(first, 5.0f);
    Selfcheck::AddTestObject(second, 0.0f);

    AtFrame(1);
    // Raised after the first step. The expected height of 2 is 32 / 16, so the second step must
    // not move the objects again.
    m_terrain->value = 64;
    AtFrame(2);

    for (const auto& instance : {first, second})
    {
        // Read through a const reference so the const GetTransformer is used.
        const Vulkan::StandardTransformer& transformer = std::as_const(*instance).GetTransformer();
        const Vulkan::TransformOp& step = transformer.GetOp(transformer.TranslateIndex());
        EXPECT_EQ(step.m_kind, Vulkan::TransformOpKind::Translate) << instance->GetName();
        EXPECT_EQ(step.m_p1, 0.0f);
        EXPECT_EQ(step.m_p2, 2.0f) << instance->GetName();
        EXPECT_EQ(step.m_p3, 0.0f);
    }
    // Each run after frame 0 reads the terrain, whether or not anything moves.
    EXPECT_THAT(Take(), ElementsAre("acquire after 0 lines", "read 0", "acquire after 1 lines", "read 0"));
}

TEST_F(Schedule, WithAnEmptyRegistryTheStepOnlySetsItsFlag)
{
    AtFrame(1);

    // The step still runs and marks itself done with nothing registered.
    EXPECT_TRUE(Selfcheck::State().testObjectsStepped);
    EXPECT_TRUE(Selfcheck::State().testObjects.empty());
}

TEST_F(Schedule, DestroyLetsGoOfTheTestObjectsAndIsHarmlessAtAnyTime)
{
    // Destroy before anything was prepared, and twice in a row, must not fail.
    Selfcheck::Destroy();
    const boost::intrusive_ptr<::Test::FakeInstance> instance(new ::Test::FakeInstance("held"));
    Selfcheck::AddTestObject(instance, 1.0f);
    Selfcheck::PreparePeriodics();

    Selfcheck::Destroy();
    Selfcheck::Destroy();

    EXPECT_TRUE(Selfcheck::State().testObjects.empty());
    EXPECT_TRUE(Selfcheck::State().periodics.empty());
}

TEST_F(Schedule, WithoutATerrainTheValueIsZero)
{
    // Releasing the registration leaves no terrain to read, so the lift is 0.
    m_terrain.Release();
    const boost::intrusive_ptr<::Test::FakeInstance> instance(new ::Test::FakeInstance("held"));
    instance->GetTransformer().SetOp({Vulkan::TransformOpKind::Translate, 1.0f, 1.0f, 1.0f}, 3);
    Selfcheck::AddTestObject(instance, 1.0f);

    AtFrame(1);

    const Vulkan::TransformOp& step = std::as_const(*instance).GetTransformer().GetOp(3);
    // The translate at index 3 had 1 in each part; the step leaves 0 in the first two.
    EXPECT_EQ(step.m_p1, 0.0f);
    EXPECT_EQ(step.m_p2, 0.0f);
}

TEST_F(Schedule, WithoutARendererFrameTenRaisesTheMissingInstance)
{
    m_prism.Release();

    AtFrame(9);
    // Only frame 10 needs the renderer, so frames 9 and 11 run without it.
    EXPECT_THROW(AtFrame(10), Vyko::MissingInstance);
    EXPECT_NO_THROW(AtFrame(11));
}

TEST(PrepareWithoutServices, EndsAtTheFirstExerciseThatNeedsTheRenderer)
{
    // No service is registered in this suite, so Prepare throws MissingInstance.
    EXPECT_THROW(Selfcheck::Prepare(), Vyko::MissingInstance);
}
} // namespace
