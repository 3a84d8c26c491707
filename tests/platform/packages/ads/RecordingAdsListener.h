/*
 * A listener for tests that turns each callback into one string, kept in call order, so that a
 * whole exchange can be compared as a list.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/EnumNames.h"
#include "platform/packages/ads/AdsListener.h"

namespace adsclient {

// Writes each report it hears as "ready:rewardedVideo", "error:...", "start:...",
// "finish:rewardedVideo:Failed".
class RecordingAdsListener : public AdsListener {
public:
    std::vector<std::string> heard;
    // Optional hook, for instance to ask for another ad from inside the callback.
    std::function<void(ShowResult)> onFinish;

    void OnAdsReady(const std::string& placementId) override { heard.push_back("ready:" + placementId); }
    void OnAdsDidError(const std::string& message) override { heard.push_back("error:" + message); }
    void OnAdsDidStart(const std::string& placementId) override { heard.push_back("start:" + placementId); }
    void OnAdsDidFinish(const std::string& placementId, ShowResult result) override {
        heard.push_back("finish:" + placementId + ":" + std::string(engine::EnumName(result)));
        // The report is recorded before the hook runs, and calling an empty std::function would
        // throw.
        if (onFinish) onFinish(result);
    }
};

}  // namespace adsclient
