/*
 * Sends server requests when a flag is set on a component. Each Update takes its flag with
 * std::exchange, so one setting leads to one request, and replies come back through callbacks that
 * log or store them. The page progress tester serves three record types with one code path:
 * WithRecord picks the record and the matching pair of server operations, and its other methods
 * pass in what to do with them.
 */
#include "scenes/developer/server_testers.h"

#include <fmt/format.h>

#include "app/ioc_container.h"
#include "framework/safe_raise.h"
#include "host/core/log.h"
#include "host/json/json.h"
#include "host/net/http_client.h"
#include "host/text/enum_names.h"
#include "server/cms/content_system.h"
#include "server/stickers/sticker_system.h"

namespace Moonpebble::inline Backend
{
namespace
{

void LogApiTest(const std::string& message)
{
    Log::Info("[TEST API] " + message);
}

}

void TestingContentVersioning::Update()
{
    const auto report = [](const AvailableContentData& data) { Log::Info(fmt::format("Get {}", data.Items.size())); };
    if (std::exchange(_send, false))
        Server->GetAvailableContent(_envType, {this, report});
}

void TestOpenStickersForCollections::Update()
{
    if (!std::exchange(_openCollection, false))
        return;
    const auto book = IocContainer::Instance()->Content->GetData<StickerBookDataContainer>();
    // With three collections, indices 0 to 2 pass. The book is tested first because the other
    // conditions read from it.
    if (!book || collection < 0 || collection >= std::ssize(book->Collections))
        return Log::Error(fmt::format("There is no sticker collection {}", collection));

    const Ref<IStickerSystem> stickers = IocContainer::Instance()->StickerProgressSystem;
    // The chosen collection is copied into the callback, so a later change of `collection` or of
    // the book does not affect which stickers are put.
    const auto putAll = [stickers, chosen = book->Collections[collection]] {
        for (const CollectionElement& sticker : chosen.Stickers)
            stickers->PutSticker(std::to_string(chosen.Id), sticker.StringId, {}, false);
    };
    // The stickers are put from the reply, after the collections have been fetched, and not right
    // after the call.
    stickers->GetCollections({this, putAll});
}

// The return type is deduced, so `action` must return the same type for all three records, and
// this definition must stay above the methods that call it.
template <class Action>
auto TestingPageProgressController::WithRecord(Action action)
{
    using Api = IServerPageProgressSystem;
    switch (_dataType)
    {
    case TestDataType::Video: return action(_videoPageData, &Api::GetVideoProgress, &Api::SaveVideoProgress);
    case TestDataType::Collection:
        return action(_collectionData, &Api::GetCollectionProgress, &Api::SaveCollectionProgress);
    // Game is handled here, as is any value outside the enum, so every path returns a result.
    default: return action(_gamePageData, &Api::GetGameProgress, &Api::SaveGameProgress);
    }
}

std::string TestingPageProgressController::RecordAsJson()
{
    return WithRecord([](const auto& record, auto, auto) { return Json::Write(record); });
}

Result<> TestingPageProgressController::SetRecordFromJson(std::string_view json)
{
    return WithRecord([json]<class Record>(Record& record, auto, auto) -> Result<> {
        // Read into a separate value first, so that a failed read returns its error and leaves the
        // record as it was.
        const Result<Record> read = Json::Read<Record>(json);
        if (!read)
            return Failure{read.Error()};
        record = *read;
        return {};
    });
}

void TestingPageProgressController::Update()
{
    if (std::exchange(_needGet, false))
        Get();
    // With both flags set, Get is sent first, but Post does not wait for its reply: it sends what
    // the record holds at that moment.
    if (std::exchange(_needPost, false))
        Post();
}

void TestingPageProgressController::Get()
{
    WithRecord([this]<class Record>(Record& record, auto get, auto) {
        // The record and the type's name are fixed when the request is sent. If `_dataType`
        // changes before the reply, the data still lands in the record it was asked for. An empty
        // reply leaves that record alone and raises no event.
        const auto onReply = [this, &record, type = EnumName(_dataType)](const std::optional<Record>& found) {
            if (!found)
                return Log::Info("[TESTING] Get data failed for " + type);
            record = *found;
            Log::Info("[TESTING] Get data success for " + type);
            SafeRaise(RecordArrived);
        };
        (*Server().*get)(_id, {this, onReply});
    });
}

void TestingPageProgressController::Post()
{
    Log::Info("Post data for " + EnumName(_dataType));
    WithRecord([this](const auto& record, auto, auto save) { (*Server().*save)(_id, record); });
}

void TestingSimpleGetRequest::Update()
{
    if (!std::exchange(_isNeedSend, false))
        return;
    LogApiTest("Try send to " + _url);
    TestLoad();
}

void TestingSimpleGetRequest::TestLoad()
{
    // Keeps its own copy of the URL, so an error names the address that was requested even if
    // `_url` has been edited since. Only status 200 counts as success; a 204 is logged as an
    // error.
    const auto report = [url = _url](const HttpResponse& reply) {
        LogApiTest(reply.Status == 200
                       ? "Get resopnse " + reply.Body
                       : fmt::format("request GET error {0} for {1}. Http status {2}", reply.Error, url, reply.Status));
    };
    Service<HttpClient>().Send(HttpRequest::Get(_url), {this, report});
}

}
