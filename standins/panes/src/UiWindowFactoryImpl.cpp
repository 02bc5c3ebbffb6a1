#include "UiWindowFactoryImpl.h"

#include "FileDialogImpl.h"
#include "MessageBoxImpl.h"

namespace UiWindows
{
boost::intrusive_ptr<IFileDialog> UiWindowFactoryImpl::CreateFileDialog(int mode, const Vyko::SharedPath& start,
                                                                        const std::vector<std::string>& extensions,
                                                                        const FileDialogCallback& callback)
{
    return new FileDialogImpl(mode, start, extensions, callback);
}

boost::intrusive_ptr<IMessageBox> UiWindowFactoryImpl::CreateMessageBox(int kind, const std::wstring& text,
                                                                        const MessageBoxCallback& callback)
{
    const boost::intrusive_ptr<IMessageBox> box = new MessageBoxImpl(kind, text, callback);
    // Nobody waits for a notice (its caller lets go of it at once), so it runs here, nested in
    // whatever modal loop is running, until the user has dismissed it.
    if (kind == Notice)
    {
        box->ShowModal();
    }
    return box;
}
} // namespace UiWindows
