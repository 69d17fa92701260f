/*
 * Checks that a graphic changed after it was drawn ends up with the same geometry as one changed
 * before its first drawing. A table pairs templates for panels, images, textures and labels with
 * changes to their place or style. For each pair, one object is drawn, changed and drawn again,
 * and a second one is changed at once and drawn twice. Geometry kept from an earlier drawing and
 * wrongly reused shows up as a difference between the two. The comparison is exact, so both
 * objects must be built and drawn under the same conditions.
 */
#include <functional>

#include "host/graphics/draw_list.h"
#include "host/runtime.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using KeptDrawing = HostTest;

/// What the scene draws, to the bit.
struct Drawing
{
    // Eight numbers for each vertex: position, tint and texture coordinates. The texture itself
    // isn't recorded, so a change has to alter one of these, or the indices, to be noticed.
    std::vector<float> Vertices;
    std::vector<int> Indices;

    bool operator==(const Drawing&) const = default;
};

Drawing Draw()
{
    // The list starts empty on each call, so it holds one drawing of the whole scene. That is why
    // the object under test must be alone there.
    DrawList list;
    Runtime::Current().Draw(list);
    Drawing drawing;
    for (const Vertex& vertex : list.Vertices())
        drawing.Vertices.insert(drawing.Vertices.end(),
                                {vertex.Position.x, vertex.Position.y, vertex.Tint.r, vertex.Tint.g, vertex.Tint.b,
                                 vertex.Tint.a, vertex.Uv.x, vertex.Uv.y});
    drawing.Indices.assign(list.Indices().begin(), list.Indices().end());
    return drawing;
}

