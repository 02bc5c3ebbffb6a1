/*
 * Implements the file dialog. ShowModal builds the window, runs it modally and passes a confirmed
 * path to the callback. Build creates the folder line, RowCount reusable list rows, the name box
 * and the buttons, then enters the start folder. Entering a folder lists it, clears the selection
 * and the scroll, and marks the scroll bar stale. ShowContents rebuilds the bar the next time the
 * window shows. Each row shows the entry at its index plus the scroll's first entry. A row click
 * enters a folder or picks a file. OK joins the folder with the typed name and closes the window.
 * Cancel closes it with nothing chosen. All widgets live in m_parts, which exists only from Build
 * to the end of ShowModal.
 */
#include "FileDialogImpl.h"

#include "FittedText.h"

#include <artkit/TextureAtlas.h>
#include <artkit/Tools.h>
#include <bedrock/MessageLog.h>
#include <common/ConfigKeys.h>
#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/Utf8.h>
#include <trellis/Cursor.h>
#include <trellis/UiKeys.h>

#include <utility>

namespace UiWindows
{
namespace
{
// The layout, in cells under the title bar.
constexpr double WidthInCells = 30;
constexpr double HeightInCells = 26;
constexpr double ListLeft = 1;
constexpr double ListTop = 2;
constexpr double ListWidth = 26;
constexpr double RowHeight = 2;
constexpr double ScrollBarLeft = ListLeft + ListWidth;
// The bar's arrows and its handle are each two cells long; the handle travels the bar's length
// less the three.
constexpr double ScrollBarButtonLength = 2;
constexpr double NameIndent = 2.5;
constexpr double FolderLeft = 4.5;
// The list ends RowCount rows of two cells below ListTop. The label starts half a cell under it.
constexpr double FileNameLabelTop = ListTop + FileDialogImpl::RowCount * RowHeight + 0.5;
constexpr double FileNameTop = FileNameLabelTop + 1;
// Three cells below the name box's top: its height of two cells plus one cell of gap.
constexpr double ButtonsTop = FileNameTop + 3;
// Between the OK button's word and the Cancel button.
constexpr double ButtonGap = 2;
// The longest path the name box takes: the system's own limit.
constexpr std::uint32_t MaximumNameLength = 4096;
// Served before the window manager (100), which swallows the wheel while a dialog is modal.
constexpr Window::InputPriority WheelPriority = 50;
// A notch scrolls three rows. Wheel multiplies this by its direction of -1 or +1.
constexpr std::ptrdiff_t RowsPerWheelStep = 3;

Common::Rgb Configured(const Common::Config::KeyWithDefault<Common::Rgb>& key)
{
    return Common::Config::ReadKey(key);
}

// The folder icon under a name of the row's own: images of one name share one drawing, in which
// each shows once.
boost::intrusive_ptr<Ui::IImage> FolderIcon(const std::string& name, unsigned short side)
{
    auto& tools = *Vyko::Singleton<Tools::Content::STools>::Instance();
    const std::optional<Tools::UvRect> area =
        tools.GetIconAtlas()->Find(tools.GetIconInfo(Tools::IconId::OpenModelUp).m_key);
    // An icon left out of the atlas has been reported when the atlas was made; the row shows none.
    return Widgets().CreateImage(
        {name, {side, side}, area.value_or(Tools::UvRect{}), 0, Vulkan::RenderedContentKind::OverlayTexturedTriangles});
}

void ShowIf(Ui::IWidget& widget, bool shown)
{
    if (shown)
    {
        widget.Show();
    }
    else
    {
        widget.Hide();
    }
}

// A text vertically centred in a band of the given height whose top is at top.
unsigned short Centred(int top, int height, const Ui::IText& text)
{
    // A band 36 pixels high starting at 100, with a cap height of 10, puts the text at 100 + 13 =
    // 113.
    return static_cast<unsigned short>(top + (height - text.GetCapHeight()) / 2);
}
} // namespace

// StartAt splits the start into a folder and a file name once, here. Any mode other than
// SaveDialog gives an open dialog.
FileDialogImpl::FileDialogImpl(int mode, const Vyko::SharedPath& start, std::vector<std::string> extensions,
                               FileDialogCallback callback)
    : m_save(mode == SaveDialog), m_start(StartAt(start.Path())), m_extensions(std::move(extensions)),
      m_callback(std::move(callback))
{
}

std::optional<Vyko::SharedPath> FileDialogImpl::ShowModal()
{
    // A second call neither builds the dialog nor calls the callback again. It returns the first
    // run's result.
    if (m_ran)
    {
        return m_chosen;
    }
    m_ran = true;
    Build();
    // Runs on every exit from here on, including a throw from RunModal. So the widgets, and the
    // links whose callbacks capture this, are let go when ShowModal ends. The callback below still
    // runs while m_parts exists.
    struct LetGo
    {
        std::unique_ptr<Parts>& parts;
        // The window manager keeps a closed window until it releases it; the links go now.
        ~LetGo() { parts.reset(); }
    } letGo{m_parts};
    RunModal(m_parts->m_window);
    // Only a confirmed path reaches the callback. Cancel, a close from the title bar or an ended
    // loop leave m_chosen empty.
    if (m_chosen && m_callback)
    {
        m_callback(*m_chosen);
    }
    return m_chosen;
}

void FileDialogImpl::Build()
{
    // Made first, because every Build step and Place read through m_parts.
    m_parts = std::make_unique<Parts>();
    Parts& parts = *m_parts;
    parts.m_name = WindowName("FileDialog");
    parts.m_window = Widgets().CreateTitledWindow(
        {parts.m_name,
         {static_cast<std::uint16_t>(WidthInCells), static_cast<std::uint16_t>(HeightInCells)},
         {2, 2},
         m_save ? L"Save as" : L"Open",
         0,
         0});
    // The order matters. Place needs the window, and Enter and FillRows need the rows and the
    // folder text to exist already.
    BuildFolderLine();
    BuildList();
    BuildNameBox();
    BuildButtons();
    auto& input = *Vyko::Singleton<Window::SInputCollector>::Instance();
    parts.m_wheelUp = input.CreateButtonReactor(Window::Button::WheelUp, WheelPriority);
    // Up moves toward the first entry and down toward the last.
    parts.m_wheelUp->SetPressCallback([this](unsigned int, Window::ModeSet) { return Wheel(-1); });
    parts.m_wheelDown = input.CreateButtonReactor(Window::Button::WheelDown, WheelPriority);
    parts.m_wheelDown->SetPressCallback([this](unsigned int, Window::ModeSet) { return Wheel(+1); });
    // Fills the rows before the first show. Because Enter sets m_barStale, the scroll bar is
    // created by ShowContents.
    Enter(m_start.m_folder);
    // ShowContents runs when the window is shown. It decides which rows show a name or an icon.
    parts.m_window->SetCustomShow([this] { ShowContents(); });
}

void FileDialogImpl::BuildFolderLine()
{
    Parts& parts = *m_parts;
    parts.m_folderLabel = Widgets().CreateText({parts.m_name + "/FolderLabel", L"Folder:", Ui::TextSize::Small, 0});
    parts.m_folder = Widgets().CreateText({parts.m_name + "/Folder", L"", Ui::TextSize::Small, 0});
    // The folder line fills the band from the top of the client area down to ListTop, with both
    // texts centred in it vertically.
    const int top = Place(0, 0).m_y;
    const int height = parts.m_grid.Y(ListTop);
    parts.m_folderLabel->SetPosition({Place(ListLeft, 0).m_x, Centred(top, height, *parts.m_folderLabel)});
    parts.m_folder->SetPosition({Place(FolderLeft, 0).m_x, Centred(top, height, *parts.m_folder)});
    parts.m_window->AddContent(parts.m_folderLabel);
    parts.m_window->AddContent(parts.m_folder);
}

void FileDialogImpl::BuildList()
{
    Parts& parts = *m_parts;
    const Grid& grid = parts.m_grid;
    const auto secondary = Configured(Ui::Keys::NormalSecondaryColor);
    const Ui::Pixels rowSize{grid.X(ListWidth), grid.Y(RowHeight)};
    // The icon is three quarters of a row: a row 36 pixels high gives 27.
    const auto iconSide = static_cast<unsigned short>(rowSize.m_y * 3 / 4);
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        Row& row = parts.m_rows[index];
        const std::string rowName = parts.m_name + "/Row/" + std::to_string(index);
        const Ui::Pixels corner = Place(ListLeft, ListTop + static_cast<double>(index) * RowHeight);
        row.m_panel = Widgets().CreatePanel({rowName, rowSize, Ui::Color::Uniform(secondary), 0});
        row.m_panel->SetPosition(corner);
        // The icon centred in the indent before the name.
        row.m_folderIcon = FolderIcon(rowName + "/FolderIcon", iconSide);
        // Example: an indent of 25 pixels and an icon of 27 give (25 - 27) / 2 = -1, so the icon
        // starts one pixel left of the row.
        row.m_folderIcon->SetPosition({static_cast<unsigned short>(corner.m_x + (grid.X(NameIndent) - iconSide) / 2),
                                       static_cast<unsigned short>(corner.m_y + (rowSize.m_y - iconSide) / 2)});
        row.m_name = Widgets().CreateText({rowName + "/Name", L"", Ui::TextSize::Large, 0});
        row.m_name->SetPosition({static_cast<unsigned short>(corner.m_x + grid.X(NameIndent)),
                                 Centred(corner.m_y, rowSize.m_y, *row.m_name)});
        row.m_clicked = row.m_panel->CreateLink();
        // The callback gets the row's index, not the entry's. RowClicked adds the scroll offset.
        row.m_clicked->SetCallback([this, index](std::uint64_t) { RowClicked(index); });
        parts.m_window->AddContent(row.m_panel);
        parts.m_window->AddContent(row.m_folderIcon);
        parts.m_window->AddContent(row.m_name);
    }
    // The frame is RowCount rows high and as wide as one row, covering the whole list area.
    parts.m_listFrame = Widgets().CreateFrame({parts.m_name + "/List",
                                               {rowSize.m_x, static_cast<unsigned short>(rowSize.m_y * RowCount)},
                                               Ui::Color::Uniform(Configured(Ui::Keys::BaseColor)),
                                               0});
    parts.m_listFrame->SetPosition(Place(ListLeft, ListTop));
    parts.m_window->AddContent(parts.m_listFrame);
}

