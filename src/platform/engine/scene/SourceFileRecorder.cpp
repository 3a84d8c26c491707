/*
 * Collects the paths of files read while recorders are open. Open recorders form a chain from
 * innermost_ through outer_, which is why they must close in reverse order.
 */
#include "platform/engine/scene/SourceFileRecorder.h"

#include "platform/engine/core/Assert.h"

namespace engine {

SourceFileRecorder::SourceFileRecorder() : outer_(innermost_) { innermost_ = this; }

SourceFileRecorder::~SourceFileRecorder() {
    BX_ASSERT(innermost_ == this, "source file recorders close in the reverse order of opening");
    innermost_ = outer_;
}

void SourceFileRecorder::Record(const std::filesystem::path& file) {
    if (!innermost_) return;
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    // When the absolute path can't be worked out, the path is kept as given.
    if (absolute.empty()) absolute = file;
    absolute = absolute.lexically_normal();
    for (SourceFileRecorder* recorder = innermost_; recorder; recorder = recorder->outer_) recorder->files_.insert(absolute);
}

void SourceFileRecorder::Record(const std::set<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) Record(file);
}

}  // namespace engine
