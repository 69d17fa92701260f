/*
 * Checks that layouts arrange again when something they depend on changes, and rest otherwise. A
 * column with a wrapping title, a box, a nested list and a last box is built on a canvas, and its
 * layout counts its own runs. The main test applies one change at a time to a new column, looks at
 * whether the count rose, waits for it to stand still, and compares the result with a layout done
 * afresh. The other test checks that a change in the nested list reaches the column around it
 * within one round of frames.
 */
#include "host/scene/screen.h"
#include "host/ui/canvas.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

constexpr std::string_view LONG_TITLE =
    "A title long enough to take two lines or three on a screen of any width at all";

/// A column that counts how often it arranges.
class CountedColumn : public LineLayout
{
public:
    CountedColumn() : LineLayout({.Direction = Axis::Vertical, .Spacing = 10, .StretchAcross = true}) {}

    void Arrange(Axis axis) override
    {
        // Counts calls for an axis, not whole layout passes, so the tests compare it with an
        // earlier count instead of expecting a fixed number.
        ++Count;
        LineLayout::Arrange(axis);
    }

    int Count = 0;
};

/// On a canvas: a column along the top of the screen that fits its height to a wrapping title, a box with wishes, a
/// list of its own that holds an item with wishes, and a last box.
struct Column
{
    Ref<SceneObject> Root;
    Ref<CountedColumn> Layout;
    Ref<Text> Title;
    Ref<LayoutElement> BoxWishes, InnerWishes;
    Ref<SceneObject> Box, Last;

    static Column Build()
    {
        Column built;
        built.Root = Instantiate([&](Builder root) {
            root.Add<Canvas>(Vec2(1280, 720));
            // The column is tied to the screen's top edge, so its width follows the canvas, while
            // its height follows its items.
            const Builder column = root.Child("Column").Edge(Top, 0).With<SizeFitter>(Axis::Vertical);
            built.Layout = column.Add<CountedColumn>();
            built.Title = column.Child("Title").Label("A title", {.Size = 40});
            built.Box = column.Child("Box").Size(400, 100);
            // The wish is put on the box itself, through a builder made for it, and is kept so
            // that a test can change or disable it.
            built.BoxWishes = column.On(built.Box).Add<LayoutElement>(LayoutElement::Wishes{.Height = 100});
            // The inner list has no fitter. Its height is given by the column, which has to learn
            // of the item's wish through it.
            const Builder inner = column.Child("Inner").With<LineLayout>(LineStyle{.Direction = Axis::Vertical});
            built.InnerWishes =
                inner.Child("Item").Size(400, 50).Add<LayoutElement>(LayoutElement::Wishes{.Height = 50});
            built.Last = column.Child("Last").Size(400, 100);
        });
        return built;
    }

    /// Where everything below the top object is on the screen.
    std::vector<Rect> Rects() const
    {
        // The top object is left out; the changes are made to what lies below it.
        std::vector<Rect> rects;
        Add(*Root, rects);
        return rects;
    }

private:
    static void Add(const SceneObject& object, std::vector<Rect>& rects)
    {
        // Goes depth first in sibling order, so two lists taken from an unchanged tree match entry
        // by entry.
        for (const SceneObject& child : object.EachChild())
        {
            rects.push_back(child.Place().WorldRect());
            Add(child, rects);
        }
    }
};

using Layouts = HostTest;