void FileDialogImpl::BuildNameBox()
{
    Parts& parts = *m_parts;
    parts.m_fileNameLabel =
        Widgets().CreateText({parts.m_name + "/FileNameLabel", L"File name:", Ui::TextSize::Small, 0});
    parts.m_fileNameLabel->SetPosition(
        {Place(ListLeft, 0).m_x, Centred(Place(0, FileNameLabelTop).m_y, parts.m_grid.Y(1), *parts.m_fileNameLabel)});
    // The box is 28 cells wide: the window's 30 less one cell on each side.
    parts.m_fileName = Widgets().CreateEditBox({parts.m_name + "/FileName",
                                                {static_cast<unsigned short>(WidthInCells - 2 * ListLeft), 2},
                                                MaximumNameLength,
                                                Ui::AnyTextInput,
                                                0});
    parts.m_fileName->SetPosition(Place(ListLeft, FileNameTop));
    // The raw name and the text shown are kept apart. Confirmed uses the raw bytes while the text
    // is unchanged, so the name never goes through a decode and re-encode.
    m_pickedName = m_start.m_fileName;
    m_pickedText = Vyko::DecodeUtf8(m_pickedName);
    parts.m_fileName->SetText(m_pickedText);
    parts.m_window->AddContent(parts.m_fileNameLabel);
    parts.m_window->AddContent(parts.m_fileName);
}

