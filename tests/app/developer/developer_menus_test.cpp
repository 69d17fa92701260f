/*
 * Builds the version panel three times from the same two versions, presses a different button each
 * time, and checks the labels on offer and the one answer handed to the callback.
 */
#include "app/developer/select_available_content_menu.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

using DeveloperMenus = HostTest;

TEST_F(DeveloperMenus, TheVersionPanelOffersTheServersChoiceThenEachVersionAndAnswersOnce)
{
    const AvailableContentData two{.Items = {{"v1", 1, "one"}, {"v2", 2, "two"}}};
    // The press is an index into the buttons, with -1 for the close button. Button 2 answers "v2",
    // while button 0 and closing both answer with an empty string.
    for (const auto& [press, answer] : {std::pair{2, "v2"}, {0, ""}, {-1, ""}})
    {
        const auto menu = Instantiate(BuildSelectAvailableContentMenu);
        std::vector<std::string> answers;
        menu->Init(two, {this, [&](const std::string& version) { answers.push_back(version); }});

        std::vector<std::string> shown;
        for (const Ref<Button>& button : menu->_allButtons)
            shown.push_back(button->Object()->IsActiveSelf() ? button->GetComponentInChildren<Text>()->Value()
                                                             : "hidden");
        EXPECT_EQ(shown[0], "Detect on server");
        EXPECT_EQ(shown[1], "v1");
        EXPECT_EQ(shown[2], "v2");
        EXPECT_EQ(std::count(shown.begin() + 3, shown.end(), "hidden"), std::ssize(shown) - 3);

        const Ref<Button> pressed = press < 0 ? menu->_btnClose : menu->_allButtons[press];
        pressed->Clicked.Raise();
        // A second press, after the panel has answered, must add nothing to the answers.
        menu->_allButtons[1]->Clicked.Raise();
        EXPECT_EQ(answers, std::vector<std::string>{answer}) << press;
    }
}

}
