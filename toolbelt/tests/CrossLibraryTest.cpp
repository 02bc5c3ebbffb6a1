/*
 * Checks that registered state and exception types cross the boundary between the two probe
 * libraries and this test. A service registered through A is found from B and through Singleton
 * here until A releases it, and exceptions thrown in A are caught here by their exact type.
 */
#include "probes/Probe.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <gtest/gtest.h>

TEST(CrossLibrary, ServiceRegisteredInOneLibraryIsFoundFromAnother)
{
    // Nothing may be registered before the test starts, or this first check fails.
    EXPECT_FALSE(ProbeB_HasInstance());
    void* handle = ProbeA_Register(42);
    EXPECT_TRUE(ProbeB_HasInstance());
    EXPECT_EQ(ProbeB_FindValue(), 42);
    EXPECT_EQ(Vyko::Singleton<Probe::IProbeService>::Instance()->Value(), 42);
    // Releasing the handle that A returned unregisters the service, which B then sees as absent.
    ProbeA_Release(handle);
    EXPECT_FALSE(ProbeB_HasInstance());
}

TEST(CrossLibrary, ApplicationErrorThrownInOneLibraryIsCaughtByTypeInAnother)
{
    try
    {
        ProbeA_ThrowApplicationError("Failed in A");
        FAIL() << "expected an application error";
    }
    catch (const Common::ApplicationErrorException& error)
    {
        EXPECT_STREQ(error.what(), "Failed in A");
    }
}

TEST(CrossLibrary, MissingInstanceThrownInOneLibraryIsCaughtByTypeInAnother)
{
    EXPECT_THROW(ProbeA_ThrowMissingInstance(), Vyko::MissingInstance);
}
