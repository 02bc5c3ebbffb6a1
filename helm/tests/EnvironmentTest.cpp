#include "Environment.h"

#include <common/ApplicationErrorException.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::EndsWith;
using testing::Property;
using testing::Throws;

std::vector<std::string> journal;

template <int N>
class IService
{
public:
    virtual ~IService() = default;
};

// Notes, while it is destroyed, which of its neighbours it can still find and whether it can find itself.
template <int N>
class ServiceImpl final : public IService<N>
{
public:
    ~ServiceImpl() override
    {
        journal.push_back("release " + std::to_string(N) + " sees before: " + Sees<N - 1>() + ", self: " +
                          Sees<N>() + ", after: " + Sees<N + 1>());
    }

private:
    template <int M>
    static std::string Sees()
    {
        return Vyko::Singleton<IService<M>>::HasInstance() ? "yes" : "no";
    }
};

template <int N>
IService<N>* Make()
{
    journal.push_back("make " + std::to_string(N));
    return new ServiceImpl<N>();
}

template <int N>
void Fail(Core::Environment::Anchors&)
{
    journal.push_back("fail " + std::to_string(N));
    throw Common::ApplicationErrorException("factory refused");
}

template <int N>
constexpr Core::Environment::Row serviceRow = &Core::Environment::Service<IService<N>, &Make<N>>;

class Environment : public testing::Test
{
protected:
    Environment() { journal.clear(); }
};

TEST_F(Environment, ServicesAreRegisteredInRowOrderAndReleasedInReverse)
{
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, serviceRow<3>};
    {
        Core::Environment environment(rows);
        EXPECT_TRUE(Vyko::Singleton<IService<1>>::HasInstance());
        EXPECT_TRUE(Vyko::Singleton<IService<2>>::HasInstance());
        EXPECT_TRUE(Vyko::Singleton<IService<3>>::HasInstance());
    }

    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "make 3",
                                     "release 3 sees before: yes, self: no, after: no",
                                     "release 2 sees before: yes, self: no, after: no",
                                     "release 1 sees before: no, self: no, after: no"));
    EXPECT_FALSE(Vyko::Singleton<IService<1>>::HasInstance());
}

TEST_F(Environment, FailedRowReleasesWhatWasBuiltNewestFirstBeforeTheErrorLeaves)
{
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, &Fail<3>, serviceRow<4>};

    EXPECT_THROW(Core::Environment environment(rows), Common::ApplicationErrorException);

    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "fail 3",
                                     "release 2 sees before: yes, self: no, after: no",
                                     "release 1 sees before: no, self: no, after: no"));
}

TEST_F(Environment, InterfaceRegisteredBeforehandStopsConstructionAtItsRow)
{
    ::Test::Registered<IService<2>, ServiceImpl<2>> registeredElsewhere;
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, serviceRow<3>};

    EXPECT_THAT([&rows] { Core::Environment environment(rows); },
                Throws<Vyko::MissingInstance>(
                    Property(&Vyko::MissingInstance::Message, EndsWith(":__LINE__ Double singleton instancing!"))));

    // The refused instance goes at once, then what was built; the earlier registration stays.
    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "release 2 sees before: yes, self: yes, after: no",
                                     "release 1 sees before: no, self: no, after: yes"));
    EXPECT_EQ(Vyko::Singleton<IService<2>>::Instance(), registeredElsewhere.get());
}
} // namespace
