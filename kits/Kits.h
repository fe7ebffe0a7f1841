#pragma once

#include "kits/InterstitialKit.h"
#include "kits/MailKit.h"
#include "kits/NetworkKit.h"
#include "kits/PushKit.h"
#include "kits/RatingKit.h"
#include "kits/SocialKit.h"
#include "kits/backend/Backend.h"

namespace kits {

/// Everything outside the game that it talks to, one implementation of each. Made after the runtime and destroyed
/// before it.
struct Kits {
    std::unique_ptr<Backend> backend;
    std::unique_ptr<PushKit> push;
    std::unique_ptr<SocialKit> social;
    std::unique_ptr<RatingKit> rating;
    std::unique_ptr<MailKit> mail;
    std::unique_ptr<InterstitialKit> interstitials;
    std::unique_ptr<NetworkKit> network;
};

struct DesktopOptions {
    /// The companion server, as http://host:port.
    std::string serverAddress;
};

/// The kits of a desktop, where the companion server answers for the hosted services.
Kits makeDesktopKits(const DesktopOptions& options);

} // namespace kits
