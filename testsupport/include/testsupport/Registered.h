#pragma once
// Registers a fake (or a real implementation) of a service for the length of a test and keeps a
// typed pointer to it for inspection.
#include <toolbelt/Singleton.h>

#include <memory>
#include <utility>

namespace Test
{
template <class Interface, class Implementation = Interface>
class Registered
{
public:
    template <class... Arguments>
    explicit Registered(Arguments&&... arguments)
    {
        auto instance = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        m_handle = Vyko::Singleton<Interface>::Create(instance.get());
        m_instance = instance.release();
    }

    // Takes over an instance made elsewhere (a factory's result).
    static Registered Adopt(Interface* instance) { return Registered(instance, AdoptTag{}); }

    Implementation* operator->() const { return m_instance; }
    Implementation& operator*() const { return *m_instance; }
    Implementation* get() const { return m_instance; }

    // Unregisters and deletes the instance now.
    void Release()
    {
        m_handle.reset();
        m_instance = nullptr;
    }

private:
    struct AdoptTag
    {
    };
    Registered(Interface* instance, AdoptTag)
        : m_handle(Vyko::Singleton<Interface>::Create(instance)), m_instance(static_cast<Implementation*>(instance))
    {
    }

    std::shared_ptr<Vyko::Singleton<Interface>> m_handle;
    Implementation* m_instance = nullptr;
};
} // namespace Test
