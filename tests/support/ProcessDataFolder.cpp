// Every test process saves into a data folder of its own unless a test names one: tests run as
// many processes at once, and two that fell back on the user's data folder would find it locked by
// the other and turn saving off for the rest of their run.
#include <gtest/gtest.h>
#include <cstdlib>

#include <memory>

#include "platform/engine/core/TemporaryFolder.h"

namespace {

class ProcessDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<engine::TemporaryFolder>("brontovex-test-data");
        setenv("BRONTOVEX_DATA_DIR", folder_->path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("BRONTOVEX_DATA_DIR");
        folder_.reset();
    }

private:
    std::unique_ptr<engine::TemporaryFolder> folder_;
};

[[maybe_unused]] const ::testing::Environment* const kProcessDataFolder = ::testing::AddGlobalTestEnvironment(new ProcessDataFolder);

}  // namespace
