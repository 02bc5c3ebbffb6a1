/*
 * Keeps one process-wide map from 64-bit keys to untyped pointers, reached through
 * Storage::GetStorageImpl. Assigning a Storage, or copying or assigning a TypeidCreationEnforcer,
 * takes nothing from the source object.
 */
#include <toolbelt/Storage.h>

namespace Vyko::Detail
{
namespace
{
std::map<std::uint64_t, void*> registry;
}

std::map<std::uint64_t, void*>& Storage::GetStorageImpl()
{
    return registry;
}

Storage& Storage::operator=(const Storage&)
{
    return *this;
}

Storage& Storage::operator=(Storage&&)
{
    return *this;
}

TypeidCreationEnforcer::TypeidCreationEnforcer() = default;

TypeidCreationEnforcer::TypeidCreationEnforcer(const TypeidCreationEnforcer&) {}

TypeidCreationEnforcer::~TypeidCreationEnforcer() = default;

TypeidCreationEnforcer& TypeidCreationEnforcer::operator=(const TypeidCreationEnforcer&)
{
    return *this;
}
} // namespace Vyko::Detail
