// The outside host of the engine self test: the whole program on the system stage (the real
// editor in a window under the test run's X server), a terrain of its own, then Prepare, twelve
// frames with a Run after each, and Destroy. It judges what the self test left behind and prints
// one line per check; the exit code is 0 only when every check passes.
//   selfcheck_host [--plant-corrupted-copy]
// The option overwrites a round trip's copy after Prepare, to show that the host names the pair.
#include <bedrock/MessageTotem.h>
#include <helm/GameTerrain.h>
#include <layerbook/VoxelFileError.h>
#include <prism/Camera.h>
#include <prism/Positioner.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <selfcheck/Selfcheck.h>
#include <testsupport/Registered.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/FileContentComparator.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The number of frames the host runs; it is also the expected count of lines in periodics.csv and
// of terrain states and reads.
constexpr int Frames = 12;
// Compared with the frame number after each Run, not with the loop counter.
constexpr std::uint64_t RenderCheckFrame = 10;

// Relative to the installation root.
const std::string ResultFolder = "content/ut_result/";
// Each file must exist as a regular file with a size above zero.
const std::vector<std::string> WrittenFiles{"test_text.png",         "test_file.lum_vxl",       "test_file_copy.lum_vxl",
                                            "single_loco.lum_vxl",   "single_loco_copy.png",    "constrained_palette.png",
                                            "atlast_test.png",       "model_file.lum_brk",      "model_file_2.lum_brk"};
// Each pair must match both by the comparator and byte for byte.
const std::vector<std::pair<std::string, std::string>> EqualPairs{{"test_file.lum_vxl", "test_file_copy.lum_vxl"},
                                                                  {"model_file.lum_brk", "model_file_2.lum_brk"}};

// The game's terrain stands outside the system; this one counts its reads and answers 0.
class CountingTerrain final : public Terrain::SGameTerrain
{
public:
    // Holds a reference to its terrain, so the terrain must outlive every state it hands out.
    class State final : public Terrain::ITerrainState
    {
    public:
        explicit State(CountingTerrain& terrain) : m_terrain(terrain) {}
        std::int32_t ReadValue(std::int32_t key) override
        {
            // Only reads of key 0 are counted; every read answers 0 whatever the key.
            m_terrain.m_reads += key == 0 ? 1 : 0;
            return 0;
        }

    private:
        CountingTerrain& m_terrain;
    };

    // Each call counts one acquisition and returns a new state bound to this terrain.
    boost::intrusive_ptr<Terrain::ITerrainState> AcquireState() override
    {
        ++m_acquired;
        return new State(*this);
    }

    int m_acquired = 0;
    int m_reads = 0;
};

class Verdicts
{
public:
    // Prints "ok   " or "FAIL " at the same width before the name; the detail follows only on a
    // failure and only when there is one.
    void Check(const std::string& name, bool passed, const std::string& detail = {})
    {
        std::cout << (passed ? "ok   " : "FAIL ") << name;
        if (!passed && !detail.empty())
        {
            std::cout << ": " << detail;
        }
        std::cout << '\n' << std::flush;
        // Once one check fails the host stays failed, whatever the later checks give.
        m_failed = m_failed || !passed;
    }

    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

// The program's services and window, brought up and taken down as the host does; no input is
// scripted, so no settling frames run and the frames count on from the start's own tick.
class HostStage final : public ::Test::SystemStage
{
public:
    // All system rows, so the real editor and clock run, unlike the tools' stages, which take the
    // fake clock without the editor.
    HostStage() : SystemStage(Setup{"selfcheck", SystemRows(), "Window/Resolution = {320,240}", false}) {}

