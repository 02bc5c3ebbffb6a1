// The pad: its layout, its modes and the buttons it greys out for the selection inside the edit
// limits' box.
#include "BoxLimits.h"
#include "base/EditorSettings.h"
#include "highlights/Selection.h"
#include "windows/RosettaWindow.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/Printers.h>
#include <trellis/ButtonKind.h>
#include <trellis/TitleBar.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Editor::RosettaSlot;
using Cell = Model::IModel::Cell;
using Box = Common::AlignedBox<int>;

// The values GetState reports for a direction button or the switch: 1 usable, 2 greyed out.
constexpr std::uint32_t Normal = 1;
constexpr std::uint32_t Disabled = 2;

// The six states of a set by slot: x+, x−, y+, y−, z+, z−.
using States = std::vector<std::uint32_t>;

// A 400 × 240 headless stage with a 10 × 10 × 10 model, a selection over it, limits set to the
// model's box, and the pad once Build has run.
class RosettaStage : public ::Test::HeadlessStage
{
protected:
    RosettaStage() : HeadlessStage("sculptor", 400, 240) {}

    // As the editor has it: registered with the window manager and shown; each handler notes the
    // mode and the axis it got.
    Editor::RosettaWindow& Build()
    {
        // Gives one handler per mode; each records its mode and the axis it received and returns
        // true. They go to MakeRosettaWindow in the order Move, Rotate, Scale.
        const auto note = [this](int mode) {
            return [this, mode](const Editor::Axis& axis) {
                m_calls.push_back({mode, axis});
                return true;
            };
        };
        m_pad = Editor::MakeRosettaWindow(note(Editor::RosettaMode::Move), note(Editor::RosettaMode::Rotate),
                                          note(Editor::RosettaMode::Scale));
        // Registered with the window manager first, then its widget shown; the tests need both for
        // drawing.
        Windows().Show(m_pad, 0);
        m_pad->GetWidget()->Show();
        return *m_pad;
    }

    // Returns the brick the model holds at the cell after placing, which the tests later remove by
    // its position.
    Model::IBrick* Place(const Cell& cell, const Model::IBrick::Size& size = {1, 1, 1})
    {
        auto brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
        brick->SetSize(size);
        m_model->PlaceBrick(cell, brick);
        return m_model->BrickAt(cell);
    }

    // The selection holds exactly these bricks.
    void Select(const std::vector<Model::IBrick*>& bricks)
    {
        m_selection->SetMultipleSelectionMode(1);
        // Cleared first, so an empty list leaves nothing selected, as the last part of the greying
        // test needs.
        m_selection->Clear();
        for (Model::IBrick* brick : bricks)
        {
            m_selection->Add(brick);
        }
    }

