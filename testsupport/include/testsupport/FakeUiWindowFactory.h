#pragma once
// The UI window factory for tests of its callers: it answers from queues the test fills, in
// order, records every call, and never shows anything or waits. An empty queue gives a cancelled
// file dialog and the answer No. Register it with
//   Test::Registered<UiWindows::SUiWindowFactory, Test::FakeUiWindowFactory> windows;
// Header-only: a test that uses it links panes_headers (the stand-in library is not needed).
#include <panes/UiWindowFactory.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Test
{
class FakeUiWindowFactory : public UiWindows::SUiWindowFactory
{
public:
    using Answer = UiWindows::IMessageBox::Answer;

    struct FileDialogCall
    {
        int mode = 0;
        Vyko::SharedPath start;
        std::vector<std::string> extensions;
        // Whether ShowModal was called.
        bool shown = false;
    };

    struct MessageBoxCall
    {
        int kind = 0;
        std::wstring text;
        bool shown = false;
    };

    // What the next file dialogs' ShowModal return, in order; nothing is a cancelled one.
    std::deque<std::optional<Vyko::SharedPath>> fileResults;
    // What the next questions' ShowModal return, in order. A notice takes none: it has answered Yes
    // by the time it is handed out.
    std::deque<Answer> answers;

    std::vector<FileDialogCall> fileDialogs;
    std::vector<MessageBoxCall> messageBoxes;

    boost::intrusive_ptr<UiWindows::IFileDialog> CreateFileDialog(
        int mode, const Vyko::SharedPath& start, const std::vector<std::string>& extensions,
        const UiWindows::FileDialogCallback& callback) override
    {
        fileDialogs.push_back({mode, start, extensions});
        return new FileDialog(*this, fileDialogs.size() - 1, callback);
    }

    boost::intrusive_ptr<UiWindows::IMessageBox> CreateMessageBox(
        int kind, const std::wstring& text, const UiWindows::MessageBoxCallback& callback) override
    {
        messageBoxes.push_back({kind, text});
        const boost::intrusive_ptr<MessageBox> box = new MessageBox(*this, messageBoxes.size() - 1, kind, callback);
        if (kind == UiWindows::Notice)
        {
            box->ShowModal();
        }
        return box;
    }

private:
    class FileDialog final : public UiWindows::IFileDialog
    {
    public:
        FileDialog(FakeUiWindowFactory& factory, std::size_t call, UiWindows::FileDialogCallback callback)
            : m_factory(factory), m_call(call), m_callback(std::move(callback))
        {
        }

        std::optional<Vyko::SharedPath> ShowModal() override
        {
            if (!m_result)
            {
                m_factory.fileDialogs[m_call].shown = true;
                m_result = Next(m_factory.fileResults, std::optional<Vyko::SharedPath>{});
                if (*m_result && m_callback)
                {
                    m_callback(**m_result);
                }
            }
            return *m_result;
        }

    private:
        FakeUiWindowFactory& m_factory;
        std::size_t m_call;
        UiWindows::FileDialogCallback m_callback;
        std::optional<std::optional<Vyko::SharedPath>> m_result;
    };

    class MessageBox final : public UiWindows::IMessageBox
    {
    public:
        MessageBox(FakeUiWindowFactory& factory, std::size_t call, int kind, UiWindows::MessageBoxCallback callback)
            : m_factory(factory), m_call(call), m_notice(kind == UiWindows::Notice), m_callback(std::move(callback))
        {
        }

        Answer ShowModal() override
        {
            if (!m_answer)
            {
                m_factory.messageBoxes[m_call].shown = true;
                m_answer = m_notice ? Yes : Next(m_factory.answers, No);
                if (m_callback)
                {
                    m_callback(*m_answer);
                }
            }
            return *m_answer;
        }

    private:
        FakeUiWindowFactory& m_factory;
        std::size_t m_call;
        bool m_notice;
        UiWindows::MessageBoxCallback m_callback;
        std::optional<Answer> m_answer;
    };

    template <class Value>
    static Value Next(std::deque<Value>& queue, Value whenEmpty)
    {
        if (queue.empty())
        {
            return whenEmpty;
        }
        Value next = std::move(queue.front());
        queue.pop_front();
        return next;
    }
};
} // namespace Test
