// Autosave copies on a clock the test moves: when they are written, what they are named and hold,
// which of them stay, what the settings do, and that a copy survives the editor's sudden death.
#include "EditorFiles.h"
#include "document/Autosave.h"
#include "document/Document.h"

#include <testsupport/BrickModels.h>
#include <testsupport/ChildProcess.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Editor::Autosave;
using Editor::Document;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::Test::Record;

constexpr std::uint64_t Second = 1'000'000;
const std::string AutosaveFolder = "content/models/autosave";

class AutosaveTest : public SculptorTest::EditorFiles
{
protected:
    // The copies' names, oldest first: the stamps all have the same number of digits here.
    std::vector<std::string> Copies() const
    {
        const auto names = Names(AutosaveFolder);
        return {names.begin(), names.end()};
    }

    std::string CopyName(const std::string& name) const { return name + "_autosave_" + std::to_string(m_clock->Now()) + ".lum_brk"; }

    boost::intrusive_ptr<Model::IModel> ModelWithCubes(const std::string& name, unsigned short cubes)
    {
        auto model = m_blueprint->NewModel(name, {8, 8, 8});
        for (unsigned short x = 0; x < cubes; ++x)
        {
            model->PlaceBrick({x, 0, x}, m_blueprint->NewBrick(Model::BrickKind::Cube));
        }
        return model;
    }

    boost::intrusive_ptr<Model::IModel> ReadCopy(const std::string& name)
    {
        std::string failure;
        auto model = m_modelFile->TryRead(PathOf(AutosaveFolder + "/" + name), failure);
        EXPECT_NE(model, nullptr) << failure;
        return model;
    }

    // One step of the clock and one frame of the editor.
    void AfterSeconds(Autosave& autosave, std::uint64_t seconds)
    {
        m_clock->Advance(seconds * Second);
        autosave.Update();
    }
};

TEST_F(AutosaveTest, TheFirstCopyComesAPeriodAfterTheFirstUpdateNamedAfterTheModelAndTheClock)
{
    const auto model = ModelWithCubes("Tower", 3);
    const boost::intrusive_ptr<Autosave> autosave(new Autosave(model));
    m_clock->Advance(5 * Second);
    autosave->Update();
    EXPECT_THAT(Copies(), IsEmpty()) << "the first update starts the clock";

    m_clock->Advance(60 * Second - 1);
    autosave->Update();
    EXPECT_THAT(Copies(), IsEmpty()) << "a microsecond short of the default period";

    m_clock->Advance(1);
    autosave->Update();
    ASSERT_THAT(Copies(), ElementsAre(CopyName("Tower")));
    EXPECT_EQ(CopyName("Tower"), "Tower_autosave_66000000.lum_brk");
    EXPECT_EQ(Record(*ReadCopy(Copies().front())), Record(*model));
}

TEST_F(AutosaveTest, OnlyTheNewestCopiesStayAndTheyOutliveTheDocument)
{
    m_config->Set("Editor/Autosave/Count", "2");
    auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    auto& autosave = document->GetAutosave();
    autosave.Update();
    std::vector<std::string> written;
    for (int period = 0; period < 3; ++period)
    {
        AfterSeconds(autosave, 60);
        written.push_back(CopyName("Tower"));
    }
    EXPECT_THAT(Copies(), ElementsAre(written[1], written[2]));

    document.reset();

    EXPECT_THAT(Copies(), ElementsAre(written[1], written[2]));
}

struct SettingsCase
{
    const char* what;
    const char* period;
    const char* count;
    // 0: autosave is off.
    std::uint64_t periodSeconds;
    std::size_t kept;
};

void PrintTo(const SettingsCase& settings, std::ostream* stream)
{
    *stream << settings.what;
}

class AutosaveSettings : public AutosaveTest, public testing::WithParamInterface<SettingsCase>
{
};

