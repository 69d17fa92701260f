/*
 * Declares the movie choice screen, which copies the selected names into the registration record
 * at each click on a movie, so Continue has nothing left to store.
 */
#pragma once

#include "account/first_time/base_screen_view.h"
#include "account/first_time/screens/movie_select_button_view.h"

namespace Moonpebble::inline Pages
{

class MoviesScreenView : public BaseFtueScreenView
{
public:
    Event<> Continue;
    Ref<Text> _txtTitle, _txtDescription, _txtContinue;
    Ref<Button> BtnContinue;
    Template<MovieSelectButtonView> _templateMovieBtn;
    Ref<SceneObject> MoviesParent;
    // Has to be filled before the first `Show`, which makes the buttons from it.
    std::vector<MovieItemInfo> Data;

    std::string PageId() const override { return "Kid’s preference screen"; }
    std::string UiLocationName() const override { return PageId(); }
    void OnCreated() override;
    void Show() override;

private:
    void CreateAllUi();
    /// The choice is saved with the record's next change.
    void MovieButtonClickHandler() { RegistrationData->FavoriteMovies = GetSelectedMovies(); }
    void ContinueClickHandler();
    std::vector<std::string> GetSelectedMovies() const;

    // Being empty is the sign that the buttons are still to be built.
    std::vector<Ref<MovieSelectButtonView>> _btnsMovies;
};

}
