/*
 * Checks that pictures and sounds made in code are produced only when something really needs them.
 * Two tests let a bot play a level without a window, then ask each texture and clip whether its
 * content was ever made. The third opens a window, draws a single frame and counts which backdrops
 * were painted. Each test resets the run's global state before it builds its session, because that
 * state outlives a session.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "audio/SoundClips.h"
#include "core/RunContext.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "services/PublisherServices.h"
#include "support/RunWorld.h"
#include "ui/ChoiceSprites.h"
#include "ui/IconSprites.h"
#include "ui/ScreenSprites.h"

namespace {

using Pictures = std::vector<std::shared_ptr<engine::Texture>>;

// Every picture the game paints in code: the screens' sprites, the backdrops and the skins'
// patterns of the running scene.
Pictures GamePictures(engine::Scene& scene) {
    // These are 18 sprites. The check for more than 20 pictures therefore passes only if the
    // backdrops and skin textures add at least three.
    Pictures all = {
        hoop::ScreenSprites::Hand(),     hoop::ScreenSprites::Heart(),   hoop::ScreenSprites::Video(),
        hoop::ScreenSprites::Ball(),     hoop::IconSprites::Diamond(),   hoop::IconSprites::Gear(),
        hoop::IconSprites::NoEntry(),    hoop::IconSprites::SoundOn(),   hoop::IconSprites::SoundOff(),
        hoop::IconSprites::MusicOn(),    hoop::IconSprites::MusicOff(),  hoop::IconSprites::VibrateOn(),
        hoop::IconSprites::VibrateOff(), hoop::ChoiceSprites::Padlock(), hoop::ChoiceSprites::Diamond(),
        hoop::ChoiceSprites::Tick(),     hoop::ChoiceSprites::Trophy(),  hoop::ChoiceSprites::Video()};
    const hoop::RunContext& run = hoop::RunContext::Of(scene);
    all.insert(all.end(), run.backgrounds.begin(), run.backgrounds.end());
    // A skin may have no texture. Leaving those out lets callers use every entry without a null
    // check.
    for (const auto& skin : run.skins)
        if (skin->texture()) all.push_back(skin->texture());
    return all;
}

// Has to run before a Session is constructed, so that the session starts from the reset globals
// and the offline provider.
void FreshStart() {
    testing_support::RunWorld::ResetRunGlobals();
    hoop::PublisherServices::UseProvider("offline");
}

// A headless bot session, fresh, played through the screens and one level.
std::unique_ptr<app::Session> PlayedHeadlessLevel() {
    FreshStart();
    app::Options options;
    options.headless = true;
    options.autopilot = "smart";
    options.levels = 1;
    auto session = std::make_unique<app::Session>(options, 3);
    // The cap is 14400 frames, or 240 seconds of game time at 60 frames a second. A bot that gets
    // stuck ends the loop with done() still false instead of hanging the test.
    for (int frames = 0; frames < 60 * 240 && !session->done(); ++frames) session->Frame(1.0f / 60);
    return session;
}

TEST(PaintedPictures, AHeadlessRunPaintsNoneOfThemThroughAWholeLevel) {
    const auto session = PlayedHeadlessLevel();
    const Pictures pictures = GamePictures(session->scene());
    // Stops here if the list is too short, since the loop below would pass on an empty one without
    // checking anything.
    ASSERT_GT(pictures.size(), 20u) << "the backdrops and patterned skins are there";
    EXPECT_TRUE(session->done()) << "the bot went through the screens and played the level";
    for (const auto& picture : pictures) EXPECT_FALSE(picture->painted()) << picture->name();
}

TEST(PaintedPictures, AHeadlessRunPlaysItsSoundsWithoutMakingAnyOfThem) {
    const auto session = PlayedHeadlessLevel();
    // Casting a pointer gives null for any other kind of output, where casting a reference would
    // throw. The assertion then ends the test before the pointer is used.
    const auto* silent = dynamic_cast<const engine::SilentAudioOutput*>(&engine::AudioOutput::Current());
    ASSERT_NE(silent, nullptr) << "headless runs keep the silent output";
    // Without this count, clips that nobody ever asked to play would also pass the loop below as
    // not made.
    EXPECT_GT(silent->oneShotCount(), 10u) << "clicks, pick-ups and breaks were played";
    const hoop::SoundClips& c = hoop::SoundClips::Shared();
    std::vector<engine::AudioClipRef> all = {c.click,     c.colorChange, c.hitObstacle, c.hitSpikes,
                                             c.hitRingIn, c.missRing,    c.whoosh,      c.diamond,
                                             c.gameLose,  c.gameWin};
    all.insert(all.end(), c.combo.begin(), c.combo.end());
    all.insert(all.end(), c.stairDestroy.begin(), c.stairDestroy.end());
    for (const auto& clip : all) EXPECT_FALSE(clip->made());
}

TEST(PaintedPictures, ADrawnRunPaintsTheBackdropItShowsAndNotThePicturesOfHiddenScreens) {
    FreshStart();
    std::string error;
    // The window and renderer are declared before the session, so the session is destroyed first,
    // while both still exist.
    auto window = engine::Window::Create({}, &error);
    ASSERT_NE(window, nullptr) << error;
    auto renderer = engine::Renderer::Create({}, &error);
    ASSERT_NE(renderer, nullptr) << error;
    app::Options options;
    options.autopilot = "smart";
    app::Session session(options, 5);
    // Ninety frames are 1.5 seconds of game time, in which the bot leaves the first screen. Only
    // then is one frame drawn.
    for (int i = 0; i < 90; ++i) session.Frame(1.0f / 60);
    renderer->Render(session.scene(), window->viewSize());

    const auto& backdrops = hoop::RunContext::Of(session.scene()).backgrounds;
    int painted = 0;
    // painted() adds 0 or 1, so the sum counts the painted backdrops. The expected 1 rules out
    // both painting none and painting all of them ahead of time.
    for (const auto& backdrop : backdrops) painted += backdrop->painted();
    EXPECT_EQ(painted, 1) << "the one behind the level, uploaded and so painted";
    for (const auto& hidden :
         {hoop::IconSprites::SoundOn(), hoop::IconSprites::MusicOff(), hoop::ChoiceSprites::Padlock()})
        EXPECT_FALSE(hidden->painted()) << hidden->name() << " is on a screen not shown";
}

}  // namespace
