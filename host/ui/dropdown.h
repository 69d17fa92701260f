#pragma once

#include "host/scene/builder.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/layout.h"
#include "host/ui/text.h"

namespace Moonpebble
{

/// Shows one of several options and, when tapped, a list of them in front of everything else on its canvas. The list's
/// rows are as large as the control and are called "Item 0", "Item 1" and so on.
class Dropdown : public Selectable
{
public:
    /// Adds a drop-down, or a `T` derived from it, and its parts to an object. Whatever that object draws is the
    /// background.
    template <std::derived_from<Dropdown> T = Dropdown>
    static Ref<T> Build(Builder object, const TextStyle& lettering)
    {
        const Ref<T> dropdown = object.Add<T>();
        dropdown->AddParts(object, lettering);
        return dropdown;
    }

    Event<int> ValueChanged;

    Ref<Text> Caption;
    /// Has no picture until it is given one.
    Ref<RawImage> Arrow;
    /// Never drawn themselves: each row copies their look when the list opens.
    Ref<Text> ItemLabel;
    Ref<RawImage> ItemBackground;
    /// On the model of the list. A height that it wishes is that of the open list's rows, which otherwise is as tall
    /// as they all are; either way the list keeps to the screen and scrolls.
    Ref<LayoutElement> TemplateLayout;

    const std::vector<std::string>& Options() const { return _options; }
    /// The value stays within them, without a word to anybody.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);

    int Value() const { return _value; }
    /// Empty when there are no options.
    std::string ChosenOption() const { return _options.empty() ? "" : _options[_value]; }
    /// An index out of range is clamped.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_overlay); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;
    void OnDeactivated() override;
    void Animate() override;

protected:
    /// The rows of the open list. It closes up around those that are deactivated.
    std::vector<Ref<SceneObject>> Items() const;

private:
    void AddParts(Builder object, const TextStyle& lettering);
    void BuildList(Builder overlay);
    void BuildItem(Builder item, int index);
    void PlaceList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _overlay;
    Ref<SceneObject> _list;
    Ref<SceneObject> _rows;
};

}
