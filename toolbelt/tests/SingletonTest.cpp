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
    bool registeredDuringDestruction = true;
    bool destroyed = false;
    auto handle = Vyko::Singleton<IService>::Create(new WatchfulService(&registeredDuringDestruction, &destroyed));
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
    Vyko::Singleton<IService>::Create(new PlainService()).reset();
    auto* again = new PlainService();
    auto handle = Vyko::Singleton<IService>::Create(again);
    EXPECT_EQ(Vyko::Singleton<IService>::Instance(), again);
}

TEST(Singleton, DestroyingAnAccessorLeavesTheRegistrationInPlace)
{
    auto handle = Vyko::Singleton<IService>::Create(new PlainService());
    {
        Vyko::Singleton<IService> accessor;
    }
    EXPECT_TRUE(Vyko::Singleton<IService>::HasInstance());
}

TEST(Singleton, DifferentInterfacesHaveSeparateEntries)
{
    auto handle = Vyko::Singleton<IService>::Create(new PlainService());
    EXPECT_FALSE(Vyko::Singleton<IOtherService>::HasInstance());
}

TEST(Storage, AssignmentChangesNothing)
{
    auto handle = Vyko::Singleton<IService>::Create(new PlainService());
    Vyko::Detail::Storage first;
    Vyko::Detail::Storage second;
    first = second;
    first = std::move(second);
    Vyko::Detail::TypeidCreationEnforcer enforcer;
    enforcer = Vyko::Detail::TypeidCreationEnforcer();
    EXPECT_TRUE(Vyko::Singleton<IService>::HasInstance());
}
