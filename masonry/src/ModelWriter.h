#pragma once
// Writes a model as the text of a brick-model file: a fixed line layout, every line ended by a
// line feed, bytes as they are. Streams brick by brick, so a large model is never held twice.
#include <blueprint/Model.h>

#include <iosfwd>
#include <string>

namespace Brick
{
// A double quote would end the name early when the file is read, so each one is written as a
// single quote; any other byte of the name is written unchanged.
std::string WrittenName(const std::string& name);

// Reads the model through its interface only; its bricks' enclosure tests may run.
void WriteModel(Model::IModel& model, std::ostream& out);
} // namespace Brick
