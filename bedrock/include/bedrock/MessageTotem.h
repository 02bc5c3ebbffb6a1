#pragma once
// The per-frame record of values that modules share. Writers set a value during a frame; the frame
// utility's Tick publishes it; readers see the published value, all alike, until the next Tick.
// Made and registered by the frame utility; one definition for every library. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>

#include <cstdint>

namespace Common
{
template <class T>
struct TotemValue
{
    T next{};
    bool pending = false;
    T current{};

    void Write(const T& value)
    {
        next = value;
        pending = true;
    }

    const T& Read() const { return current; }

    void Commit()
    {
        if (pending)
        {
            current = next;
            pending = false;
        }
    }
};

// How far the mouse look turns per pixel of motion, as factors of the default speed. The vertical
// factor carries the sign of an inverted vertical axis.
struct LookSensitivityFactors
{
    float vertical = 0.0f;
    float horizontal = 0.0f;

    friend bool operator==(const LookSensitivityFactors&, const LookSensitivityFactors&) = default;
};

struct VYKO_API SMessageTotem
{
    TotemValue<std::uint64_t> FrameNumber;
    TotemValue<bool> WindowResized;
    TotemValue<Vyko::two_dimensional_coordinate<unsigned short>> DrawableSize;
    TotemValue<Vyko::two_dimensional_coordinate<unsigned short>> PreviousDrawableSize;
    TotemValue<bool> DragActive;
    TotemValue<Vyko::three_dimensional_coordinate<float>> RecallPosition;
    TotemValue<bool> LightAttached;
    TotemValue<LookSensitivityFactors> LookSensitivity;
};
} // namespace Common
