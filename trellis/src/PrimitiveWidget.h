#pragma once
// What every widget that draws something itself shares: one instance of a renderable under an
// overlay kind, placed from the widget's position and z every time it is shown, rebuilt when its
// look or the window's size changed. Each primitive adds the renderable it draws with.
#include "Actuation.h"
#include "FocusHandle.h"
#include "UiEventSource.h"

#include <prism/Instance.h>
#include <prism/Renderable.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Ui
{
class PrimitiveWidget : public virtual IWidget, public virtual IRectangular
{
public:
    // Creates the instance on first use and places it; see the body for when it is rebuilt.
    void Show() override;
    void Hide() override;
    void Close() override;
    bool IsClosed() const override;
    bool IsShown() const override;
    std::uint64_t GetId() const override;
    std::uint16_t GetZ() const override;
    // Takes effect at the next Show.
    void SetZ(std::uint16_t z) override;
    std::string GetName() const override;
    std::vector<IWidget*> GetChildren() const override;
    std::vector<IWidget*> GetChildren() override;
    void SetFocus(Vyko::ConstHandle<IFocusToken> token) override;
    bool HasFocus() const override;
    std::uint32_t GetState() const override;
    void SetState(std::uint32_t state) override;
    void Refresh() override;
    boost::intrusive_ptr<IUiLink> CreateLink() override;
    void Actuate(Pixels point) override;
    std::optional<SignedPixels> GetActuation(bool markRead) override;

    // The renderable that holds the primitive's mesh, (re)built when needed.
    virtual Vulkan::IRenderable* GetRenderable() = 0;

protected:
    PrimitiveWidget(std::string name, std::uint16_t z);

private:
    // Where the instance was last shown, in normalised units and depth.
    struct Placement
    {
        float x;
        float y;
        float depth;
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    // The next Show makes a new instance and places it.
    void DropInstance();

    FocusHandle m_focus;
    bool m_closed = false;
    UiEventSource m_events;
    Actuation m_actuation;
    boost::intrusive_ptr<Vulkan::IInstance> m_instance;
    // Empty while the instance is hidden or not yet placed.
    std::optional<Placement> m_placed;
    std::string m_name;
    std::uint16_t m_z;
    std::uint64_t m_id;
    // The drawable size the mesh was last laid out for.
    Pixels m_laidOutFor;
};
} // namespace Ui
