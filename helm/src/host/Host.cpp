#include "Host.h"

#include "ActiveEditor.h"
#include "Built.h"
#include "Frame.h"
#include "InstallationFolders.h"
#include "ShaderCompilation.h"
#include "WindowSystemFailure.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>
#include <trellis/WindowManager.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

namespace Core
{
namespace
{
using MessageLogHandle = std::shared_ptr<Vyko::Singleton<Common::Log::SMessageLog>>;

// The run's log, held from the first step of the program to its last; released, it writes its
// lines. Reached outside WrappedMain only by EndAtOnce.
MessageLogHandle runLog;

struct Failure
{
    std::string tag;
    std::string text;
    int exitCode;
};

Failure Classify(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const Common::ApplicationErrorException& exception)
    {
        return {"(KOV) ", exception.what(), ExitCode::ApplicationError};
    }
    catch (const Vyko::MissingInstance& exception)
    {
        return {"(VYKO) ", exception.Message(), ExitCode::MissingInstance};
    }
    catch (const std::exception& exception)
    {
        return {"(Other) ", exception.what(), ExitCode::OtherError};
    }
    catch (...)
    {
        // Not a standard exception: still caught, so that the log is written.
        return {"(Other) ", "unknown error", ExitCode::OtherError};
    }
}

// Before the log exists the console is the only place an error can go.
void ReportError(const std::string& text)
{
    if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(text);
    }
    else
    {
        std::cerr << text << '\n';
    }
}

MessageLogHandle RegisterMessageLog()
{
    if constexpr (Built::Bedrock)
    {
        std::unique_ptr<Common::Log::SMessageLog> log(Common::Log::ManufactureMessageLog());
        MessageLogHandle handle = Vyko::Singleton<Common::Log::SMessageLog>::Create(log.get());
        log.release();
        return handle;
    }
    else
    {
        return nullptr;
    }
}
} // namespace

int WrappedMain(const std::vector<std::string>&)
{
    // The log is made while the current folder is still the one the program was started in, so
    // its file lands there.
    try
    {
        runLog = RegisterMessageLog();
        FocusExecutableFolder();
        FocusInstallationFolder();
        EnsureStartFolders();
    }
    catch (...)
    {
        ReportError(Classify(std::current_exception()).text);
        runLog.reset();
        return ExitCode::StartupFailure;
    }

    const int exitCode = RunGuarded([] { RunSystem(); });
    runLog.reset();
    return exitCode;
}

void EndAtOnce(const std::string& failure)
{
    ReportError("(KOV) " + failure);
    EndWithoutAnswer();
    try
    {
        if (Vyko::Singleton<Common::Config::SConfigFile>::HasInstance())
        {
            Vyko::Singleton<Common::Config::SConfigFile>::Instance()->Save();
        }
    }
    catch (const std::exception& error)
    {
        ReportError("(Other) " + std::string(error.what()));
    }
    runLog.reset();
    // Nothing else is unwound or destroyed: the services would call the window system again.
    std::_Exit(ExitCode::ApplicationError);
}

int RunGuarded(const std::function<void()>& body)
{
    try
    {
        body();
        return ExitCode::Normal;
    }
    catch (...)
    {
        const Failure failure = Classify(std::current_exception());
        ReportError(failure.tag + failure.text);
        return failure.exitCode;
    }
}

void RunSystem(const EnvironmentMaker& makeEnvironment)
{
    // The window manager keeps a copy of the frame function, so its state outlives the services.
    FrameState frame;
    const std::unique_ptr<Environment> environment = makeEnvironment();
    CatchWindowSystemFailures();
    CompileShaders();
    EnsureLateFolders();

    ActiveEditor editor;
    const auto frameFunction = [&frame] { return RunFrame(frame); };
    if (Built::Uses<Ui::SWindowManager>(Built::Trellis))
    {
        Vyko::Singleton<Ui::SWindowManager>::Instance()->SetFrameFunction(std::function<bool()>(frameFunction));
    }
    if (Built::Uses<Vulkan::SPrism>(Built::Prism))
    {
        Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0)->SetProjectionMode(
            Vulkan::ProjectionMode::Orthographic);
    }

    while (frameFunction())
    {
    }

    if (Built::Uses<Common::Config::SConfigFile>(Built::Bedrock))
    {
        Vyko::Singleton<Common::Config::SConfigFile>::Instance()->Save();
    }
    editor.Deactivate();
}
} // namespace Core
