/*
 * Declares how a model becomes a pop-up object: a catalog maps its type to a template, and a
 * factory instantiates that and later takes the view back through Release.
 */
#pragma once

#include <vector>

#include "framework/popups/pop_up_view_base.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline ZorqLibrary
{

class IPopUpCatalog
{
public:
    virtual ~IPopUpCatalog() = default;

    /// Empty when there is none.
    virtual ObjectTemplate GetTemplate(PopUpType popUpType) const = 0;
};

struct CatalogInfo
{
    // The qualified name is needed because the member hides the type. Left unset, it is 0, which
    // is OneButtonGeneric and not Unknown.
    ZorqLibrary::PopUpType PopUpType{};
    ObjectTemplate PopUpTemplate;
};

class PopUpTemplatesCatalog : public IPopUpCatalog
{
public:
    PopUpTemplatesCatalog(std::vector<CatalogInfo> templates = {}) : _templates(std::move(templates)) {}

    ObjectTemplate GetTemplate(PopUpType popUpType) const override;

private:
    std::vector<CatalogInfo> _templates;
};

class IPopUpFactory
{
public:
    virtual ~IPopUpFactory() = default;

    /// A new object that carries a view for the model, or none.
    virtual Ref<SceneObject> Get(const PopUpModelBase& model) = 0;
    virtual void Release(IPopUpView& view) = 0;
};

class SimplePopUpFactory : public BehaviourBase, public IPopUpFactory
{
public:
    PopUpTemplatesCatalog Catalog;

    Ref<SceneObject> Get(const PopUpModelBase& model) override;
    // Nothing is kept for reuse, so Get() has to instantiate anew for the next pop-up.
    void Release(IPopUpView& view) override { view.Destroy(); }
};

}