void FileDialogImpl::BuildButtons()
{
    Parts& parts = *m_parts;
    const Grid& grid = parts.m_grid;
    parts.m_ok = AddCaptionedButton(ConfirmButton(parts.m_name + "/OK", L"OK"), *parts.m_window);
    parts.m_cancel = AddCaptionedButton(CancelButton(parts.m_name + "/Cancel", L"Cancel"), *parts.m_window);
    // Right-aligned with the name box above them.
    const int cancelLeft = Place(WidthInCells - ListLeft, 0).m_x - WidthOf(parts.m_cancel, grid);
    const int okLeft = cancelLeft - grid.X(ButtonGap) - WidthOf(parts.m_ok, grid);
    const unsigned short top = Place(0, ButtonsTop).m_y;
    PlaceButton(parts.m_ok, grid, {static_cast<unsigned short>(okLeft), top});
    PlaceButton(parts.m_cancel, grid, {static_cast<unsigned short>(cancelLeft), top});
    // The callback is attached to the button's press. The Return shortcut and a click on the word
    // therefore confirm as well.
    parts.m_confirmed = parts.m_ok.m_button->OnPressed();
    parts.m_confirmed->SetCallback([this](std::uint64_t) { Confirmed(); });
    parts.m_cancelled = parts.m_cancel.m_button->OnPressed();
    // Only closes the window. The modal loop ends, and ShowModal returns m_chosen, which is still
    // empty.
    parts.m_cancelled->SetCallback([this](std::uint64_t) { Windows().Close(m_parts->m_window->GetId()); });
}

