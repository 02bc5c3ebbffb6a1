/*
 * Declares the concrete brick: its geometry, appearance and effect state, and an array of renderer
 * instances indexed by look, each built lazily by Show and dropped when its mesh would change.
 */
#pragma once
#include <blueprint/Brick.h>

#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

#include <array>

namespace Model
{
class BrickImpl final : public IBrick
{
public:
    explicit BrickImpl(BrickKind kind) : m_kind(kind) {}

    void Hide(bool release) override;
    void Show(BrickView view) override;
    bool IsShown() const override;
    // Always three zero words.
    std::array<std::uint64_t, 3> GetEmptyRecord() const override { return {}; }
    void SetPosition(const Position& position) override;
    Position GetPosition() const override;
    void SetSize(const Size& size) override;
    Size GetSize() const override;
    void SetEffect(Sfx::EffectKind kind, unsigned short magnitude) override;
    void RemoveEffect(Sfx::EffectKind kind) override;
    void ClearEffects() override;
    unsigned short GetEffect(Sfx::EffectKind kind) const override;
    EffectRange Effects() const override { return {m_effects.begin(), m_effects.end()}; }
    void Rotate(const Turns& quarterTurns) override;
    Orientation GetOrientation() const override;
    void SetOrientation(const Orientation& orientation) override;
    void SetColor(const Common::Rgb& color) override;
    Common::Rgb GetColor() const override { return m_color; }
    Tools::PaletteEntry GetPaletteEntry() const override;
    Gradient GetGradient() const override { return m_gradient; }
    void SetGradient(const Gradient& gradient) override;
    BrickKind GetKind() const override { return m_kind; }
    const Common::AlignedBox<int>& GetBox() const override { return m_box; }
    boost::intrusive_ptr<IBrick> Clone() const override;
    // The model's Enclosed bit lives here; the brick's own code never reads or writes these flags.
    const std::uint32_t& Flags() const override { return m_flags; }
    std::uint32_t& Flags() override { return m_flags; }

private:
    using Instance = boost::intrusive_ptr<Vulkan::IInstance>;

    // Slots by look: plain, paletted, shadow.
    static constexpr std::size_t Looks = 3;

    void DropInstances();
    // The paletted instance first, then the plain one; the shadow look never carries effects.
    void ReapplyEffects();

    const BrickKind m_kind;
    // Inclusive cell box: min is the position, and max is min plus the extent less 1 on each axis.
    Common::AlignedBox<int> m_box{};
    // Quarter turns about x, y and z, each kept between 0 and 3.
    Vyko::three_dimensional_coordinate<int> m_orientation{};
    Common::Rgb m_color{};
    Gradient m_gradient{};
    EffectMap m_effects;
    // Mutable so the const GetPaletteEntry can fill the cache; the entry counts only while
    // m_paletteEntryValid is set.
    mutable Tools::PaletteEntry m_paletteEntry{};
    mutable bool m_paletteEntryValid = false;
    std::uint32_t m_flags = 0;
    // Indexed by the BrickView value through SlotOf; an empty slot means that look has no instance
    // yet.
    std::array<Instance, Looks> m_instances;
};
} // namespace Model
