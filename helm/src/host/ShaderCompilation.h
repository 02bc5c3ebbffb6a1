#pragma once
// Compiles the renderer's shaders from content/shaders into content/shaders/compiled at every
// start, with the outside compiler in the program's own folder: five compiler processes at once, all awaited before
// the step returns. Main thread only.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Core
{
void CompileShaders();
void RemoveCompiledShaders();
void RemoveCompiledShader(const std::filesystem::path& folder, const std::string& name);
// Starts one compiler process and returns its id without waiting.
pid_t StartShaderCompiler(const std::filesystem::path& compiler, const std::filesystem::path& source,
                          const std::filesystem::path& output, const std::string& stage);

// The compiler processes of one step. Waiting reads each exit status and logs the shader whose
// compilation failed; whatever was started is waited for at the latest when this goes, so a
// start that fails halfway leaves no process behind.
class ShaderCompilerProcesses
{
public:
    ShaderCompilerProcesses() = default;
    ShaderCompilerProcesses(const ShaderCompilerProcesses&) = delete;
    ShaderCompilerProcesses& operator=(const ShaderCompilerProcesses&) = delete;
    ~ShaderCompilerProcesses();

    void Start(const std::filesystem::path& compiler, const std::filesystem::path& source,
               const std::filesystem::path& output, const std::string& stage);
    // In the order of their start.
    void WaitAll();

private:
    struct Process
    {
        pid_t id;
        std::filesystem::path source;
    };
    std::vector<Process> m_running;
};
} // namespace Core
