/*
 * Keeps the open windows in a map keyed by modality, layer and a rising sequence number, and turns
 * left clicks on them into raising, focusing, dragging, closing, pressing and actuating. Windows
 * come in through Show and ShowModal and leave through Close or eviction; they are then parked
 * with their providers until ReleaseClosed frees them. ShowModal runs a nested loop of
 * frame-function calls, recorded on a stack of modal levels. That stack decides which widgets may
 * take input and whether the other mouse buttons are swallowed. Relayer reassigns z from front to
 * back after each change of order.
 */
#include "WindowManagerImpl.h"

#include "InputGate.h"
#include "Visitors.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <common/FactoryChecks.h>
#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <vector>

namespace Ui
{
namespace
{
// Given to the cursor tracer and to every button reactor made here.
constexpr Window::InputPriority Priority = 100;
// The z of the first window in front-to-back order; Relayer counts up from it.
constexpr std::uint16_t FirstZ = 5;
// Debug panel line on which the focused window's name is written.
constexpr std::uint16_t DebugPanelWindowLine = 1;

Pixels Unsigned(SignedPixels point)
{
    // Negative coordinates wrap: -1 becomes 65535.
    return {static_cast<unsigned short>(point.m_x), static_cast<unsigned short>(point.m_y)};
}

// Byte by byte, as the panel has always shown names: a byte above 127 becomes a negative code.
std::wstring Widened(const std::string& text)
{
    std::wstring wide;
    for (const char byte : text)
    {
        // Example: byte 0xC3 becomes the wide code of -61, not 195.
        wide.push_back(static_cast<wchar_t>(static_cast<signed char>(byte)));
    }
    return wide;
}

// A question only: the walks' twin of GetChildren may let go of removed contents.
bool Holds(const IWidget& root, const IWidget* widget)
{
    if (&root == widget)
    {
        return true;
    }
    // Plain GetChildren rather than Held, so the question releases nothing; a null widget never
    // matches, so the answer is false.
    for (IWidget* child : root.GetChildren())
    {
        if (Holds(*child, widget))
        {
            return true;
        }
    }
    return false;
}

// Clamped at 0, so a dialog larger than the drawable area keeps its top-left corner on screen.
unsigned short Centred(unsigned short available, unsigned short size)
{
    // Example: 800 available and 300 wide gives 250; 300 available and 500 wide gives 0 instead of
    // -100.
    return static_cast<unsigned short>(std::max(0, (static_cast<int>(available) - static_cast<int>(size)) / 2));
}

// One level deeper for as long as the loop runs, whichever way it is left.
template <class Loop>
class ModalLevel
{
public:
    // Pushed on construction and popped on destruction, so the stack stays balanced even when the
    // loop is left by an exception.
    ModalLevel(std::vector<Loop>& loops, Loop loop) : m_loops(loops) { m_loops.push_back(loop); }
    ~ModalLevel() { m_loops.pop_back(); }
    ModalLevel(const ModalLevel&) = delete;
    ModalLevel& operator=(const ModalLevel&) = delete;

private:
    std::vector<Loop>& m_loops;
};
} // namespace

// m_frameFunction starts out returning false, so a modal loop ends after its first check until
// SetFrameFunction installs another.
WindowManagerImpl::WindowManagerImpl(std::uint8_t maximumOpenWindows)
    : m_maximumOpenWindows(maximumOpenWindows), m_frameFunction([] { return false; })
{
    auto& input = *Vyko::Singleton<Window::SInputCollector>::Instance();
    m_cursorTracer = input.CreateCursorTracer(Priority);
    // The drag-and-drop manager asks back through HasWindow whether a window id is still open.
    m_dragDrop = new DragDropManager([this](std::uint64_t windowId) { return HasWindow(windowId); });
    m_focusToken = new FocusToken();
    const auto swallow = [this](unsigned int, const Window::ModeSet&) { return SwallowWhileModal(); };
    for (const auto button : {Window::Button::Middle, Window::Button::Right, Window::Button::Left,
                              Window::Button::WheelDown, Window::Button::WheelUp})
    {
        auto reactor = input.CreateButtonReactor(button, Priority);
        // Only the left press acts on windows; the other buttons' presses and every non-wheel
        // release, the left one included, only answer SwallowWhileModal.
        if (button == Window::Button::Left)
        {
            reactor->SetPressCallback([this](unsigned int, const Window::ModeSet&) { return OnLeftPress(); });
        }
        else
        {
            reactor->SetPressCallback(swallow);
        }
        // The wheel is only ever pressed.
        if (button != Window::Button::WheelDown && button != Window::Button::WheelUp)
        {
            reactor->SetReleaseCallback(swallow);
        }
        m_buttonReactors.emplace(button, std::move(reactor));
    }
}

// Releases the focus token, the drag manager, the reactors and the tracer, whose callbacks capture
// this, before the parked windows and then the live ones.
WindowManagerImpl::~WindowManagerImpl()
{
    m_focusToken.reset();
    m_dragDrop.reset();
    m_buttonReactors.clear();
    m_cursorTracer.reset();
    m_closedProviders.clear();
    m_closedWindows.clear();
    m_providers.clear();
    m_windows.clear();
}

void WindowManagerImpl::ShowModal(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer)
{
    // A copy: the provider is free to hand out another widget while the loop runs.
    const boost::intrusive_ptr<IWidget> window = provider->GetWidget();
    // Registered before the window is shown and keyed by the widget's id, so Park can release it
    // together with its window.
    KeepProvider(provider);
    ShowModal(window, layer);
}

void WindowManagerImpl::ShowModal(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer)
{
    IsModableWindowVisitor modable;
    // VisitTree stops as soon as both a Confirm and a Cancel button have been seen.
    VisitTree(*window, modable);
    if (!modable.m_hasConfirm || !modable.m_hasCancel)
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(
            "Window " + window->GetName() + " was requested to be modable, but lacks Confirm/Cancel buttons.");
        // Added as an ordinary window, with no centring, focus or loop; the call returns at once.
        AddWindow(window, layer, 0);
        window->Show();
        return;
    }
    GetRectangularVisitor rectangle;
    window->Accept(rectangle);
    if (!rectangle.m_result)
    {
        // Without a rectangle the window is added as modal but not centred, shown, focused or
        // looped.
        AddWindow(window, layer, 1);
        return;
    }
    const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    const Pixels size = rectangle.m_result->GetSize();
    rectangle.m_result->SetPosition({Centred(drawable.m_x, size.m_x), Centred(drawable.m_y, size.m_y)});
    AddWindow(window, layer, 1);
    // AddWindow has just advanced m_sequence, so this is the dialog's own key sequence, which
    // MayTakeInput compares against.
    const std::uint64_t sequence = m_sequence;
    // At {0, 0}, a titled window or debug panel takes the focus unless one of its parts at that
    // point does; other kinds end with the focus cleared.
    Focus(*window, {0, 0});
    window->Show();

