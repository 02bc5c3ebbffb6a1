#pragma once
// The intrusive reference count of every object handed across libraries. Hold objects in
// boost::intrusive_ptr; the last release destroys the object through its virtual destructor,
// inside the library that made it. Counting is atomic and may happen on any thread.
#include <common/Export.h>

#include <atomic>
#include <boost/intrusive_ptr.hpp>
#include <cstdint>

namespace Vyko
{
namespace Detail
{
class Intrudable;
}

VYKO_API void intrusive_ptr_add_ref(const Detail::Intrudable* object) noexcept;
VYKO_API void intrusive_ptr_release(const Detail::Intrudable* object) noexcept;

namespace Detail
{
// The one count of an object, however many counted interfaces it implements (virtual base).
class VYKO_API Intrudable
{
public:
    Intrudable() noexcept = default;
    // A copy is a new object: nobody holds it yet.
    Intrudable(const Intrudable&) noexcept {}
    Intrudable& operator=(const Intrudable&) noexcept { return *this; }
    virtual ~Intrudable();

    // Called after every decrement with the count that decrement left. An override may take a new
    // reference when it sees 0 (pooled objects return to their pool that way) and so stay alive.
    // The object is deleted only once no OnRelease of it is running on any thread.
    virtual void OnRelease(unsigned count);

private:
    friend void Vyko::intrusive_ptr_add_ref(const Intrudable*) noexcept;
    friend void Vyko::intrusive_ptr_release(const Intrudable*) noexcept;

    // The count of references in the low 32 bits, and above them the number of releases whose
    // OnRelease is still running. One atomic word for both, so exactly one release sees both reach
    // zero together, and it alone deletes: an object is never freed under a running notification.
    mutable std::atomic<std::uint64_t> m_state{0};
};
} // namespace Detail

// The base of every counted interface.
class VYKO_API Intrudable : public virtual Detail::Intrudable
{
};
} // namespace Vyko
