#pragma once
// The image decoder's JPEG reader fills each Huffman table into arrays of 256 codes without
// counting them, so a table declaring more codes writes past them. This check walks the file as
// that reader does and finds such a table before the reader sees one.
#include <cstdio>

namespace Vyko
{
// False when the file, read from its start, is a JPEG and one of its Huffman tables declares more
// than 256 codes. Every table the decoder could reach is checked: segments are stepped over by
// their lengths, padding between them is skipped, and in coded data every marker counts.
bool JpegTablesFit(std::FILE* file);
} // namespace Vyko
