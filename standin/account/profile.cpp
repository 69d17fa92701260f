#include <limits>

#include "standin/account/account_server.h"

namespace Moonpebble::StandIn
{
namespace
{

/// The app reads these back into 32 bits.
std::int64_t AsCount(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max());
}

void SetField(Accounts& accounts, User user, const Fields& body)
{
    const std::string field = body.Text("field");
    if (field == "progress")
    {
        // The score arrives as the points just won, the stars as what now stands in the bar.
        const Fields progress = body.Object("value");
        user.Score = AsCount(user.Score + AsCount(progress.Integer("userScore")));
        user.JuiceStars = AsCount(progress.Integer("actualStars"));
    }
    else if (field == "type")
        user.Type = AsCount(body.Integer("value"));
    else if (field == "gender")
        accounts.Store(user.Id, field, body.Text("value"));
    else if (field == "age")
        accounts.Store(user.Id, field, body.Integer("value"));
    else if (field == "movies")
        accounts.Store(user.Id, field, body.List("value"));
    else
        throw Refusal{400, "A user has no such field"};
    accounts.Save(user);
}

void SetAttributionId(Accounts& accounts, const User& user, const FormFields& form)
{
    if (!form.contains("appsFlyerID"))
        throw Refusal{400, "appsFlyerID is missing"};
    accounts.Store(user.Id, "attributionId", form.at("appsFlyerID"));
}

Response Consent(Accounts& accounts, const User& user)
{
    const bool isSigned = accounts.Load(user.Id, "consent").value_or(Document::object()).value("signed", false);
    return JsonReply({{"cognitoId", user.Id}, {"userSignedConsent", isSigned}});
}

}

std::optional<Response> ServeProfile(Accounts& accounts, const Call& call)
{
    if (call.Is("POST", {"appuser", "*"}))
    {
        const User user = accounts.Require(call.Path[1]);
        if (call.Header("Content-Type").starts_with("application/x-www-form-urlencoded"))
            SetAttributionId(accounts, user, ParseForm(call.Asked.Body));
        else
            SetField(accounts, user, call.Body());
        return JsonReply({{"status", 0}});
    }
    if (call.Is("POST", {"appuser", "*", "consent"}))
    {
        const User user = accounts.Require(call.Path[1]);
        const Fields body = call.Body();
        accounts.Store(user.Id, "consent",
                       {{"signed", body.Flag("userSignedConsent")},
                        {"collect", body.Flag("dataCollectConsent")},
                        {"address", body.Any("deviceIP")}});
        return Consent(accounts, user);
    }
    if (call.Is("GET", {"appuser", "*", "consent"}))
        return Consent(accounts, accounts.Require(call.Path[1]));
    if (call.Is("POST", {"logs"}))
    {
        call.Body().ExpectTexts({"appUserId", "type", "message"});
        return JsonReply({{"status", 0}});
    }
    if (call.Is("GET", {"content_versions", "available"}))
    {
        if (!call.Query.contains("client_version") || !call.Query.contains("content_env"))
            throw Refusal{400, "client_version and content_env are required"};
        const Document version{{"version_id", CONTENT_VERSION},
                               {"creation_date_ms", 1767225600000},
                               {"creation_date", "2026-01-01 00:00:00"}};
        return JsonReply(Document::array({version}));
    }
    return std::nullopt;
}

}
