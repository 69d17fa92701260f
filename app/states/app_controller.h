#pragma once

#include "app/environments/app_settings_data.h"
#include "app/page_views/pages_controller.h"
#include "framework/states/state_machine_base.h"
#include "framework/views/observer_view_base.h"

namespace Moonpebble::inline Backend
{
class IContentVersioningSystem;
}

namespace Moonpebble::inline AppLayer
{

/// What the application's states reach the scene through. It is never visible itself.
class AppView : public ObserverViewBase<AppSettingsData>
{
public:
    Ref<IPagesController> PagesManager;
    Ref<IContentVersioningSystem> ContentVersioning;

    // The developer panels. Each writes its choice into the model before it calls back.
    void OpenMultiEnvironmentsMenu(Callback<> closeCallback);
    void OpenSelectAvailableContentVersionMenu(Callback<> closeCallback);

    void OnActivated() override { Hide(); }

protected:
    void OnModelChanged() override {}
};

/// The top-level state machine: start-up, then the first-time flow, the pages or the sticker book, then the end.
class AppController : public StateMachineBase<AppView>
{
public:
    static bool IsProdBuild();

    const std::shared_ptr<AppSettingsData>& Model() const { return _model; }

    void Begin() override;
    void OnQuit() override;

private:
    std::shared_ptr<AppSettingsData> _model;
};

}