    // The level lasts until this function returns by any path, so other buttons are swallowed only
    // for that time.
    const ModalLevel<ModalLoop> level(m_modalLoops, {window->GetId(), sequence});
    IWidget* active = GetActiveWindow();
    // 0 when nothing is shown; the loop then breaks on its first check.
    const std::uint64_t activeId = active ? active->GetId() : 0;
    while (true)
    {
        active = GetActiveWindow();
        // The loop ends when the active window changes, is closed or is gone, or when the frame
        // function returns false.
        if (!active || active->GetId() != activeId || active->IsClosed())
        {
            break;
        }
        if (!m_frameFunction())
        {
            break;
        }
    }
}

void WindowManagerImpl::Show(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer)
{
    const boost::intrusive_ptr<IWidget> window = provider->GetWidget();
    KeepProvider(provider);
    Show(window, layer);
}

void WindowManagerImpl::Show(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer)
{
    // Added as non-modal with a fresh sequence.
    AddWindow(window, layer, 0);
}

void WindowManagerImpl::Close(std::uint64_t windowId)
{
    const auto found = Find(windowId);
    if (found == m_windows.end())
    {
        return;
    }
    // Held so that Close and Park run on a live window after the map lets go of it.
    const boost::intrusive_ptr<IWidget> window = found->second;
    m_windows.erase(found);
    // The focus is cleared whichever window held it.
    ClearFocus();
    window->Close();
    // Parked, not released: the window lives until ReleaseClosed, so a Close button's handler can
    // finish on it.
    Park(window);
}

