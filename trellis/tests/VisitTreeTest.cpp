// The depth-first walk over widget trees and the typed visits it makes.
#include "NullRectangular.h"

#include <testsupport/FakeUserInterface.h>
#include <trellis/FramedPanel.h>
#include <trellis/Panel.h>
#include <trellis/WidgetVisitor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using WidgetPtr = boost::intrusive_ptr<Ui::IWidget>;

// A named widget of a chosen interface with chosen parts.
template <class Interface>
class Node : public ::Test::NeutralWidget<Interface>
{
public:
    // Children are held by intrusive pointers, so a node keeps its whole subtree alive.
    Node(std::string name, std::vector<WidgetPtr> children) : m_name(std::move(name)), m_children(std::move(children)) {}

    std::string GetName() const override { return m_name; }
    // Returns raw pointers that stay valid only while this node holds its children.
    std::vector<Ui::IWidget*> GetChildren() override
    {
        std::vector<Ui::IWidget*> children;
        for (const auto& child : m_children)
        {
            children.push_back(child.get());
        }
        return children;
    }

private:
    std::string m_name;
    std::vector<WidgetPtr> m_children;
};

// A panel node, so that a visitor's panel overload is chosen for it. SetColor does nothing.
class PanelNode final : public Node<Ui::IPanel>
{
public:
    using Node::Node;
    void SetColor(const Ui::Color&) override {}
};

// Nodes made here are framed panels, which a visitor overriding only the panel visit handles
// through its widget visit.
WidgetPtr Make(std::string name, std::vector<WidgetPtr> children = {})
{
    return new Node<Ui::IFramedPanel>(std::move(name), std::move(children));
}

// root has the parts a, b and e; b has the parts c and d.
WidgetPtr Tree()
{
    // Depth-first, pre-order visit order: root, a, b, c, d, e.
    return Make("root", {Make("a"), Make("b", {Make("c"), Make("d")}), Make("e")});
}

// Notes every visit and every Finish; done once it has visited the widget of the given name.
class Journal final : public Ui::WidgetVisitor
{
public:
    explicit Journal(std::string doneAt) : m_doneAt(std::move(doneAt)) {}

    // Once the named widget has been visited, the journal stays done for the rest of the walk.
    void Visit(Ui::IWidget& widget) override
    {
        m_entries.push_back(widget.GetName());
        m_done = m_done || widget.GetName() == m_doneAt;
    }
    bool IsDone() const override { return m_done; }
    void Finish() override { m_entries.push_back("Finish"); }

    std::vector<std::string> m_entries;

private:
    std::string m_doneAt;
    bool m_done = false;
};

struct WalkCase
{
    std::string doneAt;
    std::vector<std::string> entries;
};

// The walk stops at the widget where the journal became done, then Finish runs once for that level
// and once for each level above it. "d" sits two levels down, so three Finishes follow it. A
// journal that is never done gets no Finish at all.
TEST(VisitTree, FinishRunsWhereTheWalkBecameDoneAndAtEveryEnclosingLevel)
{
    const WalkCase cases[] = {
        {"root", {"root", "Finish"}},
        {"a", {"root", "a", "Finish", "Finish"}},
        {"d", {"root", "a", "b", "c", "d", "Finish", "Finish", "Finish"}},
        {"e", {"root", "a", "b", "c", "d", "e", "Finish", "Finish"}},
        {"never", {"root", "a", "b", "c", "d", "e"}},
    };
    const auto tree = Tree();
    for (const auto& entry : cases)
    {
        Journal journal(entry.doneAt);
        Ui::VisitTree(*tree, journal);
        EXPECT_THAT(journal.m_entries, ElementsAreArray(entry.entries)) << "done at " << entry.doneAt;
    }
}

// Overrides the panel visit only.
class PanelFinder final : public Ui::WidgetVisitor
{
public:
    void Visit(Ui::IPanel& panel) override { m_panels.push_back(panel.GetName()); }
    void Visit(Ui::IWidget& widget) override { m_others.push_back(widget.GetName()); }

    std::vector<std::string> m_panels;
    std::vector<std::string> m_others;
};

// The framed panels root and box and the null spacer, whose name is "Null", fall back to the
// widget visit. Only the PanelNode reaches the panel visit.
TEST(VisitTree, TypedVisitsFallBackToTheVisitOfAnyWidget)
{
    const WidgetPtr spacer(new Ui::NullRectangular());
    const auto tree = Make("root", {new PanelNode("panel", {}), Make("box", {spacer})});
    PanelFinder finder;
    Ui::VisitTree(*tree, finder);
    EXPECT_THAT(finder.m_panels, ElementsAre("panel"));
    EXPECT_THAT(finder.m_others, ElementsAre("root", "box", "Null"));
}

class ConstNames final : public Ui::ConstWidgetVisitor
{
public:
    void Visit(const Ui::IWidget& widget) override { m_names.push_back(widget.GetName()); }

    std::vector<std::string> m_names;
};

// std::as_const selects the const Accept. Both the panel and the spacer fall back to the const
// widget visit.
TEST(VisitTree, ConstVisitsFallBackToo)
{
    ConstNames names;
    const WidgetPtr panel(new PanelNode("panel", {}));
    const Ui::NullRectangular spacer;
    std::as_const(*panel).Accept(names);
    spacer.Accept(names);
    EXPECT_THAT(names.m_names, ElementsAre("panel", "Null"));
}
} // namespace
