#include <toolbelt/Intrudable.h>

namespace Vyko
{
namespace Detail
{
Intrudable::~Intrudable() = default;

void Intrudable::OnRelease(unsigned)
{
}
} // namespace Detail

void intrusive_ptr_add_ref(const Detail::Intrudable* object) noexcept
{
    object->m_count.fetch_add(1, std::memory_order_relaxed);
}

void intrusive_ptr_release(const Detail::Intrudable* object) noexcept
{
    if (object == nullptr)
    {
        return;
    }
    auto* mutableObject = const_cast<Detail::Intrudable*>(object);
    // Only the thread whose own decrement reached zero may destroy, so two threads dropping the
    // last two references cannot both delete. That thread reads the count once more after the
    // notification, because OnRelease may have taken a new reference.
    const auto remaining = object->m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    mutableObject->OnRelease(remaining);
    if (remaining == 0 && object->m_count.load(std::memory_order_acquire) == 0)
    {
        delete mutableObject;
    }
}
} // namespace Vyko