// Cell coordinates start at the window's corner, below the title bar. Example: window at (100,
// 50), title bar 20 high, cells of 10 × 18: Place(1, 2) = (110, 106).
Ui::Pixels FileDialogImpl::Place(double x, double y) const
{
    const Grid& grid = m_parts->m_grid;
    const Ui::Pixels corner = m_parts->m_window->GetPosition();
    const int top = m_parts->m_window->GetTitleBar()->GetSize().m_y;
    return {static_cast<unsigned short>(corner.m_x + grid.X(x)),
            static_cast<unsigned short>(corner.m_y + top + grid.Y(y))};
}

void FileDialogImpl::ShowContents()
{
    Parts& parts = *m_parts;
    // The bar is rebuilt only here, after Enter has marked it stale. Until then m_scroll is empty,
    // and the list reads from entry 0.
    if (m_barStale)
    {
        ReplaceScrollBar();
    }
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        const Row& row = parts.m_rows[index];
        // A window gives all its contents its own z, and a panel drawn at the z of a text hides it
        // (the depth test passes only what lies nearer). The row's panel goes one level back, in
        // front of the window's background, which lies behind the deepest content.
        row.m_panel->SetZ(static_cast<std::uint16_t>(parts.m_window->GetZ() + 1));
        row.m_panel->Show();
        const FolderEntry* entry = EntryOf(index);
        // Rows past the listing keep their panel but hide the name. Only folder entries show the
        // icon.
        ShowIf(*row.m_name, entry != nullptr);
        ShowIf(*row.m_folderIcon, entry != nullptr && entry->m_folder);
    }
    // m_scrollBar is set here: Build's Enter set m_barStale, so the first show has already created
    // the bar.
    for (Ui::IWidget* shown : std::initializer_list<Ui::IWidget*>{
             parts.m_folderLabel.get(), parts.m_folder.get(), parts.m_listFrame.get(), parts.m_scrollBar.get(),
             parts.m_fileNameLabel.get(), parts.m_fileName.get(), parts.m_ok.m_button.get(), parts.m_ok.m_caption.get(),
             parts.m_cancel.m_button.get(), parts.m_cancel.m_caption.get()})
    {
        shown->Show();
    }
}

void FileDialogImpl::Enter(std::filesystem::path folder)
{
    m_folder = std::move(folder);
    // A failure only adds a warning to the log. The rows show whatever entries the listing holds.
    m_listing = ListFolder(m_folder, m_extensions);
    if (!m_listing.m_failure.empty())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning("Cannot list the folder " + m_folder.string() +
                                                                       ": " + m_listing.m_failure);
    }
    // The selection indexes the old listing, so it would point at the wrong entry.
    m_selected.reset();
    Parts& parts = *m_parts;
    // The old bar stays in the window until the new one replaces it, and no longer moves the list.
    parts.m_scroll.reset();
    // The folder text runs from FolderLeft to one cell before the right edge: 30 - 1 - 4.5 = 24.5
    // cells. The start of the path is the part elided.
    const auto folderWidth = static_cast<unsigned short>(parts.m_grid.X(WidthInCells - ListLeft - FolderLeft));
    FitText(*parts.m_folder, Vyko::DecodeUtf8(m_folder.string()), folderWidth, Elision::Start);
    m_barStale = true;
    FillRows();
}

void FileDialogImpl::ReplaceScrollBar()
{
    Parts& parts = *m_parts;
    if (parts.m_scrollBar)
    {
        parts.m_window->RemoveContent(parts.m_scrollBar->GetId());
    }
    const std::size_t entries = m_listing.m_entries.size();
    // The highest first entry the bar allows: 25 entries over 10 rows give 15. With no more
    // entries than rows it is 0, and the bar has no travel.
    const std::size_t lastFirst = entries > RowCount ? entries - RowCount : 0;
    const double length = RowCount * RowHeight;
    const std::uint32_t travel = parts.m_grid.Y(length - 3 * ScrollBarButtonLength);
    parts.m_scrollBar = Widgets().CreateVerticalScrollBar({parts.m_name + "/Scroll",
                                                           {static_cast<unsigned short>(ScrollBarButtonLength),
                                                            static_cast<unsigned short>(length)},
                                                           ListScroll::Positions(lastFirst, travel),
                                                           0});
    parts.m_scrollBar->SetPosition(Place(ScrollBarLeft, ListTop));
    // The scroll keeps the range set here and refills the rows whenever the bar moves. So the bar
    // must be replaced whenever the listing changes.
    parts.m_scroll = std::make_unique<ListScroll>(parts.m_scrollBar, lastFirst, [this] { FillRows(); });
    parts.m_window->AddContent(parts.m_scrollBar);
    m_barStale = false;
}

std::size_t FileDialogImpl::First() const
{
    // Empty from Enter until the next ShowContents, so the list then starts at entry 0.
    return m_parts->m_scroll ? m_parts->m_scroll->First() : 0;
}

