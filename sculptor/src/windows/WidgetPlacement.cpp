/*
 * Moves a labelled group into place by offsetting each part from one anchor, through 16-bit
 * positions, so results below zero wrap.
 */
#include "windows/WidgetPlacement.h"

#include <cstdint>

namespace Editor
{
namespace
{
// Summed in int, then truncated: x 10 offset by -20 gives 65526.
Ui::Pixels Offset(const Ui::Pixels& position, int x, int y)
{
    return {static_cast<std::uint16_t>(position.m_x + x), static_cast<std::uint16_t>(position.m_y + y)};
}
} // namespace

std::uint16_t CentredLabelTop(std::uint16_t widgetHeight, const Ui::IText& label)
{
    // Widened so that a taller text gives a negative rise; height 21 with cap height 12 gives 9,
    // halved to 4.
    const std::int32_t rise = static_cast<std::int32_t>(widgetHeight) - static_cast<std::int32_t>(label.GetCapHeight());
    return static_cast<std::uint16_t>(rise / 2);
}

void PlaceLabelledUpDown(const Ui::LabelledUpDown& record, const Ui::Pixels& position)
{
    if (record.m_placement == Ui::LabelAbove)
    {
        record.m_label->SetPosition(position);
        record.m_upDown->SetPosition(Offset(position, 0, record.m_offset.m_y));
        return;
    }
    // Centring reads the up-down's current size, so it has to be sized before it is placed.
    record.m_label->SetPosition(Offset(position, 0, CentredLabelTop(record.m_upDown->GetSize().m_y, *record.m_label)));
    record.m_upDown->SetPosition(Offset(position, record.m_offset.m_x, 0));
}

void PlaceCheckBox(const Ui::CheckBoxButton& record, const Ui::Pixels& position)
{
    const Ui::Pixels box = record.m_checkBox->GetSize();
    record.m_checkBox->SetPosition(position);
    record.m_label->SetPosition(Offset(position, box.m_x + record.m_gap, CentredLabelTop(box.m_y, *record.m_label)));
}
} // namespace Editor
