/*
 * Opens pop-ups by pushing views on a stack and closes them when they ask, with the dim background
 * switched to match after a change. Initialize must come first, since opening and releasing go
 * through the factory.
 */
#include "framework/popups/pop_up_system.h"

#include <fmt/format.h>

#include "host/text/enum_names.h"

namespace Moonpebble::inline ZorqLibrary
{

void PopUpSystem::Initialize(Ref<IPopUpFactory> factory)
{
    _factory = std::move(factory);
    RefreshDimBackground();
}

Ref<IPopUpView> PopUpSystem::FromTop(std::size_t depth) const
{
    // Depth 0 is the last element; with one pop-up open, depth 1 gives none.
    return depth < _openPopUps.size() ? _openPopUps.rbegin()[depth] : nullptr;
}

void PopUpSystem::Refuse(const PopUpModelBase& model, const Ref<SceneObject>& unusable)
{
    if (unusable)
        unusable->Destroy();
    SafeRaise(OnError, fmt::format("Cannot get for {0}", EnumName(model.PopUpType())));
}

void PopUpSystem::Push(const Ref<IPopUpView>& view)
{
    view->CloseClicked.Add(this, &PopUpSystem::OnCloseRequested);
    view->Body()->SetParent(PopUpParent);
    _openPopUps.push_back(view);
    RefreshDimBackground();
    view->ShowWithAnim({});
}

void PopUpSystem::OnCloseRequested(Ref<IPopUpView> view)
{
    // Unsubscribed first, so that a second request during the hide animation cannot release the
    // view twice.
    view->CloseClicked.Remove(this, &PopUpSystem::OnCloseRequested);
    std::erase(_openPopUps, view);
    view->HideWithAnim({this, [this, view] {
                            // Fetched before Release(), which may destroy the view.
                            const Ref<SceneObject> body = view->Body();
                            _factory->Release(*view);
                            body->SetParent({});
                        }});
    RefreshDimBackground();
}

void PopUpSystem::RefreshDimBackground()
{
    DimBackground->SetEnabled(!_openPopUps.empty());
}

}
