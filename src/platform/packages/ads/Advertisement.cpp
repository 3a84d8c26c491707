/*
 * Routes static calls to one process-wide service and keeps one dispatcher component in the engine
 * beside it. Both live in function-local statics, so they are created on first use. Initialize,
 * AddListener and both Show calls make sure of the dispatcher before they forward; the other calls
 * go straight to the service.
 */
#include "platform/packages/ads/Advertisement.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/packages/ads/AdsDispatcher.h"
#include "platform/packages/ads/AdsService.h"
#include "platform/packages/ads/SimulatedAdsService.h"

namespace adsclient {

namespace {

std::unique_ptr<AdsService>& InstalledService() {
    static std::unique_ptr<AdsService> service;
    return service;
}

engine::Ref<AdsDispatcher>& Dispatcher() {
    static engine::Ref<AdsDispatcher> dispatcher;
    return dispatcher;
}

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode) {
    EnsureDispatcher();
    Service().Initialize(gameId, testMode);
}

void Advertisement::AddListener(AdsListener* listener) {
    EnsureDispatcher();
    Service().AddListener(listener);
}

bool Advertisement::IsReady(const std::string& placementId) { return Service().IsReady(placementId); }

bool Advertisement::isShowing() { return Service().IsShowing(); }

void Advertisement::Show(const std::string& placementId) {
    EnsureDispatcher();
    Service().Show(placementId);
}

void Advertisement::Banner::SetPosition(BannerPosition position) { Service().SetBannerPosition(position); }

void Advertisement::Banner::Show(const std::string& placementId) {
    EnsureDispatcher();
    Service().ShowBanner(placementId);
}

void Advertisement::Banner::Hide(bool destroy) { Service().HideBanner(destroy); }

void Advertisement::UseService(std::unique_ptr<AdsService> service) { InstalledService() = std::move(service); }

AdsService& Advertisement::Service() {
    std::unique_ptr<AdsService>& service = InstalledService();
    // Fills an empty slot on demand, so after UseService(nullptr) the next call starts a fresh
    // simulated service.
    if (!service) service = std::make_unique<SimulatedAdsService>();
    return *service;
}

void Advertisement::ForgetListener(AdsListener* listener) {
    // Looks at the slot itself and not through Service(), so a listener destroyed while nothing is
    // installed does not create a service.
    if (const std::unique_ptr<AdsService>& service = InstalledService()) service->RemoveListener(listener);
}

void Advertisement::EnsureDispatcher() {
    engine::Ref<AdsDispatcher>& dispatcher = Dispatcher();
    if (dispatcher) return;
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Without an engine the dispatcher stays unset and the call still reaches the service; a later
    // call tries again.
    if (!engine) return;
    engine::GameObject& object = engine->CreateObject("AdsClient");
    dispatcher = &object.AddComponent<AdsDispatcher>();
    engine->DontDestroyOnLoad(object);
}

}  // namespace adsclient
