#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FrameTimeGraph.h"
#include "LiveReload.h"
#include "platform/engine/input/InputFrame.h"
#include "platform/engine/rendering/BitmapFont.h"
#include "platform/engine/rendering/Image.h"

namespace brontovex {

class PlaySession;

// The level designer's aids around a running session, the same in the window and headless: live
// reload (with its error on screen), the debug overlay with the frame-time graph, the object tree
// and screenshots. Keys (window): F3 overlay, F5 reload now, F9 object tree, F12 screenshot.
class DesignerTools {
public:
    // `watch`: reload when a file of the scene changes. Tree and screenshot notices go to `out`.
    DesignerTools(bool watch, const std::filesystem::path& assetsRoot, std::ostream& out);

    // One frame of the game, timed; then the reload's look (which may replace the session) and
    // the overlay's shapes.
    void Step(std::unique_ptr<PlaySession>& session, const engine::InputFrame& input);
    // The frame as the designer sees it: the game's picture, then the frame-time graph while the
    // overlay is on, then the reload error or the last notice.
    const engine::Image& Render(PlaySession& session);

    // A tool key by its scancode name ("F3"); false when it is not one, for the game to have.
    bool HandleKey(std::string_view key, std::unique_ptr<PlaySession>& session);
    void PrintTree(PlaySession& session);
    // Of the last frame rendered; returns the file, or nothing when it could not be written (said on screen and in the log).
    std::optional<std::filesystem::path> Screenshot();

    const LiveReload& reload() const { return reload_; }

private:
    void DrawBanner(engine::Image& frame, const std::string& message, engine::Rgba background) const;
    void Notice(std::string text);

    bool watch_;
    std::ostream& out_;
    LiveReload reload_;
    FrameTimeGraph graph_;
    std::unique_ptr<engine::BitmapFont> font_;
    engine::Image frame_;
    double simulationSeconds_ = 0.0;
    std::string notice_;
    std::chrono::steady_clock::time_point noticeUntil_;
};

}  // namespace brontovex