TEST_F(KeptDrawing, AGraphicChangedAfterItWasDrawnDrawsWhatOneMadeSoDraws)
{
    const SpritePtr sprite = Sprite::Create(Texture::FromRgba(8, 8, Bytes(4 * 8 * 8, 0xFF)), Insets(3));
    // Its 2:1 shape and other insets make it yield different vertices from the square sprite.
    // Fitted into 200 by 120, the square takes 120 by 120 and this one 200 by 100.
    const SpritePtr other = Sprite::Create(Texture::FromRgba(16, 8, Bytes(4 * 16 * 8, 0x80)), Insets(2));
    const PanelStyle style{.Fill = Colors::WHITE,
                           .Radius = 40,
                           .Border = {Color::Hex(0xFF0000), 8},
                           .Shadow = {Colors::BLACK.WithAlpha(0.3f)}};
    // The templates only build; the size comes from the caller, so the same 200 by 120 goes for
    // them all.
    const auto panel = [&](Builder root) { root.Fill(style); };
    const auto picture = [&](Builder root) { root.Add<Image>(sprite, Fit::Contain)->CornerRadius = 30; };
    const auto sliced = [&](Builder root) { root.Add<Image>(sprite)->Type = ImageType::Sliced; };
    const auto filled = [&](Builder root) {
        const Ref<Image> image = root.Add<Image>(sprite);
        image->Type = ImageType::Filled;
        image->Method = FillMethod::Clockwise;
        image->FillAmount = 0.3f;
    };
    const auto texture = [&](Builder root) { root.Add<RawImage>(Fit::Cover, 20)->Texture = other->Texture; };
    const auto label = [&](Builder root) {
        root.Label("Robin's garden", {.Size = 40, .Outline = {Colors::BLACK, 3}, .Shadow = {Colors::BLACK, {2, -2}}});
    };

    // Fractions of a pixel are used on purpose in both directions, so that a result shifted by
    // whole pixels would not pass.
    const auto move = [](SceneObject& object) { object.Place().SetLocalPosition({70.5f, -31.25f}); };
    const auto turn = [](SceneObject& object) { object.Place().SetAngle(17); };
    const auto grow = [](SceneObject& object) { object.Place().SetScale(1.7f); };
    // As a pulsing button does, too little for the glyphs' images to change.
    const auto swell = [](SceneObject& object) { object.Place().SetScale(1.01f); };
    // Both sides change, and by different factors, so stretching the old vertices evenly can't
    // give the right result.
    const auto resize = [](SceneObject& object) { object.Place().SetSize({260, 90}); };
    // Goes through the common base of the graphics, so one function serves panels, pictures and
    // labels.
    const auto fade = [](SceneObject& object) { object.GetComponent<Graphic>()->SetAlpha(0.5f); };
    const auto image = [](SceneObject& object) { return object.GetComponent<Image>(); };

    using Change = std::function<void(SceneObject&)>;
    // The text in each row names the case in failure messages, as the loop would not otherwise
    // tell which pair went wrong.
    for (const auto& [build, change, what] : std::initializer_list<std::tuple<ObjectTemplate, Change, const char*>>{
             {panel, move, "a moved panel"},
             {panel, turn, "a turned panel"},
             {panel, grow, "a grown panel, whose soft edges stay a pixel wide"},
             {panel, resize, "a resized panel"},
             {panel, fade, "a faded panel"},
             {panel, [](SceneObject& o) { o.GetComponent<Panel>()->Style.Radius = 10; }, "a panel's new radius"},
             {picture, move, "a moved rounded picture"},
             {picture, grow, "a grown rounded picture"},
             {picture, fade, "a faded rounded picture"},
             {picture, [&](SceneObject& o) { image(o)->Sprite = other; }, "a picture's new sprite"},
             {picture, [&](SceneObject& o) { image(o)->Fitting = Fit::Cover; }, "a picture's new fit"},
             {picture, [&](SceneObject& o) { image(o)->BlurRadius = 6; }, "a picture's blur"},
             {sliced, resize, "a resized sliced picture"},
             {sliced, [&](SceneObject& o) { image(o)->Sprite = other; }, "a sliced picture's new sprite"},
             {sliced, [&](SceneObject& o) { image(o)->UnitsPerPixel = 4; }, "a sliced picture's new units"},
             {sliced, [&](SceneObject& o) { image(o)->Type = ImageType::Tiled; }, "a sliced picture now tiled"},
             {filled, [&](SceneObject& o) { image(o)->FillAmount = 0.8f; }, "a filled picture's new amount"},
             {filled, [&](SceneObject& o) { image(o)->Method = FillMethod::BottomToTop; }, "a new fill method"},
             {texture, turn, "a turned texture"},
             {label, swell, "a label grown a little"},
             {label, [](SceneObject& o) { o.Place().SetScale(3); }, "a label grown into larger glyphs"},
             {label, fade, "a faded label"},
             {texture,
              [&](SceneObject& o) {
                  o.GetComponent<RawImage>()->UvRect = {{0.5f, 0}, {0.5f, 1}};
              },
              "a texture's new part"},
         })
    {
        // Makes one object and returns its two drawings. With true, the change falls between them;
        // with false, it comes before the first, so there is no earlier geometry to reuse and the
        // second drawing repeats an unchanged object.
        const auto made = [&](bool isChangedLater) {
            const Ref<SceneObject> object = Instantiate([&](Builder root) { build(root.Size(200, 120)); });
            if (!isChangedLater)
                change(*object);
            // Frames run before each drawing, so that layout and other updates have caught up with
            // the change in both variants.
            RunFrames();
            const Drawing before = Draw();
            if (isChangedLater)
                change(*object);
            RunFrames();
            const Drawing after = Draw();
            // Removes the object and lets a frame pass, or it would turn up in the next object's
            // drawings.
            object->Destroy();
            RunFrames();
            return std::pair(before, after);
        };
        const auto [unchanged, changed] = made(true);
        const auto [fresh, again] = made(false);
        // Guards the check below: a change without visible effect would make the other comparisons
        // pass without testing anything.
        EXPECT_NE(unchanged, changed) << what << " draws as before";
        // The heart of the test: the history of an object must leave no trace in its vertices or
        // indices.
        EXPECT_EQ(changed, fresh) << what << " draws otherwise than one made so";
        // Nothing changed between these two, so repeating a drawing must not alter it.
        EXPECT_EQ(fresh, again) << what << " draws otherwise a second time";
    }
}

}
}
