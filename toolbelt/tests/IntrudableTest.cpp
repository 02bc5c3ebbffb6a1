/*
 * Tests the intrusive reference count that Intrudable gives to objects held by
 * boost::intrusive_ptr. Each release calls OnRelease with the number of holders left, and the
 * release that leaves zero destroys the object unless OnRelease took a new reference. The helper
 * classes record notifications and destructions through pointers into each test's own variables.
 * One reclaims itself once, one checks its holder during destruction, and two serve the threaded
 * tests: overlapping final releases must destroy once, and a notification still running on another
 * thread must not see the object deleted under it.
 */
#include <toolbelt/Intrudable.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace
{
// IFirst and ISecond both derive from Intrudable; Counted implements both, and the tests expect
// one shared count across them.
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
    // The vector and the counter belong to the test and must outlive the object.
    Counted(std::vector<unsigned>* releases, int* destructions) : m_releases(releases), m_destructions(destructions) {}
    ~Counted() override { ++*m_destructions; }

    int First() const override { return 1; }
    int Second() const override { return 2; }
    // Appends the holder count left by each release, in release order.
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

    // On the first release to zero, the object stores a reference to itself, which raises the
    // count again so it is not destroyed. m_taken limits this to once, so a later release to zero
    // destroys it.
    void OnRelease(unsigned count) override
    {
        if (count == 0 && !m_taken)
        {
            m_keeper.reset(this);
            m_taken = true;
        }
    }

    // Moves the self reference out, so the caller's pointer becomes the only holder and its reset
    // is the final release.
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
    // Records whether the pointer that held the object was already empty when destruction began.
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

    // A notification that takes a moment widens the window in which both releases overlap.
    void OnRelease(unsigned) override
    {
        // Relaxed ordering is enough because the counter is only busy work and is never read.
        for (int spin = 0; spin < 200; ++spin)
        {
            m_busy.fetch_add(1, std::memory_order_relaxed);
        }
    }

private:
    std::atomic<int>* m_destructions;
    std::atomic<int> m_busy{0};
};

// A pooled object's shape: its OnRelease(1) works on its own members for a while. It notes
// whether it was destroyed while such a notification was still running.
struct NotificationWatch
{
    // Set once the waiting notification has started, so the main thread knows when to drop the
    // last reference.
    std::atomic<bool> entered{false};
    // Set by the main thread after its final release returns; it ends the notification's wait.
    std::atomic<bool> lastReleaseDone{false};
    std::atomic<bool> destroyed{false};
    // Whether the destructor ran while OnRelease(1) was still marked as running.
    std::atomic<bool> destroyedDuringNotification{false};
};

class SlowToNotice final : public Vyko::Intrudable
{
public:
    explicit SlowToNotice(NotificationWatch* watch) : m_watch(watch) {}
    ~SlowToNotice() override
    {
        // The flag is read before destruction is marked, so the note reflects the moment the
        // destructor began.
        m_watch->destroyedDuringNotification = m_noticing.load();
        m_watch->destroyed = true;
    }

    void OnRelease(unsigned count) override
    {
        // Only the release that leaves one holder waits; the final release's OnRelease(0) returns
        // at once.
        if (count != 1)
        {
            return;
        }
        m_noticing = true;
        // Nothing of the object is read while waiting, so a premature delete shows up below as a
        // write into freed memory (the sanitizer's report) and in the destructor's note.
        NotificationWatch* watch = m_watch;
        watch->entered = true;
        // The two-second deadline bounds the wait, so the test still ends if the main thread's
        // release does not return until this notification does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!watch->lastReleaseDone && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::yield();
        }
        m_lastCount = count;
        m_noticing = false;
    }

private:
    NotificationWatch* m_watch;
    std::atomic<bool> m_noticing{false};
    unsigned m_lastCount = 0;
};
} // namespace

