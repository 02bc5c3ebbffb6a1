#pragma once
// The rectangle of every primitive: size, position and the flag that makes the next Show rebuild
// the mesh. A new rectangle sits at (0, 0) and needs its first layout.
#include <trellis/Rectangular.h>

#include <cstdint>

namespace Ui
{
class Rectangular : public virtual IRectangular
{
public:
    // Asks for a relayout only when the size changes.
    void SetSize(const Pixels& size) override;
    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;
    Pixels GetPosition() const override;
    void Move(const Pixels& delta) override;
    bool NeedsRelayout() const override;
    void Relayout() override;
    void RelayoutDone() override;

protected:
    explicit Rectangular(const Pixels& size);

private:
    bool m_relayout = true;
    std::int32_t m_width;
    std::int32_t m_height;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
};
} // namespace Ui
