/*
 * Finds a built-in text by its row in a table and then by the app's language.
 */
#include "app/texts/built_in_texts.h"

#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

struct Spoken
{
    const char* English;
    const char* Portuguese;
    const char* Hebrew;
};

// Rows follow the order of BuiltInText, whose value is the index: TryAgain is 2 and takes the
// third row. A new enumerator needs its row at the same place, or the lookup reads a wrong text or
// runs past the end.
constexpr Spoken TEXTS[]{
    {"The stories could not be loaded.", "Não foi possível carregar as histórias.", "לא הצלחנו לטעון את הסיפורים."},
    {"This page could not be opened.", "Não foi possível abrir esta página.", "לא הצלחנו לפתוח את הדף הזה."},
    {"Try again", "Tentar de novo", "נסו שוב"},
    {"OK", "OK", "אישור"},
    {"This story cannot be played just now. Please try again in a little while.",
     "Esta história não pode passar agora. Tente de novo daqui a pouco.",
     "אי אפשר להציג את הסיפור הזה עכשיו. נסו שוב עוד מעט."},
};

}

std::string BuiltIn(BuiltInText text)
{
    const Spoken& spoken = TEXTS[static_cast<std::size_t>(text)];
    switch (UserDataManager::Instance()->AppLanguage())
    {
    case Model::Language::PT: return spoken.Portuguese;
    case Model::Language::HE: return spoken.Hebrew;
    default: return spoken.English;
    }
}

}
