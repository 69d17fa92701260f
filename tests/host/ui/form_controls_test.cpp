/*
 * Exercises input fields, dropdowns and the console the way a user does, with taps, typed text and
 * key presses. Controls are stacked in rows on one canvas that belongs to the fixture, and the
 * input helpers go through Send(), which pushes an event and runs the frame loop before returning.
 * Text and keys name no target, so a test first taps the field that should receive them. Lists and
 * carets are looked up by object name, which makes those names part of what is tested.
 */
#include "host/console/console_commands.h"
#include "host/console/console_overlay.h"
#include "host/input/keyboard.h"
#include "host/scene/scene.h"
#include "host/ui/canvas.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;

class FormControls : public HostTest
{
protected:
    Ref<InputField> AddField(const InputFieldStyle& style = {})
    {
        return Instantiate([&](Builder root) { return InputField::Build(NextRow(root), style); }, _canvas);
    }

    Ref<Dropdown> AddDropdown(std::vector<std::string> options)
    {
        const auto dropdown = Instantiate([&](Builder root) { return Dropdown::Build(NextRow(root), {}); }, _canvas);
        dropdown->SetOptions(std::move(options));
        return dropdown;
    }

    void Send(InputEvent event)
    {
        Service<Input>().Push(std::move(event));
        RunFrames();
    }

    void Point(TouchPhase phase, Vec2 point) { Send(PointerInput{0, phase, point}); }
    // There are two overloads: this one takes a screen position, the other aims at the middle of
    // an object as it is placed at that moment.
    void Tap(Vec2 point)
    {
        Point(TouchPhase::Began, point);
        Point(TouchPhase::Ended, point);
    }
    void Tap(const Ref<SceneObject>& object) { Tap(object->Place().WorldRect().Center()); }
    void Type(std::string text) { Send(TextInput{std::move(text)}); }
    void Press(Key key) { Send(KeyInput{key}); }

private:
    // Rows are 120 units tall and 130 apart, so neighbours don't overlap. The offset grows with
    // the canvas's child count, hence a new control doesn't land on one that is still there.
    Builder NextRow(Builder root) { return root.At(Top, {0, 130.0f * _canvas->ChildCount()}).Size(800, 120); }

    // Built along with the fixture, before a test body runs, because the Add helpers need it as
    // their parent.
    Ref<SceneObject> _canvas = Instantiate([](Builder root) { root.With<Canvas>(); });
};

TEST_F(FormControls, AFieldTakesOnlyWhatItsTypeAndLimitAllow)
{
    // Each row gives a style, the typed text and what is kept of it. The limit counts accepted
    // characters: the integer field drops the plus, the space and the letter first, then stops
    // after 1234. It also counts characters rather than bytes, as the Hebrew letters take two
    // bytes each. The address keeps one @ and no doubled dot, and markup stays as plain text.
    for (auto [style, typed, kept] : {std::tuple{InputFieldStyle{ContentType::Integer, 4}, "+1 2a345", "1234"},
                                      {{ContentType::EmailAddress}, "a b..c@@d.é", "ab.c@d."},
                                      {{ContentType::Standard, 3}, "שלום", "שלו"},
                                      {{ContentType::Standard}, "a\n<b>b", "a<b>b"},
                                      {{ContentType::MultiLine}, "a\nb", "a\nb"}})
    {
        const auto field = AddField(style);
        Tap(field->Object());
        Type(typed);
        EXPECT_EQ(field->Value(), kept);
    }
}

TEST_F(FormControls, EditingGoesByCharactersAndAPasswordIsMasked)
{
    const auto field = AddField({.Type = ContentType::Password, .Placeholder = "Password"});
    std::vector<std::string> values;
    field->ValueChanged.Add(this, [&](const std::string& value) { values.push_back(value); });
    // The field has no focus yet, so this text must reach neither its value nor the list of
    // changes.
    Type("unheard");
    EXPECT_TRUE(field->Placeholder->Enabled());

    Tap(field->Object());
    Type("ação");
    // From the end of "ação", Left and Backspace remove ã, leaving "aço". At the start Backspace
    // has nothing to remove and reports no change, and Delete then takes the a.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        Press(key);
    EXPECT_THAT(values, ElementsAre("ação", "aço", "ço"));
    // One bullet for each remaining character, although ç takes two bytes.
    EXPECT_EQ(field->Label->Value(), "••");
    EXPECT_FALSE(field->Placeholder->Enabled());
}

TEST_F(FormControls, TheCaretStaysInViewOfALongText)
{
    const auto field = AddField();
    Tap(field->Object());
    Type(std::string(80, 'w'));
    // End and Home bring the caret to both ends of the text, so the view has to scroll each way.
    for (const Key key : {Key::End, Key::Home})
    {
        Press(key);
        const Vec2 caret = FindObject("Caret")->Place().Position();
        EXPECT_TRUE(FindObject("Viewport")->Place().Contains(caret));
    }
}

