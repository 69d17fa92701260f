#pragma once

#include "app/environments/app_settings_data.h"
#include "host/scene/scene_object.h"
#include "server/progress/server_page_progress_system.h"
#include "server/services/content_versioning_system.h"

// Requests to send by hand. A flag that is set is acted on, and cleared, in the next frame; the outcome is logged.
namespace Moonpebble::inline Backend
{

/// Keeps the testers below it switched off until somebody wants them.
class ContainerForCustomTest : public Component
{
public:
    void OnCreated() override { SetObjectActive(false); }
};

class TestingContentVersioning : public Component
{
public:
    Ref<IContentVersioningSystem> Server;
    EnvType _envType = EnvType::PROD;
    bool _send = false;

    void Update() override;
};

/// Gives the user every sticker of one collection.
class TestOpenStickersForCollections : public Component
{
public:
    /// An index into the configured collections.
    int collection = 0;
    bool _openCollection = false;

    void Update() override;
};

class TestingPageProgressController : public Component
{
public:
    enum class TestDataType
    {
        Game,
        Video,
        Collection,
    };
    BOOST_DESCRIBE_NESTED_ENUM(TestDataType, Game, Video, Collection)

    Ref<ServerPageProgressSystem> _server;
    TestDataType _dataType = TestDataType::Game;
    std::string _id;
    GamePageProgressData _gamePageData;
    VideoPageProgressData _videoPageData;
    CollectionPageProgressData _collectionData;
    bool _needGet = false;
    bool _needPost = false;
    Event<> RecordArrived;

    Ref<IServerPageProgressSystem> Server() const { return _server; }

    /// The record of `_dataType`. A text that is no such record changes nothing.
    std::string RecordAsJson();
    Result<> SetRecordFromJson(std::string_view json);

    void Update() override;

private:
    /// Calls `action` with the record of `_dataType` and the server's two operations for it.
    template <class Action>
    auto WithRecord(Action action);
    void Get();
    void Post();
};

class TestingSimpleGetRequest : public Component
{
public:
    std::string _url;
    bool _isNeedSend = false;

    void TestLoad();
    void Update() override;
};

}
