/*
 * Tests the Artkit service built by ManufactureArtkit. They cover its required services and its
 * single-instance rule, the font accessor's lifetime next to the glyph atlas, palettes, created
 * and compared images, sparse matrix images, bounding boxes, icon info, the icon atlas, renderable
 * factories, and content lists. The Service fixture registers a config, a totem and a log, copies
 * the fonts into a temporary installation, enters it and only then manufactures the service.
 * ListFileConfig replaces the config so that content lists can be read from memory and inspected
 * after writing.
 */
#include "ArtkitImpl.h"
#include "ArtkitTesting.h"
#include "IconTable.h"
#include "LSFreetypeAccessor.h"
#include "PaletteImpl.h"

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <common/ContentPaths.h>
#include <flourish/Effects.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tools
{
namespace
{
// Serves content-list files from memory and keeps what is written, so the lists' own rules can
// be checked apart from the file format.
class ListFileConfig final : public Common::Config::SConfigFile
{
public:
    Common::Config::ValueMap Parse(const std::string&, const std::string&) override { return {}; }
    // operator[] inserts an empty map for an unknown path, so a list that was never stored reads
    // as empty rather than failing.
    Common::Config::ValueMap ReadFile(Vyko::SharedPath path) override { return m_files[path.String()]; }
    Common::Config::ValueMap ReadFile(const std::string& path) override { return m_files[path]; }
    bool Load(const std::string&) override { return true; }
    void Save() override {}
    void WriteFile(const Common::Config::ValueMap& values, const Vyko::SharedPath& path) override { m_files[path.String()] = values; }
    void WriteFile(const Common::Config::ValueMap& values, const std::string& path) override { m_files[path] = values; }
    std::string ToText(const Common::Config::ValueMap&) override { return {}; }
    std::string GetOrAdd(const std::string& key, const std::string& defaultText) override
    {
        // emplace keeps an existing value, so the first default or Set wins and later defaults are
        // ignored.
        return m_values.emplace(key, defaultText).first->second;
    }
    boost::optional<std::string> Find(const std::string&) override { return boost::none; }
    void Set(const std::string& key, const std::string& value) override { m_values[key] = value; }
    void SetInt(const std::string&, std::int32_t) override {}
    std::int32_t GetOrAddInt(const std::string&, std::int32_t defaultValue) override { return defaultValue; }

    // Keyed by the path string; tests fill it directly to stand for list files on disk.
    std::map<std::string, Common::Config::ValueMap> m_files;
    Common::Config::ValueMap m_values;
};

template <class Config>
class Service : public ::testing::Test
{
protected:
    // Members are constructed before this body runs, so the services are already registered. The
    // fonts must be in place too, because manufacturing without the interface font throws.
    Service()
    {
        m_installation.CopyInstalledContent("fonts");
        m_installation.Enter();
        m_tools = ManufactureArtkit();
    }
    // The body runs before the Registered members are destroyed, so the service is deleted while
    // its services still exist; a test that deleted it early leaves nullptr here.
    ~Service() override { delete m_tools; }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::Config::SConfigFile, Config> m_config;
    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    Content::STools* m_tools = nullptr;
};

using ArtkitService = Service<::Test::FakeConfigFile>;
using ArtkitContentLists = Service<ListFileConfig>;

// Red is fixed and green counts up, so Shades(1, 3) gives {1,0,0,255}, {1,1,0,255}, {1,2,0,255}.
std::vector<Color> Shades(unsigned char red, unsigned count)
{
    std::vector<Color> shades;
    for (unsigned shade = 0; shade < count; ++shade)
    {
        shades.push_back({red, static_cast<unsigned char>(shade), 0, 255});
    }
    return shades;
}

// The palette file of ramps of the given lengths, terminator magenta.
void WritePalette(const std::filesystem::path& path, std::initializer_list<unsigned> lengths)
{
    PaletteImpl palette;
    palette.SetTerminatorColor({255, 0, 255, 255});
    for (const unsigned length : lengths)
    {
        // Both GetRampCount calls run before SetRamp adds the ramp, so ramp i is Shades(i,
        // length): lengths {2, 4} give Shades(0, 2) and Shades(1, 4).
        palette.SetRamp({palette.GetRampCount(), Shades(palette.GetRampCount(), length)});
    }
    palette.Save(Vyko::SharedPath::NewWrapped(std::filesystem::path(path)));
}

// A true flag means that service is registered. message is the error expected for the first absent
// one.
struct MissingService
{
    bool config;
    bool totem;
    bool log;
    const char* message;

    friend void PrintTo(const MissingService& missing, std::ostream* stream)
    {
        *stream << "config " << missing.config << ", totem " << missing.totem << ", log " << missing.log;
    }
};

class ArtkitFactory : public ::testing::TestWithParam<MissingService>
{
};

TEST_P(ArtkitFactory, NamesTheFirstMissingServiceAndThenRefusesEveryCall)
{
    const MissingService& missing = GetParam();
    std::optional<::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile>> config;
    std::optional<::Test::Registered<Common::SMessageTotem>> totem;
    std::optional<::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog>> log;
    if (missing.config)
    {
        config.emplace();
    }
    if (missing.totem)
    {
        totem.emplace();
    }
    if (missing.log)
    {
        log.emplace();
    }
    // The first call must fail with the named service, and the second must fail as a second
    // instance, even though the first call never returned a service.
    for (const std::string expected : {missing.message, "Multiple instances of Artkit!"})
    {
        ::Test::ExpectApplicationError([] { delete ManufactureArtkit(); }, expected);
    }
}

// The last two cases show the order of checks: config before totem, and totem before log.
INSTANTIATE_TEST_SUITE_P(ArtkitService, ArtkitFactory,
                         ::testing::Values(MissingService{false, false, false, "Artkit requires Config File!"},
                                           MissingService{true, false, false, "Artkit requires Message Totem!"},
                                           MissingService{true, true, false, "Artkit requires Message Log!"},
                                           MissingService{false, true, true, "Artkit requires Config File!"},
                                           MissingService{true, false, true, "Artkit requires Message Totem!"}));

TEST_F(ArtkitService, SecondCallAfterASuccessIsRefused)
{
    // The fixture already holds one service, so this call is the second.
    EXPECT_THROW(ManufactureArtkit(), Common::ApplicationErrorException);
}

TEST(ArtkitServiceFonts, MissingInterfaceFontLeavesNoServiceAndNoFontAccess)
{
    ::Test::TempInstallation installation;
    // Without the fonts copied in, the interface font is absent.
    installation.Enter();
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config;
    ::Test::Registered<Common::SMessageTotem> totem;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    EXPECT_THROW(ManufactureArtkit(), Common::ApplicationErrorException);
    // The failed manufacture must not leave the font accessor registered.
    EXPECT_FALSE(Vyko::Singleton<LSFreetypeAccessor>::HasInstance());
}

TEST_F(ArtkitService, GlyphAtlasIsSharedAndLosesItsFontsWithTheService)
{
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> ids;
    const auto atlas = m_tools->GetGlyphAtlas();
    EXPECT_EQ(atlas, m_tools->GetGlyphAtlas());
    // The glyph atlas is 512 by 512 and starts filled with {55,155,255,255}; its bottom-right
    // pixel still shows the fill.
    EXPECT_EQ(atlas->GetPixelArray()->GetPixel(511, 511), (Color{55, 155, 255, 255}));
    const FontSpec font{"Lato", 16, {255, 255, 255}};
    const Glyph cached = atlas->GetGlyph(L'A', font);
    EXPECT_TRUE(Vyko::Singleton<LSFreetypeAccessor>::HasInstance());

    delete m_tools;
    m_tools = nullptr;
    // The font accessor lives only as long as the service.
    EXPECT_FALSE(Vyko::Singleton<LSFreetypeAccessor>::HasInstance());
    EXPECT_EQ(atlas->GetGlyph(L'A', font).m_uv, cached.m_uv) << "cached glyphs need no font";
    // An uncached glyph needs the accessor and throws once it is gone.
    EXPECT_THROW(atlas->GetGlyph(L'B', font), Vyko::MissingInstance);
}

TEST_F(ArtkitService, TestTextIsWrittenToTheTestResults)
{
    m_tools->RenderTestText();
    // The PNG lands under the installation because the test-result folder path is relative and the
    // fixture entered the installation.
    const auto image = PixelArray::FromFile((m_installation / Common::Paths::TestResultFolder / "test_text.png").string());
    EXPECT_EQ(image->GetSize(), (PixelSize{512, 512}));
}

TEST_F(ArtkitService, ExistingPalettePathsGiveNewPalettesAndOthersTheSharedDefault)
{
    WritePalette(m_installation / Common::Paths::PalettesFolder / "oldtimer_palette.png", {3});
    WritePalette(m_installation / "other.png", {2, 4});
    const auto other = Vyko::SharedPath::NewWrapped(m_installation / "other.png");

    const auto first = m_tools->GetPalette(other);
    EXPECT_EQ(first->GetRampCount(), 2);
    // A palette file that exists is read again at each call, so two calls give different objects.
    EXPECT_NE(first, m_tools->GetPalette(other));

    // An empty or absent path gives the shared default, which is read from oldtimer_palette.png in
    // the palettes folder. That file name is stored under Global/DefaultPalette.
    const auto fallback = m_tools->GetPalette(Vyko::SharedPath());
    EXPECT_EQ(fallback->GetColors(), Shades(0, 3));
    EXPECT_EQ(m_tools->GetPalette(Vyko::SharedPath::NewWrapped(m_installation / "absent.png")), fallback);
    EXPECT_EQ(m_tools->GetDefaultPalette(), fallback);
    EXPECT_EQ(m_config->Values().at("Global/DefaultPalette"), "oldtimer_palette.png");
}

TEST_F(ArtkitService, ConfiguredDefaultPaletteIsReadFromThePalettesFolder)
{
    // Set before the first request, so the configured name is used instead of the default name.
    m_config->Set("Global/DefaultPalette", "town.png");
    WritePalette(m_installation / Common::Paths::PalettesFolder / "town.png", {6});
    EXPECT_EQ(m_tools->GetDefaultPalette()->GetColors(), Shades(0, 6));
}

TEST_F(ArtkitService, MissingDefaultPaletteThrowsAndCachesNothing)
{
    ::Test::ExpectApplicationError([&] { m_tools->GetDefaultPalette(); },
                                   "Palette file: \"content/palettes/oldtimer_palette.png\" does not exist or is not readable.");
    // The failed call cached nothing, so once the file exists the next call reads it.
    WritePalette(m_installation / Common::Paths::PalettesFolder / "oldtimer_palette.png", {5});
    EXPECT_EQ(m_tools->GetDefaultPalette()->GetColors(), Shades(0, 5));
}

TEST_F(ArtkitService, PaletteImageHasOneRampPerRowBelowTheTerminatorRow)
{
    WritePalette(m_installation / "two.png", {3, 5});
    const auto image = m_tools->CreatePaletteImage(Vyko::SharedPath::NewWrapped(m_installation / "two.png"));
    ASSERT_EQ(image->GetSize(), (PixelSize{254, 255}));
    for (unsigned short y = 0; y < 255; ++y)
    {
        for (unsigned short x = 0; x < 254; ++x)
        {
            // Row 0 and every pixel past a ramp's end hold the terminator colour; ramp i lies on
            // row i + 1.
            Color expected{255, 0, 255, 255};
            if (y == 1 && x < 3)
            {
                expected = Shades(0, 3)[x];
            }
            else if (y == 2 && x < 5)
            {
                expected = Shades(1, 5)[x];
            }
            ASSERT_EQ(image->GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(ArtkitService, OversizedPaletteIsClippedToThePaletteImage)
{
    const auto source = PixelArray::Filled({300, 300}, {7, 8, 9, 255});
    source->SetPixel(0, 0, {255, 0, 255, 255});
    source->SaveAsPng((m_installation / "large.png").string());
    const auto image = m_tools->CreatePaletteImage(Vyko::SharedPath::NewWrapped(m_installation / "large.png"));
    ASSERT_EQ(image->GetSize(), (PixelSize{254, 255}));
    // The 300 by 300 source is cut to 254 by 255, and the bottom-right pixel keeps the source
    // colour.
    EXPECT_EQ(image->GetPixel(253, 254), (Color{7, 8, 9, 255}));
    // The top row is the terminator row even where the source has {7,8,9,255}.
    EXPECT_EQ(image->GetPixel(253, 0), (Color{255, 0, 255, 255}));
}

TEST_F(ArtkitService, CreatedImagesAndAtlasesHaveTheirSizeAndFill)
{
    // The width keeps its low 16 bits: 65536 + 4 becomes 4.
    const auto image = m_tools->CreatePixelArray({65536 + 4, 2}, {1, 2, 3, 4});
    EXPECT_EQ(image->GetSize(), (PixelSize{4, 2}));
    EXPECT_EQ(image->GetPixel(3, 1), (Color{1, 2, 3, 4}));
    const auto atlas = m_tools->CreateTextureAtlas({16, 8});
    EXPECT_EQ(atlas->GetPixelArray()->GetSize(), (PixelSize{16, 8}));
    // A created atlas starts opaque black, and every call makes a new one.
    EXPECT_EQ(atlas->GetPixelArray()->GetPixel(15, 7), (Color{0, 0, 0, 255}));
    EXPECT_NE(atlas, m_tools->CreateTextureAtlas({16, 8}));
}

TEST_F(ArtkitService, SparseMatrixImageShowsTheCellsOfTheRectangle)
{
    Vyko::SparseMatrix matrix;
    for (const Vyko::two_dimensional_coordinate<int> cell : {Vyko::two_dimensional_coordinate<int>{2, 3}, {4, 3}, {3, 4}, {9, 9}})
    {
        matrix.Set(cell);
    }
    constexpr Color set{255, 255, 255, 255};
    constexpr Color clear{0, 0, 0, 255};
    // The rectangle includes both corners: x 2 to 4 on row 3 gives 3 by 1. The pixel is the cell
    // minus the rectangle's minimum, and cell (9, 9) lies outside.
    const auto row = m_tools->CreateSparseMatrixImage(matrix, {{2, 3}, {4, 3}}, set, clear);
    ASSERT_EQ(row->GetSize(), (PixelSize{3, 1}));
    EXPECT_EQ(row->GetPixel(0, 0), set);
    EXPECT_EQ(row->GetPixel(1, 0), clear);
    EXPECT_EQ(row->GetPixel(2, 0), set);

    const auto square = m_tools->CreateSparseMatrixImage(matrix, {{3, 3}, {4, 4}}, set, clear);
    ASSERT_EQ(square->GetSize(), (PixelSize{2, 2}));
    EXPECT_EQ(square->GetPixel(1, 0), set) << "cell (4, 3)";
    EXPECT_EQ(square->GetPixel(0, 1), set) << "cell (3, 4)";
    EXPECT_EQ(square->GetPixel(0, 0), clear);
}

TEST_F(ArtkitService, SparseMatrixImageOfAnOversizedRectangleShowsOnlyTheCellsThatFit)
{
    Vyko::SparseMatrix matrix;
    matrix.Set({1, 0});
    matrix.Set({65536, 0});
    constexpr Color set{255, 255, 255, 255};
    constexpr Color clear{0, 0, 0, 255};
    // 65538 cells across: the size keeps its low 16 bits, 2.
    const auto image = m_tools->CreateSparseMatrixImage(matrix, {{0, 0}, {65537, 0}}, set, clear);
    ASSERT_EQ(image->GetSize(), (PixelSize{2, 1}));
    // Cell 65536 would land on pixel 0 if cells wrapped like the size; the pixel shows cell (0, 0)
    // instead.
    EXPECT_EQ(image->GetPixel(0, 0), clear) << "cell (0, 0), not cell (65536, 0)";
    EXPECT_EQ(image->GetPixel(1, 0), set);

    const auto reversed = m_tools->CreateSparseMatrixImage(matrix, {{2, 0}, {1, 0}}, set, clear);
    // A reversed rectangle gives width 1 - 2 + 1 = 0.
    EXPECT_EQ(reversed->GetSize(), (PixelSize{0, 1}));
}

TEST_F(ArtkitService, ComparesImageFilesByTheirPixels)
{
    const auto image = ::Test::PatternImage(6, 5);
    image->SaveAsPng((m_installation / "a.png").string());
    image->SaveAsPng((m_installation / "b.png").string());
    image->SetPixel(5, 4, {});
    image->SaveAsPng((m_installation / "c.png").string());
    m_installation.WriteFile("text.png", "no image");
    const auto path = [this](const char* name) { return (m_installation / name).string(); };

    // Only files that both load and have equal pixels compare equal. Absent files and a file that
    // is no image give false, even when a path is compared with itself.
    EXPECT_TRUE(m_tools->CompareImageFiles(path("a.png"), path("b.png")));
    EXPECT_FALSE(m_tools->CompareImageFiles(path("a.png"), path("c.png")));
    EXPECT_FALSE(m_tools->CompareImageFiles(path("absent.png"), path("gone.png")));
    EXPECT_FALSE(m_tools->CompareImageFiles(path("text.png"), path("text.png")));
    EXPECT_EQ(m_tools->LoadPixelArray(path("c.png"))->GetPixel(5, 4), (Color{}));
}

TEST_F(ArtkitService, BoundingBoxTakesPerAxisExtremesAndSkipsNotANumber)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Each NaN is skipped on its own axis; the rest of that point still counts.
    const auto box = m_tools->CalculateBoundingBox({{1, nan, 3}, {-2, 5, nan}, {nan, -1, 7}, {4, 2, -6}});
    EXPECT_EQ(box.m_min, (Vyko::three_dimensional_coordinate<float>{-2, -1, -6}));
    EXPECT_EQ(box.m_max, (Vyko::three_dimensional_coordinate<float>{4, 5, 7}));

    const auto empty = m_tools->CalculateBoundingBox({});
    // With no points the box stays inverted: min at the largest float and max at its negation.
    constexpr float largest = 3.4028235e38f;
    EXPECT_EQ(empty.m_min, (Vyko::three_dimensional_coordinate<float>{largest, largest, largest}));
    EXPECT_EQ(empty.m_max, (Vyko::three_dimensional_coordinate<float>{-largest, -largest, -largest}));
}

TEST_F(ArtkitService, IconInfoComesFromTheTableOrIsTheMissingIcon)
{
    EXPECT_EQ(m_tools->GetIconInfo(IconId::UpButtonUp), (IconInfo{"Icon/UpButtonUp", "up_button_up.png", 32, 16}));
    const IconInfo missing{"Icon/Missing", "missing.png", 64, 64};
    // Ids outside the table, and Missing itself, give the 64 by 64 Missing entry.
    EXPECT_EQ(m_tools->GetIconInfo(static_cast<IconId>(130)), missing);
    EXPECT_EQ(m_tools->GetIconInfo(static_cast<IconId>(-1)), missing);
    EXPECT_EQ(m_tools->GetIconInfo(IconId::Missing), missing);
}

TEST_F(ArtkitService, RenderableFactoriesAndArrowsAreNewAtEveryCall)
{
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> prism;
    const auto effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    const auto primitives = ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());

    const auto factory = m_tools->CreateRenderableFactory();
    EXPECT_NE(factory, m_tools->CreateRenderableFactory());
    EXPECT_NE(factory->GetBox({1, 1, 1}, {255, 0, 0}, "Box"), nullptr);

    const auto arrows = m_tools->CreateCoordinateSystemArrows();
    EXPECT_NE(arrows, m_tools->CreateCoordinateSystemArrows());
    EXPECT_TRUE(arrows->IsVisible());
}

TEST_F(ArtkitContentLists, MissingListGivesNothing)
{
    // The config returns an empty map for an unknown list, so title and items are both empty.
    const auto list = m_tools->ReadContentList(Vyko::SharedPath::NewWrapped(m_installation / "none.txt"),
                                               Vyko::SharedPath::NewWrapped(std::filesystem::path(m_installation.Root())), "Title");
    EXPECT_TRUE(list.m_title.empty());
    EXPECT_TRUE(list.m_items.empty());
}

TEST_F(ArtkitContentLists, ItemsAreFoundAsWrittenOrInsideTheFolder)
{
    m_installation.WriteFile("models/tender.lum_brk", "x");
    m_installation.WriteFile("elsewhere/coach.lum_brk", "x");
    const auto listFile = Vyko::SharedPath::NewWrapped(m_installation / "list.txt");
    // Each value is tried as written and then inside the folder. The title key is not an item, and
    // "wagon" exists in neither place.
    m_config->m_files[listFile.String()] = {{"Title", "Rolling stock"},
                                            {"tender", "tender.lum_brk"},
                                            {"coach", (m_installation / "elsewhere/coach.lum_brk").string()},
                                            {"wagon", "wagon.lum_brk"}};
    const auto folder = Vyko::SharedPath::NewWrapped(m_installation / "models");

    const auto list = m_tools->ReadContentList(listFile, folder, "Title");
    EXPECT_EQ(list.m_title, "Rolling stock");
    ASSERT_EQ(list.m_items.size(), 2u);
    EXPECT_EQ(list.m_items.at("tender").Path(), m_installation / "models" / "tender.lum_brk");
    EXPECT_EQ(list.m_items.at("coach").Path(), m_installation / "elsewhere/coach.lum_brk");
    EXPECT_EQ(m_log->Warnings(), std::vector<std::string>{"Could not load: 'wagon' on list 'Rolling stock' from '" +
                                                          listFile.String() + "' or '" +
                                                          (m_installation / "models" / "wagon.lum_brk").string() +
                                                          "' content will be ignored."});
}

TEST_F(ArtkitContentLists, AnItemTheFileSystemCannotLookUpIsSkippedWithTheWarning)
{
    // A 300-character name fails the file system lookup; the item is skipped with the ordinary
    // warning instead of throwing.
    const std::string tooLong(300, 'x');
    const auto listFile = Vyko::SharedPath::NewWrapped(m_installation / "list.txt");
    m_config->m_files[listFile.String()] = {{"Title", "Odd"}, {"long", tooLong}};
    const auto folder = Vyko::SharedPath::NewWrapped(m_installation / "models");

    const auto list = m_tools->ReadContentList(listFile, folder, "Title");
    EXPECT_TRUE(list.m_items.empty());
    EXPECT_EQ(m_log->Warnings(), std::vector<std::string>{"Could not load: 'long' on list 'Odd' from '" + listFile.String() +
                                                          "' or '" + (m_installation / "models" / tooLong).string() +
                                                          "' content will be ignored."});
}

TEST_F(ArtkitContentLists, WrittenPathsAreRelativeToTheModelsFolderWhenBelowIt)
{
    m_installation.WriteFile("content/models/engines/tank.lum_brk", "x");
    m_installation.WriteFile("outside.lum_brk", "x");
    ContentList list{"Engines",
                     {{"tank", Vyko::SharedPath::NewWrapped(m_installation / "content/models/engines/tank.lum_brk")},
                      {"outside", Vyko::SharedPath::NewWrapped(m_installation / "outside.lum_brk")},
                      {"relative", Vyko::SharedPath::NewWrapped("content/models/engines/tank.lum_brk")}}};
    const auto listFile = Vyko::SharedPath::NewWrapped(m_installation / "list.txt");
    // Paths below content/models are written relative to it, whether given absolute or relative;
    // others are written absolute.
    m_tools->WriteContentList(listFile, list, false, "Name");

    const Common::Config::ValueMap expected{{"Name", "Engines"},
                                            {"tank", "engines/tank.lum_brk"},
                                            {"relative", "engines/tank.lum_brk"},
                                            {"outside", (m_installation / "outside.lum_brk").string()}};
    EXPECT_EQ(m_config->m_files.at(listFile.String()), expected);
}

TEST_F(ArtkitContentLists, AnItemNamedLikeTheTitleReplacesIt)
{
    m_installation.WriteFile("content/models/a.lum_brk", "x");
    const auto listFile = Vyko::SharedPath::NewWrapped(m_installation / "list.txt");
    m_tools->WriteContentList(listFile, {"Title text", {{"Name", Vyko::SharedPath::NewWrapped("content/models/a.lum_brk")}}},
                              false, "Name");
    // Items are written after the title, so an item under the title key overwrites it.
    EXPECT_EQ(m_config->m_files.at(listFile.String()), (Common::Config::ValueMap{{"Name", "a.lum_brk"}}));
}
} // namespace
} // namespace Tools

namespace Tools
{
namespace
{
class IconAtlasService : public ArtkitService
{
protected:
    // The keys are compared with a sorted list below, so the entries come in key order.
    std::vector<std::string> AtlasKeys(const ITextureAtlas& atlas)
    {
        std::vector<std::string> keys;
        for (auto entry = atlas.GetEntries().first; entry != atlas.GetEntries().second; ++entry)
        {
            keys.push_back(entry->first);
        }
        return keys;
    }
};

TEST_F(IconAtlasService, ShippedIconsFillTheDefaultAtlasWithoutWarnings)
{
    m_installation.CopyInstalledContent("ui_icons");
    const auto atlas = m_tools->GetIconAtlas();

    EXPECT_EQ(atlas->GetPixelArray()->GetSize(), (PixelSize{512, 512}));
    std::vector<std::string> expectedKeys;
    for (const auto& [id, info] : Icons())
    {
        expectedKeys.push_back(info.m_key);
        // Each table key is written to the config with its table file.
        EXPECT_EQ(m_config->Values().at(info.m_key), info.m_file);
    }
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(AtlasKeys(*atlas), expectedKeys);
    EXPECT_EQ(m_config->Values().at("Icon/AtlasSize"), "{512,512}");
    // The streamed message is evaluated only on failure, so front() is only reached when a warning
    // exists.
    EXPECT_TRUE(m_log->Warnings().empty()) << m_log->Warnings().front();

    // The first icon with a file lies at the top left, drawn from its file.
    const auto rect = atlas->Find("Icon/UpButtonUp");
    ASSERT_TRUE(rect);
    // The first icon sits at (0, 0); half-texel insets in a 512-wide atlas give 1/1024 at the near
    // edges.
    EXPECT_EQ(*rect, (UvRect{1.0f / 1024, 1.0f / 1024, 32.0f / 512 - 1.0f / 1024, 16.0f / 512 - 1.0f / 1024}));
    const auto icon = PixelArray::FromFile((m_installation / Common::Paths::UiIconsFolder / "up_button_up.png").string());
    EXPECT_EQ(atlas->GetPixelArray()->GetPixel(10, 8), icon->GetPixel(10, 8));
}

TEST_F(IconAtlasService, MissingConfiguredIconWarnsOnceAndFallsBackToTheTableFile)
{
    m_installation.CopyInstalledContent("ui_icons");
    m_config->Set("Icon/ExitUp", "my_exit.png");
    const auto atlas = m_tools->GetIconAtlas();
    EXPECT_EQ(m_log->Warnings(),
              std::vector<std::string>{"Failed to load icon or cursor: content/ui_icons/my_exit.png. Trying default."});
    EXPECT_TRUE(atlas->Find("Icon/ExitUp"));
}

TEST_F(IconAtlasService, ConfiguredIconNameTooLongToLookUpFallsBackLikeAMissingOne)
{
    m_installation.CopyInstalledContent("ui_icons");
    const std::string tooLong(300, 'x');
    m_config->Set("Icon/ExitUp", tooLong);
    const auto atlas = m_tools->GetIconAtlas();
    EXPECT_EQ(m_log->Warnings(), std::vector<std::string>{"Failed to load icon or cursor: content/ui_icons/" + tooLong +
                                                          ". Trying default."});
    EXPECT_TRUE(atlas->Find("Icon/ExitUp"));
}

TEST_F(IconAtlasService, IconsWithoutAnyFileShowTheOrangeDefaultIcon)
{
    m_installation.CopyInstalledContent("ui_icons");
    std::filesystem::remove(m_installation / Common::Paths::UiIconsFolder / "exit_up.png");
    m_config->Set("Icon/ExitUp", "my_exit.png");
    const auto atlas = m_tools->GetIconAtlas();
    // Both files are absent, and only the configured file's failure is logged.
    EXPECT_EQ(m_log->Warnings().size(), 1u) << "the table's file is tried without a further message";
    const auto rect = atlas->Find("Icon/ExitUp");
    ASSERT_TRUE(rect);
    // uMin * 512 is x0 + 0.5, which truncates back to the icon's left column x0.
    const auto x = static_cast<unsigned short>(rect->m_uMin * 512);
    const auto y = static_cast<unsigned short>(rect->m_vMin * 512);
    EXPECT_EQ(atlas->GetPixelArray()->GetPixel(x + 5, y + 5), (Color{255, 110, 0, 255}));
    // Space no icon covers keeps the icon atlas fill {0,0,100,255}.
    EXPECT_EQ(atlas->GetPixelArray()->GetPixel(511, 511), (Color{0, 0, 100, 255}));
}

TEST_F(IconAtlasService, AtlasIsBuiltOnceAndKept)
{
    const auto atlas = m_tools->GetIconAtlas();
    // Changed after the first build, so the size is never read again.
    m_config->Set("Icon/AtlasSize", "not a size");
    EXPECT_EQ(m_tools->GetIconAtlas(), atlas);
}

TEST_F(IconAtlasService, UnreadableAtlasSizeIsFatalAndKeepsNoAtlas)
{
    m_config->Set("Icon/AtlasSize", "{512}");
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ::Test::ExpectApplicationError([&] { m_tools->GetIconAtlas(); }, "Failed to read configuration key: Icon/AtlasSize.");
    }
    m_config->Set("Icon/AtlasSize", "{256,128}");
    // No icons were copied in here, yet an atlas of the configured size is built.
    EXPECT_EQ(m_tools->GetIconAtlas()->GetPixelArray()->GetSize(), (PixelSize{256, 128}));
}

TEST_F(IconAtlasService, IconsThatDoNotFitAreLeftOut)
{
    m_installation.CopyInstalledContent("ui_icons");
    m_config->Set("Icon/AtlasSize", "{100,40}");
    const auto atlas = m_tools->GetIconAtlas();
    EXPECT_TRUE(atlas->Find("Icon/UpButtonUp"));
    // With the strict fit rule, the 32 by 16 icon fits in 100 by 40, but 64 < 40 fails for the 64
    // by 64 Missing icon, so it is left out.
    EXPECT_FALSE(atlas->Find("Icon/Missing"));
}
} // namespace
} // namespace Tools
