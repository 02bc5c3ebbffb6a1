#pragma once
// A modal dialog in which the user picks a file to open or names one to save. Made by the UI
// window factory; the caller holds the only reference. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <functional>
#include <optional>

namespace UiWindows
{
// The modes of SUiWindowFactory::CreateFileDialog; any other value opens.
inline constexpr int SaveDialog = 0;
inline constexpr int OpenDialog = 1;

// Called with the chosen path just before ShowModal returns it; not called when the user cancels.
using FileDialogCallback = std::function<void(const Vyko::SharedPath&)>;

class VYKO_API IFileDialog : public Vyko::Intrudable
{
public:
    // Shows the dialog and returns once the user has finished: the folder shown joined with the
    // name typed (a typed absolute path as it is), or nothing when the user cancelled, closed the
    // dialog or the frame loop ended meanwhile. The path is neither tested nor given an extension.
    // A dialog runs once; a later call returns the same result at once.
    virtual std::optional<Vyko::SharedPath> ShowModal() = 0;
};
} // namespace UiWindows