TEST(Intrudable, LastReleaseNotifiesZeroThenDestroys)
{
    std::vector<unsigned> releases;
    int destructions = 0;
    {
        // The end of the scope drops the only holder: OnRelease sees 0, and then the object is
        // destroyed.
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
        // Dropping the copy leaves one holder, so OnRelease sees 1 and nothing is destroyed.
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
    // Dropping the IFirst pointer leaves one holder through ISecond; dropping that one leaves
    // none.
    EXPECT_EQ(releases, (std::vector<unsigned>{1, 0}));
}

TEST(Intrudable, OnReleaseTakingANewReferenceKeepsTheObjectAlive)
{
    int destructions = 0;
    auto* object = new Resurrecting(&destructions);
    boost::intrusive_ptr<Resurrecting> holder(object);
    // OnRelease(0) takes the keeper, so the raw pointer is still valid here.
    holder.reset();
    EXPECT_TRUE(object->WasTaken());
    EXPECT_EQ(destructions, 0);
    auto keeper = object->TakeKeeper();
    // This second release to zero finds m_taken set and destroys the object.
    keeper.reset();
    EXPECT_EQ(destructions, 1);
}

TEST(Intrudable, ResetLeavesThePointerNullBeforeTheDestructorRuns)
{
    boost::intrusive_ptr<Watched> holder;
    bool holderWasNull = false;
    holder.reset(new Watched(&holder, &holderWasNull));
    // intrusive_ptr::reset swaps in an empty pointer before releasing the old one, so the
    // destructor sees the holder null.
    holder.reset();
    EXPECT_TRUE(holderWasNull);
}

TEST(Intrudable, TwoThreadsDroppingTheLastTwoReferencesDestroyExactlyOnce)
{
    constexpr int rounds = 2000;
    std::atomic<int> destructions{0};
    boost::intrusive_ptr<Tally> first;
    boost::intrusive_ptr<Tally> second;
    // Each round the main thread hands both threads a reference, and they drop them together:
    // the barrier wakes them microseconds apart, so each then spins briefly for the other. On a
    // busy machine the other may not come in time; that round then merely overlaps less.
    std::barrier handedOut(3);
    std::barrier dropped(3);
    std::atomic<int> ready{0};
    const auto dropper = [&](boost::intrusive_ptr<Tally>& mine) {
        for (int round = 1; round <= rounds; ++round)
        {
            handedOut.arrive_and_wait();
            ready.fetch_add(1);
            // Each thread waits, for at most 100,000 spins, until both have bumped ready this
            // round; after round r the counter reaches 2r, for example 4 in round 2.
            for (int spin = 0; spin < 100'000 && ready.load() < 2 * round; ++spin)
            {
            }
            mine.reset();
            dropped.arrive_and_wait();
        }
    };
    std::thread one(dropper, std::ref(first));
    std::thread two(dropper, std::ref(second));
    for (int round = 0; round < rounds; ++round)
    {
        // Each round starts a fresh object with two holders; both thread-owned pointers were
        // emptied by the previous round's drops.
        first.reset(new Tally(&destructions));
        second = first;
        handedOut.arrive_and_wait();
        // Waiting for both drops keeps the next round from reassigning a pointer that a thread is
        // still resetting.
        dropped.arrive_and_wait();
    }
    one.join();
    two.join();
    // Each round's object must be destroyed exactly once: 2000 destructions in all.
    EXPECT_EQ(destructions.load(), rounds);
}

TEST(Intrudable, TheLastReleaseWaitsForANotificationStillRunningOnAnotherThread)
{
    NotificationWatch watch;
    boost::intrusive_ptr<SlowToNotice> noticing(new SlowToNotice(&watch));
    // Two holders, so the slow thread's release leaves one and triggers the waiting OnRelease(1).
    boost::intrusive_ptr<SlowToNotice> last = noticing;

    std::thread slow([&noticing] { noticing.reset(); });
    // The main thread releases only once that notification is running.
    while (!watch.entered)
    {
        std::this_thread::yield();
    }
    // This release takes the count to zero while OnRelease(1) is still waiting on the other
    // thread.
    last.reset();
    // Sampled before lastReleaseDone is set, while the notification is still blocked.
    const bool destroyedByTheLastRelease = watch.destroyed;
    watch.lastReleaseDone = true;
    slow.join();

    EXPECT_FALSE(destroyedByTheLastRelease);
    EXPECT_FALSE(watch.destroyedDuringNotification);
    EXPECT_TRUE(watch.destroyed) << "the notification that ended last deletes";
}
