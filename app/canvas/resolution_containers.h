#pragma once

#include "framework/views/ui_element_base.h"

namespace Moonpebble
{

class Button;
class Text;

inline namespace AppLayer
{

/// The phone's and the tablet's version of one element. They may be the same object.
class BaseUiContainer : public UiElementBase
{
public:
    virtual Ref<SceneObject> MobileElement() const = 0;
    virtual Ref<SceneObject> TabletElement() const = 0;
};

template <class Element>
class UiContainer : public BaseUiContainer
{
public:
    UiContainer(const Ref<Element>& mobile, const Ref<Element>& tablet)
        : _mobile(ObjectOf(mobile)), _tablet(ObjectOf(tablet))
    {}

    Ref<SceneObject> MobileElement() const override { return _mobile; }
    Ref<SceneObject> TabletElement() const override { return _tablet; }

private:
    static Ref<SceneObject> ObjectOf(const Ref<SceneObject>& object) { return object; }
    static Ref<SceneObject> ObjectOf(const Ref<Component>& component) { return component->Object(); }

    Ref<SceneObject> _mobile;
    Ref<SceneObject> _tablet;
};

using ButtonUIContainer = UiContainer<Button>;
using TextUIContainer = UiContainer<Text>;
using TransformUIContainer = UiContainer<SceneObject>;

/// Whenever it becomes active, switches on the version that suits the device.
class ProvidedElementWithResolution : public UiElementBase
{
public:
    explicit ProvidedElementWithResolution(Ref<BaseUiContainer> container) : _resolutionComponent(std::move(container))
    {}

    template <class T>
    Ref<T> GetTemplate() const
    {
        return Current()->GetComponent<T>();
    }

    void OnActivated() override;

private:
    Ref<SceneObject> Current() const;

    Ref<BaseUiContainer> _resolutionComponent;
};

}
}
