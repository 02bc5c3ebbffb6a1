#pragma once
// Registers a service under its interface type and finds it again from any library.
// Create hands out the owning handle (the host's environment keeps it); releasing its last copy
// unregisters the service and then deletes it. Static accessor objects only look things up.
// Registration and removal run on the main thread; Instance and HasInstance may run on workers
// while no registration is under way.
#include <common/Export.h>
#include <toolbelt/Storage.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vyko
{
// Not a standard exception on purpose: it is caught by its own type at the top of the program.
class VYKO_API MissingInstance
{
public:
    explicit MissingInstance(const char* message) : m_message(message) {}

    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};

template <class T, template <class...> class Ptr = std::shared_ptr>
class Singleton final : public Detail::TypeidCreationEnforcer
{
public:
    // An accessor object: holds nothing, works before the service exists and after it is gone.
    Singleton() = default;
    // Only the handle that Create made owns the registration: a copy is an accessor, and
    // assignment leaves each side what it was.
    Singleton(const Singleton& other) : Detail::TypeidCreationEnforcer(other) {}
    Singleton& operator=(const Singleton&) { return *this; }

    ~Singleton() override
    {
        if (!m_accessor)
        {
            Unregister();
        }
    }

    static T* Instance()
    {
        auto& storage = Detail::Storage::GetStorageImpl();
        const auto found = storage.find(Key());
        if (found == storage.end())
        {
            throw MissingInstance("ERROR: " __FILE__ ":__LINE__ No instance!");
        }
        return static_cast<T*>(found->second);
    }

    static bool HasInstance()
    {
        try
        {
            Instance();
            return true;
        }
        catch (const MissingInstance&)
        {
            return false;
        }
    }

    // Takes ownership of instance only when registration succeeds; on a second registration the
    // caller still owns it.
    static std::shared_ptr<Singleton> Create(T* instance)
    {
        auto& storage = Detail::Storage::GetStorageImpl();
        const auto key = Key();
        if (storage.find(key) != storage.end())
        {
            throw MissingInstance("ERROR: " __FILE__ ":__LINE__ Double singleton instancing!");
        }
        // The handle stays a mere accessor until the entry exists, so a failed insert unregisters nothing.
        std::shared_ptr<Singleton> handle(new Singleton());
        storage.emplace(key, static_cast<void*>(instance));
        handle->m_accessor = false;
        return handle;
    }

private:
    // The key is the hash of the accessor type's name, identical in every library that names it.
    static std::uint64_t Key() { return typeid(Singleton<T, std::shared_ptr>).hash_code(); }

    // The entry goes first, so the instance's destructor already finds its own type missing.
    static void Unregister() noexcept
    {
        auto& storage = Detail::Storage::GetStorageImpl();
        const auto found = storage.find(Key());
        if (found == storage.end())
        {
            return;
        }
        T* instance = static_cast<T*>(found->second);
        storage.erase(found);
        delete instance;
    }

    bool m_accessor = true;
};

// The registered service itself, for callers that use it at once; throws MissingInstance as
// Instance does.
template <class T>
T& Get()
{
    return *Singleton<T>::Instance();
}
} // namespace Vyko
