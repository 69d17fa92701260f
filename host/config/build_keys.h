#pragma once

/// The keys that this build was configured with. See docs/deployment.md.
namespace Moonpebble::BuildKeys
{

extern const char SPEECH_KEY[];
extern const char SPEECH_USER_TOKEN[];
extern const char ANALYTICS_LIVE_KEY[];
extern const char ANALYTICS_DEV_KEY[];
extern const char ATTRIBUTION_KEY[];
extern const char SOCIAL_APP_ID[];
/// The cipher of the save files, in hexadecimal.
extern const char SAVE_KEY[];
extern const char SAVE_VECTOR[];

}
