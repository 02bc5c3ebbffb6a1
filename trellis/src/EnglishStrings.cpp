/*
 * The English texts behind IStrings, one method per text. Each returns a fixed wide literal built
 * anew at every call, and the three that take an argument splice it unchanged into a sentence.
 * Texts that end in a colon are labels set before an input field; the rest name titles, buttons,
 * tools and views, or ask a question.
 */
#include "EnglishStrings.h"

namespace Ui
{
std::wstring EnglishStrings::NewModel() const
{
    return L"New Model";
}

// Ends in a colon like the three size labels below it, so that it reads as the caption of the
// field beside it.
std::wstring EnglishStrings::Name() const
{
    return L"Name:";
}

std::wstring EnglishStrings::LengthX() const
{
    return L"Length (X):";
}

std::wstring EnglishStrings::HeightY() const
{
    return L"Height (Y):";
}

std::wstring EnglishStrings::DepthZ() const
{
    return L"Depth (Z):";
}

std::wstring EnglishStrings::Properties() const
{
    return L"Properties";
}

std::wstring EnglishStrings::Save() const
{
    return L"Save";
}

std::wstring EnglishStrings::Load() const
{
    return L"Load";
}

// The file name goes in as given, with no quotes or escaping: an empty name gives "File  does not
// exist." with two spaces, and a long path makes the sentence as long.
std::wstring EnglishStrings::FileDoesNotExist(const std::wstring& file) const
{
    return L"File " + file + L" does not exist. Do you want to open a different file?";
}

// Unlike the other file text, this one joins its two clauses with a comma and asks in the same
// sentence.
std::wstring EnglishStrings::FileAlreadyExists(const std::wstring& file) const
{
    return L"File " + file + L" already exists, do you want to overwrite it?";
}

// A description of what the action does rather than a command label, unlike Save and Load.
std::wstring EnglishStrings::ExitEditor() const
{
    return L"Exits Sculptor";
}

std::wstring EnglishStrings::Model() const
{
    return L"Model";
}

std::wstring EnglishStrings::ModelMustHaveName() const
{
    return L"Model must have a name.";
}

// The model name is inserted as is, so an empty name leaves two spaces between "Model" and "has".
std::wstring EnglishStrings::ModelModified(const std::wstring& model) const
{
    return L"Model " + model + L" has been modified. Do you want to save?";
}

std::wstring EnglishStrings::Palette() const
{
    return L"Palette";
}

std::wstring EnglishStrings::Tools() const
{
    return L"Tools";
}

std::wstring EnglishStrings::Floor() const
{
    return L"Floor";
}

std::wstring EnglishStrings::Ceiling() const
{
    return L"Ceiling";
}

std::wstring EnglishStrings::Size() const
{
    return L"Size";
}

std::wstring EnglishStrings::Rotate() const
{
    return L"Rotate";
}

std::wstring EnglishStrings::Move() const
{
    return L"Move";
}

std::wstring EnglishStrings::GenerateSprites() const
{
    return L"Generate Sprites";
}

std::wstring EnglishStrings::Views() const
{
    return L"Views";
}

std::wstring EnglishStrings::YawAngle() const
{
    return L"Yaw Angle";
}

std::wstring EnglishStrings::Magnify() const
{
    return L"Magnify";
}

std::wstring EnglishStrings::Shrink() const
{
    return L"Shrink";
}

std::wstring EnglishStrings::Studio() const
{
    return L"Studio";
}

std::wstring EnglishStrings::Attach() const
{
    return L"Attach";
}

std::wstring EnglishStrings::Light() const
{
    return L"Light";
}

std::wstring EnglishStrings::PitchAngle() const
{
    return L"Pitch Angle";
}

std::wstring EnglishStrings::Intensity() const
{
    return L"Intensity";
}

std::wstring EnglishStrings::Ambient() const
{
    return L"Ambient";
}
} // namespace Ui

