/*
 * Keeps a rectangle's size and position in 32-bit fields but hands them out as 16-bit pixels, so
 * positions wrap modulo 2^16. Only a size change sets the relayout flag, and RelayoutDone clears
 * it.
 */
#include "Rectangular.h"

namespace Ui
{
namespace
{
unsigned short Low16(std::int32_t value)
{
    return static_cast<unsigned short>(value);
}
} // namespace

Rectangular::Rectangular(const Pixels& size) : m_width(size.m_x), m_height(size.m_y) {}

void Rectangular::SetSize(const Pixels& size)
{
    // Setting the same size again keeps the current mesh.
    if (size.m_x != m_width || size.m_y != m_height)
    {
        m_width = size.m_x;
        m_height = size.m_y;
        Relayout();
    }
}

Pixels Rectangular::GetSize() const
{
    return {Low16(m_width), Low16(m_height)};
}

void Rectangular::SetPosition(const Pixels& position)
{
    m_x = position.m_x;
    m_y = position.m_y;
}

Pixels Rectangular::GetPosition() const
{
    return {Low16(m_x), Low16(m_y)};
}

void Rectangular::Move(const Pixels& delta)
{
    // Wraps at once: x 0 moved by a delta of 65531 gives 65531, which reads back signed as -5.
    m_x = Low16(m_x + delta.m_x);
    m_y = Low16(m_y + delta.m_y);
}

bool Rectangular::NeedsRelayout() const
{
    return m_relayout;
}

void Rectangular::Relayout()
{
    m_relayout = true;
}

void Rectangular::RelayoutDone()
{
    m_relayout = false;
}
} // namespace Ui
