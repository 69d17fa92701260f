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

class ButtonUIContainer : public BaseUiContainer
{
public:
    ButtonUIContainer(Ref<Button> mobile, Ref<Button> tablet)
        : _btnMobileElement(std::move(mobile)), _btnTabletElement(std::move(tablet))
    {}

    Ref<SceneObject> MobileElement() const override;
    Ref<SceneObject> TabletElement() const override;

private:
    Ref<Button> _btnMobileElement;
    Ref<Button> _btnTabletElement;
};

class TextUIContainer : public BaseUiContainer
{
public:
    TextUIContainer(Ref<Text> mobile, Ref<Text> tablet)
        : _txtMobileElement(std::move(mobile)), _txtTabletElement(std::move(tablet))
    {}

    Ref<SceneObject> MobileElement() const override;
    Ref<SceneObject> TabletElement() const override;

private:
    Ref<Text> _txtMobileElement;
    Ref<Text> _txtTabletElement;
};

class TransformUIContainer : public BaseUiContainer
{
public:
    TransformUIContainer(Ref<SceneObject> mobile, Ref<SceneObject> tablet)
        : _mobileElement(std::move(mobile)), _tabletElementElement(std::move(tablet))
    {}

    Ref<SceneObject> MobileElement() const override { return _mobileElement; }
    Ref<SceneObject> TabletElement() const override { return _tabletElementElement; }

private:
    Ref<SceneObject> _mobileElement;
    Ref<SceneObject> _tabletElementElement;
};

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
