/*
 * Routes log lines to one process-wide sink, falling back to standard error while the sink is
 * empty. SetSink swaps sinks and returns the old one, which LogCapture keeps and puts back when it
 * goes. Captures therefore nest, and must be destroyed in reverse order of creation.
 */
#include "platform/engine/core/Log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

namespace {
// A function-local static is built on first use, so logging already works during static
// initialisation.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    std::cerr << '[' << ToString(level) << "] " << text << '\n';
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

// The sink holds this object's address, which is why a capture cannot be copied. Lines are copied
// into strings because the view may not outlive the call, and they do not reach the previous sink.
LogCapture::LogCapture()
    : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines_)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

// Matches the whole text, not a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level && l.text == text; });
}

}  // namespace engine
