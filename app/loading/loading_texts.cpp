/*
 * Holds the loading lines for each language and picks one by language and index. Line asks the
 * user data for the app's language, and GetDescriptions finds that language's list or falls back
 * to the default.
 */
#include "app/loading/loading_texts.h"

#include "app/log/qv_debug.h"
#include "app/texts/language_manager.h"
#include "host/text/enum_names.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{

ConfigurationLoadingData ConfigurationLoadingData::Shipped()
{
    using enum Model::Language;
    // Filed under UNKNOWN and also used as the default, so a lookup of UNKNOWN finds it without an
    // error.
    const LoadingDescriptionsData english{
        UNKNOWN, {"Waking up the stories...", "Shuffling the cards...", "Polishing the stars..."}};
    return {{english,
             {PT, {"Acordando as histórias...", "Embaralhando as cartas...", "Polindo as estrelas..."}},
             {ES, {"Despertando los cuentos...", "Barajando las cartas...", "Puliendo las estrellas..."}},
             {IT, {"Svegliamo le storie...", "Mescoliamo le carte...", "Lucidiamo le stelle..."}},
             {HE, {"מעירים את הסיפורים...", "מערבבים את הקלפים...", "מבריקים את הכוכבים..."}}},
            english};
}

const std::vector<std::string>& ConfigurationLoadingData::GetDescriptions(Model::Language language) const
{
    // Searched from the back, so the later of two entries for one language wins.
    for (const LoadingDescriptionsData& entry : _loadingScreensData | std::views::reverse)
        if (entry.GetLanguage() == language)
            return entry.GetDescriptions();
    // The exception is never thrown; it only words the log message.
    QvDebug::LogError(LoadingConfigurationException(EnumName(language)).what());
    return _loadingDefaultData.GetDescriptions();
}

std::string ConfigurationLoadingData::Line(std::size_t index) const
{
    // With the shipped lists the index must be 0 to 2; at() throws std::out_of_range beyond that.
    return LanguageManager::GetText(GetDescriptions(UserDataManager::Instance()->AppLanguage()).at(index));
}

}
