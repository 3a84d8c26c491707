/*
 * Plays the game in an SDL window, or hands over to RunHeadless when no window can be had. A pass
 * of the main loop drains SDL's events into DeviceInput, asks the clock how many fixed steps the
 * elapsed time is worth, runs them and presents one picture. A step's input comes from the key
 * bindings or from a replay, and the same input goes into a recording. Scripted keys and touches
 * are pushed into SDL's own queue, so they take the path of real ones.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <map>
#include <ostream>
#include <utility>

#include "AudioDevice.h"
#include "DataFolderBindings.h"
#include "DesignerTools.h"
#include "DeviceInput.h"
#include "FixedStepClock.h"
#include "Letterbox.h"
#include "PlayRun.h"
#include "PlaySession.h"
#include "Replay.h"
#include "StartClock.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/input/InputBindings.h"
#include "platform/engine/rendering/Renderer.h"

namespace brontovex {

namespace {

constexpr int kWidth = engine::Renderer::kWidth;
constexpr int kHeight = engine::Renderer::kHeight;

// A finger at a framebuffer pixel, as a touch screen over the window would report it.
void PushTouch(SDL_FingerID finger, engine::Vector2 output, int outputWidth, int outputHeight, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    event.tfinger.fingerId = finger;
    // SDL reports touches as shares of the window, so this is the inverse of
    // Window::TouchToOutput: pixel 640 of 1280 becomes 0.5, and comes back as 640. The max keeps a
    // window of no size from dividing by zero.
    event.tfinger.x = output.x / static_cast<float>(std::max(outputWidth, 1));
    event.tfinger.y = output.y / static_cast<float>(std::max(outputHeight, 1));
    event.tfinger.pressure = 1.f;
    SDL_PushEvent(&event);
}

void PushKey(const std::string& name, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The rest of the event stays zero: no repeat, so the loop takes it as a fresh press, and no
    // modifiers, so a scripted Return is not taken for Alt+Return.
    event.key.keysym.scancode = SDL_GetScancodeFromName(name.c_str());
    SDL_PushEvent(&event);
}

// A display server to open a window on, or a video driver the environment chose.
bool HasDisplay() {
    // A variable that is set but empty counts as not set.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

// Owns the SDL window, renderer, texture and open gamepads, and turns mouse and touch positions
// into output pixels. Open must succeed before the drawing and position methods are used. After a
// failed Open the object can simply be destroyed, since the destructor skips what was not made.
class Window {
public:
    bool Open(bool fullscreen, bool vsync) {
        // Showing the framebuffer is one integer-scaled copy a frame, which SDL's software renderer
        // does in a few milliseconds, while making an OpenGL context costs 60-90 ms of start-up
        // (and is a software rasteriser itself where there is no GPU). SDL_RENDER_DRIVER and
        // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window_ = SDL_CreateWindow("Brontovex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * 2, kHeight * 2,
                                   SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (!renderer_) return false;
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine. The texture keeps the
        // framebuffer's size, and Present scales it to the window.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
        return texture_ != nullptr;
    }
    ~Window() {
        // Gamepads are closed while their subsystem still runs, and the texture goes before the
        // renderer that made it, the renderer before its window.
        for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Gamepads start once the first frame is up, so that looking for devices does not delay it;
    // those already plugged in then arrive as added devices.
    void StartControllers() {
        // Stays false if the subsystem fails to start, so the destructor does not quit what never
        // began.
        if (!controllersStarted_) controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    void ToggleFullscreen() {
        const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    void Present(const engine::Image& frame) {
        // The row length is four bytes a pixel, so the frame must be exactly kWidth by kHeight.
        SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), kWidth * 4);
        const Letterbox box = CurrentLetterbox();
        const SDL_Rect target{box.left, box.top, box.width, box.height};
        // Clearing to black paints the bars around the picture when the window has another shape.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
    }
    std::pair<int, int> OutputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {w, h};
    }
    Letterbox CurrentLetterbox() const {
        const auto [w, h] = OutputSize();
        return Letterbox::Fit(w, h);
    }
    // Window points (mouse events) to output pixels, which differ on high-density displays.
    engine::Vector2 PointsToOutput(float x, float y) const {
        int pointsWide = 0, pointsHigh = 0;
        SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
        const auto [w, h] = OutputSize();
        if (pointsWide <= 0 || pointsHigh <= 0) return {x, y};
        // With a window 640 points wide and an output of 1280 pixels, x = 100 becomes 200.
        return {x * static_cast<float>(w) / static_cast<float>(pointsWide), y * static_cast<float>(h) / static_cast<float>(pointsHigh)};
    }
    // Touch positions come as shares of the window, 0..1.
    engine::Vector2 TouchToOutput(float x, float y) const {
        const auto [w, h] = OutputSize();
        return {x * static_cast<float>(w), y * static_cast<float>(h)};
    }
    void AddController(int deviceIndex) {
        // Added-device events carry a device index, but removed-device events carry an instance
        // id. The map is keyed by the instance id so that RemoveController can find the gamepad.
        if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex))
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
    }
    void RemoveController(SDL_JoystickID id) {
        if (const auto found = controllers_.find(id); found != controllers_.end()) {
            SDL_GameControllerClose(found->second);
            controllers_.erase(found);
        }
    }
    // Buttons come as events (DeviceInput keeps their taps); the sticks and triggers are read here.
    void ReadControllerAxes(engine::RawInput& raw) const {
        // Axes of the same name are summed over the gamepads, so any of them can steer and two
        // pushed together can pass 1. A stick at its lowest gives -32768 / 32767, slightly beyond
        // -1.
        for (const auto& [id, c] : controllers_) {
            for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
                if (const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)))
                    raw.axes[name] += static_cast<float>(SDL_GameControllerGetAxis(c, static_cast<SDL_GameControllerAxis>(a))) / 32767.f;
        }
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool controllersStarted_ = false;
};

}  // namespace

// Returns 0 after a finished windowed run, 2 when an exception ended it, and otherwise whatever
// RunHeadless returns.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    if (options.headless) return RunHeadless(options, out, err);
    // SDL would open its invisible offscreen window instead, in real time and drawing nothing.
    if (!HasDisplay()) {
        err << "brontovex: no display; playing headless\n";
        return RunHeadless(options, out, err);
    }
    auto window = std::make_unique<Window>();
    if (!window->Open(options.fullscreen, options.vsync)) {
        // The error text is read before the window is reset, because the SDL calls of the clean-up
        // could replace it.
        err << "brontovex: no window (" << SDL_GetError() << "); playing headless\n";
        window.reset();
        return RunHeadless(options, out, err);
    }
    try {
        Replay replay;
        if (options.replay) replay = Replay::Load(*options.replay);
        // A replay brings its own seed and length. Its scene wins as well, unless it is empty;
        // then the scene option stands.
        const std::uint64_t seed = options.replay ? replay.seed : options.seed;
        std::optional<std::filesystem::path> scene = options.scene;
        if (options.replay && !replay.scene.empty()) scene = replay.scene;
        std::int64_t frames = options.replay ? static_cast<std::int64_t>(replay.frames.size()) : options.frames;

        // Must come before the bindings are loaded and the session is made, since both use the
        // data folder and the session locks it.
        if (options.dataDir) engine::Application::SetPersistentDataPath(*options.dataDir);
        engine::DebugDraw::SetEnabled(options.debugDraw);
        options.ads.Apply();
        TouchControlsSwitch::SetPlayerMode(options.touchControls);
        const engine::InputBindings bindings = LoadDataFolderBindings(err);
        auto session = std::make_unique<PlaySession>(seed, scene);
        // A recorded or replayed run must stay one run from its start.
        DesignerTools tools(!options.record && !options.replay, session->engine().assetsRoot(), out);
        // Keeps the scene as it was asked for. An empty one stands for the first scene of the
        // list, and playback resolves it the same way.
        Replay recording{BRONTOVEX_VERSION, seed, scene ? scene->string() : std::string(), {}};
        const std::optional<engine::Vector3> heroStart = session->HeroPosition();

        AudioDevice speakers(err);
        // The callback holds a reference to speakers, which is declared first and therefore
        // outlives sound.
        engine::AudioOutput sound([&speakers](std::span<const float> samples) { speakers.Queue(samples); });
        FixedStepClock clock;
        DeviceInput devices;
        // Tracks the left button, so that motion moves the pointer during a drag and does nothing
        // when the mouse merely hovers.
        bool mouseHeld = false;
        // The mouse's left button counts as a pointer after every finger.
        constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::max();
        // Framebuffer pixels; a pointer outside the picture presses nothing.
        const auto point = [&](std::int64_t pointer, engine::Vector2 output) {
            // Dragging out of the picture lifts the pointer, and dragging back in presses it
            // again.
            if (const auto pixel = window->CurrentLetterbox().ToFramebuffer(output.x, output.y)) devices.PointerDown(pointer, *pixel);
            else devices.PointerUp(pointer);
        };
        bool running = true, paused = false;
        std::int64_t presented = 0, stepsRun = 0;
        double firstPresentedMs = 0.0;
        auto last = std::chrono::steady_clock::now();
        while (running) {
            for (SDL_Event e; SDL_PollEvent(&e);) {
                if (e.type == SDL_QUIT) running = false;
                else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                    // A key is offered in turn to the fullscreen switch, the tools and the game;
                    // whoever takes it first keeps it, so a tool's key never reaches the game as a
                    // press.
                    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                    if (e.key.keysym.scancode == SDL_SCANCODE_F11 || (alt && e.key.keysym.scancode == SDL_SCANCODE_RETURN))
                        window->ToggleFullscreen();
                    else if (!tools.HandleKey(SDL_GetScancodeName(e.key.keysym.scancode), session))
                        devices.KeyDown(SDL_GetScancodeName(e.key.keysym.scancode));
                } else if (e.type == SDL_KEYUP) devices.KeyUp(SDL_GetScancodeName(e.key.keysym.scancode));
                // Mouse events SDL makes up from touches are left out: the touches count themselves.
                else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseHeld = true;
                    point(kMouse, window->PointsToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseHeld = false;
                    devices.PointerUp(kMouse);
                } else if (e.type == SDL_MOUSEMOTION && mouseHeld && e.motion.which != SDL_TOUCH_MOUSEID)
                    point(kMouse, window->PointsToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION)
                    point(e.tfinger.fingerId, window->TouchToOutput(e.tfinger.x, e.tfinger.y));
                else if (e.type == SDL_FINGERUP) devices.PointerUp(e.tfinger.fingerId);
                else if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
                    // A button that SDL has no name for is ignored, as names are what DeviceInput
                    // works with.
                    if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button))) {
                        if (e.type == SDL_CONTROLLERBUTTONDOWN) devices.ButtonDown(name);
                        else devices.ButtonUp(name);
                    }
                } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // No steps run while paused, but the loop goes on polling, or the event that
                    // brings the focus back would never be seen.
                    paused = true;
                    // Releases that come while the window is away are not seen.
                    devices.ReleasePointers();
                    mouseHeld = false;
                } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    paused = false;
                    clock.Reset();
                } else if (e.type == SDL_CONTROLLERDEVICEADDED) window->AddController(e.cdevice.which);
                else if (e.type == SDL_CONTROLLERDEVICEREMOVED) window->RemoveController(e.cdevice.which);
            }
            const auto now = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double>(now - last).count();
            // Moves on during a pause too, so the time spent away is thrown away and not played as
            // a burst of steps afterwards.
            last = now;
            // Can be 0 when little time has passed; the pass then presents the same state again.
            const int steps = paused ? 0 : clock.Advance(elapsed);
            for (int i = 0; i < steps && running; ++i) {
                // The number of steps already run, so the first step is frame 0. It indexes the
                // replay and the scripted input alike.
                const std::int64_t frame = stepsRun;
                for (const InjectedKey& key : options.injectedKeys) {
                    // Both ends of the range count: from 10 to 12 is pressed at frame 10 and
                    // released at 13. The events wait in the queue until the next pass polls them,
                    // so with one step a pass the game sees the key held in frames 11, 12 and 13.
                    if (frame == key.from) PushKey(key.key, true);
                    if (frame == key.to + 1) PushKey(key.key, false);
                }
                for (std::size_t t = 0; t < options.injectedTouches.size(); ++t) {
                    const InjectedTouch& touch = options.injectedTouches[t];
                    if (frame != touch.from && frame != touch.to + 1) continue;
                    const Letterbox box = window->CurrentLetterbox();
                    const auto [outputWidth, outputHeight] = window->OutputSize();
                    // The touch's place in the list, plus one, is its finger id, so the release
                    // matches its press and scripted touches can overlap.
                    PushTouch(static_cast<SDL_FingerID>(t + 1), box.ToOutput({touch.x, touch.y}), outputWidth, outputHeight,
                              frame == touch.from);
                }
                // In a replay the devices are still read, but the recorded frame below takes the
                // place of what they gave.
                engine::RawInput raw = devices.Take();
                window->ReadControllerAxes(raw);
                const engine::InputFrame input = options.replay ? replay.frames[static_cast<std::size_t>(frame)] : bindings.Evaluate(raw);
                // Stored exactly as the step receives it, after the bindings, so a replay does not
                // depend on the player's key settings.
                if (options.record) recording.frames.push_back(input);
                ++stepsRun;
                // The tools get the session pointer itself, so the code around them goes through
                // session afresh and keeps no reference to the object.
                tools.Step(session, input);
                if (speakers.open()) sound.Advance(session->engine(), PlaySession::kFrameTime);
                // Tested after the step, so a limit of 600 plays 600 whole steps. Clearing running
                // also ends the for loop at once, before a step could read past the last frame of
                // a replay.
                if ((frames > 0 && stepsRun >= frames) || engine::Application::quitRequested()) running = false;
            }
            // Drawn once a pass, however many steps ran, so a slow machine skips pictures and not
            // game steps.
            window->Present(tools.Render(*session));
            if (presented++ == 0) {
                firstPresentedMs = MillisecondsSinceStart();
                window->StartControllers();
            }
            // About 50 passes a second while paused, enough to notice the focus returning without
            // keeping a core busy.
            if (paused) SDL_Delay(20);
            else if (options.vsync) {
                // The game changes once a step, so presenting more often shows nothing new; and the
                // software renderer does not wait for the display by itself.
                const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
                // Sleeps for what is left of the step, cut to whole milliseconds: if 12.5 ms
                // remain, it waits 12 and wakes early rather than late.
                if (spent < FixedStepClock::kStep) SDL_Delay(static_cast<Uint32>((FixedStepClock::kStep - spent) * 1000.0));
            }
        }
        // Reached when the loop ends normally; an exception during play goes to the handler below
        // and leaves no recording.
        if (options.record) recording.Save(*options.record);
        out << "window: ran " << stepsRun << " frames, presented " << presented << ", first after " << std::fixed << std::setprecision(1)
            << firstPresentedMs << " ms" << std::defaultfloat;
        // Left out unless the Hero existed both at the start and at the end.
        if (const std::optional<engine::Vector3> heroEnd = session->HeroPosition(); heroStart && heroEnd)
            out << "; Hero from (" << heroStart->x << ", " << heroStart->y << ") to (" << heroEnd->x << ", " << heroEnd->y << ")";
        out << '\n';
        PrintStateHashIfReplayed(options, *session, out);
        return 0;
    } catch (const std::exception& e) {
        err << "brontovex: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace brontovex
