/*
 * The view of pop-ups with one text and one button; its builders wire the parts, and a change of
 * model writes both texts, looked up through `LanguageManager`.
 */
#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"
#include "host/scene/builder.h"
#include "host/ui/text.h"

namespace Moonpebble::inline AppLayer
{

class OneButtonPopUpView : public MoonPebblePopUpViewBase<OneButtonPopUpModel>
{
public:
    AudioClipPtr _popInSound;
    Ref<Text> _txtButtonLabel;
    Ref<Text> _txtDescription;

protected:
    void OnModelChanged() override;
    void PlayShowAnim(Callback<> callback) override;
};

void BuildOneButtonPopUp(Builder root);
void BuildNoInternetPopUp(Builder root);
void BuildNotLoadedPopUp(Builder root);

}
