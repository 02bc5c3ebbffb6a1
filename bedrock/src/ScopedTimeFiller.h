#pragma once
#include <toolbelt/Scoped.h>

#include <cstdint>

namespace Common
{
class TimeProviderImpl;

// Held around a block so that the block, with the wait at release, lasts at least the duration.
class ScopedTimeFiller final : public Vyko::IScoped
{
public:
    ScopedTimeFiller(TimeProviderImpl& owner, std::uint64_t durationMicroseconds);
    // Waits for what is left of the duration; time the block already took counts.
    ~ScopedTimeFiller() override;

private:
    std::uint64_t m_start;
    std::uint64_t m_duration;
    TimeProviderImpl& m_owner;
};
} // namespace Common
