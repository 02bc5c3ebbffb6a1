#pragma once
// The texts the editor shows in its dialogs, menus and message boxes, one table per language. The
// UI factory owns the tables and hands out the current one; every call builds a new string.
// Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <string>

namespace Ui
{
class VYKO_API IStrings : public Vyko::Intrudable
{
public:
    virtual std::wstring NewModel() const = 0;
    virtual std::wstring Name() const = 0;
    virtual std::wstring LengthX() const = 0;
    virtual std::wstring HeightY() const = 0;
    virtual std::wstring DepthZ() const = 0;
    virtual std::wstring Properties() const = 0;
    virtual std::wstring Save() const = 0;
    virtual std::wstring Load() const = 0;
    virtual std::wstring FileDoesNotExist(const std::wstring& file) const = 0;
    virtual std::wstring FileAlreadyExists(const std::wstring& file) const = 0;
    virtual std::wstring ExitEditor() const = 0;
    virtual std::wstring Model() const = 0;
    virtual std::wstring ModelMustHaveName() const = 0;
    virtual std::wstring ModelModified(const std::wstring& model) const = 0;
    virtual std::wstring Palette() const = 0;
    virtual std::wstring Tools() const = 0;
    virtual std::wstring Floor() const = 0;
    virtual std::wstring Ceiling() const = 0;
    virtual std::wstring Size() const = 0;
    virtual std::wstring Rotate() const = 0;
    virtual std::wstring Move() const = 0;
    virtual std::wstring GenerateSprites() const = 0;
    virtual std::wstring Views() const = 0;
    virtual std::wstring YawAngle() const = 0;
    virtual std::wstring Magnify() const = 0;
    virtual std::wstring Shrink() const = 0;
    virtual std::wstring Studio() const = 0;
    virtual std::wstring Attach() const = 0;
    virtual std::wstring Light() const = 0;
    virtual std::wstring PitchAngle() const = 0;
    virtual std::wstring Intensity() const = 0;
    virtual std::wstring Ambient() const = 0;
};
} // namespace Ui
