/*
 * Declares one override for every text that IStrings asks for, with no fields, so every instance
 * gives the same answers and none keeps state between calls.
 */
#pragma once
// The English texts.
#include <trellis/Strings.h>

namespace Ui
{
// Final, so code that is handed the texts reaches them only through the IStrings interface.
class EnglishStrings final : public IStrings
{
public:
    std::wstring NewModel() const override;
    std::wstring Name() const override;
    std::wstring LengthX() const override;
    std::wstring HeightY() const override;
    std::wstring DepthZ() const override;
    std::wstring Properties() const override;
    std::wstring Save() const override;
    std::wstring Load() const override;
    // This and FileAlreadyExists take the file name to show, and build their sentence around it at
    // each call.
    std::wstring FileDoesNotExist(const std::wstring& file) const override;
    std::wstring FileAlreadyExists(const std::wstring& file) const override;
    std::wstring ExitEditor() const override;
    std::wstring Model() const override;
    std::wstring ModelMustHaveName() const override;
    // Takes the model's name and puts it in the middle of the question it returns.
    std::wstring ModelModified(const std::wstring& model) const override;
    std::wstring Palette() const override;
    std::wstring Tools() const override;
    std::wstring Floor() const override;
    std::wstring Ceiling() const override;
    std::wstring Size() const override;
    std::wstring Rotate() const override;
    std::wstring Move() const override;
    std::wstring GenerateSprites() const override;
    std::wstring Views() const override;
    std::wstring YawAngle() const override;
    std::wstring Magnify() const override;
    std::wstring Shrink() const override;
    std::wstring Studio() const override;
    std::wstring Attach() const override;
    std::wstring Light() const override;
    std::wstring PitchAngle() const override;
    std::wstring Intensity() const override;
    std::wstring Ambient() const override;
};
} // namespace Ui
