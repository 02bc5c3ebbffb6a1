#include "FrameReactorImpl.h"

#include "FrameUtilityImpl.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

namespace Common
{
FrameReactorImpl::FrameReactorImpl(FrameUtilityImpl& owner, std::uint64_t serial, std::uint64_t periodMicroseconds)
    : m_callback(IgnoreArgument), m_owner(&owner), m_serial(serial), m_period(periodMicroseconds)
{
}

FrameReactorImpl::~FrameReactorImpl()
{
    if (m_owner != nullptr)
    {
        m_owner->Forget(m_serial);
    }
}

void FrameReactorImpl::SetCallback(FrameCallback callback)
{
    m_callback = std::move(callback);
}

void FrameReactorImpl::Clear()
{
    SetCallback(IgnoreArgument);
}

void FrameReactorImpl::CallIfDue(std::uint64_t frameNumber)
{
    if (m_period != 0)
    {
        const auto now = Vyko::Singleton<STimeProvider>::Instance()->Now();
        if (m_called && now - m_lastCall < m_period)
        {
            return;
        }
        m_lastCall = now;
        m_called = true;
    }
    // The call runs on a copy: a callback that replaces or clears its own callback, or a modal loop
    // that ticks again from inside it, must not destroy the function object that is running.
    const FrameCallback callback = m_callback;
    callback(frameNumber);
}
} // namespace Common