boost::intrusive_ptr<IWidget> WindowManagerImpl::FindWindow(std::uint64_t windowId) const
{
    const auto found = Find(windowId);
    return found != m_windows.end() ? found->second : nullptr;
}

bool WindowManagerImpl::HasWindow(std::uint64_t windowId) const
{
    return Find(windowId) != m_windows.end();
}

IWidget* WindowManagerImpl::FocusWindowAt(SignedPixels point)
{
    // Nothing to raise; the focus is left as it is.
    if (m_windows.empty())
    {
        return nullptr;
    }
    return RaiseOrModalAt(point);
}

std::vector<IWidget*> WindowManagerImpl::GetWidgetsAt(SignedPixels point) const
{
    std::vector<IWidget*> widgets;
    // Stops at the first shown window, in front-to-back order, with any widget under the point, so
    // windows behind it are never searched.
    FindFrontToBack([&](IWidget& window) {
        if (!window.IsShown())
        {
            return false;
        }
        GetCollisionStackVisitor stack(Unsigned(point));
        window.Accept(stack);
        widgets = std::move(stack.m_stack);
        return !widgets.empty();
    });
    return widgets;
}

IWidget* WindowManagerImpl::GetActiveWindow() const
{
    // Modal windows first, then the rest; within each pass the first shown window in map order
    // wins.
    for (const std::uint8_t modal : {1, 0})
    {
        for (const auto& [key, window] : m_windows)
        {
            if (key.m_modal == modal && window->IsShown())
            {
                return window.get();
            }
        }
    }
    return nullptr;
}

void WindowManagerImpl::Update()
{
    // Collected first: a window's Show may add or close windows.
    std::vector<boost::intrusive_ptr<IWidget>> backToFront;
    // From the map's end to its start, back to front, so the front window's Show runs last.
    for (auto entry = m_windows.rbegin(); entry != m_windows.rend(); ++entry)
    {
        backToFront.push_back(entry->second);
    }
    for (const auto& window : backToFront)
    {
        if (window->IsShown())
        {
            window->Show();
        }
    }
    m_focusToken->Update();
}

void WindowManagerImpl::HideAll()
{
    // GetWindows returns its own vector, so a Hide that closes windows does not disturb this loop.
    for (const auto& window : GetWindows())
    {
        window->Hide();
    }
}

void WindowManagerImpl::ReleaseClosed()
{
    // Frees every parked window and provider; each stays alive until this call.
    m_closedWindows.clear();
    m_closedProviders.clear();
}

void WindowManagerImpl::SetFrameFunction(const std::function<bool()>& frameFunction)
{
    m_frameFunction = frameFunction;
}

std::vector<boost::intrusive_ptr<IWidget>> WindowManagerImpl::GetWindows() const
{
    std::vector<boost::intrusive_ptr<IWidget>> windows;
    for (const auto& [key, window] : m_windows)
    {
        windows.push_back(window);
    }
    return windows;
}

void WindowManagerImpl::AddWindow(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer, std::uint8_t modal)
{
    // Held: the entry erased below may hold the only other reference.
    const boost::intrusive_ptr<IWidget> kept = window;
    // Re-adding a window that is already open replaces its entry, so it appears once, with a fresh
    // sequence.
    const auto older = Find(window->GetId());
    if (older != m_windows.end())
    {
        m_windows.erase(older);
    }
    // Pre-increment: each entry gets a sequence larger than every earlier one.
    m_windows.emplace(WindowKey{modal, layer, ++m_sequence}, kept);
    // Example: with a limit of 3, adding a fourth window evicts one other non-modal window.
    if (m_windows.size() > m_maximumOpenWindows)
    {
        EvictOldest(*kept);
    }
    Relayer();
}

void WindowManagerImpl::EvictOldest(const IWidget& kept)
{
    // Searched from the map's end, the back, skipping modal windows and the one just added; when
    // all others are modal nothing is evicted and the count stays above the limit.
    for (auto entry = m_windows.rbegin(); entry != m_windows.rend(); ++entry)
    {
        if (entry->first.m_modal != 0 || entry->second.get() == &kept)
        {
            continue;
        }
        // Hidden, not closed: its owner may show it again.
        const boost::intrusive_ptr<IWidget> window = entry->second;
        // std::next(entry).base() is the forward iterator to the entry this reverse iterator
        // points at.
        m_windows.erase(std::next(entry).base());
        // A null focus lies in no window, so it is never cleared here.
        if (Holds(*window, m_focusToken->GetFocused()))
        {
            ClearFocus();
        }
        window->Hide();
        Park(window);
        return;
    }
}

