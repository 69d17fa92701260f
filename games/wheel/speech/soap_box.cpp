/*
 * Sends a recorded word to the speech service as a multipart form and reduces the answer to a
 * Respond or nothing. Analyse builds the request, waits for the call and reports through the
 * callback, after which Score and IsPass judge the first result.
 */
#include "games/wheel/speech/soap_box.h"

#include <algorithm>
#include <cmath>

#include "host/config/build_keys.h"
#include "host/config/deployment.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/json/json.h"
#include "host/net/http_client.h"

namespace Moonpebble::inline Pages::SoapBox
{
namespace
{

constexpr int PASS_SCORE = 21;
constexpr int HTTP_OK = 200;

HttpRequest VerificationRequest(const Bytes& data, const std::string& word)
{
    auto request =
        HttpRequest::PostMultipart(Service<Deployment>().SpeechOrigin + "/v1/speech/verification",
                                   {{"category", word},
                                    {"user_token", BuildKeys::SPEECH_USER_TOKEN},
                                    {"file", std::string(AsText(data)), "file.wav", "application/octet-stream"}});
    request.Headers.Set("X-App-Key", BuildKeys::SPEECH_KEY);
    return request;
}

}

int Respond::Score() const
{
    const float score = results.empty() ? 0 : results.front().hypothesis_score;
    // NaN is caught here because clamp would let it through to the rounding. A score of 20.5
    // becomes 20 and fails, while 20.6 becomes 21 and passes.
    return std::isnan(score) ? 0 : static_cast<int>(std::lrint(std::clamp(score, 0.0f, 100.0f)));
}

bool Respond::IsPass() const
{
    return Score() >= PASS_SCORE;
}

Routine Analyse(Bytes data, std::string word, Callback<std::optional<Respond>> callBack)
{
    const HttpCallPtr call = Service<HttpClient>().Send(VerificationRequest(data, word));
    AWAIT(call);
    Log::Info("request completed ");

    const HttpResponse& response = call->Response();
    const auto reply = Json::Read<Respond>(response.Body);
    // Both conditions count: a readable body under another status is still a failure.
    callBack(response.Status == HTTP_OK && reply ? std::optional(*reply) : std::nullopt);
}

}
