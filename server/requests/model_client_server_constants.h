#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Moonpebble::inline Backend
{

/// Addresses and code tables of the account server.
namespace ModelClientServerConstants
{

/// Of the current environment; ends in "/appuser/". A call's URL is this followed by its name.
std::string API_GATEWAY();
/// The server's root, ending in a slash.
std::string API_GETEWAY_WITH_EMPTY_ROOT();
/// The gateway followed by the id of a user, and by `path` below it where one is given.
std::string UserUrl(std::string_view appUserId, std::string_view path = {});

inline constexpr float API_REQUEST_TIME_OUT = 15.0f;

inline constexpr char APP_LAUNCH_API[] = "launchapplication";
inline constexpr char GET_USER_BY_ID_API[] = "";
inline constexpr char CHANGE_LANGUAGE_API[] = "edituser";
inline constexpr char SIGN_UP_API[] = "signup";
inline constexpr char LOG_IN_IAP_API[] = "loginregular";
inline constexpr char LOG_IN_ALTERNATIVE_API[] = "loginalternative";
inline constexpr char FORGOT_PASSWORD_API[] = "resetpassword";
inline constexpr char LOG_OUT_API[] = "logout";
inline constexpr char PROGRESS_STARS_API[] = "stars";
inline constexpr char CONTACT_US_EMAIL_API[] = "contactus";
inline constexpr char LEGAL_SIGNED_API[] = "legalsigned";
inline constexpr char SAVE_AGE_OPT_IN_API[] = "saveoptin";
inline constexpr char LOAD_USER_DATA_API[] = "getuserdata";
inline constexpr char GET_VOCABS_USER_DATA_API[] = "getvocabsuserdata";
inline constexpr char GET_QUESTIONS_USER_DATA_API[] = "getquestionsuserdata";
inline constexpr char GET_VIDEOS_USER_DATA_API[] = "getvideosuserdata";
inline constexpr char SAVE_USER_DATA_API[] = "setuserdata";
inline constexpr char SAVE_VOCABS_USER_DATA_API[] = "vocabsuserdata";
inline constexpr char SAVE_QUESTIONS_USER_DATA_API[] = "questionsuserdata";
inline constexpr char SAVE_VIDEOS_USER_DATA_API[] = "videosuserdata";
inline constexpr char PAGE_PROGRESS_GAMES[] = "page_progress/games";
inline constexpr char PAGE_PROGRESS_VIDEOS[] = "page_progress/videos";
inline constexpr char PAGE_PROGRESS_COLLECTIONS[] = "page_progress/collections";
inline constexpr char AVAILABLE_CONTENTS[] = "content_versions/available";
inline constexpr char URI_LOG_PREFIX[] = "logs";

BOOST_DEFINE_ENUM_CLASS(RegistrationType, UNKNOWN, REGULAR, FACEBOOK, GOOGLE, NO_INFO)

/// The `failureReason` of a reply.
enum class ErrorType
{
    NO_ERROR = 0,
    UNKNOWN,
    EMAIL_ALREADY_EXISTS,
    EMAIL_DOESNOT_EXIST,
    INCORRECT_PASSWORD,
    INCORRECT_MSISDN,
    CANCELLED_USER,
    DISABLED_USER,
    USER_IS_LOGGED_ON_ANOTHER_DEVICE,
    INCORRECT_EMAIL,
    EMAIL_AND_PASSWORD_ARE_EMPTY,
    EMAIL_IS_EMPTY,
    PASSWORD_IS_EMPTY,
    APP_USER_ID_IS_EMPTY,
    DEVICE_ID_IS_EMPTY,
    PRODUCT_ID_IS_EMPTY,
    USER_NOT_FOUND,
    DEVICE_ID_DOES_NOT_MATCH,
    PRODUCT_ID_DOES_NOT_MATCH,
    NO_VALIDATION_IS_NEEDED,
    SIGN_UP_PROCESS_IS_NOT_FINISHED,
    EMAIL_INVALID = 29,
    PASSWORD_INVALID,
};
BOOST_DESCRIBE_ENUM(ErrorType, NO_ERROR, UNKNOWN, EMAIL_ALREADY_EXISTS, EMAIL_DOESNOT_EXIST, INCORRECT_PASSWORD,
                    INCORRECT_MSISDN, CANCELLED_USER, DISABLED_USER, USER_IS_LOGGED_ON_ANOTHER_DEVICE, INCORRECT_EMAIL,
                    EMAIL_AND_PASSWORD_ARE_EMPTY, EMAIL_IS_EMPTY, PASSWORD_IS_EMPTY, APP_USER_ID_IS_EMPTY,
                    DEVICE_ID_IS_EMPTY, PRODUCT_ID_IS_EMPTY, USER_NOT_FOUND, DEVICE_ID_DOES_NOT_MATCH,
                    PRODUCT_ID_DOES_NOT_MATCH, NO_VALIDATION_IS_NEEDED, SIGN_UP_PROCESS_IS_NOT_FINISHED, EMAIL_INVALID,
                    PASSWORD_INVALID)

}

}
