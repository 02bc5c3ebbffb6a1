#pragma once
// A named piece of geometry filed under a content kind, placed any number of times through its
// instances. The renderer owns renderables; callers keep the raw pointer only while the renderer
// lives and never release it. Main thread only.
#include <common/Export.h>
#include <prism/Instance.h>
#include <prism/MeshBuilder.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Vulkan
{
class VYKO_API IRenderable : public Vyko::Intrudable
{
public:
    // reopen = true lets a mesh that has been drawn be filled again; with false such a mesh hands
    // out a builder that ignores every call.
    virtual IMeshBuilder* GetMeshBuilder(bool reopen) = 0;
    // A new, visible instance in the renderable's general pool "/Main".
    virtual boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) = 0;
};
} // namespace Vulkan
