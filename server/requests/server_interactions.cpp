#include "server/requests/server_interactions.h"

#include <fmt/format.h>

#include "server/model.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Backend
{

void ServerInteractions::AddAuthorizationHeader(HttpHeaders& headers)
{
    const std::string& token = UserDataManager::Instance()->token();
    if (!token.empty() && !headers.Find(Model::AUTORIZATION_REQUEST_HEADER))
        headers.Set(Model::AUTORIZATION_REQUEST_HEADER, "Bearer " + token);
}

HttpRequest ServerInteractions::AuthorizedPost(std::string url, std::string json)
{
    HttpRequest request = HttpRequest::PostJson(std::move(url), std::move(json));
    request.Timeout = ModelClientServerConstants::API_REQUEST_TIME_OUT;
    AddAuthorizationHeader(request.Headers);
    return request;
}

std::string ServerInteractions::GetTimeStamp(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}:{:03}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

}
