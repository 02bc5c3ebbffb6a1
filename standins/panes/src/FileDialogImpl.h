#pragma once
// The file dialog: the folder shown, a list of its folders and offered files that scrolls, a
// file-name edit box, and OK and Cancel. A click on a folder enters it, a click on a file types
// its name; the mouse wheel over the list scrolls it. The window is built when the dialog is shown
// and let go once it has run.
#include "DialogParts.h"
#include "FolderListing.h"
#include "ListScroll.h"

#include <panes/FileDialog.h>
#include <portal/ButtonReactor.h>
#include <trellis/EditBox.h>
#include <trellis/Frame.h>
#include <trellis/Image.h>
#include <trellis/Panel.h>
#include <trellis/ScrollBar.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UiWindows
{
class FileDialogImpl final : public IFileDialog
{
public:
    FileDialogImpl(int mode, const Vyko::SharedPath& start, std::vector<std::string> extensions,
                   FileDialogCallback callback);

    std::optional<Vyko::SharedPath> ShowModal() override;

    static constexpr std::size_t RowCount = 8;

private:
    struct Row
    {
        boost::intrusive_ptr<Ui::IPanel> m_panel;
        boost::intrusive_ptr<Ui::IImage> m_folderIcon;
        boost::intrusive_ptr<Ui::IText> m_name;
        boost::intrusive_ptr<Ui::IUiLink> m_clicked;
        bool m_highlighted = false;
    };
    // The widgets of the shown dialog and the links that reach back into it.
    struct Parts
    {
        Grid m_grid;
        std::string m_name;
        boost::intrusive_ptr<Ui::ITitledWindow> m_window;
        boost::intrusive_ptr<Ui::IText> m_folderLabel;
        boost::intrusive_ptr<Ui::IText> m_folder;
        std::array<Row, RowCount> m_rows;
        boost::intrusive_ptr<Ui::IFrame> m_listFrame;
        boost::intrusive_ptr<Ui::IScrollBar> m_scrollBar;
        // Null from entering a folder until its bar is made.
        std::unique_ptr<ListScroll> m_scroll;
        boost::intrusive_ptr<Ui::IText> m_fileNameLabel;
        boost::intrusive_ptr<Ui::IEditBox> m_fileName;
        CaptionedButton m_ok;
        CaptionedButton m_cancel;
        boost::intrusive_ptr<Ui::IUiLink> m_confirmed;
        boost::intrusive_ptr<Ui::IUiLink> m_cancelled;
        boost::intrusive_ptr<Window::IButtonReactor> m_wheelUp;
        boost::intrusive_ptr<Window::IButtonReactor> m_wheelDown;
    };

    void Build();
    void BuildFolderLine();
    void BuildList();
    void BuildNameBox();
    void BuildButtons();
    // Where a content goes: offsets in cells from the window's top-left corner under its bar.
    Ui::Pixels Place(double x, double y) const;
    // The window's Show: a new scroll bar for a new folder, then every content it holds now.
    void ShowContents();
    void Enter(std::filesystem::path folder);
    void ReplaceScrollBar();
    // The entry the first row shows.
    std::size_t First() const;
    // Null for a row below the last entry.
    const FolderEntry* EntryOf(std::size_t row) const;
    // The rows' names and highlights for the entries from the first one shown.
    void FillRows();
    void RowClicked(std::size_t row);
    void Confirmed();
    bool Wheel(int direction);

    bool m_save;
    StartPoint m_start;
    std::vector<std::string> m_extensions;
    FileDialogCallback m_callback;

    bool m_ran = false;
    std::optional<Vyko::SharedPath> m_chosen;
    std::unique_ptr<Parts> m_parts;

    std::filesystem::path m_folder;
    FolderListing m_listing;
    std::optional<std::size_t> m_selected;
    // A folder entered by a click gets its scroll bar at the window's next Show: the click's walk
    // still holds the window's contents, the old bar among them.
    bool m_barStale = false;
    // The name as the file system has it behind the text it shows, so that a name which is not
    // UTF-8 comes back unchanged when the user keeps it.
    std::string m_pickedName;
    std::wstring m_pickedText;
};
} // namespace UiWindows
