#pragma once
// The editor from its activation to its deactivation, and the one way the run ends when nobody can
// answer the editor's question about unsaved changes: a termination signal, a lost window, an error
// on its way out. Those changes are then kept as the editor's shut-down copy, never asked about.
// Main thread only.
namespace Core
{
// The run ends without the user's answer: the editor keeps unsaved changes now and asks nothing
// from here on. Nothing without an editor; never throws.
void EndWithoutAnswer();

// Activates the editor (when the build has one) and deactivates it on every way out: at the end of
// the run through Deactivate, after a termination request without the question; while an error
// unwinds the run, through the destructor, also without it.
class ActiveEditor
{
public:
    ActiveEditor();
    ~ActiveEditor();
    ActiveEditor(const ActiveEditor&) = delete;
    ActiveEditor& operator=(const ActiveEditor&) = delete;

    void Deactivate();

private:
    bool m_active = false;
};
} // namespace Core
