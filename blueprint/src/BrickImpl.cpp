/*
 * Keeps a brick's box, orientation, colour, gradient, effects and flags, with up to one renderer
 * instance per look. A setter that changes what a look's mesh holds drops the instances, so the
 * next Show builds a fresh one under the new mesh key. Moving a brick only repositions its
 * instances. Effects are copied onto the plain and paletted instances whenever they change, and
 * the nearest palette entry is cached until the colour changes.
 */
#include "BrickImpl.h"

#include "BrickMeshes.h"

#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

#include <algorithm>

namespace Model
{
namespace
{
std::size_t SlotOf(BrickView view)
{
    return static_cast<std::size_t>(view);
}

// Reduces any count of turns to 0–3, negatives included: Quarter(-1) is (−1 + 4) % 4 = 3, and
// Quarter(5) is 1.
int Quarter(int turns)
{
    return (turns % 4 + 4) % 4;
}
} // namespace

void BrickImpl::Hide(bool release)
{
    // Nothing else holds a brick's instances, so one dropped leaves its pool's lists at once:
    // hiding it first would only move it between them.
    if (release)
    {
        DropInstances();
        return;
    }
    for (const auto& instance : m_instances)
    {
        if (instance)
        {
            instance->Hide();
        }
    }
}

void BrickImpl::Show(BrickView view)
{
    // Any view but Paletted and Shadow is drawn with the plain look.
    const BrickView look = view == BrickView::Paletted || view == BrickView::Shadow ? view : BrickView::Plain;
    // Other looks are hidden but kept, so switching back to one reuses its instance.
    for (std::size_t slot = 0; slot < Looks; ++slot)
    {
        if (slot != SlotOf(look) && m_instances[slot])
        {
            m_instances[slot]->Hide();
        }
    }
    auto& instance = m_instances[SlotOf(look)];
    // A new instance carries no effects, so a new paletted or plain one is given the brick's
    // effects at once; the shadow look takes none.
    if (!instance)
    {
        instance = MakeBrickInstance(this, look);
        if (look != BrickView::Shadow)
        {
            ReapplyEffects();
        }
    }
    instance->Show();
}

bool BrickImpl::IsShown() const
{
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [](const Instance& instance) { return instance && instance->IsVisible(); });
}

void BrickImpl::SetPosition(const Position& position)
{
    const Vyko::three_dimensional_coordinate<int> min{position.m_x, position.m_y, position.m_z};
    // Keeps the extent: a box from x 2 to 4 moved to x 10 runs from 10 to 12.
    m_box.m_max = {min.m_x + m_box.m_max.m_x - m_box.m_min.m_x, min.m_y + m_box.m_max.m_y - m_box.m_min.m_y,
                   min.m_z + m_box.m_max.m_z - m_box.m_min.m_z};
    m_box.m_min = min;
    // A shown brick never stays drawn at its old place.
    for (const auto& instance : m_instances)
    {
        if (instance)
        {
            PlaceBrickInstance(*instance, position);
        }
    }
}

IBrick::Position BrickImpl::GetPosition() const
{
    return {static_cast<unsigned short>(m_box.m_min.m_x), static_cast<unsigned short>(m_box.m_min.m_y),
            static_cast<unsigned short>(m_box.m_min.m_z)};
}

void BrickImpl::SetSize(const Size& size)
{
    // A zero extent becomes 1, so a size of (0,2,3) sets max to min plus (0,1,2); an unchanged
    // size keeps the instances.
    const auto atLeastOne = [](unsigned char extent) { return std::max<unsigned char>(extent, 1); };
    const Size wanted{atLeastOne(size.m_x), atLeastOne(size.m_y), atLeastOne(size.m_z)};
    if (wanted == GetSize())
    {
        return;
    }
    m_box.m_max = {m_box.m_min.m_x + wanted.m_x - 1, m_box.m_min.m_y + wanted.m_y - 1, m_box.m_min.m_z + wanted.m_z - 1};
    // Every look's mesh holds the size.
    DropInstances();
}

IBrick::Size BrickImpl::GetSize() const
{
    return {static_cast<unsigned char>(m_box.m_max.m_x - m_box.m_min.m_x + 1),
            static_cast<unsigned char>(m_box.m_max.m_y - m_box.m_min.m_y + 1),
            static_cast<unsigned char>(m_box.m_max.m_z - m_box.m_min.m_z + 1)};
}

