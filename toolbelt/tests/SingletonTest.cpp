/*
 * Exercises the per-interface registry. Create registers a service and returns a counted owning
 * handle, and Instance and HasInstance look it up. Singleton objects made by default, by copy or
 * by assignment only reach the service; the service is unregistered and then deleted when the last
 * copy of the owning handle goes away. Every test lets its handles leave scope at its end, so the
 * next test starts with no IService registered, which the first test relies on.
 */
#include <toolbelt/Singleton.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
class IService
{
public:
    virtual ~IService() = default;
};

class IOtherService
{
public:
    virtual ~IOtherService() = default;
};

// Records what it could see of the registry while being destroyed.
class WatchfulService final : public IService
{
public:
    explicit WatchfulService(bool* registeredDuringDestruction, bool* destroyed)
        : m_registeredDuringDestruction(registeredDuringDestruction), m_destroyed(destroyed)
    {
    }
    // HasInstance is read while the object still exists, so a false result proves the registry
    // entry was removed before delete ran.
    ~WatchfulService() override
    {
        *m_registeredDuringDestruction = Vyko::Singleton<IService>::HasInstance();
        *m_destroyed = true;
    }

private:
    bool* m_registeredDuringDestruction;
    bool* m_destroyed;
};

class PlainService final : public IService
{
};

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size check comes first so that text.size() - tail.size() cannot wrap: for text "ab" and
    // a three-character tail it returns false without calling compare.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

TEST(Singleton, LookupBeforeRegistrationThrowsNoInstance)
{
    EXPECT_FALSE(Vyko::Singleton<IService>::HasInstance());
    try
    {
        Vyko::Singleton<IService>::Instance();
        FAIL() << "expected MissingInstance";
    }
    catch (const Vyko::MissingInstance& error)
    {
        // Only the "ERROR: " prefix and the tail of the message are pinned, leaving whatever lies
        // between them free.
        EXPECT_TRUE(EndsWith(error.Message(), ":__LINE__ No instance!")) << error.Message();
        EXPECT_EQ(error.Message().rfind("ERROR: ", 0), 0u);
    }
}

TEST(Singleton, SecondRegistrationThrowsAndKeepsTheFirst)
{
    auto* first = new PlainService();
    auto handle = Vyko::Singleton<IService>::Create(first);
    PlainService second;
    try
    {
        // A second Create for an interface that is already registered throws the same
        // MissingInstance type, not a type of its own.
        Vyko::Singleton<IService>::Create(&second);
        FAIL() << "expected MissingInstance";
    }
    catch (const Vyko::MissingInstance& error)
    {
        EXPECT_TRUE(EndsWith(error.Message(), ":__LINE__ Double singleton instancing!")) << error.Message();
    }
    EXPECT_EQ(Vyko::Singleton<IService>::Instance(), first);
}

TEST(Singleton, ReleasingTheLastOwningHandleUnregistersBeforeDeleting)
{
    // Starts true so that the final check passes only if the destructor really ran and wrote
    // false.
    bool registeredDuringDestruction = true;
    bool destroyed = false;
    auto handle = Vyko::Singleton<IService>::Create(new WatchfulService(&registeredDuringDestruction, &destroyed));
    // Copies of the owning handle share ownership: dropping one of two keeps the service both
    // alive and registered.
    auto copy = handle;
    handle.reset();
    EXPECT_TRUE(Vyko::Singleton<IService>::HasInstance()) << "a copy of the handle still owns the service";
    EXPECT_FALSE(destroyed);
    copy.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(registeredDuringDestruction);
    EXPECT_FALSE(Vyko::Singleton<IService>::HasInstance());
}

TEST(Singleton, AServiceCanBeRegisteredAgainAfterRelease)
{
    // Resetting the temporary handle at once frees the slot, so the next Create must not be taken
    // for a double registration.
    Vyko::Singleton<IService>::Create(new PlainService()).reset();
    auto* again = new PlainService();
    auto handle = Vyko::Singleton<IService>::Create(again);
    EXPECT_EQ(Vyko::Singleton<IService>::Instance(), again);
}

// Pairs a test-name label with a captureless lambda, which converts to the plain function pointer
// use.
struct AccessorCase
{
    const char* label;
    // Makes and drops accessor objects around the owning handle that Create gave.
    void (*use)(Vyko::Singleton<IService>& owner);
};

void PrintTo(const AccessorCase& entry, std::ostream* stream)
{
    *stream << entry.label;
}

class SingletonAccessor : public testing::TestWithParam<AccessorCase>
{
};

TEST_P(SingletonAccessor, DroppingAnAccessorLeavesTheRegistrationToTheOwningHandle)
{
    bool registeredDuringDestruction = true;
    bool destroyed = false;
    auto owner = Vyko::Singleton<IService>::Create(new WatchfulService(&registeredDuringDestruction, &destroyed));

    // Each case builds and drops Singleton objects here, and none of them may unregister or delete
    // the service while owner still holds it.
    GetParam().use(*owner);
    EXPECT_TRUE(Vyko::Singleton<IService>::HasInstance());
    EXPECT_FALSE(destroyed);

    owner.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(Vyko::Singleton<IService>::HasInstance());
}

// The last lambda names each instantiated test after its label, so labels must stay valid
// test-name characters.
INSTANTIATE_TEST_SUITE_P(
    Ways, SingletonAccessor,
    testing::Values(AccessorCase{"DefaultMade", [](Vyko::Singleton<IService>&) { Vyko::Singleton<IService> accessor; }},
                    AccessorCase{"CopyOfTheOwningHandle",
                                 [](Vyko::Singleton<IService>& owner) { Vyko::Singleton<IService> copy(owner); }},
                    AccessorCase{"AssignedTheOwningHandle",
                                 [](Vyko::Singleton<IService>& owner) {
                                     Vyko::Singleton<IService> accessor;
                                     accessor = owner;
                                 }},
                    AccessorCase{"OwningHandleAssignedAnAccessor",
                                 [](Vyko::Singleton<IService>& owner) { owner = Vyko::Singleton<IService>(); }}),
    [](const testing::TestParamInfo<AccessorCase>& info) { return info.param.label; });

TEST(Singleton, DifferentInterfacesHaveSeparateEntries)
{
    // An IService stays registered, so a false HasInstance for IOtherService shows that entries
    // are kept apart per interface.
    auto handle = Vyko::Singleton<IService>::Create(new PlainService());
    EXPECT_FALSE(Vyko::Singleton<IOtherService>::HasInstance());
}
