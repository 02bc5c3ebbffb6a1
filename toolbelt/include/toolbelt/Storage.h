#pragma once
// The process-wide registry behind Vyko::Singleton: one map from a service's type key to its
// instance. It lives in toolbelt so that every library of the process sees the same map; only the
// accessor template may reach it. Main thread registers and removes; look-ups may run on workers.
#include <common/Export.h>

#include <cstdint>
#include <map>

namespace Vyko
{
template <class T, template <class...> class Ptr>
class Singleton;

namespace Detail
{
class VYKO_API Storage
{
public:
    Storage& operator=(const Storage&);
    Storage& operator=(Storage&&);

private:
    template <class T, template <class...> class Ptr>
    friend class Vyko::Singleton;

    // Destroying the map at unload frees its nodes only; instances still registered are left alone.
    static std::map<std::uint64_t, void*>& GetStorageImpl();
};

// The base of every accessor type: being polymorphic gives each accessor a complete type record
// in every library that names it, and so a type key computed from its name alone.
class VYKO_API TypeidCreationEnforcer
{
public:
    TypeidCreationEnforcer();
    TypeidCreationEnforcer(const TypeidCreationEnforcer&);
    virtual ~TypeidCreationEnforcer();
    TypeidCreationEnforcer& operator=(const TypeidCreationEnforcer&);
};
} // namespace Detail
} // namespace Vyko
