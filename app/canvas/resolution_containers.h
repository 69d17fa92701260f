/*
 * Lets a template supply an element in a phone and a tablet version, while the rest of the code
 * deals with one. The containers differ in what they hold, but all hand out plain scene objects,
 * so ProvidedElementWithResolution can switch between versions without knowing their kind.
 */
#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace Moonpebble
{

inline namespace AppLayer
{

/// The phone's and the tablet's version of one element. They may be the same object; the template sets them.
class BaseUiContainer : public UiElementBase
{
public:
    virtual Ref<SceneObject> MobileElement() const = 0;
    virtual Ref<SceneObject> TabletElement() const = 0;

protected:
    // The two overloads let a container return a component or an object in the same way. A
    // component is dereferenced here, so its reference must be set by then.
    static Ref<SceneObject> ObjectOf(const Ref<Component>& element) { return element->Object(); }
    static Ref<SceneObject> ObjectOf(const Ref<SceneObject>& element) { return element; }
};

class ButtonUIContainer : public BaseUiContainer
{
public:
    Ref<Button> _btnMobileElement, _btnTabletElement;
    Ref<SceneObject> MobileElement() const override { return ObjectOf(_btnMobileElement); }
    Ref<SceneObject> TabletElement() const override { return ObjectOf(_btnTabletElement); }
};

class TextUIContainer : public BaseUiContainer
{
public:
    Ref<Text> _txtMobileElement, _txtTabletElement;
    Ref<SceneObject> MobileElement() const override { return ObjectOf(_txtMobileElement); }
    Ref<SceneObject> TabletElement() const override { return ObjectOf(_txtTabletElement); }
};

class TransformUIContainer : public BaseUiContainer
{
public:
    Ref<SceneObject> _mobileElement, _tabletElementElement;
    Ref<SceneObject> MobileElement() const override { return _mobileElement; }
    Ref<SceneObject> TabletElement() const override { return _tabletElementElement; }
};

/// Whenever it becomes active, switches on the version that suits the device.
class ProvidedElementWithResolution : public UiElementBase
{
public:
    explicit ProvidedElementWithResolution(Ref<BaseUiContainer> container) : _resolutionComponent(std::move(container))
    {}

    // Asks for the device anew at each call, so it does not depend on OnActivated having run. T is
    // looked up on the chosen version, so both versions should carry such a component.
    template <class T>
    Ref<T> GetTemplate() const
    {
        return Current()->GetComponent<T>();
    }

    void OnActivated() override;

private:
    Ref<SceneObject> Current() const;

    // Used without a check, here and in OnActivated, so it must not be empty.
    Ref<BaseUiContainer> _resolutionComponent;
};

}
}
