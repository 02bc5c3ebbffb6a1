#pragma once
// A model's name holds one character per byte, codes 0 to 255: the new-model dialog narrows what
// the user typed with Vyko::ToAsciiString, and the model files store those bytes. Shown to the
// user or written into a file name, each byte is taken back as its character.
#include <string>

namespace Editor
{
// One character per byte, each byte taken as unsigned.
std::wstring WideModelName(const std::string& name);
} // namespace Editor
