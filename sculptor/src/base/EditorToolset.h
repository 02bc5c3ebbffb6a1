#pragma once
// The editor as its editing tools and clipboard commands see it: the undo history, the tools
// window and the current document's hover query, selection, clipboard, edit limits, model and
// its spatial index, all owned by the editor. The per-document objects are replaced when the
// document or the model's box changes, so a holder keeps only this view and asks again at every
// use, never keeping a pointer it got earlier. Main thread only.

namespace Vyko
{
class CommandExecutor;
}

namespace Model
{
class IBrick;
class IModel;
template <class Item>
class BasicSpatialIndex;
using SpatialIndex = BasicSpatialIndex<IBrick*>;
} // namespace Model

namespace Editor
{
class BrickQuery;
class ToolsWindow;
class Selection;
class Clipboard;
class IEditLimits;

class IEditorToolset
{
public:
    // Deletes the whole editor.
    virtual ~IEditorToolset() = default;

    virtual BrickQuery* GetBrickQuery() const = 0;
    // The editor's one undo and redo history.
    virtual Vyko::CommandExecutor* GetCommandExecutor() const = 0;
    // Its current shade entry holds the current colour.
    virtual ToolsWindow* GetToolsWindow() const = 0;
    virtual Selection* GetSelection() const = 0;
    virtual Clipboard* GetClipboard() const = 0;
    virtual IEditLimits* GetEditLimits() const = 0;
    // Null while no document is open.
    virtual const Model::SpatialIndex* GetSpatialIndex() const = 0;
    // The open document's current model, whose revision tells whether anything found in it is
    // still as found; null while no document is open.
    virtual const Model::IModel* GetModel() const = 0;
};
} // namespace Editor
