#include <toolbelt/Intrudable.h>

namespace Vyko
{
namespace
{
constexpr std::uint64_t OneReference = 1;
constexpr std::uint64_t OneNotification = std::uint64_t{1} << 32;
constexpr std::uint64_t ReferenceMask = OneNotification - 1;
} // namespace

namespace Detail
{
Intrudable::~Intrudable() = default;

void Intrudable::OnRelease(unsigned)
{
}
} // namespace Detail

void intrusive_ptr_add_ref(const Detail::Intrudable* object) noexcept
{
    object->m_state.fetch_add(OneReference, std::memory_order_relaxed);
}

void intrusive_ptr_release(const Detail::Intrudable* object) noexcept
{
    if (object == nullptr)
    {
        return;
    }
    auto* mutableObject = const_cast<Detail::Intrudable*>(object);
    // The reference goes and the notification begins in one step, and the notification ends in
    // another. Whichever release ends last with no reference left deletes: a thread still inside
    // OnRelease(1) when another drops the last reference thus keeps the object alive until it
    // returns, and an OnRelease that takes a new reference keeps it alive for good.
    const auto before = object->m_state.fetch_add(OneNotification - OneReference, std::memory_order_acq_rel);
    mutableObject->OnRelease(static_cast<unsigned>((before - OneReference) & ReferenceMask));
    const auto after = object->m_state.fetch_sub(OneNotification, std::memory_order_acq_rel) - OneNotification;
    if (after == 0)
    {
        delete mutableObject;
    }
}
} // namespace Vyko
