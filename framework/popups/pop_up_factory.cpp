/*
 * Turns a model's pop-up type into a new scene object by looking up its template in the catalog
 * and instantiating it.
 */
#include "framework/popups/pop_up_factory.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline ZorqLibrary
{

ObjectTemplate PopUpTemplatesCatalog::GetTemplate(PopUpType popUpType) const
{
    // If a type is listed twice, the first entry wins.
    if (const auto found = std::ranges::find(_templates, popUpType, &CatalogInfo::PopUpType); found != _templates.end())
        return found->PopUpTemplate;
    Log::Error("The catalog has no template for the pop-up type " + EnumName(popUpType));
    return {};
}

Ref<SceneObject> SimplePopUpFactory::Get(const PopUpModelBase& model)
{
    const ObjectTemplate build = Catalog.GetTemplate(model.PopUpType());
    return build ? Instantiate(build) : nullptr;
}

}