TEST_F(Layouts, ArrangeAgainOnlyAfterSomethingTheyReadOrPlaceHasChanged)
{
    struct Change
    {
        std::string_view Name;
        // Whether the column has to arrange again. Turning and squeezing an item are the cases
        // besides "nothing" where it must not, as they leave the item's place in the column alone.
        bool IsRead;
        std::function<void(Column&)> Make;
    };
    const std::vector<Change> changes{
        {"nothing", false, [](Column&) {}},
        {"an item turned", false, [](Column& c) { c.Last->Place().SetAngle(10); }},
        {"an item squeezed", false, [](Column& c) { c.Last->Place().SetSqueeze(0.9f); }},
        {"the title's text", true, [](Column& c) { c.Title->SetValue(std::string(LONG_TITLE)); }},
        {"the title's font size", true, [](Column& c) { c.Title->SetFontSize(60); }},
        {"an item's wishes", true, [](Column& c) { c.BoxWishes->SetWanted({.Height = 150}); }},
        {"an item's wishes disabled", true, [](Column& c) { c.BoxWishes->SetEnabled(false); }},
        {"a wish in a list within", true, [](Column& c) { c.InnerWishes->SetWanted({.Height = 80}); }},
        {"an item hidden", true, [](Column& c) { c.Box->SetActive(false); }},
        {"an item moved by code", true,
         [](Column& c) {
             // The column places this item itself, so it has to notice when other code moves it,
             // and put it back.
             c.Last->Place().SetAnchoredPosition({30, -30});
         }},
        {"an item resized by code", true,
         [](Column& c) {
             c.Last->Place().SetSizeDelta({10, 10});
         }},
        {"an item's pivot", true, [](Column& c) { c.Last->Place().SetPivot(TopLeft); }},
        {"the items reordered", true, [](Column& c) { c.Last->SetAsFirstSibling(); }},
        {"an item added", true,
         [](Column& c) {
             SceneObject::Create("New", c.Layout->Object())->Place().SetSizeDelta({400, 30});
         }},
        {"an item destroyed", true, [](Column& c) { c.Box->DestroyImmediately(); }},
        {"an item taken elsewhere", true, [](Column& c) { c.Box->SetParent(c.Root); }},
        {"the column's spacing", true,
         [](Column& c) {
             LineStyle style = c.Layout->Style();
             // The style is changed on a copy and handed back whole, which is how the layout
             // learns of it.
             style.Spacing = 30;
             c.Layout->SetStyle(style);
         }},
        {"the screen resized", true,
         [](Column&) {
             Screen::Resize({900, 720});
         }},
    };
    for (const Change& change : changes)
    {
        // The last change leaves the screen narrower, so the size is set anew for each round and
        // no case depends on the one before it.
        Screen::Resize({1280, 720});
        Column column = Column::Build();
        // Lets the first layout finish, so that runs counted later are due to the change.
        RunFrames(3);
        const int before = column.Layout->Count;
        change.Make(column);
        RunFrames();
        // Holds both ways: a change that is read must raise the count, and one that isn't must
        // leave it as it was.
        EXPECT_EQ(column.Layout->Count > before, change.IsRead) << change.Name;

        // The layout may take these frames to settle. Three more must then add no run, which
        // catches a layout that keeps setting itself off.
        RunFrames(2);
        const int settled = column.Layout->Count;
        RunFrames(3);
        EXPECT_EQ(column.Layout->Count, settled) << change.Name << ": still arranging";
        // Arranging everything afresh, as when it is shown again, moves nothing: nothing was left unarranged.
        const auto rects = column.Rects();
        // Hiding and showing the top object forces a full layout. An item hidden by the change
        // stays hidden, as only the top object is switched here.
        column.Root->SetActive(false);
        column.Root->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(column.Rects(), rects) << change.Name;
        // Gone at once, so the next round's column is alone.
        column.Root->DestroyImmediately();
    }
}

TEST_F(Layouts, AWishWithinAListMovesTheItemsOfTheListAroundItInTheSameFrame)
{
    Column column = Column::Build();
    RunFrames(3);
    const float bottom = column.Last->Place().WorldRect().Min.y;
    column.InnerWishes->SetWanted({.Height = 80});
    RunFrames();
    // The wish grows from 50 to 80, so the inner list grows by 30 and the last box moves down as
    // much. One call to RunFrames() must do: the inner list's new height has to be known before
    // the column places its items.
    EXPECT_FLOAT_EQ(column.Last->Place().WorldRect().Min.y, bottom - 30);
}

}
}
