// Text buttons: the keys their builder reads, their parts and where the texts sit, and the two
// looks that Press and Release swap.
#include "TextButton.h"
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>
#include <trellis/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ButtonPtr = boost::intrusive_ptr<Ui::ITextButton>;

// Builds a button named "Ok" showing "OK", 4 by 2 cells, of kind Confirm at z 7. The borderless
// flag picks the two-text form, and with 16-pixel cells the button is 64 by 32.
Ui::TextButtonDescription Description(std::uint8_t borderless = 0)
{
    return {"Ok", L"OK", {4, 2}, Ui::ButtonKind::Confirm, 7, borderless};
}

std::vector<std::string> Names(const std::vector<Ui::IWidget*>& widgets)
{
    std::vector<std::string> names;
    for (const Ui::IWidget* widget : widgets)
    {
        names.push_back(widget->GetName());
    }
    return names;
}

// Index 0 is the pressed text and 1 the released text, following the children's creation order.
// The reference dynamic_cast throws std::bad_cast if the child is not text.
Ui::IText& TextPart(Ui::ITextButton& button, std::size_t index)
{
    return dynamic_cast<Ui::IText&>(*button.GetChildren()[index]);
}

class TextButtonTest : public UiTest::WithAssetTools
{
protected:
    // Every instance the recording renderer made, with the name it was made under.
    std::vector<const ::Test::FakeInstance*> Instances() const
    {
        // A set merges instances that more than one look-up reaches, so each is listed once, in
        // address order.
        std::set<const ::Test::FakeInstance*> instances;
        for (const auto& lookUp : m_prism->LookUps())
        {
            for (const auto& instance : m_prism->Renderable(lookUp.name, lookUp.kind)->Instances())
            {
                instances.insert(instance.get());
            }
        }
        return {instances.begin(), instances.end()};
    }
};

TEST_F(TextButtonTest, TheBuilderReadsItsKeysInOrderAndNamesTheFirstUnreadable)
{
    for (const std::uint8_t borderless : {0, 1})
    {
        // Borderless buttons read Ui/Font/Borderless where framed ones read
        // Ui/NormalSecondaryColor, so the two key lists differ only in the last key.
        const std::vector<std::string> keys = {"Ui/Font/CellSize", "Ui/Font/Foreground", "Ui/Font/Shadow", "Ui/BaseColor",
                                               borderless ? "Ui/Font/Borderless" : "Ui/NormalSecondaryColor"};
        for (const auto& key : keys)
        {
            // All keys start unreadable, so the build fails on the first key it reads. Each pass
            // then fixes that key, which leaves the next one in order as the first bad key.
            Config().Set(key, "{300,1,1}");
        }
        for (const auto& key : keys)
        {
            ::Test::ExpectApplicationError([&] { Ui::MakeTextButton(Description(borderless)); },
                                           "Failed to read configuration key: " + key + ".");
            Config().Set(key, key == "Ui/Font/CellSize" ? "{16,16}" : "{1,2,3}");
        }
        // The five refused builds in each pass leave the renderer with nothing made.
        EXPECT_EQ(m_prism->RenderableCount(), 0u) << "a refused build makes nothing";
    }
}

TEST_F(TextButtonTest, EveryPartIsNamedHasItsInstanceAndStartsHidden)
{
    const auto button = Ui::MakeTextButton(Description());
    EXPECT_THAT(Names(button->GetChildren()),
                ElementsAre("Ok/pressed_text", "Ok/released_text", "Ok/pressed_frame", "Ok/released_frame"));
    std::set<std::string> made;
    for (const auto* instance : Instances())
    {
        made.insert(instance->Name());
        EXPECT_FALSE(instance->IsVisible()) << instance->Name();
    }
    // Each frame part makes two instances, frame and panel, and each text makes one, six in all.
    EXPECT_THAT(made, ElementsAre("Ok/pressed_frame/frame", "Ok/pressed_frame/panel", "Ok/pressed_text",
                                  "Ok/released_frame/frame", "Ok/released_frame/panel", "Ok/released_text"));
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(button->GetZDepth(), 2);
    // A GetZ of 0 against the text's 7 shows that the button's own z starts apart from its parts'
    // z.
    EXPECT_EQ(button->GetZ(), 0) << "the parts keep the description's z until the first SetZ";
    EXPECT_EQ(TextPart(*button, 0).GetZ(), 7);
    EXPECT_EQ(button->GetSize(), (Ui::Pixels{64, 32}));
    EXPECT_EQ(button->GetText(), L"OK");
    EXPECT_EQ(button->GetKind(), Ui::ButtonKind::Confirm);
}

TEST_F(TextButtonTest, TextsAreThreeQuartersOfTheHeightInTheirLooksColours)
{
    for (const std::uint8_t borderless : {0, 1})
    {
        auto description = Description(borderless);
        description.m_name = borderless ? "Plain" : "Framed";
        const auto button = Ui::MakeTextButton(description);
        // Only the pressed colour depends on the flag. The text height of 24 is three quarters of
        // the 32-pixel button.
        const Common::Rgb pressed = borderless ? Common::Rgb{150, 150, 150} : Common::Rgb{30, 60, 90};
        EXPECT_EQ(TextPart(*button, 0).GetStyle(), (Ui::TextStyle{"Lato", 24, pressed})) << description.m_name;
        EXPECT_EQ(TextPart(*button, 1).GetStyle(), (Ui::TextStyle{"Lato", 24, {250, 250, 250}})) << description.m_name;
        EXPECT_EQ(TextPart(*button, 1).GetText(), L"OK");
    }
}