// Each setting is taken as a signed 16-bit number and then clamped, so 70000 is 4464 and then
// 3600, and 40000 is -25536 and then 0.
TEST_P(AutosaveSettings, AreNarrowedToSixteenBitsThenClamped)
{
    m_config->Set("Editor/Autosave/PeriodSeconds", GetParam().period);
    m_config->Set("Editor/Autosave/Count", GetParam().count);
    Autosave autosave(ModelWithCubes("Tower", 1));
    autosave.Update();

    if (GetParam().periodSeconds == 0)
    {
        for (int frame = 0; frame < 3; ++frame)
        {
            AfterSeconds(autosave, 3601);
        }
        EXPECT_THAT(Copies(), IsEmpty());
        return;
    }
    m_clock->Advance(GetParam().periodSeconds * Second - 1);
    autosave.Update();
    EXPECT_THAT(Copies(), IsEmpty());
    m_clock->Advance(1);
    autosave.Update();
    EXPECT_EQ(Copies().size(), 1u);
    for (std::size_t copy = 1; copy <= GetParam().kept; ++copy)
    {
        AfterSeconds(autosave, GetParam().periodSeconds);
    }
    EXPECT_EQ(Copies().size(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Autosave, AutosaveSettings,
    testing::Values(SettingsCase{"Defaults", "60", "5", 60, 5}, SettingsCase{"PeriodZero", "0", "5", 0, 0},
                    SettingsCase{"CountZero", "60", "0", 0, 0}, SettingsCase{"Period5000", "5000", "5", 3600, 5},
                    SettingsCase{"PeriodMinus3", "-3", "5", 0, 0}, SettingsCase{"Period70000", "70000", "5", 3600, 5},
                    SettingsCase{"Period40000", "40000", "5", 0, 0}, SettingsCase{"Count200", "1", "200", 1, 100},
                    SettingsCase{"CountMinus1", "60", "-1", 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The copies once kept the model the document was made with, so after a swap they went stale.
TEST_F(AutosaveTest, AfterTheDocumentsModelIsSwappedTheNextCopyHoldsTheNewModel)
{
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    document->GetAutosave().Update();
    const auto doubled = ModelWithCubes("Tower", 5);

    document->SetModel(doubled);
    AfterSeconds(document->GetAutosave(), 60);

    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Record(*ReadCopy(Copies().front())), Record(*doubled));
}

TEST_F(AutosaveTest, ANameThatIsAPathStillWritesItsCopiesInsideTheAutosaveFolder)
{
    const std::vector<std::pair<std::string, std::string>> cases = {{"a/b", "a_b"}, {"../../escape", "_.._escape"}};
    for (const auto& [name, fileName] : cases)
    {
        const auto before = Tree();
        Autosave autosave(ModelWithCubes(name, 2));
        autosave.Update();
        AfterSeconds(autosave, 60);

        const std::string copy = CopyName(fileName);
        EXPECT_TRUE(fs::is_regular_file(AutosaveFolder + "/" + copy)) << name;
        auto after = Tree();
        after.erase("content/models/autosave/" + copy);
        EXPECT_EQ(after, before) << name << ": nothing else written";
        EXPECT_EQ(ReadCopy(copy)->GetName(), name);
    }
}

// Writing the copy must never stop the editor: the writer says why, and the next period tries again.
TEST_F(AutosaveTest, ACopyThatCannotBeWrittenIsLoggedByTheWriterAndEditingGoesOn)
{
    fs::remove(AutosaveFolder);
    m_installation.WriteFile(AutosaveFolder, "a file where the folder should be");
    const auto model = ModelWithCubes("Tower", 1);
    Autosave autosave(model);
    autosave.Update();

    AfterSeconds(autosave, 60);

    const std::string failed = AutosaveFolder + "/" + CopyName("Tower");
    ASSERT_GE(m_log->Messages().size(), 1u);
    EXPECT_EQ(m_log->Messages().front(), "Failed to access filesystem for saving file: " + failed);
    model->PlaceBrick({7, 7, 7}, m_blueprint->NewBrick(Model::BrickKind::Cube));
    fs::remove(AutosaveFolder);
    fs::create_directory(AutosaveFolder);
    AfterSeconds(autosave, 60);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Record(*ReadCopy(Copies().front())), Record(*model));
}

// A save onto a kept copy once left that path in the queue, marked for deletion: two periods
// later the autosave deleted the user's saved model.
TEST_F(AutosaveTest, ASaveOntoAKeptCopyMakesItTheUsersFileWhichLaterCopiesLeaveAlone)
{
    m_config->Set("Editor/Autosave/Count", "2");
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    auto& autosave = document->GetAutosave();
    autosave.Update();
    AfterSeconds(autosave, 60);
    AfterSeconds(autosave, 60);
    ASSERT_EQ(Copies().size(), 2u);
    const std::string oldest = Copies().front();
    document->GetModel()->PlaceBrick({1, 2, 3}, m_blueprint->NewBrick(Model::BrickKind::Cube));

    std::string failure;
    ASSERT_TRUE(document->SaveAs(PathOf(AutosaveFolder + "/" + oldest), failure)) << failure;
    AfterSeconds(autosave, 60);
    AfterSeconds(autosave, 60);

    ASSERT_TRUE(fs::is_regular_file(AutosaveFolder + "/" + oldest));
    EXPECT_EQ(Record(*ReadCopy(oldest)), Record(*document->GetModel()));
    EXPECT_EQ(Copies().size(), 3u) << "the saved file and the two newest copies";
}

// On a full disk every copy fails; such failures once took places in the queue and pushed the
// good copies out, deleting them. Every write of the child process fails as on a full disk.
TEST_F(AutosaveTest, CopiesThatFailKeepTheEarlierCopiesAndWarnOnceForTheRun)
{
    m_config->Set("Editor/Autosave/Count", "2");
    const auto model = ModelWithCubes("Tower", 4);
    Autosave autosave(model);
    autosave.Update();
    AfterSeconds(autosave, 60);
    AfterSeconds(autosave, 60);
    const auto good = Copies();
    ASSERT_EQ(good.size(), 2u);

    const bool kept = ::Test::WithFileSizeLimit(64, [&] {
        AfterSeconds(autosave, 60);
        AfterSeconds(autosave, 60);
        const auto warnings = m_log->Warnings();
        const std::string expected = "Autosave of model Tower failed: cannot write ";
        const bool warnedOnce = warnings.size() == 1 && warnings.front().starts_with(expected) &&
                                warnings.front().ends_with(": File too large; the earlier copies are kept.");
        if (!warnedOnce)
        {
            for (const auto& warning : warnings)
            {
                std::cerr << "warning: " << warning << "\n";
            }
        }
        return warnedOnce && Copies() == good;
    });

    EXPECT_TRUE(kept);
    EXPECT_EQ(Copies(), good);
}

// Past about 227 bytes of name, "<name>_autosave_<stamp>.lum_brk" passed the file systems' limit
// of 255 bytes, and neither a copy nor the shut-down copy was ever written.
TEST_F(AutosaveTest, ALongNameIsShortenedSoThatCopiesAndTheShutDownCopyAreWritten)
{
    const std::string name(235, 'n');
    const auto model = ModelWithCubes(name, 2);
    Autosave autosave(model);
    autosave.Update();
    AfterSeconds(autosave, 60);
    m_clock->Advance(1);

    const auto kept = Editor::KeepCopy(model, PathOf("content/models/x.lum_brk"));

    ASSERT_TRUE(kept);
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    for (const auto& copy : copies)
    {
        EXPECT_EQ(copy.size(), 255u) << copy;
        EXPECT_TRUE(copy.starts_with(std::string(229, 'n') + "_autosave_")) << copy;
        EXPECT_EQ(ReadCopy(copy)->GetName(), name);
    }
    EXPECT_EQ(kept->Path().filename().string(), copies.back());
}

// The name holds one character per byte; the file system and the log take UTF-8, where a raw
// 0xE8 byte once stood.
TEST_F(AutosaveTest, CopiesAndTheLogWriteANamesCharactersInUtf8)
{
    const auto model = ModelWithCubes("mod\xe8le", 1);
    Autosave autosave(model);
    autosave.Update();
    AfterSeconds(autosave, 60);
    const std::string copy = CopyName("mod\xc3\xa8le");
    m_clock->Advance(1);

    const auto kept = Editor::KeepCopy(model, PathOf("content/models/x.lum_brk"));

    ASSERT_TRUE(kept);
    EXPECT_THAT(Copies(), ElementsAre(copy, CopyName("mod\xc3\xa8le")));
    EXPECT_EQ(ReadCopy(copy)->GetName(), "mod\xe8le");
    EXPECT_THAT(m_log->Warnings(), ElementsAre("Unsaved changes of model mod\xc3\xa8le were kept in " + kept->String() + "."));
}

// The shut-down copy is the only place where unsaved changes survive: when the autosave folder
// cannot take it, the document's folder and then the temporary folder do.
TEST_F(AutosaveTest, TheShutDownCopyFallsBackToTheDocumentsFolderAndThenTheTemporaryFolder)
{
    const std::string temporary = (m_installation.Root() / "tmp").string();
    fs::create_directory(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    fs::remove_all(AutosaveFolder);
    m_installation.WriteFile(AutosaveFolder, "a file where the folder should be");
    const auto model = ModelWithCubes("Tower", 3);
    // The document's path, and where its copy goes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"content/models/Tower.lum_brk", "content/models"},
        {"gone/Tower.lum_brk", temporary},
    };
    for (const auto& [document, folder] : cases)
    {
        m_clock->Advance(1);
        const std::size_t warningsBefore = m_log->Warnings().size();

        const auto kept = Editor::KeepCopy(model, PathOf(document));

        ASSERT_TRUE(kept) << document;
        EXPECT_EQ(kept->String(), folder + "/" + CopyName("Tower"));
        std::string failure;
        const auto read = m_modelFile->TryRead(*kept, failure);
        ASSERT_NE(read, nullptr) << failure;
        EXPECT_EQ(Record(*read), Record(*model)) << document;
        ASSERT_EQ(m_log->Warnings().size(), warningsBefore + 1) << document;
        EXPECT_EQ(m_log->Warnings().back(), "Unsaved changes of model Tower were kept in " + kept->String() + ".");
        EXPECT_TRUE(m_log->Errors().empty()) << document;
    }

    // Nowhere to write: the error names the model and every place tried.
    fs::remove(AutosaveFolder);
    fs::create_directory(AutosaveFolder);
    m_clock->Advance(1);
    const bool reported = ::Test::WithFileSizeLimit(64, [&] {
        const auto kept = Editor::KeepCopy(model, PathOf("content/models/Tower.lum_brk"));
        const auto errors = m_log->Errors();
        const std::string copy = CopyName("Tower");
        const auto names = [&errors](const std::string& path) {
            return errors.front().find(path + " (cannot write ") != std::string::npos;
        };
        return !kept && errors.size() == 1 &&
               errors.front().starts_with("Unsaved changes of model Tower could not be kept; tried ") &&
               names(AutosaveFolder + "/" + copy) && names("content/models/" + copy) && names(temporary + "/" + copy);
    });
    EXPECT_TRUE(reported);
}

// The editor is killed without warning right after a copy was written: no destructor runs, and
// the copy must be whole and open as the edited model.
TEST_F(AutosaveTest, ACopyWrittenBeforeTheEditorIsKilledOpensAsTheEditedModel)
{
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    const pid_t child = fork();
    if (child == 0)
    {
        for (unsigned short x = 0; x < 8; ++x)
        {
            m_clock->Advance(1);
            document->GetModel()->PlaceBrick({x, x, static_cast<unsigned short>(7 - x)},
                                             m_blueprint->NewBrick(Model::BrickKind::Cylinder));
        }
        document->GetAutosave().Update();
        AfterSeconds(document->GetAutosave(), 60);
        raise(SIGKILL);
        _exit(1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_EQ(Copies().size(), 1u);
    const auto recovered = Document::Open(PathOf(AutosaveFolder + "/" + Copies().front()));
    ASSERT_NE(recovered, nullptr);
    const auto& bricks = recovered->GetModel()->Bricks();
    ASSERT_EQ(bricks.size(), 8u);
    for (unsigned short x = 0; x < 8; ++x)
    {
        EXPECT_EQ(bricks[x]->GetKind(), Model::BrickKind::Cylinder);
        EXPECT_EQ(bricks[x]->GetPosition(), (Model::IBrick::Position{x, x, static_cast<unsigned short>(7 - x)}));
    }
    EXPECT_FALSE(recovered->IsChanged());
}
} // namespace
