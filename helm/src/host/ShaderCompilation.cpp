/*
 * Compiles each shader of a five-row table with one outside compiler process per shader.
 * CompileShaders checks that the compiler exists and removes old outputs. It then starts every
 * process through ShaderCompilerProcesses before waiting for any, so all five run at once. Source
 * and output paths are made absolute from the current folder. A compiler that ends badly is only
 * logged, while a missing compiler, a failed removal or a failed start throws and leaves the step.
 */
#include "ShaderCompilation.h"

#include "BrokenPipes.h"
#include "InstallationFolders.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace Core
{
namespace
{
namespace fs = std::filesystem;

// Rows refer to the path strings themselves rather than holding copies of them.
struct ShaderRow
{
    const char* stage;
    const std::string& source;
    const std::string& output;
};

// Compilers start in this order and are logged in it, and WaitAll reports failures in the same
// order.
const ShaderRow shaderRows[] = {
    {"fragment", Common::Paths::PlainFragmentShaderSource, Common::Paths::PlainFragmentShaderSpirv},
    {"fragment", Common::Paths::TexturedFragmentShaderSource, Common::Paths::TexturedFragmentShaderSpirv},
    {"vertex", Common::Paths::VertexShaderSource, Common::Paths::VertexShaderSpirv},
    {"vertex", Common::Paths::PalettedVertexShaderSource, Common::Paths::PalettedVertexShaderSpirv},
    {"fragment", Common::Paths::PalettedFragmentShaderSource, Common::Paths::PalettedFragmentShaderSpirv},
};

Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}

// Waits for one child, however often the wait is interrupted, and tells how it ended.
std::string WaitForExit(pid_t id)
{
    int status = 0;
    pid_t waited = 0;
    // A wait cut short by a signal (EINTR) is repeated, so a caught termination request cannot
    // leave a child unreaped.
    do
    {
        waited = waitpid(id, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0)
    {
        return "could not be awaited";
    }
    if (WIFEXITED(status))
    {
        // An empty text means a zero exit; any other code is named, for example an exit with 2
        // gives "exit code 2".
        return WEXITSTATUS(status) == 0 ? std::string() : "exit code " + std::to_string(WEXITSTATUS(status));
    }
    // With no options waitpid reports only ended children, so a status that is not an exit is a
    // signal's.
    return "signal " + std::to_string(WTERMSIG(status));
}
} // namespace

void CompileShaders()
{
    // The current folder is taken as the installation, and sources and outputs get absolute paths
    // from it.
    const fs::path installation = fs::current_path();
    const fs::path compiler = ProgramFolder() / Common::Paths::ShaderCompilerFileName;
    // This is checked before anything is removed, so a missing compiler leaves the old outputs in
    // place.
    if (!fs::exists(compiler))
    {
        throw Common::ApplicationErrorException("Failed to find glslc compiler in " + compiler.string() + ".");
    }
    // Old outputs go first, so a shader that fails to compile is left with no output rather than
    // an old one.
    RemoveCompiledShaders();
    // If a later start throws, this object's destructor still waits for the compilers already
    // started.
    ShaderCompilerProcesses processes;
    for (const ShaderRow& row : shaderRows)
    {
        processes.Start(compiler, installation / Common::Paths::ShadersFolder / row.source,
                        installation / Common::Paths::CompiledShadersFolder / row.output, row.stage);
    }
    // Failures are only logged here, and the step returns normally.
    processes.WaitAll();
}

void RemoveCompiledShaders()
{
    const fs::path folder = fs::current_path() / Common::Paths::CompiledShadersFolder;
    for (const ShaderRow& row : shaderRows)
    {
        RemoveCompiledShader(folder, row.output);
    }
}

void RemoveCompiledShader(const fs::path& folder, const std::string& name)
{
    const fs::path path = folder / name;
    // A missing output is skipped. fs::remove throws when it fails, for example when a folder
    // stands under that name, and this happens before any compiler starts.
    if (!fs::exists(path))
    {
        return;
    }
    Log().Message("Removing old shader " + path.string());
    fs::remove(path);
}

pid_t StartShaderCompiler(const fs::path& compiler, const fs::path& source, const fs::path& output,
                          const std::string& stage)
{
    // The log shows the command line as one text; the process gets the same words as an argument
    // vector, so no shell ever parses a path.
    const std::string arguments = "--target-env=vulkan " + ("-fshader-stage=" + stage) + " " + "-x hlsl " + "\"" +
                                  source.string() + "\" " + "-o " + "\"" + output.string() + "\"";
    Log().Message(compiler.string() + " " + arguments);

    std::vector<std::string> words = {compiler.string(), "--target-env=vulkan", "-fshader-stage=" + stage,
                                      "-x", "hlsl", source.string(), "-o", output.string()};
    // The pointers point into words, which stays alive and unchanged until posix_spawn has
    // returned.
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    // The argument vector must end with a null pointer.
    argv.push_back(nullptr);

    const DefaultBrokenPipes attributes;
    pid_t id = 0;
    // posix_spawn takes the path as given, with no PATH search, and reports failure by returning
    // an error number rather than through errno.
    if (posix_spawn(&id, words.front().c_str(), nullptr, attributes.Attributes(), argv.data(), environ) != 0)
    {
        throw Common::ApplicationErrorException("Failed to compile a shader.");
    }
    return id;
}

ShaderCompilerProcesses::~ShaderCompilerProcesses()
{
    // Reached with running processes only when a start failed and its error is on its way out:
    // the children are reaped before anything else; only their report needs the log.
    try
    {
        WaitAll();
    }
    catch (const Vyko::MissingInstance&)
    {
    }
}

void ShaderCompilerProcesses::Start(const fs::path& compiler, const fs::path& source, const fs::path& output,
                                    const std::string& stage)
{
    // The source path is kept so that a failure can name the shader.
    m_running.push_back({StartShaderCompiler(compiler, source, output, stage), source});
}

void ShaderCompilerProcesses::WaitAll()
{
    std::vector<std::string> failures;
    for (const Process& process : m_running)
    {
        const std::string failure = WaitForExit(process.id);
        if (!failure.empty())
        {
            failures.push_back("Failed to compile shader " + process.source.string() + " (compiler ended with " +
                               failure + ").");
        }
    }
    // The list is emptied before logging, so a throw from the log leaves nothing for the
    // destructor to wait for again.
    m_running.clear();
    for (const std::string& failure : failures)
    {
        Log().Error(failure);
    }
}
} // namespace Core