const FolderEntry* FileDialogImpl::EntryOf(std::size_t row) const
{
    const std::size_t entry = First() + row;
    // Null marks a row past the end of the listing. FillRows and ShowContents hide its name.
    return entry < m_listing.m_entries.size() ? &m_listing.m_entries[entry] : nullptr;
}

void FileDialogImpl::FillRows()
{
    Parts& parts = *m_parts;
    const auto secondary = Configured(Ui::Keys::NormalSecondaryColor);
    const auto highlight = Configured(Ui::Keys::BaseColor);
    const auto nameWidth = static_cast<unsigned short>(parts.m_grid.X(ListWidth - NameIndent - 0.5));
    for (std::size_t index = 0; index < RowCount; ++index)
    {
        Row& row = parts.m_rows[index];
        // m_selected holds an entry index, so the highlight follows the entry as the list scrolls.
        // It is true only when a selection exists and equals this row's entry.
        const bool highlighted = m_selected == First() + index;
        // The colour is set only when it changes, tracked in m_highlighted.
        if (highlighted != row.m_highlighted)
        {
            row.m_panel->SetColor(Ui::Color::Uniform(highlighted ? highlight : secondary));
            row.m_highlighted = highlighted;
        }
        const FolderEntry* entry = EntryOf(index);
        if (entry != nullptr)
        {
            // Middle elision keeps both the start and the extension of a long name.
            FitText(*row.m_name, Vyko::DecodeUtf8(entry->m_name), nameWidth, Elision::Middle);
        }
        // A row past the end keeps its last text but is hidden.
        ShowIf(*row.m_name, entry != nullptr);
    }
}

void FileDialogImpl::RowClicked(std::size_t row)
{
    const std::size_t entry = First() + row;
    // Clicks on the empty rows below a short listing do nothing.
    if (entry >= m_listing.m_entries.size())
    {
        return;
    }
    const FolderEntry& clicked = m_listing.m_entries[entry];
    if (clicked.m_folder)
    {
        // Copied: entering a folder replaces the entry.
        const std::string name = clicked.m_name;
        // A ".." entry goes to parent_path; any other folder is joined to the current one.
        Enter(name == ".." ? m_folder.parent_path() : m_folder / name);
        return;
    }
    // Only files are selected. The name is copied into the box and the rows are redrawn to move
    // the highlight.
    m_selected = entry;
    m_pickedName = clicked.m_name;
    m_pickedText = Vyko::DecodeUtf8(clicked.m_name);
    m_parts->m_fileName->SetText(m_pickedText);
    FillRows();
}

void FileDialogImpl::Confirmed()
{
    const std::wstring typed = m_parts->m_fileName->GetText();
    // Nothing to join: the dialog stays until a name is given or it is cancelled.
    if (typed.empty())
    {
        return;
    }
    // Unchanged text reuses the picked name's bytes; edited text is encoded. A typed absolute path
    // replaces m_folder, because filesystem's operator/ returns the right-hand side when that side
    // is absolute.
    const std::filesystem::path name = typed == m_pickedText ? m_pickedName : Vyko::EncodeUtf8(typed);
    m_chosen = Vyko::SharedPath::NewWrapped(m_folder / name);
    Windows().Close(m_parts->m_window->GetId());
}

bool FileDialogImpl::Wheel(int direction)
{
    Parts& parts = *m_parts;
    // The wheel is taken only while this dialog is the active window and a cursor exists. A dialog
    // opened over this one therefore keeps the wheel to itself.
    if (Windows().GetActiveWindow() != parts.m_window.get() || !Vyko::Singleton<Ui::SCursor>::HasInstance())
    {
        return false;
    }
    const auto pointer = Vyko::Singleton<Ui::SCursor>::Instance()->GetPosition();
    const Ui::Pixels corner = Place(ListLeft, ListTop);
    // The hit area covers the list and the two-cell scroll bar beside it.
    const Ui::Pixels size{parts.m_grid.X(ListWidth + 2), parts.m_grid.Y(RowCount * RowHeight)};
    if (pointer.m_x < corner.m_x || pointer.m_y < corner.m_y || pointer.m_x >= corner.m_x + size.m_x ||
        pointer.m_y >= corner.m_y + size.m_y)
    {
        return false;
    }
    // Before the bar has been rebuilt there is nothing to scroll, yet the notch still returns
    // true.
    if (parts.m_scroll)
    {
        parts.m_scroll->Scroll(direction * RowsPerWheelStep);
    }
    return true;
}
} // namespace UiWindows
