#pragma once
// What the dialogs' tests read of the windows the stand-in shows: their widgets by name and the
// texts they show. Header code over the widget library's interfaces.
#include <trellis/EditBox.h>
#include <trellis/Rectangular.h>
#include <trellis/ScrollBar.h>
#include <trellis/Text.h>
#include <trellis/Widget.h>
#include <trellis/WindowManager.h>

#include <cstddef>
#include <string>
#include <vector>

namespace PanesTest
{
// The first widget of that name in the tree, shown or not; null when there is none.
inline Ui::IWidget* Find(Ui::IWidget& root, const std::string& name)
{
    if (root.GetName() == name)
    {
        return &root;
    }
    for (Ui::IWidget* part : std::as_const(root).GetChildren())
    {
        if (Ui::IWidget* found = Find(*part, name))
        {
            return found;
        }
    }
    return nullptr;
}

template <class Interface>
Interface* FindAs(Ui::IWidget& root, const std::string& name)
{
    Ui::IWidget* found = Find(root, name);
    return found == nullptr ? nullptr : dynamic_cast<Interface*>(found);
}

// The window of that name among those registered; null when there is none.
inline Ui::IWidget* RegisteredWindow(const Ui::SWindowManager& windows, const std::string& name)
{
    for (const auto& window : windows.GetWindows())
    {
        if (window->GetName() == name)
        {
            return window.get();
        }
    }
    return nullptr;
}

// The names the file dialog's list shows now, top row first, up to the first empty row.
inline std::vector<std::wstring> ListedNames(Ui::IWidget& dialog, std::size_t rows = 8)
{
    std::vector<std::wstring> names;
    for (std::size_t row = 0; row < rows; ++row)
    {
        auto* text = FindAs<Ui::IText>(dialog, dialog.GetName() + "/Row/" + std::to_string(row) + "/Name");
        if (text == nullptr || !text->IsShown())
        {
            break;
        }
        names.push_back(text->GetText());
    }
    return names;
}

// Every shown text under the root, in tree order.
inline std::vector<std::wstring> ShownTexts(Ui::IWidget& root)
{
    std::vector<std::wstring> texts;
    if (auto* text = dynamic_cast<Ui::IText*>(&root); text != nullptr && text->IsShown())
    {
        texts.push_back(text->GetText());
    }
    for (Ui::IWidget* part : std::as_const(root).GetChildren())
    {
        for (auto& text : ShownTexts(*part))
        {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}
} // namespace PanesTest
