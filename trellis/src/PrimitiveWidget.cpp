#include "PrimitiveWidget.h"

#include "WidgetId.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <utility>

namespace Ui
{
namespace
{
const Common::SMessageTotem& Totem()
{
    return *Vyko::Singleton<Common::SMessageTotem>::Instance();
}

// One z level in the depth buffer: the smallest step of a float near 1, five times over.
constexpr float DepthPerZ = 1.1920929e-7f * 5.0f;
} // namespace

PrimitiveWidget::PrimitiveWidget(std::string name, std::uint16_t z)
    : m_name(std::move(name)), m_z(z),
      m_id(NextWidgetId())
{
}

void PrimitiveWidget::Show()
{
    if (m_closed)
    {
        return;
    }
    const auto& totem = Totem();
    const Pixels drawable = totem.DrawableSize.Read();
    // The mesh is laid out in units of the drawable size. A widget that was not shown in the
    // frame of a resize never saw the flag, so a drawable size other than the one it was laid out
    // for counts as a resize too.
    if (totem.WindowResized.Read() || drawable != m_laidOutFor)
    {
        DropInstance();
        Relayout();
        m_laidOutFor = drawable;
    }
    if (NeedsRelayout() || !m_instance)
    {
        m_instance = GetRenderable()->CreateInstance(m_name);
        m_placed.reset();
    }
    const Pixels position = GetPosition();
    const Placement placement{2.0f * static_cast<short>(position.m_x) / drawable.m_x - 1.0f,
                              2.0f * static_cast<short>(position.m_y) / drawable.m_y - 1.0f, m_z * DepthPerZ};
    // A window shows every primitive in every frame, and most stand still: an instance shown and
    // placed where it is already is left untouched.
    if (m_placed != placement)
    {
        if (!m_instance->IsVisible())
        {
            m_instance->Show();
        }
        auto& transformer = m_instance->GetTransformer();
        transformer.SetOp({Vulkan::TransformOpKind::Translate, placement.x, placement.y, placement.depth},
                          transformer.TranslateIndex());
        m_placed = placement;
    }
    RelayoutDone();
}

void PrimitiveWidget::Hide()
{
    // Composite widgets hide the looks they do not show in every frame; most of those were never
    // shown, and the look-up of the totem is the dearest step here.
    if (!m_instance)
    {
        return;
    }
    if (Totem().WindowResized.Read())
    {
        DropInstance();
        return;
    }
    if (m_instance->IsVisible())
    {
        m_instance->Hide();
    }
    m_placed.reset();
}

void PrimitiveWidget::DropInstance()
{
    m_instance.reset();
    m_placed.reset();
}

void PrimitiveWidget::Close()
{
    Hide();
    m_closed = true;
}

bool PrimitiveWidget::IsClosed() const
{
    return m_closed;
}

bool PrimitiveWidget::IsShown() const
{
    return !m_closed && m_instance && m_instance->IsVisible();
}

std::uint64_t PrimitiveWidget::GetId() const
{
    return m_id;
}

std::uint16_t PrimitiveWidget::GetZ() const
{
    return m_z;
}

void PrimitiveWidget::SetZ(std::uint16_t z)
{
    m_z = z;
}

std::string PrimitiveWidget::GetName() const
{
    return m_name;
}

std::vector<IWidget*> PrimitiveWidget::GetChildren() const
{
    return {};
}

std::vector<IWidget*> PrimitiveWidget::GetChildren()
{
    return {};
}

void PrimitiveWidget::SetFocus(Vyko::ConstHandle<IFocusToken> token)
{
    m_focus.Set(*this, token);
}

bool PrimitiveWidget::HasFocus() const
{
    return m_focus.IsSet();
}

std::uint32_t PrimitiveWidget::GetState() const
{
    return 1;
}

void PrimitiveWidget::SetState(std::uint32_t) {}

void PrimitiveWidget::Refresh()
{
    DropInstance();
    Relayout();
}

boost::intrusive_ptr<IUiLink> PrimitiveWidget::CreateLink()
{
    return m_events.CreateLink();
}

void PrimitiveWidget::Actuate(Pixels point)
{
    m_actuation.Record(point);
    m_events.Fire(m_id);
}

std::optional<SignedPixels> PrimitiveWidget::GetActuation(bool markRead)
{
    return m_actuation.Read(markRead);
}
} // namespace Ui
