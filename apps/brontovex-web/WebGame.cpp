/*
 * Runs the game inside a browser page. An animation frame's elapsed time becomes a number of fixed
 * steps; a step asks the page for input, evaluates it through the bindings, advances the session
 * and then its sound. One picture is drawn after the steps, even when none was due, and handed to
 * the page.
 */
#include "WebGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include "DataFolderBindings.h"
#include "DeviceEventText.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/rendering/Renderer.h"

// The page script's side (brontovex-web.js): the device events since the last call and the
// gamepads' state, as text (see ReadDeviceEventText),
// the picture, the sound, and the first frame's notice.
extern "C" {
char* brontovex_page_input();
void brontovex_page_present(const std::uint8_t* rgba, int width, int height);
void brontovex_page_play_sound(const float* samples, int count, int rate, int channels);
void brontovex_page_first_frame();
}

namespace brontovex {

namespace {

constexpr std::uint64_t kSeed = 1;

engine::RawInput PageInput(DeviceInput& devices) {
    char* text = brontovex_page_input();
    engine::RawInput raw = ReadDeviceEventText(text ? std::string_view(text) : std::string_view(), devices);
    // The text is owned here and freed only after parsing, since the string_view points into it.
    std::free(text);
    return raw;
}

}  // namespace

// `session_` has to be declared before `tools_`, whose initializer reads the assets root from it.
WebGame::WebGame(std::ostream& err)
    : bindings_(LoadDataFolderBindings(err)),
      session_(std::make_unique<PlaySession>(kSeed, std::nullopt)),
      tools_(false, session_->engine().assetsRoot(), std::cout),
      sound_([](std::span<const float> samples) {
          brontovex_page_play_sound(samples.data(), static_cast<int>(samples.size()), engine::Mixer::kRate, engine::Mixer::kChannels);
      }) {}

void WebGame::Frame(double seconds) {
    const int steps = clock_.Advance(seconds);
    // The quit flag is tested before each step, so a quit in the first of three steps drops the
    // other two.
    for (int i = 0; i < steps && !engine::Application::quitRequested(); ++i) {
        tools_.Step(session_, bindings_.Evaluate(PageInput(devices_)));
        sound_.Advance(session_->engine(), PlaySession::kFrameTime);
    }
    const engine::Image& picture = tools_.Render(*session_);
    static_assert(sizeof(engine::Rgba) == 4, "the canvas takes 4 bytes a pixel");
    brontovex_page_present(reinterpret_cast<const std::uint8_t*>(picture.pixels().data()), picture.width(), picture.height());
    if (!presented_) brontovex_page_first_frame();
    presented_ = true;
}

}  // namespace brontovex
