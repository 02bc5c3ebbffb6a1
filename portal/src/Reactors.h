#pragma once
// The six reactor kinds. Only the collector makes them (their constructors are private to it) and
// only the collector calls their callbacks. Each derived part holds nothing but callbacks, which
// are therefore destroyed before ReactorID's destructor takes the reactor out of the registries.
#include "ReactorID.h"

#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <portal/KeyReactor.h>
#include <portal/ModeReactor.h>
#include <portal/TextReactor.h>
#include <portal/WindowReactor.h>

namespace Window
{
// A callback that does nothing and, where it answers, consumes nothing.
template <class Callback>
struct DoNothing;

template <class Result, class... Arguments>
struct DoNothing<std::function<Result(Arguments...)>>
{
    static std::function<Result(Arguments...)> Make()
    {
        return [](Arguments...) { return Result(); };
    }
};

// Key, button and mode reactors: one callback per role.
template <class Interface, class Callback>
class PressReleaseHoldReactor : public ReactorID, public Interface
{
public:
    void SetReleaseCallback(Callback callback) override { m_releaseCallback = std::move(callback); }
    void SetPressCallback(Callback callback) override { m_pressCallback = std::move(callback); }
    void SetHoldCallback(Callback callback) override { m_holdCallback = std::move(callback); }
    void ClearAllCallbacks() override
    {
        m_releaseCallback = DoNothing<Callback>::Make();
        m_holdCallback = DoNothing<Callback>::Make();
        m_pressCallback = DoNothing<Callback>::Make();
    }

    Callback m_releaseCallback = DoNothing<Callback>::Make();
    Callback m_holdCallback = DoNothing<Callback>::Make();
    Callback m_pressCallback = DoNothing<Callback>::Make();

protected:
    using ReactorID::ReactorID;
};

// Text and window reactors and cursor tracers: one callback.
template <class Interface, class Callback>
class SingleCallbackReactor : public ReactorID, public Interface
{
public:
    void SetCallback(Callback callback) override { m_callback = std::move(callback); }

    Callback m_callback = DoNothing<Callback>::Make();

protected:
    using ReactorID::ReactorID;

    void ResetCallback() { m_callback = DoNothing<Callback>::Make(); }
};

class KeyReactorImpl final : public PressReleaseHoldReactor<IKeyReactor, KeyCallback>
{
    friend class InputCollectorImpl;
    using PressReleaseHoldReactor::PressReleaseHoldReactor;
};

class ButtonReactorImpl final : public PressReleaseHoldReactor<IButtonReactor, ButtonCallback>
{
    friend class InputCollectorImpl;
    using PressReleaseHoldReactor::PressReleaseHoldReactor;
};

class ModeReactorImpl final : public PressReleaseHoldReactor<IModeReactor, ModeCallback>
{
    friend class InputCollectorImpl;
    using PressReleaseHoldReactor::PressReleaseHoldReactor;
};

class TextReactorImpl final : public SingleCallbackReactor<ITextReactor, TextCallback>
{
public:
    void ClearCallback() override { ResetCallback(); }

private:
    friend class InputCollectorImpl;
    using SingleCallbackReactor::SingleCallbackReactor;
};

class WindowReactorImpl final : public SingleCallbackReactor<IWindowReactor, WindowCallback>
{
public:
    void ClearAllCallbacks() override { ResetCallback(); }

private:
    friend class InputCollectorImpl;
    using SingleCallbackReactor::SingleCallbackReactor;
};

class CursorTracerImpl final : public SingleCallbackReactor<ICursorTracer, CursorCallback>
{
public:
    void ClearAllCallbacks() override { ResetCallback(); }
    Vyko::two_dimensional_coordinate<short> GetLastPosition() override { return m_lastPosition; }

    Vyko::two_dimensional_coordinate<short> m_lastPosition;

private:
    friend class InputCollectorImpl;
    using SingleCallbackReactor::SingleCallbackReactor;
};
} // namespace Window