    // The pad in the mode, after a refresh with the selection and the model's box, its switch let
    // go again as time lets a push button go.
    void UpdateIn(int mode)
    {
        // Each press of the switch advances the mode by one, wrapping from 2 to 0, so at most two
        // presses are needed.
        while (m_pad->GetMode() != mode)
        {
            m_pad->Switch().Press();
        }
        // Advancing 200000 time units before the frame lets the pressed switch go, so the tests
        // read it as 1 rather than pressed.
        Time().Advance(200'000);
        Frames().Tick();
        // States are computed from the selection and the box limits only at this call.
        m_pad->UpdateButtonStates(m_selection.get(), &m_limits);
    }

    // Collects states in the order All() returns, which the tests take as slots x+, x−, y+, y−,
    // z+, z−.
    States StatesOf(int mode) const
    {
        States states;
        for (const Ui::IButton* button : m_pad->Buttons(mode).All())
        {
            states.push_back(button->GetState());
        }
        return states;
    }

    std::wstring Title() const
    {
        // The reference cast throws std::bad_cast if the pad's widget is not a titled window.
        return dynamic_cast<Ui::ITitledWindow&>(*m_pad->GetWidget()).GetTitleBar()->GetCaption();
    }

    // One handler call as noted in m_calls; the defaulted == lets lists of calls be compared.
    struct Call
    {
        int mode;
        Editor::Axis axis;
        friend bool operator==(const Call&, const Call&) = default;
    };

    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Pad", {10, 10, 10});
    // Members initialise in declaration order; this reads m_model, which must already be set above
    // it.
    SculptorTest::BoxLimits m_limits{m_model->GetBox()};
    // The lambda reads m_model each time the selection asks for the model.
    boost::intrusive_ptr<Editor::Selection> m_selection{new Editor::Selection([this] { return m_model.get(); })};
    std::vector<Call> m_calls;
    // Null until Build sets it; a second Build replaces it.
    boost::intrusive_ptr<Editor::RosettaWindow> m_pad;
};

const States AllNormal(6, Normal);
const States AllDisabled(6, Disabled);

TEST_F(RosettaStage, LaysOutThreeSetsOfDirectionButtonsAroundTheSwitchAtItsDefaultPlace)
{
    auto& pad = Build();
    auto& window = dynamic_cast<Ui::ITitledWindow&>(*pad.GetWidget());
    EXPECT_EQ(window.GetName(), "Rosetta");
    EXPECT_EQ(window.GetPosition(), (Ui::Pixels{200, 50}));
    EXPECT_EQ(Config().Find(Editor::Settings::PositionRosetta.name).value_or(""), "{200,50}");
    EXPECT_NE(window.GetTitleBar()->GetCloseButton(), nullptr);

    // Each at its cell of 16 pixels from the window's corner, the three sets on the same cells.
    const Ui::Pixels cells[] = {{5, 4}, {1, 6}, {3, 3}, {3, 7}, {1, 4}, {5, 6}};
    const char* suffixes[] = {"_xp", "_xm", "_yp", "_ym", "_zp", "_zm"};
    const char* names[] = {"Translate", "Rotate", "Scale"};
    for (int mode = 0; mode < 3; ++mode)
    {
        const auto& buttons = pad.Buttons(mode).All();
        for (std::size_t slot = 0; slot < 6; ++slot)
        {
            const Ui::IButton& button = *buttons[slot];
            EXPECT_EQ(button.GetName(), std::string(names[mode]) + suffixes[slot]);
            EXPECT_EQ(button.GetPosition(), (Ui::Pixels{static_cast<unsigned short>(200 + 16 * cells[slot].m_x),
                                                        static_cast<unsigned short>(50 + 16 * cells[slot].m_y)}))
                << button.GetName();
            EXPECT_EQ(button.GetSize(), (Ui::Pixels{32, 32})) << button.GetName();
            EXPECT_EQ(button.GetKind(), Ui::ButtonKind::Push) << button.GetName();
            // Each button must be content of the pad's window, not a window of its own.
            EXPECT_NE(window.FindContent(button.GetId()), nullptr) << button.GetName();
        }
        // Every direction button is disabled until the first refresh.
        EXPECT_EQ(StatesOf(mode), AllDisabled) << names[mode];
    }
    EXPECT_EQ(pad.Switch().GetName(), "RosettaSwitch");
    // The switch sits at cell {3, 5}: 200 + 48 = 248, 50 + 80 = 130, in the middle of the ring of
    // cells.
    EXPECT_EQ(pad.Switch().GetPosition(), (Ui::Pixels{248, 130}));
    EXPECT_EQ(pad.Switch().GetKind(), Ui::ButtonKind::Push);
    EXPECT_NE(window.FindContent(pad.Switch().GetId()), nullptr);
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(RosettaStage, TheSwitchStepsThroughTheModesShowingOneSetAndMutingTheOthers)
{
    auto& pad = Build();
    std::vector<std::wstring> titles;
    // The first frame gives the title of the starting mode, Move.
    Draw();
    titles.push_back(Title());
    for (int press = 0; press < 3; ++press)
    {
        pad.Switch().Press();
        // Only the mode changes at the press; the next frame shows it.
        EXPECT_EQ(Title(), titles.back());
        Draw();
        titles.push_back(Title());
        // Three presses from mode 0 give 1, 2, then 0 again.
        const int mode = (press + 1) % 3;
        EXPECT_EQ(pad.GetMode(), mode);
        EXPECT_TRUE(pad.Switch().IsShown());
        for (int set = 0; set < 3; ++set)
        {
            for (const Ui::IButton* button : pad.Buttons(set).All())
            {
                EXPECT_EQ(button->IsShown(), set == mode) << button->GetName() << " in mode " << mode;
            }
            for (const auto& entry : pad.Reactor(set).Entries())
            {
                // Reactors of sets not shown are muted, so only the shown set responds.
                EXPECT_EQ(entry.Reactor().m_muted, set != mode) << set << " in mode " << mode;
            }
        }
    }
    EXPECT_THAT(titles, testing::ElementsAre(L"Move", L"Rotate", L"Size", L"Move"));

    // Hidden, the pad keeps its mode and mutes the sets it does not show.
    pad.Switch().Press();
    pad.Hide();
    EXPECT_FALSE(pad.GetWidget()->IsShown());
    EXPECT_EQ(pad.GetMode(), Editor::RosettaMode::Rotate);
    for (int set = 0; set < 3; ++set)
    {
        // Only the first reactor entry of each set is checked here.
        EXPECT_EQ(pad.Reactor(set).Entries().front().Reactor().m_muted, set != Editor::RosettaMode::Rotate) << set;
    }
}

TEST_F(RosettaStage, GreysOutWhatTheSelectionCannotDoInsideTheBox)
{
    auto& pad = Build();
    struct Case
    {
        const char* what;
        int mode;
        std::vector<std::pair<Cell, Model::IBrick::Size>> bricks;
        States states;
    };
    // States by slot: x+, x−, y+, y−, z+, z−.
    const Case cases[] = {
        {"a move from the middle", Editor::RosettaMode::Move, {{{4, 4, 4}, {1, 1, 1}}}, AllNormal},
        {"a move at the lower x face", Editor::RosettaMode::Move, {{{0, 4, 4}, {1, 1, 1}}},
         {Normal, Disabled, Normal, Normal, Normal, Normal}},
        {"a move at the upper y and z faces", Editor::RosettaMode::Move, {{{4, 9, 8}, {1, 1, 2}}},
         {Normal, Normal, Disabled, Normal, Disabled, Normal}},
        {"a move of two bricks spanning x", Editor::RosettaMode::Move, {{{0, 4, 4}, {1, 1, 1}}, {{9, 0, 4}, {1, 1, 1}}},
         {Disabled, Disabled, Normal, Disabled, Normal, Normal}},
        {"a scale of one cell at the lower x face", Editor::RosettaMode::Scale, {{{0, 4, 4}, {1, 1, 1}}},
         {Normal, Disabled, Normal, Normal, Normal, Normal}},
        {"a scale two cells wide at the lower x face", Editor::RosettaMode::Scale, {{{0, 4, 4}, {2, 1, 1}}}, AllNormal},
        {"a scale at the upper x face", Editor::RosettaMode::Scale, {{{8, 4, 4}, {2, 1, 1}}},
         {Disabled, Normal, Normal, Normal, Normal, Normal}},
        {"a scale at the lower y and z faces", Editor::RosettaMode::Scale, {{{4, 0, 0}, {1, 1, 3}}},
         {Normal, Normal, Normal, Disabled, Normal, Normal}},
        {"a rotation of one brick", Editor::RosettaMode::Rotate, {{{0, 0, 0}, {1, 1, 1}}}, AllNormal},
        {"a rotation of two bricks", Editor::RosettaMode::Rotate, {{{4, 4, 4}, {1, 1, 1}}, {{6, 4, 4}, {1, 1, 1}}},
         AllDisabled},
    };
    // Each case places its bricks, selects exactly them, refreshes in its mode, then removes them
    // so the next case starts on an empty model.
    for (const auto& [what, mode, bricks, states] : cases)
    {
        std::vector<Model::IBrick*> selected;
        for (const auto& [cell, size] : bricks)
        {
            selected.push_back(Place(cell, size));
        }
        Select(selected);
        UpdateIn(mode);
        // While a brick is selected, the switch itself stays at state 1.
        EXPECT_EQ(pad.Switch().GetState(), Normal) << what;
        EXPECT_EQ(StatesOf(mode), states) << what;
        // The sets not shown are all enabled along with it.
        for (int set = 0; set < 3; ++set)
        {
            if (set != mode)
            {
                // In Rotate mode the hidden sets carry the same states as the shown one; in the
                // other modes they read all 1.
                EXPECT_EQ(StatesOf(set), mode == Editor::RosettaMode::Rotate ? states : AllNormal) << what << ", set " << set;
            }
        }
        for (Model::IBrick* brick : selected)
        {
            m_model->RemoveBrick(brick->GetPosition());
        }
    }

    // Without a selected brick, or without a selection at all, nothing can be done.
    Select({});
    // An empty selection and a null one both grey out every set and the switch.
    for (Editor::Selection* selection : {m_selection.get(), static_cast<Editor::Selection*>(nullptr)})
    {
        pad.UpdateButtonStates(selection, &m_limits);
        EXPECT_EQ(pad.Switch().GetState(), Disabled);
        for (int set = 0; set < 3; ++set)
        {
            EXPECT_EQ(StatesOf(set), AllDisabled) << set;
        }
    }
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(RosettaStage, KeepsItsPlaceInTheConfigurationAndRefusesOneItCannotRead)
{
    auto& pad = Build();
    // 65531 is −5 as a signed 16-bit value (65531 − 65536), which is how the configuration stores
    // it below.
    dynamic_cast<Ui::IRectangular&>(*pad.GetWidget()).SetPosition({65531, 20});
    // Closing, releasing and dropping the pad stores its position; the key is checked only after
    // all three.
    Windows().Close(pad.GetWidget()->GetId());
    Windows().ReleaseClosed();
    m_pad.reset();
    EXPECT_EQ(Config().Find(Editor::Settings::PositionRosetta.name).value_or(""), "{-5,20}");
    // A new pad reads the stored position back as the same unsigned 65531.
    EXPECT_EQ(dynamic_cast<Ui::IRectangular&>(*Build().GetWidget()).GetPosition(), (Ui::Pixels{65531, 20}));

    // A value with three components cannot be read as a position, so making a pad raises an
    // application error naming the key.
    Config().Set(Editor::Settings::PositionRosetta.name, "{1,2,3}");
    ::Test::ExpectApplicationError([] { Editor::MakeRosettaWindow({}, {}, {}); },
                                 "Failed to read configuration key: Editor/Position/Rosetta.");
}

TEST_F(RosettaStage, ShowsEachModesIconsAroundTheSwitch)
{
    auto& pad = Build();
    // One brick in the middle of the box leaves every direction usable in each mode.
    Select({Place({4, 4, 4})});
    const char* pictures[] = {"pad_move", "pad_rotate", "pad_size"};
    // The caption's pixels, right of the close button: each mode's title is drawn in the first
    // frame of the mode.
    std::vector<std::vector<Tools::Color>> captions;
    for (int mode = 0; mode < 3; ++mode)
    {
        UpdateIn(mode);
        ASSERT_EQ(StatesOf(mode), AllNormal);
        const auto& picture = Draw(pictures[mode]);
        const auto corner = dynamic_cast<Ui::IRectangular&>(*pad.GetWidget()).GetPosition();
        auto& caption = captions.emplace_back();
        // The caption band runs 88 × 24 pixels, x 36 to 123 and y 4 to 27 from the window's
        // corner.
        for (int y = 4; y < 28; ++y)
        {
            for (int x = 36; x < 124; ++x)
            {
                caption.push_back(picture.GetPixel(static_cast<unsigned short>(corner.m_x + x),
                                                   static_cast<unsigned short>(corner.m_y + y)));
            }
        }
        // The switch and the shown set sharp, each pixel its icon's texel.
        EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::SwitchRosettaUp, pad.Switch().GetPosition(),
                              ::Test::IconMatch::TexelForPixel))
            << pictures[mode];
        // The shown set is matched texel for pixel; the loop below uses the default match for
        // every set.
        for (std::size_t slot = 0; slot < Editor::RosettaSlotCount; ++slot)
        {
            const auto at = pad.Buttons(mode).All()[slot]->GetPosition();
            const auto suffix = Editor::RosettaDirections[slot].m_suffix;
            EXPECT_TRUE(ShowsIcon(picture, Editor::RosettaIconSets[mode].m_icons[slot].m_released, at,
                                  ::Test::IconMatch::TexelForPixel))
                << pictures[mode] << ": " << suffix;
            for (int set = 0; set < 3; ++set)
            {
                // The three sets share the cells; only the shown one may appear there.
                EXPECT_EQ(ShowsIcon(picture, Editor::RosettaIconSets[set].m_icons[slot].m_released, at), set == mode)
                    << pictures[mode] << ": " << Editor::RosettaIconSets[set].m_name << suffix;
            }
        }
    }
    // Each mode's caption pixels differ from the other two, so each title is drawn in the mode's
    // first frame.
    EXPECT_NE(captions[0], captions[1]);
    EXPECT_NE(captions[1], captions[2]);
    EXPECT_NE(captions[2], captions[0]);
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