void BrickImpl::SetEffect(Sfx::EffectKind kind, unsigned short magnitude)
{
    m_effects[kind] = magnitude;
    ReapplyEffects();
}

void BrickImpl::RemoveEffect(Sfx::EffectKind kind)
{
    // Only an effect that was actually set causes the instances to be redone.
    if (m_effects.erase(kind) != 0)
    {
        ReapplyEffects();
    }
}

void BrickImpl::ClearEffects()
{
    m_effects.clear();
    ReapplyEffects();
}

unsigned short BrickImpl::GetEffect(Sfx::EffectKind kind) const
{
    const auto found = m_effects.find(kind);
    return found == m_effects.end() ? NoEffect : found->second;
}

// Turns of 3 then -1: Quarter(-1) is 3, 3 + 3 = 6, which is reduced to 2.
void BrickImpl::Rotate(const Turns& quarterTurns)
{
    // Each sum is reduced before adding, so no count of turns overflows.
    m_orientation = {Quarter(m_orientation.m_x + Quarter(quarterTurns.m_x)),
                     Quarter(m_orientation.m_y + Quarter(quarterTurns.m_y)),
                     Quarter(m_orientation.m_z + Quarter(quarterTurns.m_z))};
    // Every look's mesh holds the orientation, and the editor turns bricks it shows as shadows.
    DropInstances();
}

IBrick::Orientation BrickImpl::GetOrientation() const
{
    return {static_cast<unsigned char>(m_orientation.m_x), static_cast<unsigned char>(m_orientation.m_y),
            static_cast<unsigned char>(m_orientation.m_z)};
}

void BrickImpl::SetOrientation(const Orientation& orientation)
{
    // Each part is taken modulo 4, so 5 means 1; an orientation equal to the present one keeps the
    // instances.
    const Vyko::three_dimensional_coordinate<int> wanted{orientation.m_x % 4, orientation.m_y % 4, orientation.m_z % 4};
    if (wanted == m_orientation)
    {
        return;
    }
    m_orientation = wanted;
    DropInstances();
}

void BrickImpl::SetColor(const Common::Rgb& color)
{
    if (color == m_color)
    {
        return;
    }
    m_color = color;
    // The shadow look does not show the colour.
    m_instances[SlotOf(BrickView::Plain)].reset();
    m_instances[SlotOf(BrickView::Paletted)].reset();
    // The cached palette entry belonged to the old colour.
    m_paletteEntryValid = false;
}

Tools::PaletteEntry BrickImpl::GetPaletteEntry() const
{
    if (!m_paletteEntryValid)
    {
        // Looked up in the default palette at the first call after a colour change and kept in
        // mutable fields, so this const getter can fill the cache.
        m_paletteEntry = Vyko::Singleton<Tools::Content::STools>::Instance()->GetDefaultPalette()->FindNearest(
            {m_color.m_r, m_color.m_g, m_color.m_b, 1});
        m_paletteEntryValid = true;
    }
    return m_paletteEntry;
}

void BrickImpl::SetGradient(const Gradient& gradient)
{
    if (gradient == m_gradient)
    {
        return;
    }
    m_gradient = gradient;
    // Every look's key holds the gradient, the shadow's included, though only the plain and
    // paletted meshes are shaded by it.
    DropInstances();
}

boost::intrusive_ptr<IBrick> BrickImpl::Clone() const
{
    // The copy has the same shape and appearance but no instances, flags 0 and no cached palette
    // entry.
    boost::intrusive_ptr<BrickImpl> copy(new BrickImpl(m_kind));
    copy->m_box = m_box;
    copy->m_color = m_color;
    copy->m_effects = m_effects;
    copy->m_gradient = m_gradient;
    copy->m_orientation = m_orientation;
    return copy;
}

void BrickImpl::DropInstances()
{
    for (auto& instance : m_instances)
    {
        instance.reset();
    }
}

void BrickImpl::ReapplyEffects()
{
    for (const BrickView look : {BrickView::Paletted, BrickView::Plain})
    {
        const auto& instance = m_instances[SlotOf(look)];
        if (!instance)
        {
            continue;
        }
        // Cleared first, so an effect removed from the map also leaves the instance.
        instance->ClearEffects();
        for (const auto& [kind, magnitude] : m_effects)
        {
            instance->SetEffect(kind, magnitude);
        }
    }
}
} // namespace Model
