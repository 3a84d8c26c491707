/*
 * Has the client forget a listener as it is destroyed.
 */
#include "platform/packages/ads/AdsListener.h"

#include "platform/packages/ads/Advertisement.h"

namespace adsclient {

AdsListener::~AdsListener() { Advertisement::ForgetListener(this); }

}  // namespace adsclient
