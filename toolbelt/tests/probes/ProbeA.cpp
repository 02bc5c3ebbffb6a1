/*
 * Library A's side of the probe. It registers a ProbeServiceImpl and keeps the owning handle in a
 * heap-allocated shared_ptr passed out as void*, so ProbeA_Release drops the handle by deleting
 * that pointer.
 */
#include "Probe.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

namespace
{
class ProbeServiceImpl final : public Probe::IProbeService
{
public:
    explicit ProbeServiceImpl(int value) : m_value(value) {}
    int Value() const override { return m_value; }

private:
    int m_value;
};

using Handle = std::shared_ptr<Vyko::Singleton<Probe::IProbeService>>;
} // namespace

void* ProbeA_Register(int value)
{
    return new Handle(Vyko::Singleton<Probe::IProbeService>::Create(new ProbeServiceImpl(value)));
}

void ProbeA_Release(void* handle)
{
    delete static_cast<Handle*>(handle);
}

void ProbeA_ThrowApplicationError(const char* message)
{
    throw Common::ApplicationErrorException(message);
}

void ProbeA_ThrowMissingInstance()
{
    // Throws MissingInstance when nothing is registered; otherwise the next line throws one
    // anyway.
    Vyko::Singleton<Probe::IProbeService>::Instance();
    throw Vyko::MissingInstance("registered after all");
}