void WindowManagerImpl::Relayer()
{
    std::uint16_t z = FirstZ;
    FindFrontToBack([&z](IWidget& window) {
        window.SetZ(z);
        // Each window reserves its depth plus one: a front window of depth 3 gets z 5 and the next
        // one z 9.
        z = static_cast<std::uint16_t>(z + window.GetZDepth() + 1);
        // false keeps FindFrontToBack going over every window.
        return false;
    });
}

void WindowManagerImpl::KeepProvider(const boost::intrusive_ptr<IWidgetProvider>& provider)
{
    // A later provider for the same widget id replaces the earlier one.
    m_providers[provider->GetWidget()->GetId()] = provider;
}

void WindowManagerImpl::Park(const boost::intrusive_ptr<IWidget>& window)
{
    m_closedWindows.push_back(window);
    const auto provider = m_providers.find(window->GetId());
    if (provider != m_providers.end())
    {
        // Moved to the parked list, so a later KeepProvider for the same id starts afresh.
        m_closedProviders.push_back(provider->second);
        m_providers.erase(provider);
    }
}

void WindowManagerImpl::ClearFocus()
{
    m_focusToken->SetFocused(nullptr);
}

void WindowManagerImpl::Focus(IWidget& window, SignedPixels point)
{
    SetFocusVisitor focus(Unsigned(point), Vyko::ConstHandle<IFocusToken>(m_focusToken.get()));
    // Accepted rather than walked: the visitor searches the hit parts itself, and Finish clears
    // the focus when nothing took it.
    window.Accept(focus);
    focus.Finish();
}

WindowManagerImpl::Windows::iterator WindowManagerImpl::Find(std::uint64_t windowId)
{
    // A linear search on widget id, since the map is ordered by its key, not by id.
    return std::find_if(m_windows.begin(), m_windows.end(),
                        [&](const auto& entry) { return entry.second->GetId() == windowId; });
}

WindowManagerImpl::Windows::const_iterator WindowManagerImpl::Find(std::uint64_t windowId) const
{
    return std::find_if(m_windows.begin(), m_windows.end(),
                        [&](const auto& entry) { return entry.second->GetId() == windowId; });
}

WindowManagerImpl::Windows::iterator WindowManagerImpl::FirstModalShown()
{
    return std::find_if(m_windows.begin(), m_windows.end(),
                        [](const auto& entry) { return entry.first.m_modal != 0 && entry.second->IsShown(); });
}

// In drawing order: where a window of a higher layer covers a newer one, the click lands on what
// the user sees.
WindowManagerImpl::Windows::const_iterator WindowManagerImpl::FirstHit(SignedPixels point) const
{
    return FindFrontToBack([&](IWidget& window) {
        GetCollisionVisitor collision(Unsigned(point));
        window.Accept(collision);
        // Hidden windows never count, as GetCollisionVisitor also requires IsShown.
        return window.IsShown() && collision.m_result != nullptr;
    });
}

// A shown modal window takes every click wherever it lands; else the window under the point is
// raised to the front.
IWidget* WindowManagerImpl::RaiseOrModalAt(SignedPixels point)
{
    const auto modal = FirstModalShown();
    if (modal != m_windows.end())
    {
        // The modal window is neither raised nor re-keyed; the click only moves the focus within
        // it, wherever it lands.
        IWidget& window = *modal->second;
        WriteFocusedWindow(L"Modal window: ", window);
        Relayer();
        Focus(window, point);
        return GetActiveWindow();
    }
    // Cleared before the hit test, so a click on no window leaves nothing focused.
    ClearFocus();
    const auto hit = FirstHit(point);
    if (hit == m_windows.end())
    {
        return nullptr;
    }
    const boost::intrusive_ptr<IWidget> window = hit->second;
    WindowKey key = hit->first;
    // A fresh sequence moves the window ahead within its modality and layer; the entry is
    // re-inserted because a map key cannot change in place.
    key.m_sequence = ++m_sequence;
    WriteFocusedWindow(L"Window: ", *window);
    // window holds its own reference, so erasing the entry does not release it.
    m_windows.erase(hit);
    m_windows.emplace(key, window);
    Relayer();
    Focus(*window, point);
    // Returns whatever GetActiveWindow then reports, and OnLeftPress acts on that window.
    return GetActiveWindow();
}

