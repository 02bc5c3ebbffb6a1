// The English string table, text by text.
#include "EnglishStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks each fixed text of the English table against its exact wording, then the three texts that
// insert a file or model name.
TEST(EnglishStrings, GivesEveryTextExactly)
{
    using Text = std::wstring (Ui::IStrings::*)() const;
    struct Entry
    {
        Text text;
        const wchar_t* expected;
    };
    const Entry table[] = {
        {&Ui::IStrings::NewModel, L"New Model"},
        {&Ui::IStrings::Name, L"Name:"},
        {&Ui::IStrings::LengthX, L"Length (X):"},
        {&Ui::IStrings::HeightY, L"Height (Y):"},
        {&Ui::IStrings::DepthZ, L"Depth (Z):"},
        {&Ui::IStrings::Properties, L"Properties"},
        {&Ui::IStrings::Save, L"Save"},
        {&Ui::IStrings::Load, L"Load"},
        {&Ui::IStrings::ExitEditor, L"Exits Sculptor"},
        {&Ui::IStrings::Model, L"Model"},
        {&Ui::IStrings::ModelMustHaveName, L"Model must have a name."},
        {&Ui::IStrings::Palette, L"Palette"},
        {&Ui::IStrings::Tools, L"Tools"},
        {&Ui::IStrings::Floor, L"Floor"},
        {&Ui::IStrings::Ceiling, L"Ceiling"},
        {&Ui::IStrings::Size, L"Size"},
        {&Ui::IStrings::Rotate, L"Rotate"},
        {&Ui::IStrings::Move, L"Move"},
        {&Ui::IStrings::GenerateSprites, L"Generate Sprites"},
        {&Ui::IStrings::Views, L"Views"},
        {&Ui::IStrings::YawAngle, L"Yaw Angle"},
        {&Ui::IStrings::Magnify, L"Magnify"},
        {&Ui::IStrings::Shrink, L"Shrink"},
        {&Ui::IStrings::Studio, L"Studio"},
        {&Ui::IStrings::Attach, L"Attach"},
        {&Ui::IStrings::Light, L"Light"},
        {&Ui::IStrings::PitchAngle, L"Pitch Angle"},
        {&Ui::IStrings::Intensity, L"Intensity"},
        {&Ui::IStrings::Ambient, L"Ambient"},
    };
    // One EnglishStrings object, held through an intrusive pointer, serves every row.
    const boost::intrusive_ptr<Ui::IStrings> english(new Ui::EnglishStrings());
    for (const Entry& entry : table)
    {
        // ->* calls the entry's member on that one object, so a new text needs only a new row.
        EXPECT_EQ((english.get()->*entry.text)(), entry.expected);
    }

    EXPECT_EQ(english->FileDoesNotExist(L"a.txt"), L"File a.txt does not exist. Do you want to open a different file?");
    EXPECT_EQ(english->FileAlreadyExists(L"a.txt"), L"File a.txt already exists, do you want to overwrite it?");
    // An empty name is inserted as is, leaving the two spaces around it.
    EXPECT_EQ(english->ModelModified(L""), L"Model  has been modified. Do you want to save?");
}
} // namespace
