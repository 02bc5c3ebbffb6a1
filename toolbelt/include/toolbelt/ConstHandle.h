#pragma once
// A pointer to an object that someone else owns, or null, passed by value. It neither counts nor
// deletes: the handle says "use this while the call lasts or until told otherwise", and the owner
// keeps the object alive for that long. No state of its own; any thread.
#include <cstddef>

namespace Vyko
{
template <class T>
class ConstHandle
{
public:
    ConstHandle() noexcept = default;
    ConstHandle(std::nullptr_t) noexcept {}
    explicit ConstHandle(T* object) noexcept : m_object(object) {}

    T* Get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    friend bool operator==(const ConstHandle&, const ConstHandle&) = default;

private:
    T* m_object = nullptr;
};
} // namespace Vyko
