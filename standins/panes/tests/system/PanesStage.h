#pragma once
// The program without the editor, on the fake clock, in a small window: the stage of the dialogs'
// scenarios, with the stand-in the host made.
#include <panes/UiWindowFactory.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/Singleton.h>

class PanesStage : public ::Test::SystemStage
{
protected:
    PanesStage()
        : SystemStage({.deliverable = "panes",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}"})
    {
    }

    static UiWindows::SUiWindowFactory& Panes() { return *Vyko::Singleton<UiWindows::SUiWindowFactory>::Instance(); }
};
