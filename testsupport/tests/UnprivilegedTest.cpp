#include <testsupport/Unprivileged.h>

#include <gtest/gtest.h>

#include <grp.h>
#include <stdexcept>
#include <unistd.h>

TEST(AsUnprivilegedUser, TheChildKeepsNoneOfTheSuperusersIdentities)
{
    if (geteuid() != 0)
    {
        GTEST_SKIP() << "only the superuser has privileges to give up";
    }
    // As under sudo or a login shell: root's own group among the supplementary groups. Each test
    // runs in its own process, so the change ends with this test.
    const gid_t rootGroup = 0;
    ASSERT_EQ(setgroups(1, &rootGroup), 0);

    EXPECT_TRUE(::Test::AsUnprivilegedUser(
        [] { return geteuid() != 0 && getegid() != 0 && getgroups(0, nullptr) == 0; }));
}

TEST(AsUnprivilegedUser, OnlyACheckThatReturnsTrueCountsAsPassed)
{
    EXPECT_TRUE(::Test::AsUnprivilegedUser([] { return true; }));
    EXPECT_FALSE(::Test::AsUnprivilegedUser([] { return false; }));
    EXPECT_FALSE(::Test::AsUnprivilegedUser([]() -> bool { throw std::runtime_error("check failed"); }));
}
