#pragma once
// A renderable's pool of named instances, drawn or hidden, whose records are rebuilt every frame;
// released instances stay as spares for later unnamed requests. Owned by its renderable; callers
// hold it reference counted, but only while the renderable lives. Main thread only.
#include <common/Export.h>
#include <prism/Instance.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Vulkan
{
class VYKO_API IGeneralPool : public Vyko::Intrudable
{
public:
    // An empty name makes an unnamed instance ("/G" and a counter), reusing a spare when there is
    // one; a name already registered gives that instance.
    virtual boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) = 0;
    virtual void Clear() = 0;
    // Registered instances, drawn or hidden.
    virtual std::uint64_t GetCount() const = 0;
    virtual void ShowAll() = 0;
    virtual void HideAll() = 0;
    virtual bool IsAllShown() const = 0;
    // Destroys the spares.
    virtual void ReleaseInstances() = 0;
};
} // namespace Vulkan
