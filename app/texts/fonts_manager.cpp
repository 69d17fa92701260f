/*
 * Chooses font and size for a label from its id, the app's language and the shape of the screen.
 * One table gives a font with two sizes, one for widescreen and one for other screens, and a few
 * ids have a separate entry for Hebrew. Setting a styled text first puts the prepared text into
 * the label and then applies the style, which reads that text back.
 */
#include "app/texts/fonts_manager.h"

#include "app/pages/view_manager.h"
#include "app/texts/language_manager.h"
#include "host/text/pattern.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr char RICH_TEXT_PATTERN_PARTS[] = "[<.*?>]";

struct LabelStyle
{
    Font Face;
    float WideSize, OtherSize;
};

LabelStyle StyleOf(Model::TextLabelsIDs id, bool isHebrew)
{
    using enum Font;
    using enum Model::TextLabelsIDs;
    // Picks between two complete styles: PRACTICE_QUESTIONS gets Rubik at 96 in Hebrew and
    // OpenSans at 120 otherwise. Ids that do not use it look the same in all languages.
    const auto byScript = [=](LabelStyle hebrew, LabelStyle other) { return isHebrew ? hebrew : other; };
    switch (id)
    {
    case HOME_PAGE_TITLE: return {Boogaloo, 78, 78};
    case PROGRESS_BAR_NUMBERS: return {Boogaloo, 96, 66};
    case PRACTICE_QUESTIONS: return byScript({Rubik, 96, 96}, {OpenSans, 120, 120});
    case PAUSE_POPUP_TITLE: return {Boogaloo, 138, 138};
    case SUMMARY_POPUP_TITLE: return {Boogaloo, 114, 114};
    // Stacked ids share one style, so a change to a return reaches each id above it.
    case SETTINGS_MENU_BUTTON:
    case SETTINGS_PAGE_TEXT: return {OpenSansLight, 56, 44};
    case SETTINGS_MENU_BUTTON_SELECTED:
    case SETTINGS_APPROVAL_POPUP_TITLE: return {OpenSansSemiBold, 56, 44};
    case SETTINGS_PAGE_TITLE:
    case ENTRY_FLOWS_AGE_OPT_IN_MAIN_TITLE:
    case ENTRY_FLOWS_MAIN_TITLE:
    case ENTRY_FLOWS_SUBSCRIBE_NOTE: return {OpenSans, 76, 60};
    case SETTINGS_PAGE_SUBTITLE:
    case SETTINGS_APPROVAL_POPUP_TEXT: return {OpenSans, 56, 44};
    case SETTINGS_FAQ_QUESTION: return {OpenSans, 50, 42};
    case SETTINGS_FAQ_ANSWER: return {OpenSansLight, 46, 38};
    case PARENTS_ZONE_MENU_TITLE: return byScript({Rubik, 104, 74}, {Boogaloo, 96, 74});
    case PARENTS_ZONE_FOUR_GRID_TITLE:
    case PARENTS_ZONE_SIX_GRID_TITLE:
    case PARENTS_ZONE_SINGLE_IMAGE_TITLE: return byScript({Rubik, 130, 74}, {Boogaloo, 114, 74});
    case PARENTS_ZONE_FOUR_GRID_TEXT:
    case PARENTS_ZONE_SIX_GRID_TEXT:
    case PARENTS_ZONE_SINGLE_IMAGE_TEXT: return byScript({Rubik, 72, 44}, {OpenSans, 64, 44});
    case MEMORY_GAME_CARD: return {OpenSansSemiBold, 80, 80};
    case MEMORY_GAME_SCORE: return {Boogaloo, 90, 90};
    case FULL_PAGE_POP_UP_TITLE: return {OpenSansSemiBold, 80, 60};
    case FULL_PAGE_POP_UP_TEXT:
    case GENERIC_POPUP: return {OpenSansSemiBold, 58, 44};
    case ENTRY_FLOWS_AGE_OPT_IN_TOGGLE:
    case ENTRY_FLOWS_AGE_OPT_IN_MIDDLE_TEXT:
    case ENTRY_FLOWS_MAIN_SUB_TITLE:
    case ENTRY_FLOWS_INPUT:
    case ENTRY_FLOWS_FORGOT_PASSWORD_INPUT: return {OpenSans, 58, 44};
    case ENTRY_FLOWS_AGE_OPT_IN_SUB_TITLE: return {OpenSans, 58, 50};
    case ENTRY_FLOWS_AGE_OPT_IN_BOTTOM_TITLE: return {OpenSans, 58, 58};
    case ENTRY_FLOWS_INPUT_INVALID:
    case ENTRY_FLOWS_FORGOT_PASSWORD_INVALID: return {OpenSans, 36, 34};
    case ENTRY_FLOWS_OR: return {OpenSans, 46, 46};
    case ENTRY_FLOWS_FORGOT_PASSWORD_TITLE: return {OpenSansSemiBold, 80, 62};
    case ENTRY_FLOWS_FORGOT_PASSWORD_SUBTITLE: return {OpenSansSemiBold, 58, 46};
    }
    // Reached by an id without a case. The switch has no default, which lets a compiler warn of an
    // enumerator left out.
    return {OpenSans, 50, 50};
}

}

void FontsManager::SetStyle(Model::TextLabelsIDs textLabelId, const Ref<Text>& label)
{
    // The script follows the app's language and not the letters of the label, so a Latin text in
    // the Hebrew app still gets the Hebrew style.
    const LabelStyle style = StyleOf(textLabelId, UserDataManager::Instance()->AppLanguage() == Model::Language::HE);
    // Turned off so that the size set below stands.
    label->SetBestFit(false);
    label->SetRichText(hasRichTextParts(label->Value()));
    label->SetFont(style.Face);
    // PROGRESS_BAR_NUMBERS, for example, is 96 on a widescreen and 66 elsewhere.
    label->SetFontSize(ViewManager::IsWidescreen() ? style.WideSize : style.OtherSize);
}

bool FontsManager::hasRichTextParts(std::string_view text)
{
    static const Pattern parts(RICH_TEXT_PATTERN_PARTS);
    return parts.IsMatch(text);
}

// A label with Hebrew ends up holding its text in drawing order, so reading the label back does
// not give the original.
void SetStyledText(const Ref<Text>& label, std::string_view text, Model::TextLabelsIDs textLabelId)
{
    label->SetValue(LanguageManager::GetText(text));
    FontsManager::SetStyle(textLabelId, label);
}

}
