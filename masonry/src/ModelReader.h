#pragma once
// Turns the text of a brick-model file into a model. The reader walks the text by positions, not
// lines: it skips blanks, matches keywords and finds brace groups, so any file that keeps the
// items in order reads, whatever its line breaks and indentation. It never looks past the end of
// the text, and nothing it allocates depends on a number it reads.
#include <blueprint/Blueprint.h>

#include <boost/intrusive_ptr.hpp>

#include <string_view>

namespace Brick
{
// The model and its bricks are made through the model service; the version stamp is set last.
// Throws ReadException with the failure's message; the partial model and its bricks are gone by
// then.
boost::intrusive_ptr<Model::IModel> ReadModel(std::string_view text, Model::SBlueprint& blueprint);
} // namespace Brick
