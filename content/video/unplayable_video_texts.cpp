/*
 * Chooses the whole pair of message and button label by the language, so the two always match; a
 * language without a case of its own takes the default.
 */
#include "content/video/unplayable_video_texts.h"

namespace Moonpebble::inline Pages
{

UnplayableVideoTexts UnplayableVideoTexts::For(Model::Language language)
{
    switch (language)
    {
    case Model::Language::PT: return {"Esta história não pode passar agora. Tente de novo daqui a pouco.", "OK"};
    case Model::Language::HE: return {"אי אפשר להציג את הסיפור הזה עכשיו. נסו שוב עוד מעט.", "אישור"};
    default: return {"This story cannot be played just now. Please try again in a little while.", "OK"};
    }
}

}
