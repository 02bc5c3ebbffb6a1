#pragma once
// Writes a model as the text of a brick-model file: a fixed line layout, every line ended by a
// line feed, bytes as they are. Streams brick by brick, so a large model is never held twice.
#include <blueprint/Model.h>

#include <functional>
#include <iosfwd>
#include <string>

namespace Brick
{
// A double quote would end the name early when the file is read, so each one is written as a
// single quote; any other byte of the name is written unchanged.
std::string WrittenName(const std::string& name);

// Told what the file leaves out, one line each.
using WriteWarning = std::function<void(const std::string& warning)>;

// Reads the model through its interface only; its bricks' enclosure tests may run. An effect of
// a kind the format has no name for is left out, so that the file always reads back.
void WriteModel(Model::IModel& model, std::ostream& out, const WriteWarning& warn);
} // namespace Brick
