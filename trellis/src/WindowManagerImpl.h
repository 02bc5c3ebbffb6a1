#pragma once
// The window registry: windows ordered by when they were added or raised, stacked in z by layer,
// focused by clicks, closed and parked until the host releases them, and modal loops that pump
// the host's frame function.
#include "DragDropManager.h"
#include "FocusToken.h"

#include <portal/Button.h>
#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <vector>

namespace Ui
{
struct WindowKey
{
    std::uint8_t m_modal = 0;
    WindowLayer m_layer = 0;
    std::uint64_t m_sequence = 0;
};

// Most recently added or raised first; modal and layer take no part.
struct NewestFirst
{
    bool operator()(const WindowKey& left, const WindowKey& right) const { return left.m_sequence > right.m_sequence; }
};

class WindowManagerImpl final : public SWindowManager
{
public:
    explicit WindowManagerImpl(std::uint8_t maximumOpenWindows);
    // Releases what it made in reverse order; the windows are not closed.
    ~WindowManagerImpl() override;

    void ShowModal(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer) override;
    void ShowModal(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer) override;
    void Show(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer) override;
    void Show(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer) override;
    void Close(std::uint64_t windowId) override;
    boost::intrusive_ptr<IWidget> FindWindow(std::uint64_t windowId) const override;
    bool HasWindow(std::uint64_t windowId) const override;
    IWidget* FocusWindowAt(SignedPixels point) override;
    std::vector<IWidget*> GetWidgetsAt(SignedPixels point) const override;
    IWidget* GetActiveWindow() const override;
    void Update() override;
    void HideAll() override;
    void ReleaseClosed() override;
    void SetFrameFunction(const std::function<bool()>& frameFunction) override;
    std::vector<boost::intrusive_ptr<IWidget>> GetWindows() const override;

    // Whether the widget's window may take keyboard input now: any window while no modal loop
    // runs, else only the window of the innermost loop and the windows added or raised after it.
    bool MayTakeInput(const IWidget& widget) const;

    // The focus token's frame and the drag state, for tests.
    const FocusToken& GetFocusToken() const { return *m_focusToken; }
    const DragDropManager& GetDragDrop() const { return *m_dragDrop; }

private:
    using Windows = std::map<WindowKey, boost::intrusive_ptr<IWidget>, NewestFirst>;

    void AddWindow(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer, std::uint8_t modal);
    void EvictOldest(const IWidget& kept);
    // Visits the windows in the order they are drawn in, front to back: by layer, highest first,
    // and within a layer newest first, until the visit returns true; returns that entry, else the
    // end. Layers are few, so one walk a layer costs less than a sorted list at every lookup.
    template <class Visit>
    Windows::const_iterator FindFrontToBack(Visit&& visit) const
    {
        int below = 256;
        for (;;)
        {
            int layer = -1;
            for (const auto& [key, window] : m_windows)
            {
                if (key.m_layer < below && key.m_layer > layer)
                {
                    layer = key.m_layer;
                }
            }
            if (layer < 0)
            {
                return m_windows.end();
            }
            for (auto entry = m_windows.begin(); entry != m_windows.end(); ++entry)
            {
                if (entry->first.m_layer == layer && visit(*entry->second))
                {
                    return entry;
                }
            }
            below = layer;
        }
    }
    void Relayer();
    void KeepProvider(const boost::intrusive_ptr<IWidgetProvider>& provider);
    // Moves the window, and its provider, to the lists ReleaseClosed empties.
    void Park(const boost::intrusive_ptr<IWidget>& window);
    void ClearFocus();
    void Focus(IWidget& window, SignedPixels point);
    Windows::iterator Find(std::uint64_t windowId);
    Windows::const_iterator Find(std::uint64_t windowId) const;
    Windows::iterator FirstModalShown();
    Windows::const_iterator FirstHit(SignedPixels point) const;
    IWidget* RaiseOrModalAt(SignedPixels point);
    void WriteFocusedWindow(const std::wstring& prefix, const IWidget& window);
    bool OnLeftPress();
    bool SwallowWhileModal() const;

    // A running modal loop: its window, and the sequence that window had when the loop began.
    struct ModalLoop
    {
        std::uint64_t windowId;
        std::uint64_t sequence;
    };

    std::uint8_t m_maximumOpenWindows;
    std::uint64_t m_sequence = 0;
    // Innermost last; its size is the modal depth.
    std::vector<ModalLoop> m_modalLoops;
    std::function<bool()> m_frameFunction;
    Windows m_windows;
    std::map<std::uint64_t, boost::intrusive_ptr<IWidgetProvider>> m_providers;
    std::list<boost::intrusive_ptr<IWidget>> m_closedWindows;
    std::list<boost::intrusive_ptr<IWidgetProvider>> m_closedProviders;
    boost::intrusive_ptr<Window::ICursorTracer> m_cursorTracer;
    std::map<Window::Button, boost::intrusive_ptr<Window::IButtonReactor>> m_buttonReactors;
    boost::intrusive_ptr<DragDropManager> m_dragDrop;
    boost::intrusive_ptr<FocusToken> m_focusToken;
};
} // namespace Ui
