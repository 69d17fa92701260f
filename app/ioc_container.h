#pragma once

#include "framework/views/behaviour_base.h"
#include "server/user/player_data.h"

namespace Moonpebble
{

inline namespace ZorqLibrary
{
inline namespace ResourceManager
{
class IResourceSystem;
}
}

inline namespace Backend
{
class IAppleAuthorizationSystem;
class IContentSystem;
class IFTUESystem;
class IGDPRSystem;
class IJuiceBarSystem;
class IStickerSystem;
}

inline namespace AppLayer
{

class CanvasController;
class IAudioSystem;
class IMoonPebblePopUpSystem;
class LoadingScreen;
class ITemplateCatalog;

/// Where the scene's services are found. A user includes the header of the one that it calls.
class IocContainer : public BehaviourBase
{
public:
    /// Throws when the scene has none.
    static Ref<IocContainer> Instance();

    Ref<IResourceSystem> Resources;
    Ref<IContentSystem> Content;
    Ref<IAudioSystem> Audio;
    Ref<ITemplateCatalog> TemplateCatalog;
    Ref<IMoonPebblePopUpSystem> PopUpSystem;
    Ref<IStickerSystem> StickerProgressSystem;
    Ref<IJuiceBarSystem> JuiceBarSystem;
    Ref<IFTUESystem> FtueSystem;
    Ref<IGDPRSystem> GdprSystem;
    Ref<IAppleAuthorizationSystem> AppleAuthorizationSystem;
    Ref<CanvasController> MainCanvas;
    Ref<AppLayer::LoadingScreen> LoadingScreen;
    PlayerData PlayerModel;
};

}
}