TEST_F(FormControls, TabSkipsWhatCannotBeUsedAndEnterSubmits)
{
    const auto first = AddField(), disabled = AddField(), last = AddField();
    disabled->SetInteractable(false);
    last->SetValue("old");
    std::string submitted;
    last->Submitted.Add(this, [&](const std::string& value) { submitted = value; });

    Tap(first->Object());
    Press(Key::Tab);
    // Typing after Tab replaces the old text; had it been added to it, "oldnew" would be
    // submitted.
    Type("new");
    Press(Key::Enter);
    EXPECT_EQ(submitted, "new");
    EXPECT_FALSE(first->IsFocused() || last->IsFocused());
}

TEST_F(FormControls, TheKeyboardStaysUpBetweenFieldsAndGoesWithThePage)
{
    auto& keyboard = Service<Keyboard>();
    keyboard.IsOnScreen = true;
    const auto first = AddField(), second = AddField();
    Tap(first->Object());
    // Visibility is checked after the press and again after the lift, since the focus moves from
    // one field to the other in between and the keyboard must not drop in either step.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
    {
        Point(phase, second->Place().WorldRect().Center());
        EXPECT_TRUE(keyboard.IsVisible());
    }
    EXPECT_TRUE(second->IsFocused());

    // The focused field goes without being left first, and the keyboard has to notice that.
    second->Object()->Destroy();
    RunFrames(2);
    EXPECT_FALSE(keyboard.IsVisible());
}

TEST_F(FormControls, ADropdownTellsOfAChangedChoiceOnly)
{
    const auto dropdown = AddDropdown({"one", "two", "three"});
    // Sits in the next row, beneath the opened list. A tap on an item must not get through and
    // focus it.
    const auto covered = AddField();
    std::vector<int> choices;
    dropdown->ValueChanged.Add(this, [&](int index) { choices.push_back(index); });

    // Item 0 is the choice from the start and the second tap on item 2 repeats the first, so just
    // one change is reported.
    for (const char* item : {"Item 0", "Item 2", "Item 2"})
    {
        Tap(dropdown->Object());
        Tap(FindObject(item));
    }
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_EQ(dropdown->Caption->Value(), "three");
    EXPECT_FALSE(covered->IsFocused());
}

TEST_F(FormControls, AnOpenListStaysOnScreenAndClosesOutsideOrWithItsOwner)
{
    const auto dropdown = AddDropdown(std::vector<std::string>(40, "option"));
    Tap(dropdown->Object());
    // Forty rows are far taller than the screen; the list must not run below its bottom edge.
    EXPECT_GE(FindObject("List")->Place().WorldRect().Min.y, 0);
    Tap({5, 5});
    EXPECT_FALSE(FindObject("List"));

    Tap(dropdown->Object());
    ASSERT_TRUE(FindObject("List"));
    // Hides the owner while the list is open, to show that the list doesn't outlive it.
    dropdown->SetObjectActive(false);
    RunFrames();
    EXPECT_FALSE(FindObject("List"));
}

TEST_F(FormControls, AnOpenListIsAsTallAsItsRowsUnlessItsModelWishesAHeight)
{
    // Rows of 120 units, and 12 above and below them.
    for (auto [wish, height] : {std::pair{std::optional<float>{}, 384.0f}, {120.0f, 144.0f}, {240.0f, 264.0f}})
    {
        const auto dropdown = AddDropdown({"one", "two", "three"});
        // An empty wish leaves the height to the rows: 3 * 120 + 24 = 384. A wish replaces the
        // rows' 360, and the 24 still come on top.
        dropdown->TemplateLayout->SetWanted({.Height = wish});
        Tap(dropdown->Object());
        // The dropdown is known to be 120 units tall, so its height in pixels gives the canvas's
        // scale without assuming the screen's size.
        const float unitsPerPixel = 120 / dropdown->Place().WorldRect().Height();
        EXPECT_NEAR(FindObject("List")->Place().WorldRect().Height() * unitsPerPixel, height, 0.5f) << wish.value_or(0);
        // Both the list and its owner have to go before the next round, which looks a list up by
        // the same name.
        dropdown->Close();
        dropdown->Object()->Destroy();
        RunFrames();
    }
}

TEST_F(FormControls, TheConsoleShowsWhatACommandLogs)
{
    Instantiate(ConsoleOverlay::Build);
    Service<ConsoleCommands>().Register("user", "", {this, [] { Log::Info("id 7"); }});
    Press(Key::Console);
    // Typed without a tap, since opening the console puts the focus in its input line.
    Type("user");
    Press(Key::Enter);
    // The command is echoed before its output, and the logged line still reaches the ordinary log
    // as well.
    EXPECT_EQ(FindObject("Output")->GetComponent<Text>()->Value(), "> user\nid 7");
    EXPECT_TRUE(Logged.Contains("id 7"));
}

}
}