    using SystemStage::Frame;
    using SystemStage::Installation;
    using SystemStage::Renderer;
    using SystemStage::ShutDown;

private:
    // Left empty: the host drives the stage's steps itself.
    void TestBody() override {}
};

// Formats a vector as "(x, y, z)" for failure details.
std::string Text(const Vyko::three_dimensional_coordinate<float>& v)
{
    std::ostringstream text;
    text << '(' << v.m_x << ", " << v.m_y << ", " << v.m_z << ')';
    return text.str();
}

// An absolute tolerance: -119.9995 counts as -120, -119.99 does not.
bool Near(float a, float b)
{
    return std::abs(a - b) <= 1e-3f;
}

// The first camera of the renderer's studio; both checks read it.
Vulkan::ICamera& Camera(HostStage& stage)
{
    return *stage.Renderer().GetStudio()->GetCamera(0);
}

// The positioner's defaults, read from a copy reset to them.
boost::intrusive_ptr<Vulkan::IPositioner> Defaults(Vulkan::IPositioner& positioner)
{
    // A clone is reset rather than the live positioner, so reading the defaults leaves the camera
    // where it stands.
    const auto defaults = positioner.Clone();
    defaults->ResetToDefaults();
    return defaults;
}

void CheckPrepared(Verdicts& verdicts, HostStage& stage)
{
    Vulkan::IPositioner& positioner = *Camera(stage).GetPositioner();
    Vulkan::IAperturePositioner& aperture = *positioner.GetAperturePositioner();
    const auto position = aperture.GetPosition();
    verdicts.Check("after Prepare the aperture stands at (-120, 140, -120)",
                   Near(position.m_x, -120.0f) && Near(position.m_y, 140.0f) && Near(position.m_z, -120.0f),
                   "it stands at " + Text(position));
    // Pitch and yaw must be exactly 0, with no tolerance.
    verdicts.Check("after Prepare the aperture's pitch and yaw are 0", aperture.GetPitch() == 0.0f && aperture.GetYaw() == 0.0f,
                   "pitch " + std::to_string(aperture.GetPitch()) + ", yaw " + std::to_string(aperture.GetYaw()));
    Vulkan::IRootPositioner& root = *positioner.GetRootPositioner();
    const auto defaults = Defaults(positioner);
    Vulkan::IRootPositioner& configured = *defaults->GetRootPositioner();
    // Root angles are compared exactly with those of the reset clone; the detail prints yaw and
    // pitch only.
    verdicts.Check("after Prepare the root stands at its configured angles",
                   root.GetYaw() == configured.GetYaw() && root.GetPitch() == configured.GetPitch() &&
                       root.GetRoll() == configured.GetRoll(),
                   "yaw " + std::to_string(root.GetYaw()) + ", pitch " + std::to_string(root.GetPitch()));
}

void CheckAfterRenderChecks(Verdicts& verdicts, HostStage& stage)
{
    Vulkan::ICamera& camera = Camera(stage);
    Vulkan::IPositioner& positioner = *camera.GetPositioner();
    // Compares the whole view matrix of the live positioner with that of a reset clone.
    verdicts.Check("after frame 10 the positioner is at its defaults",
                   positioner.GetViewMatrix() == Defaults(positioner)->GetViewMatrix());
    verdicts.Check("after frame 10 the camera is back in orthographic mode",
                   camera.GetProjectionMode() == Vulkan::ProjectionMode::Orthographic);
}

// An unopenable file gives an empty string, which the checks then count as a failure.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void CheckFiles(Verdicts& verdicts, const std::filesystem::path& root)
{
    std::vector<std::string> missing;
    for (const std::string& file : WrittenFiles)
    {
        const auto path = root / (ResultFolder + file);
        // A file that is missing and one that is empty both count against the check.
        if (!std::filesystem::is_regular_file(path) || std::filesystem::file_size(path) == 0)
        {
            missing.push_back(file);
        }
    }
    std::string names;
    for (const std::string& file : missing)
    {
        // Joins the names with ", ", with no separator before the first.
        names += (names.empty() ? "" : ", ") + file;
    }
    verdicts.Check("the nine round-trip files are written", missing.empty(), "missing or empty: " + names);

    for (const auto& [first, copy] : EqualPairs)
    {
        const Vyko::FileContentComparator firstFile(Vyko::SharedPath::NewWrapped(root / (ResultFolder + first)));
        const Vyko::FileContentComparator copyFile(Vyko::SharedPath::NewWrapped(root / (ResultFolder + copy)));
        // The raw bytes are read only when the comparator already calls the pair equal.
        const bool equal = firstFile.Compare(copyFile) &&
                           ReadFile(root / (ResultFolder + first)) == ReadFile(root / (ResultFolder + copy));
        // The detail is the comparator's own result string, printed only on a failure.
        verdicts.Check(first + " and " + copy + " are equal", equal, firstFile.GetResultString());
    }

    // A missing periodics.csv reads as no lines, which fails the count check.
    std::istringstream periodics(ReadFile(root / (ResultFolder + "periodics.csv")));
    int lines = 0;
    int wellFormed = 0;
    for (std::string line; std::getline(periodics, line);)
    {
        ++lines;
        // A line with exactly four tabs holds five values; three or five tabs count as malformed.
        wellFormed += std::count(line.begin(), line.end(), '\t') == 4 ? 1 : 0;
    }
    // Both counts must equal Frames, so an extra line fails too.
    verdicts.Check("periodics.csv holds twelve lines of five values", lines == Frames && wellFormed == Frames,
                   std::to_string(lines) + " lines, " + std::to_string(wellFormed) + " with four tabs");
}

void PlantCorruptedCopy(const std::filesystem::path& root)
{
    // Appending to the copy makes it differ from test_file.lum_vxl, so that pair's check must
    // fail.
    std::ofstream(root / (ResultFolder + "test_file_copy.lum_vxl"), std::ios::app) << "0 0 0 255 255 255\n";
}

int RunHost(bool plantCorruptedCopy)
{
    Verdicts verdicts;
    HostStage stage;
    const ::Test::TempInstallation& installation = stage.Installation();
    // The images are copied into the installation before Prepare runs.
    for (const char* image : {"textures/single_loco.png", "textures/locos3.png", "textures/check.png"})
    {
        installation.CopyInstalledContent(image);
    }
    // The result folder is emptied first, so files left by an earlier run cannot pass the file
    // checks.
    std::filesystem::remove_all(installation / "content/ut_result");
    std::filesystem::create_directories(installation / "content/ut_result");
    ::Test::Registered<Terrain::SGameTerrain, CountingTerrain> terrain;
    auto& totem = *Vyko::Singleton<Common::SMessageTotem>::Instance();

    Selfcheck::Prepare();
    CheckPrepared(verdicts, stage);
    if (plantCorruptedCopy)
    {
        // Planted after Prepare, so it is what the file checks later read.
        PlantCorruptedCopy(installation.Root());
    }

    std::string frameNumbers;
    // Stays true only while each frame's number equals its loop index.
    bool counted = true;
    for (int frame = 1; frame <= Frames; ++frame)
    {
        // Frame 1 is the tick of the program's start, which publishes the window's size before
        // the user interface is made.
        if (frame > 1)
        {
            // Frame 1 is not stepped; the loop reads the number the start already published.
            stage.Frame();
        }
        counted = counted && totem.FrameNumber.Read() == static_cast<std::uint64_t>(frame);
        // Collects the numbers seen, space separated, with no trailing space, for the failure
        // detail.
        frameNumbers += std::to_string(totem.FrameNumber.Read()) + (frame < Frames ? " " : "");
        Selfcheck::Run();
        if (totem.FrameNumber.Read() == RenderCheckFrame)
        {
            CheckAfterRenderChecks(verdicts, stage);
        }
    }
    verdicts.Check("the frames count from 1 to 12", counted, "they counted " + frameNumbers);
    // Exactly one state and one key-0 read per frame: twelve of each.
    verdicts.Check("every run read the terrain once", terrain->m_acquired == Frames && terrain->m_reads == Frames,
                   std::to_string(terrain->m_acquired) + " states, " + std::to_string(terrain->m_reads) + " reads");
    // Destroy runs before the terrain is released and the stage shut down; the files are checked
    // only after that.
    Selfcheck::Destroy();
    terrain.Release();
    stage.ShutDown();

    CheckFiles(verdicts, installation.Root());
    // Exit 0 only when no check failed.
    return verdicts.Failed() ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    // The option counts only as the single argument.
    const bool plant = argc == 2 && std::string(argv[1]) == "--plant-corrupted-copy";
    // Any other arguments print the usage and exit with 2, without running the host.
    if (argc > 1 && !plant)
    {
        std::cerr << "usage: selfcheck_host [--plant-corrupted-copy]\n";
        return 2;
    }
    // An exception from the run prints as one FAIL line, and the host then exits with 1.
    try
    {
        return RunHost(plant);
    }
    catch (const Vyko::MissingInstance& error)
    {
        std::cout << "FAIL the self test ran: a service is missing: " << error.Message() << '\n';
    }
    catch (const Voxels::VoxelFileError& error)
    {
        std::cout << "FAIL the self test ran: " << error.Message() << '\n';
    }
    catch (const std::exception& error)
    {
        std::cout << "FAIL the self test ran: " << error.what() << '\n';
    }
    return 1;
}
