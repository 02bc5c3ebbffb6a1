/*
 * Notes the owner's Now at construction and, at destruction, waits until that start plus the
 * duration.
 */
#include "ScopedTimeFiller.h"

#include "TimeProviderImpl.h"

namespace Common
{
ScopedTimeFiller::ScopedTimeFiller(TimeProviderImpl& owner, std::uint64_t durationMicroseconds)
    : m_start(owner.Now()), m_duration(durationMicroseconds), m_owner(owner)
{
}

ScopedTimeFiller::~ScopedTimeFiller()
{
    m_owner.WaitUntil(m_start + m_duration);
}
} // namespace Common
