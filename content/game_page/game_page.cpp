/*
 * Keeps the state of one play-through and reports it. Start, completion and abandonment set a
 * shared flag and raise signals; the last two also carry the time since OnMissionStarted, so that
 * call has to come first. The summary methods read score and stars from the derived page and open
 * the pop-up. The rest places an animated background and stores sound clips by name.
 */
#include "content/game_page/game_page.h"

#include "app/ioc_container.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "framework/safe_raise.h"
#include "host/core/time.h"
#include "host/text/enum_names.h"
#include "server/stickers/juice_bar_system.h"
#include "server/user/user_data_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

// The stars go into the juice bar, and to the server, before the summary shows them: the child may leave it at once.
std::shared_ptr<SummaryPopUpModel> SummaryOf(const GamePage& page)
{
    auto model = std::make_shared<SummaryPopUpModel>();
    model->Score = page.Score();
    // The stars are read once, so the number shown and the number added to the juice bar are the
    // same.
    model->NumberOfStars = page.StarsEarned();
    IocContainer::Instance()->JuiceBarSystem->AddPointsToJuiceBars(model->NumberOfStars);
    return model;
}

}

void GamePage::ShowPage(bool isShow)
{
    Page::ShowPage(isShow);
    // Completion has already cleared the flag, so hiding a finished page sends no abandoned signal
    // after the completed one.
    if (!isShow && _isMissionOnProgress)
        OnMissionAbandoned(MissionExitReasonType::Exit);
}

void GamePage::OnMissionStarted()
{
    _isMissionOnProgress = true;
    _startMissionTime = GameTime();
    SafeRaise(MissionEvents().MissionStarted,
              MissionStartedInfo(GameMissionType(), ViewManager::Instance()->CurrentPageId()));
}

void GamePage::OnMissionComplete()
{
    _isMissionOnProgress = false;
    SafeRaise(MissionEvents().MissionCompleted,
              MissionCompletedInfo(GameMissionType(), PageID(), GetMissionDurationInSec(), StarsEarned()));
}

void GamePage::OnMissionAbandoned(MissionExitReasonType reason)
{
    // Cleared before the signal is raised: a listener that hides the page in response does not set
    // off a second abandonment through ShowPage.
    _isMissionOnProgress = false;
    SafeRaise(MissionEvents().MissionAbandoned,
              MissionAbandonedInfo(GameMissionType(), PageID(), reason, GetMissionDurationInSec(), StarsEarned()));
}

void GamePage::ShowSummaryPopup(const Ref<Component>& progressBar, Callback<> onContinue, Callback<> onExit) const
{
    const auto model = SummaryOf(*this);
    model->ProgressBarController = progressBar;
    model->IsNeedContinueButton = true;
    // OpenSummary takes the exit callback before the continue callback, the reverse of this
    // method's own parameters.
    IocContainer::Instance()->PopUpSystem->OpenSummary(model, std::move(onExit), std::move(onContinue));
}

void GamePage::ShowSummaryPopupWithOneExitButton(Callback<> onExit) const
{
    const auto model = SummaryOf(*this);
    model->IsNeedContinueButton = false;
    IocContainer::Instance()->PopUpSystem->OpenSummary(model, std::move(onExit), {});
}

void GamePage::SetBackgroundAnimation(int templateID)
{
    const auto type = static_cast<Model::TemplateType>(templateID);
    // A number that names no template type becomes NONE, which is then looked up like the others.
    SetBackgroundAnimation(IsDefined(type) ? type : Model::TemplateType::NONE);
}

void GamePage::SetBackgroundAnimation(Model::TemplateType type)
{
    // The first template that lists the type wins, so the order of BackgroundAnimations matters
    // when two of them serve one type.
    const auto found =
        std::ranges::find_if(BackgroundAnimations, [&](const auto& each) { return each.Contains(type); });
    if (found == BackgroundAnimations.end())
        return;
    _backgroundAnimation = Instantiate(found->Build, Object());
    // Siblings further on are drawn in front: with the background at index 2 the animation takes
    // 3.
    _backgroundAnimation->Object()->SetSiblingIndex(Background->SiblingIndex() + 1);
}

bool GamePage::SetSound(const AudioClipPtr& clip)
{
    const auto sound = EnumFromName<Model::Sound>(clip->Name());
    // A later clip with the same name replaces the earlier one.
    if (sound)
        _soundHolder[*sound] = clip;
    return sound.has_value();
}

AudioClipPtr GamePage::GetSound(Model::Sound sound) const
{
    // Looked up with find, as indexing the map would add an empty entry for a missing sound.
    const auto found = _soundHolder.find(sound);
    return found == _soundHolder.end() ? nullptr : found->second;
}

int GamePage::BestScore()
{
    return UserDataManager::Instance()->bestScore();
}

void GamePage::SetBestScore(int score)
{
    UserDataManager::Instance()->SetBestScore(score);
}

MissionProgressEvents& GamePage::MissionEvents()
{
    return GlobalSignalsManager::Instance().MissionProgress;
}

double GamePage::GameTime()
{
    return Time::SinceSceneLoad();
}

int GamePage::GetMissionDurationInSec() const
{
    // The cast drops the fraction, so 59.9 seconds are reported as 59.
    return static_cast<int>(GameTime() - _startMissionTime);
}

}