TEST_F(TextButtonTest, ABorderlessButtonIsItsTwoTexts)
{
    const auto button = Ui::MakeTextButton(Description(1));
    EXPECT_THAT(Names(button->GetChildren()), ElementsAre("Ok/pressed_text", "Ok/released_text"));
    // Without frames, the depth drops to 1.
    EXPECT_EQ(button->GetZDepth(), 1);
    button->Press();
    // SetZ after a press reaches the pressed text, which the press has shown.
    button->SetZ(12);
    EXPECT_EQ(TextPart(*button, 0).GetZ(), 12);
    EXPECT_TRUE(TextPart(*button, 0).IsShown());
}

TEST_F(TextButtonTest, PressAndReleaseSwapTheLooksAndReleaseAlwaysTells)
{
    const auto button = Ui::MakeTextButton(Description());
    std::vector<std::string> heard;
    // Each link records its event name only when the value is this button's id, so a wrong id
    // shows up in the list.
    const auto listen = [&](boost::intrusive_ptr<Ui::IUiLink> link, std::string event) {
        link->SetCallback([&heard, event, id = button->GetId()](std::uint64_t value) {
            heard.push_back(value == id ? event : "wrong id");
        });
        return link;
    };
    const auto links = {listen(button->OnPressed(), "pressed"), listen(button->OnReleased(), "released"),
                        listen(button->OnHovered(), "hovered"), listen(button->OnHoveredPressed(), "hovered pressed")};
    const auto shownParts = [&] {
        std::vector<std::string> shown;
        for (Ui::IWidget* part : button->GetChildren())
        {
            if (part->IsShown())
            {
                shown.push_back(part->GetName());
            }
        }
        return shown;
    };

    button->Show();
    EXPECT_THAT(shownParts(), ElementsAre("Ok/released_text", "Ok/released_frame"));
    button->Press();
    EXPECT_FALSE(button->IsReleased());
    EXPECT_THAT(shownParts(), ElementsAre("Ok/pressed_text", "Ok/pressed_frame"));
    button->Hover();
    // A hover while pressed tells both the hovered and hovered-pressed links. Each Release tells
    // even when the button is already released, and the hover after release tells only hovered.
    button->Release();
    button->Release();
    button->Hover();
    EXPECT_TRUE(button->IsShown());
    EXPECT_THAT(heard, ElementsAre("pressed", "hovered", "hovered pressed", "released", "released", "hovered"));

    button->SetState(2);
    // Setting state 2 reads back as 1, and the button still presses afterwards.
    EXPECT_EQ(button->GetState(), 1u);
    button->Press();
    EXPECT_FALSE(button->IsReleased()) << "a text button is never disabled";

    button->Close();
    // After Close, Show has no effect on the button or its parts.
    button->Show();
    EXPECT_TRUE(shownParts().empty());
    EXPECT_FALSE(button->IsShown());
}

class TextButtonPlacement : public UiTest::WithFakeGlyphs
{
};

TEST_F(TextButtonPlacement, TheTextSitsAQuarterHeightInAndCentredByItsCapHeight)
{
    // 12-pixel cells make the button 48 by 24.
    Config().Set("Ui/Font/CellSize", "{12,12}");
    const auto button = Ui::MakeTextButton(Description());
    ASSERT_EQ(button->GetSize(), (Ui::Pixels{48, 24}));
    button->SetPosition({100, 50});
    EXPECT_EQ(button->GetPosition(), (Ui::Pixels{100, 50}));
    // 24 high with a cap height of 10: 6 in and 7 down; the pressed text one more each way.
    EXPECT_EQ(TextPart(*button, 1).GetPosition(), (Ui::Pixels{106, 57}));
    EXPECT_EQ(TextPart(*button, 0).GetPosition(), (Ui::Pixels{107, 58}));
    // Children 2 and 3 are the frames, and both sit at the button's own position.
    EXPECT_EQ(Ui::RectangleOf(*button->GetChildren()[2]).GetPosition(), (Ui::Pixels{100, 50}));
    EXPECT_EQ(Ui::RectangleOf(*button->GetChildren()[3]).GetPosition(), (Ui::Pixels{100, 50}));

    // 65535 wraps to -1, so texts and frames move one right and one up.
    button->Move({1, 65535});
    EXPECT_EQ(TextPart(*button, 1).GetPosition(), (Ui::Pixels{107, 56}));
    EXPECT_EQ(Ui::RectangleOf(*button->GetChildren()[3]).GetPosition(), (Ui::Pixels{101, 49}));
}

TEST_F(TextButtonPlacement, ACapHeightAboveTheButtonCentresUpwardTruncatingTowardZero)
{
    Config().Set("Ui/Font/CellSize", "{12,12}");
    m_glyphs->m_capHeight = 27;
    // The cap height changes only the vertical place; the text still starts 6 in.
    const auto button = Ui::MakeTextButton(Description());
    button->SetPosition({100, 50});
    // (24 - 27) / 2 is -1.
    EXPECT_EQ(TextPart(*button, 1).GetPosition(), (Ui::Pixels{106, 49}));
}
} // namespace
