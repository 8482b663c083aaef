/*
 * Starts a movie, raises the escape event and checks that the installed host answers it by ending
 * the movie.
 */
#include "shell/ShellUIHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "services/MoviePlayerManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIEvent.h"
#include "ui/UIEventBase.h"

namespace {

using ShellUIHostTest = engine::testing::UIFixture;

TEST_F(ShellUIHostTest, TheBackKeyStopsAPlayingMovieFirst) {
    UIHost::Set(std::make_unique<ShellUIHost>());
    MoviePlayerManager& movies = *MoviePlayerManager::Instance();
    movies.Initialize();
    std::vector<bool> answers;
    movies.ResourcePlayMovie(CLIENT_COLOUR_CLIP, [&](bool played) { answers.push_back(played); });
    ASSERT_TRUE(StepFramesUntilWorkerDone([&] { return movies.IsPlaying(); }));

    UIEvent::Invoke<EventEscape>();
    EXPECT_FALSE(movies.IsPlaying());
    // The stopped movie still answers its play callback, once and with true, so code waiting for
    // the end of the clip goes on.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(UIHost::Get().IsMoviePlaying());
}

}  // namespace
