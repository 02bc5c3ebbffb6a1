#pragma once
// Where the parts of the dialog builder's labelled groups go once their window has a place for
// them: the builder lays each group out from (0, 0), and the editor's windows move it as a whole
// to its cell. Labels beside a taller widget sit centred on it by their text height, so the text
// of every label of a window lines up with its field whatever the field's height. Main thread only.
#include <trellis/Pixels.h>
#include <trellis/Text.h>
#include <trellis/TitledWindowDecorator.h>

#include <cstdint>

namespace Editor
{
// The label's top beside a widget of that height whose top is at 0: half of what the widget
// stands taller than the label's text, truncated towards zero (a text taller than the widget
// rises above it, and wraps as 16-bit positions do).
std::uint16_t CentredLabelTop(std::uint16_t widgetHeight, const Ui::IText& label);

// Label above (Ui::LabelAbove): the label at the position and the up-down the record's label
// height below it. Any other placement: the label at the position's x, centred on the up-down,
// and the up-down the record's label column further right.
void PlaceLabelledUpDown(const Ui::LabelledUpDown& record, const Ui::Pixels& position);

// The box at the position and its label the record's gap right of the box, centred on it.
void PlaceCheckBox(const Ui::CheckBoxButton& record, const Ui::Pixels& position);
} // namespace Editor
