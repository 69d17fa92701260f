#include <fmt/format.h>

#include "standin/account/account_server.h"

namespace Moonpebble::StandIn
{
namespace
{

struct GameRecord
{
    const char* LoadCall;
    const char* SaveCall;
    /// The list that tells it from the others. The wheel game's has none, but is kept for each franchise.
    const char* List;
};

constexpr GameRecord GAME_RECORDS[]{
    {"getvocabsuserdata", "vocabsuserdata", "vocabsUserDataList"},
    {"getquestionsuserdata", "questionsuserdata", "questionsUserDataList"},
    {"getvideosuserdata", "videosuserdata", "franchiseUserDataList"},
    {"getuserdata", "setuserdata", nullptr},
};

constexpr std::array STAR_COUNTERS{"userProgress", "pinkStars", "greenStars", "colorStars"};
constexpr std::pair<std::string_view, const char*> PAGE_KINDS[]{
    {"games", "stepsProgress"}, {"videos", "movieProgress"}, {"collections", "stickers"}};

Response Saved()
{
    return JsonReply({{"message", "Saved"}, {"statusCode", 200}, {"status", "OK"}});
}

Response ServeGameRecord(Accounts& accounts, const GameRecord& kind, const Fields& body, bool saves)
{
    const std::string product = body.Text("productID");
    const std::string user = accounts.Require(body.Text("appUserID")).Id;
    const std::string name = kind.List ? kind.SaveCall : fmt::format("wheel/{}", body.Integer("franchiseID"));
    if (!saves)
    {
        const Document none{{"versionID", 0}, {"appUserID", user}, {"productID", product}};
        return JsonReply(accounts.Load(user, name).value_or(none));
    }

    body.Integer("versionID");
    if (kind.List)
        body.List(kind.List);
    accounts.Store(user, name, body.Whole());
    return Saved();
}

Response ServeStars(Accounts& accounts, const Call& call, bool saves)
{
    const std::string user = accounts.Require(call.Path[1]).Id;
    Document stars;
    for (const char* counter : STAR_COUNTERS)
        stars[counter] = saves ? call.Body().Integer(counter) : 0;
    if (!saves)
        return JsonReply(accounts.Load(user, "stars").value_or(stars));
    accounts.Store(user, "stars", stars);
    return Saved();
}

Response ServePage(Accounts& accounts, const Call& call, const char* requiredKey, bool saves)
{
    const std::string user = accounts.Require(call.Path[1]).Id;
    const std::string name = fmt::format("page/{}/{}", call.Path[3], call.Path[4]);
    if (saves)
    {
        const Fields body = call.Body();
        body.Any(requiredKey);
        accounts.Store(user, name, body.Whole());
        return Saved();
    }
    if (const std::optional<Document> progress = accounts.Load(user, name))
        return JsonReply(*progress);
    throw Refusal{404, "Nothing was saved for this page"};
}

/// A list in order of arrival; `entry`, when there is one, replaces that of the same id or is added.
Response ServeList(Accounts& accounts, const std::string& user, const std::string& name, const Document& entry)
{
    Document list = accounts.Load(accounts.Require(user).Id, name).value_or(Document::array());
    if (!entry.is_null())
    {
        const auto known = std::find_if(list.begin(), list.end(),
                                        [&](const Document& other) { return other["stringId"] == entry["stringId"]; });
        (known != list.end() ? *known : list.emplace_back()) = entry;
        accounts.Store(user, name, list);
    }
    return JsonReply(list);
}

}

std::optional<Response> ServeProgress(Accounts& accounts, const Call& call)
{
    for (const GameRecord& kind : GAME_RECORDS)
        if (call.Is("POST", {"appuser", kind.LoadCall}) || call.Is("POST", {"appuser", kind.SaveCall}))
            return ServeGameRecord(accounts, kind, call.Body(), call.Path[1] == kind.SaveCall);

    const bool saves = call.Asked.Method == "POST";
    const char* method = saves ? "POST" : "GET";
    if (call.Is(method, {"appuser", "*", "stars"}))
        return ServeStars(accounts, call, saves);
    for (const auto& [kind, requiredKey] : PAGE_KINDS)
        if (call.Is(method, {"appuser", "*", "page_progress", kind, "*"}))
            return ServePage(accounts, call, requiredKey, saves);

    Document entry;
    if (call.Is(method, {"v2", "appuser", "*", "stickersCollections"}))
    {
        if (saves)
            entry = {{"stringId", call.Body().Text("stringId")}, {"appUserId", call.Path[2]}};
        return ServeList(accounts, call.Path[2], "collections", entry);
    }
    if (call.Is(method, {"v2", "appuser", "*", "stickersCollections", "*", "stickers"}))
    {
        if (saves)
            entry = {{"isSeen", call.Body().Flag("isSeen")}, {"stringId", call.Body().Text("stringId")}};
        return ServeList(accounts, call.Path[2], "stickers/" + call.Path[4], entry);
    }
    return std::nullopt;
}

}
