/*
 * Builds the questions and answers of the help section as header and content pairs in one list,
 * and registers each pair with the accordion controller. A tap on a header toggles its arrow, and
 * for the last pair also scrolls the view to its end. An empty accordion gives just the title.
 */
#include "account/common/account_look.h"
#include "account/settings/settings_page.h"
#include "app/texts/fonts_manager.h"

namespace Moonpebble::inline Pages
{

void SettingsPage::BuildHelp()
{
    const Help& data = settingsPageData.help;
    const HelpSection& section = SectionHelp;
    SetStyledText(section.HelpTitle, data.title, Labels::SETTINGS_PAGE_TITLE);

    const Ref<SceneObject> list = section.HelpAccordionController->Object();
    for (const AccordionItem& item : data.accordion)
    {
        const auto header = Instantiate(section.AccordionHeader_Template, list);
        const auto content = Instantiate(section.AccordionContent_Template, list);
        SetStyledText(header->textLabel, item.question, Labels::SETTINGS_FAQ_QUESTION);
        SetStyledText(content->textLabel, item.answer, Labels::SETTINGS_FAQ_ANSWER);
        AlignByScript(header->textLabel);
        AlignByScript(content->textLabel);
        // The strip is left off the first header. This compares addresses, so item must stay a
        // reference into data.accordion.
        header->MenuStripImage->SetActive(&item != &data.accordion.front());
        SetImageItem(data.arrows.close, header->ClosedStateImage);
        SetImageItem(data.arrows.open, header->OpenedStateImage);
        section.HelpAccordionController->Add(header->Object(), content->Object());

        // Holds its own reference to the view, since it runs after BuildHelp has returned.
        const auto showEnd = [view = section.HelpScrollRect] { view->SetNormalizedPosition(0); };
        header->GetComponent<Button>()->Clicked.Add(header,
                                                    [header, showEnd, isLast = &item == &data.accordion.back()] {
                                                        // The answer to the last question opens below the
                                                        // visible part. The scroll waits for the next frame,
                                                        // when the list has been laid out with its new
                                                        // height.
                                                        header->ToggleImage();
                                                        if (isLast)
                                                            CallAfter(NextFrame(), {header, showEnd});
                                                    });
    }
}

}
