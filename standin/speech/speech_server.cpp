/*
 * Serves one POST route: it checks the app key, takes the multipart form apart, checks the user
 * token found in it, reads the recording as WAV and replies with the scorer's verdict as JSON. A
 * call for another route gets nullopt back, while a request that fails a check ends in a thrown
 * Refusal carrying its HTTP status.
 */
#include "standin/speech/speech_server.h"

#include <fmt/chrono.h>

#include "host/config/build_keys.h"
#include "host/text/strings.h"

namespace Moonpebble::StandIn
{
namespace
{

/// What follows the first `marker`; nothing when there is none.
std::string_view After(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + marker.size());
}

std::string_view Before(std::string_view text, std::string_view marker)
{
    // Without the marker, find gives npos and the whole text comes back, so a boundary with no ";"
    // after it is read to the end.
    return text.substr(0, text.find(marker));
}

FormFields ParseMultipart(const Call& call)
{
    const std::string type = call.Header("Content-Type");
    const std::string boundary = Strings::Replace(Before(After(type, "boundary="), ";"), "\"", "");
    if (!type.starts_with("multipart/form-data") || boundary.empty())
        throw Refusal{415, "The body must be a multipart form"};

    FormFields fields;
    const std::string delimiter = "\r\n--" + boundary;
    // The first delimiter may open the body, so it is sought without a line break; later ones
    // include it, which keeps that break out of the part's content. The closing delimiter leaves
    // "--" in front of the rest, and a missing one leaves the rest empty.
    for (auto rest = After(call.Asked.Body, "--" + boundary); !rest.starts_with("--"); rest = After(rest, delimiter))
    {
        if (rest.empty())
            throw Refusal{400, "The form is cut off"};
        const std::string_view part = Before(rest, delimiter);
        const std::string name(Before(After(Before(part, "\r\n\r\n"), " name=\""), "\""));
        fields[name] = After(part, "\r\n\r\n");
    }
    return fields;
}

}

std::optional<Response> SpeechServer::Serve(const Call& call, TimePoint now)
{
    if (!call.Is("POST", {"v1", "speech", "verification"}))
        return std::nullopt;
    if (call.Header("X-App-Key") != BuildKeys::SPEECH_KEY)
        throw Refusal{403, "The app key is unknown"};
    FormFields form = ParseMultipart(call);
    if (form["user_token"] != BuildKeys::SPEECH_USER_TOKEN)
        throw Refusal{403, "The user token is unknown"};
    const Result<Recording> recording = Recording::FromWav(form["file"]);
    if (!recording)
        throw Refusal{400, recording.Error()};

    // Held until the reply is built: the scorer takes one thread at a time, and the count behind
    // result_id is shared too.
    const std::scoped_lock lock(_mutex);
    if (!_scorer)
        _scorer.emplace();
    const std::string& category = form["category"];
    const auto verdict = _scorer->Score(*recording, category);
    if (!verdict)
        throw Refusal{400, verdict.Error()};

    const Document result{{"category", category},
                          {"hypothesis_score", verdict->Score},
                          {"word", verdict->Score > 0 ? category : ""},
                          {"target_transcription", verdict->Transcription},
                          {"duration", recording->Seconds()}};
    return JsonReply({{"user_id", form["user_token"]},
                      {"server_id", "standin"},
                      {"results", Document::array({result})},
                      {"language_code", "en-US"},
                      {"result_id", std::to_string(++_results)},
                      {"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)))}});
}

}
