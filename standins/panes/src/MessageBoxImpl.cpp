#include "MessageBoxImpl.h"

#include "FittedText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UiWindows
{
namespace
{
constexpr std::uint16_t WidthInCells = 24;
// Room for the text: a cell of margin on either side.
constexpr std::uint16_t TextWidthInCells = WidthInCells - 2;
// Between the first button's word and the second button.
constexpr double ButtonGapCells = 2.5;
constexpr Ui::TextSize LineSize = Ui::TextSize::Large;

// The line as it is when it fits width pixels; else its text broken where the width ends, into
// pieces that each fit: a long path has no space to wrap at. The line keeps the first piece, and
// each further one is a new text named after it.
std::vector<boost::intrusive_ptr<Ui::IText>> BrokenToFit(const boost::intrusive_ptr<Ui::IText>& line, unsigned short width)
{
    const std::wstring text = line->GetText();
    std::vector<boost::intrusive_ptr<Ui::IText>> pieces;
    std::size_t from = 0;
    do
    {
        const auto piece = pieces.empty() ? line
                                          : Widgets().CreateText({line->GetName() + "/" + std::to_string(pieces.size()),
                                                                  L"", LineSize, 0});
        const std::wstring rest = text.substr(from);
        const std::size_t length = FittingLength(*piece, rest, width);
        piece->SetText(rest.substr(0, length));
        pieces.push_back(piece);
        from += length;
    } while (from < text.size());
    return pieces;
}

// Line feeds end a line; the rest wraps at spaces.
std::vector<std::wstring> Paragraphs(const std::wstring& text)
{
    std::vector<std::wstring> paragraphs;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(L'\n', start);
        paragraphs.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
        {
            return paragraphs;
        }
        start = end + 1;
    }
}
} // namespace

MessageBoxImpl::MessageBoxImpl(int kind, std::wstring text, MessageBoxCallback callback)
    : m_notice(kind == Notice), m_text(std::move(text)), m_callback(std::move(callback))
{
}

IMessageBox::Answer MessageBoxImpl::ShowModal()
{
    if (!m_answer)
    {
        m_answer = NotAnswered;
        {
            // Let go when the loop ends: the window manager keeps a closed window until it releases it.
            const Window shown = Build();
            m_windowId = shown.m_window->GetId();
            RunModal(shown.m_window);
        }
        if (m_callback)
        {
            m_callback(*m_answer);
        }
    }
    // A notice has nothing to ask: whoever holds it afterwards learns that it was shown.
    return m_notice ? Yes : *m_answer;
}

MessageBoxImpl::Window MessageBoxImpl::Build()
{
    const Grid grid;
    const std::string name = WindowName(m_notice ? "Notice" : "Question");
    Window built;
    for (const std::wstring& paragraph : Paragraphs(m_text))
    {
        for (const auto& line : Widgets().CreateTextLines(paragraph, name + "/Line", TextWidthInCells, LineSize))
        {
            for (auto& piece : BrokenToFit(line, grid.X(TextWidthInCells)))
            {
                built.m_lines.push_back(std::move(piece));
            }
        }
    }
    const int capHeight = built.m_lines.front()->GetCapHeight();
    const int pitch = capHeight * 5 / 3;
    const int textHeight = static_cast<int>(built.m_lines.size() - 1) * pitch + capHeight;
    // A cell of margin above the text and under the buttons, and a cell and a half between the
    // two, which leaves the last line's descenders room.
    const int buttonsTop = grid.Y(1) + textHeight + grid.Y(1.5);
    const int height = buttonsTop + grid.Y(2) + grid.Y(1);
    const auto heightInCells = static_cast<std::uint16_t>((height + grid.Cell().m_y - 1) / grid.Cell().m_y);

    built.m_window = Widgets().CreateTitledWindow(
        {name, {WidthInCells, heightInCells}, {2, 2}, m_notice ? L"Notice" : L"Question", 0, 0});
    // Contents are placed in window pixels, under the bar.
    const int top = built.m_window->GetTitleBar()->GetSize().m_y;
    int lineTop = top + grid.Y(1);
    for (const auto& line : built.m_lines)
    {
        line->SetPosition({grid.X(1), static_cast<unsigned short>(lineTop)});
        built.m_window->AddContent(line);
        lineTop += pitch;
    }

    built.m_confirm = AddCaptionedButton(ConfirmButton(name + (m_notice ? "/OK" : "/Yes"), m_notice ? L"OK" : L"Yes"),
                                         *built.m_window);
    built.m_cancel = AddCaptionedButton(
        CancelButton(name + (m_notice ? "/Cancel" : "/No"), m_notice ? L"Cancel" : L"No"), *built.m_window);
    // The two side by side, centred.
    const int confirmWidth = WidthOf(built.m_confirm, grid);
    const int rowWidth = confirmWidth + grid.X(ButtonGapCells) + WidthOf(built.m_cancel, grid);
    const int left = std::max(0, (grid.X(WidthInCells) - rowWidth) / 2);
    const auto buttonsAt = static_cast<unsigned short>(top + buttonsTop);
    PlaceButton(built.m_confirm, grid, {static_cast<unsigned short>(left), buttonsAt});
    PlaceButton(built.m_cancel, grid,
                {static_cast<unsigned short>(left + confirmWidth + grid.X(ButtonGapCells)), buttonsAt});
    built.m_confirmed = built.m_confirm.m_button->OnPressed();
    built.m_confirmed->SetCallback([this](std::uint64_t) { Answered(Yes); });
    built.m_cancelled = built.m_cancel.m_button->OnPressed();
    built.m_cancelled->SetCallback([this](std::uint64_t) { Answered(No); });
    return built;
}

void MessageBoxImpl::Answered(Answer answer)
{
    // Both buttons can be pressed in one dispatch (a click and a key): the first one counts.
    if (*m_answer != NotAnswered)
    {
        return;
    }
    m_answer = answer;
    Windows().Close(m_windowId);
}
} // namespace UiWindows
