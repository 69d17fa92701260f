#pragma once

#include "app/states/app_controller.h"
#include "framework/states/scheduled_command_base.h"

namespace Moonpebble::inline AppLayer
{

using AppStateBase = StateBase<AppController, AppView>;
using AppCommandBase = ScheduledCommandBase<AppController>;

/// Takes the production servers, or in a developer build asks which servers and content version to use.
class AppSelectEnvironmentState : public AppStateBase
{
public:
    void Start(const StateArgs& args) override;

private:
    void OnEnvironmentsChosen();
    void SaveAndGoOn();
};

/// Brings the services up, each when the one before it is ready, and ends with the version check.
class AppInitApplicationState : public AppStateBase
{
public:
    void Start(const StateArgs& args) override;
    void Finish() override;

protected:
    void OnScheduledUpdate() override;

private:
    void OnLaunchDataLoaded();
    /// Also the way on from a pop-up that says the stories could not be loaded.
    void LoadContent();
    void OnContentLoaded();
    void OnDownloadManagerInit();
    void CheckAppVersion();
    /// The way on for a new user whose first-time flow could not be loaded.
    void LoadFlow();
};

/// Runs one page of the new framework over the content-managed pages, until that page is left.
class AppNewPageState : public AppStateBase
{
public:
    void Finish() override;

protected:
    void Run(PageType page);

private:
    void OnExitClicked();
};

class AppFtueState : public AppNewPageState
{
public:
    void Start(const StateArgs& args) override;
    void Finish() override;
};

class AppStickerPageState : public AppNewPageState
{
public:
    void Start(const StateArgs& args) override;
};

/// The normal mode: the content-managed pages.
class AppOldPageControllerState : public AppStateBase
{
public:
    void Start(const StateArgs& args) override;
    void Finish() override;
    void OnScheduledUpdate() override;

private:
    void OnNavigateToPage(PageType page);
};

class AppFinishState : public AppStateBase
{
public:
    void Start(const StateArgs& args) override;
};

/// Holds the loading screen up while a page is loading.
class LoadingScreenControlCommand : public AppCommandBase
{
public:
    bool IsIndependentFromState() const override { return false; }
    void Start() override;
    void Finish() override;

protected:
    void OnScheduledUpdate() override;

private:
    static bool NeedShowLoading();
};

}
