#include "account/first_time/ftue_page_state.h"

namespace Moonpebble::inline Pages
{

void FtuePageState::SetEventSubscription(bool subscribe)
{
    View->FtueCompleted.Subscribe(subscribe, this, &FtuePageState::OnFtueCompleted);
}

void FtuePageState::OnFtueCompleted()
{
    FinishStepFtue();
    const auto& record = IocContainer::Instance()->PlayerModel.RegistrationData();
    record->FtueFinished = true;
    record->SetChanges();
}

void FtuePageState::FinishStepFtue()
{
    IocContainer::Instance()->PlayerModel.OnSuccessRegistration();
    SafeRaise(GlobalSignalsManager::Instance().NavigationTo.ExitFrom, PageType::FTUE);
}

}
