#include "windows/Notice.h"

#include <panes/UiWindowFactory.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/Utf8.h>

namespace Editor
{
void ShowNotice(const std::wstring& text)
{
    // The notice runs until it is dismissed while it is made; nothing else is done with it.
    Vyko::Get<UiWindows::SUiWindowFactory>().CreateMessageBox(UiWindows::Notice, text, [](UiWindows::IMessageBox::Answer) {});
}

void ShowNotice(const std::string& text)
{
    ShowNotice(Vyko::DecodeUtf8(text));
}
} // namespace Editor