void WindowManagerImpl::WriteFocusedWindow(const std::wstring& prefix, const IWidget& window)
{
    // Creates the debug panel through the factory if none exists yet.
    Vyko::Singleton<SUiFactory>::Instance()->GetDebugPanel()->SetMessage(prefix + Widened(window.GetName()),
                                                                         DebugPanelWindowLine);
}

bool WindowManagerImpl::OnLeftPress()
{
    const auto position = m_cursorTracer->GetLastPosition();
    if (m_windows.empty())
    {
        // false when there is no window or none is hit; every other click returns true, whether or
        // not anything acted on it.
        return false;
    }
    // Held for the whole click: a Close button may close and park the window, and the host may
    // release it before this returns.
    const boost::intrusive_ptr<IWidget> window = RaiseOrModalAt(position);
    if (!window)
    {
        return false;
    }
    const Pixels point = Unsigned(position);
    // Buttons act only while no drag is running and this press does not start one.
    if (m_dragDrop->GetState() == DragKind::Idle && !m_dragDrop->TryBegin(point, *window))
    {
        ClickedButtonByKindVisitor close(point, ButtonKind::Close);
        VisitTree(*window, close);
        // A Close button under the point closes the window instead of pressing; a button of
        // another kind on top of one leads to a normal press.
        if (!close.m_result)
        {
            OnButtonLeftPressedVisitor press(point);
            VisitTree(*window, press);
            OnWidgetActuatedVisitor actuate(point);
            VisitTree(*window, actuate);
        }
        else if (HasWindow(window->GetId()))
        {
            // Closed only while still registered; Close does not relayer, so z is reassigned on
            // the next line.
            Close(window->GetId());
            Relayer();
        }
    }
    return true;
}

bool WindowManagerImpl::SwallowWhileModal() const
{
    // True for as long as any modal loop runs.
    return !m_modalLoops.empty();
}

bool WindowManagerImpl::MayTakeInput(const IWidget& widget) const
{
    if (m_modalLoops.empty())
    {
        return true;
    }
    // Decided here rather than by a modal level of the input collector: the dialog's own buttons
    // made their reactors before the loop began, and they must keep taking Return and Escape.
    const ModalLoop& loop = m_modalLoops.back();
    return std::any_of(m_windows.begin(), m_windows.end(), [&](const auto& entry) {
        // Example: a dialog whose key sequence is 7 admits widgets of windows with sequence 7 or
        // later, and its own window whatever its sequence.
        const bool aboveTheLoop = entry.first.m_sequence >= loop.sequence || entry.second->GetId() == loop.windowId;
        return aboveTheLoop && Holds(*entry.second, &widget);
    });
}

bool WindowMayTakeInput(const IWidget& widget)
{
    // With no window manager, or with one of another type, every widget may take input.
    if (!Vyko::Singleton<SWindowManager>::HasInstance())
    {
        return true;
    }
    const auto* windows = dynamic_cast<const WindowManagerImpl*>(Vyko::Singleton<SWindowManager>::Instance());
    return !windows || windows->MayTakeInput(widget);
}

namespace
{
int windowManagers = 0;
} // namespace

SWindowManager* ManufactureWindowManager()
{
    // The call count is checked before the services, and the limit is read only after all of them.
    Common::RefuseSecondCall(windowManagers, "Multiple instances of window manager");
    Common::RequireService<Window::SInputCollector>("Window manager requires Input Collector");
    Common::RequireService<Common::Config::SConfigFile>("Window manager requires Config");
    Common::RequireService<Common::Log::SMessageLog>("Window manager requires Message Log");
    Common::RequireService<Common::SMessageTotem>("Window manager requires Message Totem");
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    // Only the low byte is kept: 300 becomes 44 and 256 becomes 0.
    const auto lowByte = static_cast<std::uint8_t>(Common::Config::ReadKey(config, Keys::MaximumOpenWindows));
    // At least one: a limit of 0 would make every new window push itself out.
    const auto limit = static_cast<std::uint8_t>(std::clamp<int>(lowByte, 1, 50));
    return new WindowManagerImpl(limit);
}
} // namespace Ui
