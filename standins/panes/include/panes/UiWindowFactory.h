#pragma once
// The outside library's modal file dialog and message box. Made once by the host, which owns
// it; the editor makes its dialogs through it. Every dialog runs in the window manager's modal
// loop, which keeps calling the host's frame function, and may be made inside another dialog's
// loop (from a button of it), in front of which it then runs. Main thread only.
#include <panes/FileDialog.h>
#include <panes/MessageBox.h>

#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace UiWindows
{
class VYKO_API SUiWindowFactory
{
public:
    virtual ~SUiWindowFactory() = default;

    // mode: SaveDialog or OpenDialog. The dialog lists the folders of the folder shown and its
    // files whose extension (".lum_brk") is one of extensions, letter case aside; all files when
    // extensions is empty. It starts in start when that is a folder, else in start's folder with
    // start's file name typed in. The callback may be empty.
    virtual boost::intrusive_ptr<IFileDialog> CreateFileDialog(int mode, const Vyko::SharedPath& start,
                                                               const std::vector<std::string>& extensions,
                                                               const FileDialogCallback& callback) = 0;
    // kind: Notice or Question. A notice is shown at once and this returns only when the user has
    // dismissed it; a question waits for its ShowModal. The callback may be empty.
    virtual boost::intrusive_ptr<IMessageBox> CreateMessageBox(int kind, const std::wstring& text,
                                                               const MessageBoxCallback& callback) = 0;
};

// Called once by the host after the window manager; returns a new instance. Throws an application
// error when the UI factory or the window manager is missing.
VYKO_API SUiWindowFactory* ManufactureUiWindowFactory();
} // namespace UiWindows
