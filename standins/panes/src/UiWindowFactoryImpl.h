#pragma once
// Hands out the file dialogs and message boxes; a notice runs before it is handed out.
#include <panes/UiWindowFactory.h>

namespace UiWindows
{
class UiWindowFactoryImpl final : public SUiWindowFactory
{
public:
    boost::intrusive_ptr<IFileDialog> CreateFileDialog(int mode, const Vyko::SharedPath& start,
                                                       const std::vector<std::string>& extensions,
                                                       const FileDialogCallback& callback) override;
    boost::intrusive_ptr<IMessageBox> CreateMessageBox(int kind, const std::wstring& text,
                                                       const MessageBoxCallback& callback) override;
};
} // namespace UiWindows
