#include "engine/runtime/Unicode.h"
#include "kits/Kits.h"
#include "kits/desktop/DesktopBackend.h"
#include "kits/desktop/DesktopInterstitials.h"
#include "kits/desktop/DesktopMail.h"
#include "kits/desktop/DesktopNetwork.h"
#include "kits/desktop/DesktopPush.h"
#include "kits/desktop/DesktopRating.h"
#include "kits/desktop/DesktopSocial.h"

namespace kits {
namespace {

/// The social account is called as the player is, so that friends recognise it and nothing about the machine's user
/// leaves the machine.
std::string accountName(const Backend& backend) {
    constexpr int LONGEST_NAME = 64;
    return engine::unicode::left(member<std::string>(backend.currentPlayer()->toJson(), "name"), LONGEST_NAME);
}

} // namespace

Kits makeDesktopKits(const DesktopOptions& options) {
    Kits kits;
    kits.backend = std::make_unique<DesktopBackend>(options.serverAddress);
    kits.push = std::make_unique<DesktopPush>(options.serverAddress);
    kits.social = std::make_unique<DesktopSocial>(options.serverAddress,
                                                  [&backend = *kits.backend] { return accountName(backend); });
    kits.rating = std::make_unique<DesktopRating>();
    kits.mail = std::make_unique<DesktopMail>();
    kits.interstitials = std::make_unique<DesktopInterstitials>();
    kits.network = std::make_unique<DesktopNetwork>();
    return kits;
}

} // namespace kits
