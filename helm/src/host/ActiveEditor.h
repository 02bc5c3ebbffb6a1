#pragma once
// The editor from its activation to its deactivation, and the one way the run ends when nobody can
// answer the editor's question about unsaved changes: a termination signal, a lost window, an error
// on its way out. Those changes are then kept as the editor's shut-down copy, never asked about.
// The window's close request ends the editor as its Exit does, with the question. Main thread only.
namespace Core
{
// The run ends without the user's answer: the editor keeps unsaved changes now and asks nothing
// from here on. Called where the end is first learnt of (the frame that finds a signal or lets an
// error go, the window system's failure), so that a modal window shown then is still shown, and
// again on the way out. Nothing without an editor; never throws.
void EndWithoutAnswer();

// Activates the editor (when the build has one) and deactivates it on every way out: at the end of
// the run through Deactivate, after a termination request without the question; while an error
// unwinds the run, through the destructor, also without it. While active, it is what the window's
// close request runs before the loop ends (Core::SUserInput::SetCloseAction): Deactivate, whose
// question the frames inside the request still show; a request that comes while a modal window is
// shown (that question, another, a dialog) ends the editor without an answer instead, since nobody
// can answer a question over it.
class ActiveEditor
{
public:
    ActiveEditor();
    ~ActiveEditor();
    ActiveEditor(const ActiveEditor&) = delete;
    ActiveEditor& operator=(const ActiveEditor&) = delete;

    void Deactivate();

private:
    void OnCloseRequest();

    bool m_active = false;
};
} // namespace Core
