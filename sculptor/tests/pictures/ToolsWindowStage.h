#pragma once
// The tools window on the headless stage, built from a palette the test makes, in a drawable area
// tall enough for the whole window at its default place.
#include "ToolsWindowTesting.h"
#include "windows/ToolsWindow.h"

#include <testsupport/HeadlessStage.h>

#include <string>

namespace EditorTest
{
class ToolsWindowStage : public Test::HeadlessStage
{
protected:
    ToolsWindowStage() : HeadlessStage("sculptor", 240, 640) {}

    // Built from the ramps saved as a palette file.
    Editor::ToolsWindow& Build(const Ramps& ramps)
    {
        m_tools = Editor::MakeToolsWindow(*SavedPalette(Installation().Root(), "test_palette.png", ramps));
        return *m_tools;
    }
    // Built from the default palette, registered with the window manager and shown, as the editor
    // shows it.
    Editor::ToolsWindow& BuildShown()
    {
        m_tools = Editor::MakeToolsWindow();
        Windows().Show(m_tools, 0);
        m_tools->GetWidget()->Show();
        return *m_tools;
    }

    Ui::IWidget& Window() const { return *m_tools->GetWidget(); }
    template <class Widget = Ui::IWidget>
    Widget& Content(const std::string& name) const
    {
        return EditorTest::Content<Widget>(Window(), name);
    }
    Ui::Pixels PlaceOf(const std::string& name) const { return EditorTest::PlaceOf(Window(), Content(name)); }

    boost::intrusive_ptr<Editor::ToolsWindow> m_tools;
};
} // namespace EditorTest
