#pragma once
// A notice or a yes-or-no question in a modal window: the text wrapped to the window's width and
// two captioned buttons under it. The window is built when the box is shown and let go once the
// box has run.
#include "DialogParts.h"

#include <panes/MessageBox.h>

#include <optional>
#include <string>
#include <vector>

namespace UiWindows
{
class MessageBoxImpl final : public IMessageBox
{
public:
    MessageBoxImpl(int kind, std::wstring text, MessageBoxCallback callback);

    Answer ShowModal() override;

private:
    struct Window
    {
        boost::intrusive_ptr<Ui::ITitledWindow> m_window;
        std::vector<boost::intrusive_ptr<Ui::IText>> m_lines;
        CaptionedButton m_confirm;
        CaptionedButton m_cancel;
        boost::intrusive_ptr<Ui::IUiLink> m_confirmed;
        boost::intrusive_ptr<Ui::IUiLink> m_cancelled;
    };

    Window Build();
    void Answered(Answer answer);

    bool m_notice;
    std::wstring m_text;
    MessageBoxCallback m_callback;
    std::optional<Answer> m_answer;
    std::uint64_t m_windowId = 0;
};
} // namespace UiWindows
