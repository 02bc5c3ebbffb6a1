#pragma once
// One building block of a model: a shape covering a box of grid cells, turned in quarter turns,
// coloured, shaded by a gradient and carrying effects, and shown through up to three renderer
// instances, one per look, made when first shown and dropped when a change makes them stale.
// Made by the model service and reference counted; models, the editor and the file reader share
// them. Main thread only, except that a model may apply effects to its bricks in parallel, each
// brick on one thread.
#include <blueprint/BrickKind.h>

#include <artkit/Palette.h>
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <flourish/EffectKind.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace Model
{
class VYKO_API IBrick : public Vyko::Intrudable
{
public:
    using Position = Vyko::three_dimensional_coordinate<unsigned short>;
    using Size = Vyko::three_dimensional_coordinate<unsigned char>;
    // Quarter turns about x, y and z.
    using Orientation = Vyko::three_dimensional_coordinate<unsigned char>;
    using Turns = Vyko::three_dimensional_coordinate<int>;
    // Shade steps along the palette ramp per axis.
    using Gradient = Vyko::three_dimensional_coordinate<int>;
    using EffectMap = std::map<Sfx::EffectKind, unsigned short>;
    using EffectRange = std::pair<EffectMap::const_iterator, EffectMap::const_iterator>;

    // The enclosed bit of Flags: set and cleared by the model that holds the brick.
    static constexpr std::uint32_t Enclosed = 1;
    // GetEffect of a kind the brick does not carry.
    static constexpr unsigned short NoEffect = 0xFFFF;

    // Hides every instance; release also drops them.
    virtual void Hide(bool release) = 0;
    // Hides the other looks' instances (keeping them), makes this look's instance when it has
    // none, and shows it. A value other than Paletted and Shadow is Plain.
    virtual void Show(BrickView view) = 0;
    // True while any instance is visible.
    virtual bool IsShown() const = 0;
    // Three zero words.
    virtual std::array<std::uint64_t, 3> GetEmptyRecord() const = 0;
    // Moves the box to start at the position, keeping its size; instances move along.
    virtual void SetPosition(const Position& position) = 0;
    // The box's minimum.
    virtual Position GetPosition() const = 0;
    // A 0 is taken as 1. A new size drops every instance.
    virtual void SetSize(const Size& size) = 0;
    virtual Size GetSize() const = 0;
    virtual void SetEffect(Sfx::EffectKind kind, unsigned short magnitude) = 0;
    // A kind the brick does not carry changes nothing.
    virtual void RemoveEffect(Sfx::EffectKind kind) = 0;
    virtual void ClearEffects() = 0;
    // NoEffect for a kind the brick does not carry.
    virtual unsigned short GetEffect(Sfx::EffectKind kind) const = 0;
    // Ascending by kind; valid until the effects change.
    virtual EffectRange Effects() const = 0;
    // Adds the turns per axis, keeping each count in 0 … 3, and drops every instance.
    virtual void Rotate(const Turns& quarterTurns) = 0;
    virtual Orientation GetOrientation() const = 0;
    // Each count modulo 4; a changed orientation drops every instance.
    virtual void SetOrientation(const Orientation& orientation) = 0;
    // A new colour drops the plain and paletted instances.
    virtual void SetColor(const Common::Rgb& color) = 0;
    virtual Common::Rgb GetColor() const = 0;
    // The default palette's colour nearest to the brick's, remembered until the colour changes.
    virtual Tools::PaletteEntry GetPaletteEntry() const = 0;
    virtual Gradient GetGradient() const = 0;
    // A new gradient drops every instance.
    virtual void SetGradient(const Gradient& gradient) = 0;
    virtual BrickKind GetKind() const = 0;
    // The cells covered, both corners included.
    virtual const Common::AlignedBox<int>& GetBox() const = 0;
    // Kind, box, colour, effects, gradient and orientation; no instances, flags 0.
    virtual boost::intrusive_ptr<IBrick> Clone() const = 0;
    virtual const std::uint32_t& Flags() const = 0;
    virtual std::uint32_t& Flags() = 0;
};
} // namespace Model
