/*
 * Shows the movie choice, with one toggle button for each entry of `Data`. The buttons are built
 * at the first showing and kept, while the texts are set again each time. The choice is read back
 * from the buttons' own state.
 */
#include "account/first_time/screens/movies_screen_view.h"

#include "account/controls/controls.h"
#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void MoviesScreenView::OnCreated()
{
    BaseFtueScreenView::OnCreated();
    WhenClicked(BtnContinue, &MoviesScreenView::ContinueClickHandler);
}

void MoviesScreenView::Show()
{
    BaseFtueScreenView::Show();
    // Later showings keep the buttons and what was selected on them.
    if (_btnsMovies.empty())
        CreateAllUi();
    const MoviesScreenData& texts = ScreensData.MoviesScreen;
    SetText(_txtTitle, texts.TxtTitle);
    SetText(_txtDescription, texts.TxtDescription);
    SetText(_txtContinue, texts.TxtContinue);
}

void MoviesScreenView::CreateAllUi()
{
    for (const MovieItemInfo& movie : Data)
    {
        const auto button = _btnsMovies.emplace_back(Instantiate(_templateMovieBtn, MoviesParent));
        button->Object()->SetName(movie.Name);
        // Starts selected if the record already holds this name, so an earlier choice is seen
        // again.
        button->ApplyModel(movie, std::ranges::count(RegistrationData->FavoriteMovies, movie.Name) > 0);
        button->Clicked.Add(this, &MoviesScreenView::MovieButtonClickHandler);
    }
}

void MoviesScreenView::ContinueClickHandler()
{
    SendAnalyticForButtonClick("ContinueButton");
    // Listeners run while the screen is still shown; it hides after them.
    SafeRaise(Continue);
    Hide();
}

std::vector<std::string> MoviesScreenView::GetSelectedMovies() const
{
    // The names come in the order of `Data`, not in the order of the clicks.
    std::vector<std::string> names;
    for (const Ref<MovieSelectButtonView>& button : _btnsMovies)
        if (button->IsSelected)
            names.push_back(button->Name());
    return names;
}

}
