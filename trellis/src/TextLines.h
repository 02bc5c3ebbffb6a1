#pragma once
// Breaking a text into lines of whole words that fit a width, for labels that wrap.
#include <trellis/Text.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Ui
{
// One text per line, in order, none placed. Words are the runs between spaces (U+0020 only; a
// line feed belongs to its word) and are joined by one space; a word wider than the line stands
// alone on it. The width is the cell height times widthInCells. An empty text, or one of spaces
// only, gives one empty line. Each line is named name + "/$" + a new id + "#". Reads
// "Ui/Font/CellSize" and what the text builder reads; an unreadable one is fatal.
std::vector<boost::intrusive_ptr<IText>> CreateTextLines(const std::wstring& text, const std::string& name,
                                                         std::uint16_t widthInCells, TextSize textSize);
} // namespace Ui
