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
    if (m_calling)
    {
        m_replacement = std::move(callback);
    }
    else
    {
        m_callback = std::move(callback);
    }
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
    struct EndOfCall
    {
        FrameReactorImpl& reactor;
        ~EndOfCall()
        {
            reactor.m_calling = false;
            if (reactor.m_replacement)
            {
                reactor.m_callback = std::move(*reactor.m_replacement);
                reactor.m_replacement.reset();
            }
        }
    };
    m_calling = true;
    const EndOfCall end{*this};
    m_callback(frameNumber);
}
} // namespace Common
