#pragma once

#include <string>

#include "framework/resources/resource_type.h"
#include "host/core/callback.h"
#include "host/json/json.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{

/// Pictures, sounds and JSON by URL. Ask `HaveResource`, and call the getter either now or from a load's callback.
class IResourceSystem
{
public:
    virtual ~IResourceSystem() = default;

    virtual void Initialize(const std::string& contentRootUrl) = 0;
    virtual bool HaveResource(const std::string& id, ResourceType kind) = 0;

    /// The callback runs in a later frame, once the resource is stored; never, while its download keeps failing.
    virtual void LoadSprite(const std::string& id, bool highPriority, Callback<> callback) = 0;
    virtual void LoadAudio(const std::string& id, bool highPriority, Callback<> callback) = 0;
    /// `onFailure` runs once, on the first failed fetch, while the text is still asked for and `callback` waits for it.
    virtual void LoadJson(const std::string& id, Callback<> callback, Callback<> onFailure = {}) = 0;

    /// Null when it is not there. Every call reads and decodes anew.
    virtual SpritePtr GetSprite(const std::string& id) = 0;
    virtual AudioClipPtr GetAudio(const std::string& id) = 0;

    /// A stored text that is no `T` is dropped, so that it is fetched again.
    template <class T>
    Result<T> GetJson(const std::string& id)
    {
        Result<T> value = Json::Read<T>(GetJsonText(id), Json::Mapping::Attributes);
        if (!value)
            DropJson(id);
        return value;
    }

    /// Stores a text under an id that nothing downloads, as a copy that a later download does not replace.
    virtual void KeepJson(const std::string& id, const std::string& text) = 0;

protected:
    /// Empty when it is not there.
    virtual std::string GetJsonText(const std::string& id) = 0;
    virtual void DropJson(const std::string& id) = 0;
};

}
