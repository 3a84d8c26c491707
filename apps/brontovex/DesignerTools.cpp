/*
 * Wraps each frame of a running session with timing, live reload, debug shapes and on-screen
 * messages. Step runs the simulation and leaves its time in a member, which the next Render pairs
 * with the drawing time as one graph sample. Render keeps the finished picture in frame_, and
 * Screenshot writes that same image, so the graph and banners are part of it. A successful F5, a
 * tree print and a screenshot leave a message through Notice, which Render shows until its time
 * runs out.
 */
#include "DesignerTools.h"

#include <ostream>
#include <vector>

#include "PlaySession.h"
#include "SavingNotice.h"
#include "game/DebugOverlay.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/debug/DebugDraw.h"
#include "platform/engine/rendering/PixelSpans.h"
#include "platform/engine/rendering/PixelText.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/rendering/Screenshots.h"
#include "platform/engine/scene/ObjectTreeJson.h"
#include "platform/framework/save/SavingState.h"

namespace brontovex {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kNoticeTime = std::chrono::seconds(3);
constexpr int kMargin = 4;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Lines of at most `width` pixels, broken at spaces (a word longer than a line gets one of its own);
// in capitals, which the font draws for every letter anyway (its 'x' is a times sign); characters it
// lacks show as '?'.
std::vector<std::string> Wrap(const std::string& message, const engine::BitmapFont& font, int width) {
    std::string shown = message;
    for (char& c : shown) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The lookup comes after the change to capitals, so a small letter is judged by its
        // capital's glyph. Spaces are exempt because the line breaking below searches for them.
        if (c != ' ' && !font.Glyph(c)) c = '?';
    }
    // Starting with one empty line keeps lines.back() valid from the first word on; an empty
    // message comes back as one empty line.
    std::vector<std::string> lines(1);
    std::size_t at = 0;
    while (at < shown.size()) {
        std::size_t end = shown.find(' ', at);
        if (end == std::string::npos) end = shown.size();
        const std::string word = shown.substr(at, end - at);
        const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
        // An empty last line takes its word whatever the width, so an overlong first word does not
        // leave a blank line above it.
        if (font.MeasureWidth(joined) <= width || lines.back().empty()) lines.back() = joined;
        else lines.push_back(word);
        at = end + 1;
    }
    return lines;
}

}  // namespace

DesignerTools::DesignerTools(bool watch, const std::filesystem::path& assetsRoot, std::ostream& out) : watch_(watch), out_(out) {
    // A font that cannot be loaded does not stop the game: font_ stays null, and Render then
    // returns the picture without graph, notices or banners.
    try {
        font_ = engine::BitmapFont::LoadFile(assetsRoot / engine::Renderer::kDebugFont);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("tool text is off: ") + e.what());
    }
}

void DesignerTools::Step(std::unique_ptr<PlaySession>& session, const engine::InputFrame& input) {
    const Clock::time_point start = Clock::now();
    session->Step(input);
    // Added up rather than assigned, since several steps may run before one Render: three steps of
    // 4 ms give a sample of 12 ms. The clock is read before the reload, whose cost therefore stays
    // out of the graph.
    simulationSeconds_ += SecondsSince(start);
    if (watch_) reload_.Update(session);
    // The reload may have put a new session behind the pointer, so the engine is fetched from it
    // only now.
    DebugOverlay::Submit(session->engine());
}

const engine::Image& DesignerTools::Render(PlaySession& session) {
    const Clock::time_point start = Clock::now();
    frame_ = session.Render();
    // Sampled before any tool drawing, so the graph does not count its own cost.
    graph_.Add(simulationSeconds_, SecondsSince(start));
    simulationSeconds_ = 0.0;
    if (!font_) return frame_;
    SavingNotice::Draw(frame_, *font_, framework::SavingState::PlayerNotice());
    engine::PixelText text(*font_);
    if (engine::DebugDraw::Enabled()) graph_.Draw(frame_, text);
    // A reload error takes the banner from a notice, whose three seconds run on meanwhile.
    if (!reload_.error().empty()) DrawBanner(frame_, reload_.error(), engine::PackRgba(120, 0, 0, 210));
    else if (!notice_.empty() && Clock::now() < noticeUntil_) DrawBanner(frame_, notice_, engine::PackRgba(0, 0, 0, 170));
    return frame_;
}

bool DesignerTools::HandleKey(std::string_view key, std::unique_ptr<PlaySession>& session) {
    if (key == "F3") {
        engine::DebugDraw::SetEnabled(!engine::DebugDraw::Enabled());
        // The shapes of the frame on screen, so the overlay shows before the next step.
        DebugOverlay::Submit(session->engine());
    } else if (key == "F5") {
        // Only success needs a notice here: a failure fills reload_.error(), which Render shows by
        // itself.
        if (reload_.Reload(session) == LiveReload::Result::Reloaded) Notice("reloaded");
    } else if (key == "F9") {
        PrintTree(*session);
    } else if (key == "F12") {
        (void)Screenshot();
    } else {
        return false;
    }
    return true;
}

void DesignerTools::PrintTree(PlaySession& session) {
    out_ << nlohmann::ordered_json{{"frame", session.framesRun()}, {"tree", engine::ObjectTreeJson::Write(session.engine())}}.dump()
         << std::endl;
    Notice("object tree printed");
}

std::optional<std::filesystem::path> DesignerTools::Screenshot() {
    // Without a rendered picture there is nothing to save; this exit leaves no notice and no log
    // entry.
    if (frame_.width() == 0) return std::nullopt;
    try {
        const std::filesystem::path file = engine::Screenshots::Save(frame_);
        out_ << "screenshot " << file.string() << std::endl;
        Notice("screenshot " + file.filename().string());
        return file;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        Notice(e.what());
        return std::nullopt;
    }
}

void DesignerTools::Notice(std::string text) {
    notice_ = std::move(text);
    noticeUntil_ = Clock::now() + kNoticeTime;
}

void DesignerTools::DrawBanner(engine::Image& frame, const std::string& message, engine::Rgba background) const {
    // Needs a loaded font: font_ is dereferenced unchecked, and Render calls this only after
    // testing it.
    engine::PixelText text(*font_);
    const std::vector<std::string> lines = Wrap(message, *font_, frame.width() - 2 * kMargin);
    const int lineHeight = font_->height() + 3;
    // With a font 7 pixels high a line takes 10, so two lines make a banner of 4 + 20 + 4 = 28
    // rows. The cap at the frame's height keeps row(y) inside the image.
    const int bottom = std::min(frame.height(), kMargin + static_cast<int>(lines.size()) * lineHeight + kMargin);
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < frame.width(); ++x) engine::PixelSpans::Blend(frame.row(y) + x, &background, 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.Draw(frame, lines[i], kMargin, kMargin + static_cast<int>(i) * lineHeight, engine::PackRgba(255, 240, 200));
}

}  // namespace brontovex
