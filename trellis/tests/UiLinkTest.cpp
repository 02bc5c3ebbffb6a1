// Subscriptions to widget events: who hears an event, and what happens when links or sources go
// away at awkward moments. The order in which a source calls its links is not ours to choose, so
// no test depends on it.
#include "NullRectangular.h"
#include "UiEventSource.h"
#include "UiLinkImpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
using LinkPtr = boost::intrusive_ptr<Ui::IUiLink>;

// Counts the events each named link hears, with the value of the last one.
struct Heard
{
    // Events heard per link name.
    std::map<std::string, int> count;
    // The widget id of the last event each link heard.
    std::map<std::string, std::uint64_t> value;

    // The callback captures this and a copy of the name, so the Heard object must outlive every
    // link that uses it.
    Ui::UiCallback By(const std::string& name)
    {
        return [this, name](std::uint64_t widgetId) {
            ++count[name];
            value[name] = widgetId;
        };
    }
};

// Both links hear both fires, so each count is 2 and each last value is 42. A link stays non-null
// while its source lives.
TEST(UiLink, EveryLinkHearsEachEventWithTheValue)
{
    Ui::UiEventSource source;
    Heard heard;
    const LinkPtr first = source.CreateLink();
    const LinkPtr second = source.CreateLink();
    first->SetCallback(heard.By("first"));
    second->SetCallback(heard.By("second"));
    source.Fire(17);
    source.Fire(42);
    EXPECT_EQ(heard.count, (std::map<std::string, int>{{"first", 2}, {"second", 2}}));
    EXPECT_EQ(heard.value, (std::map<std::string, std::uint64_t>{{"first", 42}, {"second", 42}}));
    EXPECT_FALSE(first->IsNull());
}

// All four links hear Fire(1). Then each of the first three is silenced a different way, and only
// "listening" hears Fire(2).
TEST(UiLink, MutedClearedAndReleasedLinksHearNothingWhileTheOthersDo)
{
    Ui::UiEventSource source;
    Heard heard;
    LinkPtr links[4];
    const char* names[] = {"muted", "cleared", "released", "listening"};
    for (int index = 0; index < 4; ++index)
    {
        links[index] = source.CreateLink();
        links[index]->SetCallback(heard.By(names[index]));
    }
    source.Fire(1);
    links[0]->Mute();
    // Muted and cleared links stay registered. Only the released link leaves the source, so the
    // count goes from 4 to 3.
    links[1]->Clear();
    links[2].reset();
    EXPECT_EQ(source.LinkCount(), 3u);
    source.Fire(2);
    EXPECT_EQ(heard.count, (std::map<std::string, int>{{"muted", 1}, {"cleared", 1}, {"released", 1}, {"listening", 2}}));
}

// The first callback drops a sibling and then its own link while Fire is iterating. The third link
// must still be called, whatever order the source uses.
TEST(UiLink, ACallbackMayReleaseItsOwnLinkAndASiblingWithoutSkippingAThird)
{
    Ui::UiEventSource source;
    Heard heard;
    LinkPtr releasing = source.CreateLink();
    LinkPtr sibling = source.CreateLink();
    const LinkPtr third = source.CreateLink();
    // The callback captures the link pointers by reference. Resetting releasing destroys the very
    // link whose callback is running.
    releasing->SetCallback([&](std::uint64_t value) {
        heard.By("releasing")(value);
        sibling.reset();
        releasing.reset();
    });
    sibling->SetCallback(heard.By("sibling"));
    third->SetCallback(heard.By("third"));
    source.Fire(5);
    EXPECT_EQ(heard.count["releasing"], 1);
    EXPECT_EQ(heard.count["third"], 1);
    // Called only when its turn came before the release.
    EXPECT_LE(heard.count["sibling"], 1);
    // Only third is left registered after Fire(5).
    EXPECT_EQ(source.LinkCount(), 1u);
    source.Fire(6);
    EXPECT_EQ(heard.count["third"], 2);
}

// A link created inside a callback is not called by the fire that created it.
TEST(UiLink, ALinkCreatedDuringAnEventHearsOnlyLaterOnes)
{
    Ui::UiEventSource source;
    Heard heard;
    LinkPtr late;
    const LinkPtr creating = source.CreateLink();
    creating->SetCallback([&](std::uint64_t) {
        // Without this guard, every fire would add another link.
        if (!late)
        {
            late = source.CreateLink();
            late->SetCallback(heard.By("late"));
        }
    });
    source.Fire(1);
    EXPECT_EQ(heard.count["late"], 0);
    source.Fire(2);
    EXPECT_EQ(heard.count["late"], 1);
}

// Destroying the source first leaves the link null. A callback set afterwards never runs, and
// releasing the link does not reach the destroyed source.
TEST(UiLink, ALinkOutlivingItsSourceIsInertAndSafeToRelease)
{
    auto source = std::make_unique<Ui::UiEventSource>();
    LinkPtr link = source->CreateLink();
    source.reset();
    EXPECT_TRUE(link->IsNull());
    link->SetCallback([](std::uint64_t) { FAIL() << "an inert link is never called"; });
    link.reset();
}

// Whichever link is called first destroys the source, so exactly one callback runs. Every link is
// then null.
TEST(UiLink, ASourceDestroyedByOneOfItsCallbacksCallsNoFurtherLink)
{
    auto source = std::make_unique<Ui::UiEventSource>();
    Heard heard;
    LinkPtr links[3];
    for (auto& link : links)
    {
        link = source->CreateLink();
        link->SetCallback([&](std::uint64_t value) {
            heard.By("any")(value);
            source.reset();
        });
    }
    source->Fire(3);
    EXPECT_EQ(heard.count["any"], 1);
    for (const auto& link : links)
    {
        EXPECT_TRUE(link->IsNull());
    }
}

// The empty std::function is stored as given. Calling it during Fire throws
// std::bad_function_call, and the throw goes out of Fire.
TEST(UiLink, AnEmptyCallbackRaisesTheStandardError)
{
    Ui::UiEventSource source;
    const LinkPtr link = source.CreateLink();
    link->SetCallback(Ui::UiCallback());
    EXPECT_THROW(source.Fire(1), std::bad_function_call);
}

// Every NullRectangular returns the same object as Ui::InertLink, and that object reports null.
TEST(UiLink, CompositesShareOneInertLinkThatNothingCalls)
{
    const boost::intrusive_ptr<Ui::IWidget> one(new Ui::NullRectangular());
    const boost::intrusive_ptr<Ui::IWidget> other(new Ui::NullRectangular());
    const LinkPtr first = one->CreateLink();
    EXPECT_EQ(first.get(), other->CreateLink().get());
    EXPECT_EQ(first.get(), Ui::InertLink().get());
    EXPECT_TRUE(first->IsNull());
}
} // namespace
