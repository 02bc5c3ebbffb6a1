#include <toolbelt/Intrudable.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
class IFirst : public Vyko::Intrudable
{
public:
    virtual int First() const = 0;
};

class ISecond : public Vyko::Intrudable
{
public:
    virtual int Second() const = 0;
};

// Records every notification and its own destruction.
class Counted final : public IFirst, public ISecond
{
public:
    Counted(std::vector<unsigned>* releases, int* destructions) : m_releases(releases), m_destructions(destructions) {}
    ~Counted() override { ++*m_destructions; }

    int First() const override { return 1; }
    int Second() const override { return 2; }
    void OnRelease(unsigned count) override { m_releases->push_back(count); }

private:
    std::vector<unsigned>* m_releases;
    int* m_destructions;
};

// Takes itself back once, the way a pooled object returns to its pool.
class Resurrecting final : public Vyko::Intrudable
{
public:
    explicit Resurrecting(int* destructions) : m_destructions(destructions) {}
    ~Resurrecting() override { ++*m_destructions; }

    void OnRelease(unsigned count) override
    {
        if (count == 0 && !m_taken)
        {
            m_keeper.reset(this);
            m_taken = true;
        }
    }

    boost::intrusive_ptr<Resurrecting> TakeKeeper() { return std::move(m_keeper); }
    bool WasTaken() const { return m_taken; }

private:
    int* m_destructions;
    boost::intrusive_ptr<Resurrecting> m_keeper;
    bool m_taken = false;
};

class Watched final : public Vyko::Intrudable
{
public:
    Watched(const boost::intrusive_ptr<Watched>* holder, bool* holderWasNull) : m_holder(holder), m_holderWasNull(holderWasNull) {}
    ~Watched() override { *m_holderWasNull = (m_holder->get() == nullptr); }

private:
    const boost::intrusive_ptr<Watched>* m_holder;
    bool* m_holderWasNull;
};

class Tally final : public Vyko::Intrudable
{
public:
    explicit Tally(std::atomic<int>* destructions) : m_destructions(destructions) {}
    ~Tally() override { m_destructions->fetch_add(1); }

private:
    std::atomic<int>* m_destructions;
};
} // namespace

TEST(Intrudable, LastReleaseNotifiesZeroThenDestroys)
{
    std::vector<unsigned> releases;
    int destructions = 0;
    {
        boost::intrusive_ptr<IFirst> only(new Counted(&releases, &destructions));
    }
    EXPECT_EQ(releases, std::vector<unsigned>{0});
    EXPECT_EQ(destructions, 1);
}

TEST(Intrudable, ReleaseWithAnotherHolderNotifiesOneAndKeepsTheObject)
{
    std::vector<unsigned> releases;
    int destructions = 0;
    boost::intrusive_ptr<IFirst> first(new Counted(&releases, &destructions));
    {
        boost::intrusive_ptr<IFirst> second = first;
    }
    EXPECT_EQ(releases, std::vector<unsigned>{1});
    EXPECT_EQ(destructions, 0);
    EXPECT_EQ(first->First(), 1);
}

TEST(Intrudable, ObjectReachedThroughTwoInterfacesIsDestroyedOnceWhenBothAreGone)
{
    std::vector<unsigned> releases;
    int destructions = 0;
    auto* object = new Counted(&releases, &destructions);
    boost::intrusive_ptr<IFirst> first(object);
    boost::intrusive_ptr<ISecond> second(object);
    first.reset();
    EXPECT_EQ(destructions, 0);
    EXPECT_EQ(second->Second(), 2);
    second.reset();
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(releases, (std::vector<unsigned>{1, 0}));
}

TEST(Intrudable, OnReleaseTakingANewReferenceKeepsTheObjectAlive)
{
    int destructions = 0;
    auto* object = new Resurrecting(&destructions);
    boost::intrusive_ptr<Resurrecting> holder(object);
    holder.reset();
    EXPECT_TRUE(object->WasTaken());
    EXPECT_EQ(destructions, 0);
    auto keeper = object->TakeKeeper();
    keeper.reset();
    EXPECT_EQ(destructions, 1);
}

TEST(Intrudable, ResetLeavesThePointerNullBeforeTheDestructorRuns)
{
    boost::intrusive_ptr<Watched> holder;
    bool holderWasNull = false;
    holder.reset(new Watched(&holder, &holderWasNull));
    holder.reset();
    EXPECT_TRUE(holderWasNull);
}

TEST(Intrudable, TwoThreadsDroppingTheLastTwoReferencesDestroyExactlyOnce)
{
    constexpr int rounds = 20000;
    std::atomic<int> destructions{0};
    for (int round = 0; round < rounds; ++round)
    {
        boost::intrusive_ptr<Tally> first(new Tally(&destructions));
        boost::intrusive_ptr<Tally> second = first;
        std::atomic<bool> go{false};
        std::thread other([&] {
            while (!go.load(std::memory_order_acquire))
            {
            }
            second.reset();
        });
        go.store(true, std::memory_order_release);
        first.reset();
        other.join();
    }
    EXPECT_EQ(destructions.load(), rounds);
}
