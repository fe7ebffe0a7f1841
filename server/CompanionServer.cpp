/*
 * Builds the storage, the APIs and the listener as one object and takes each request through one
 * path. The application's secret is checked first, then the routed handler runs inside a storage
 * transaction, and work left for after the commit follows. Options are checked before any of this
 * is built. The public class merely forwards to the hidden one.
 */
#include "server/CompanionServer.h"

#include "server/api/AdApi.h"
#include "server/api/ChallengeApi.h"
#include "server/api/CommunityApi.h"
#include "server/api/LoginApi.h"
#include "server/api/PlayerApi.h"
#include "server/api/QuestionApi.h"
#include "server/api/RecordApi.h"
#include "server/api/SocialApi.h"
#include "server/data/Secrets.h"
#include "server/http/Listener.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {

namespace {

Options checked(Options options) {
    if (options.apiToken.empty())
        throw std::runtime_error("the API token must not be empty");
    if (options.apiToken == DEFAULT_API_TOKEN && !isLoopback(options.host))
        throw std::runtime_error(
            fmt::format("the default API token serves on loopback only; set your own to listen on {}", options.host));
    return options;
}

} // namespace

class CompanionServer::Implementation {
public:
    explicit Implementation(Options options) : _options(checked(std::move(options))) {
        _questionApi.addRoutes(_router);
        _communityApi.addRoutes(_router);
        _playerApi.addRoutes(_router);
        _adApi.addRoutes(_router);
        _recordApi.addRoutes(_router);
        _challengeApi.addRoutes(_router);
        _loginApi.addRoutes(_router);
        _socialApi.addRoutes(_router);
        // Started once the route table is complete, as requests may arrive on other threads from
        // here on.
        _listener.start([this](Request& request) { return answer(request); });
    }

    std::string url() const { return _listener.url(); }

private:
    Response answer(Request& request) {
        // Outside the transaction, so a refused application does not open one.
        checkApplication(request);
        Response response;
        // An exception from the handler leaves through here, so afterCommit does not run for a
        // request that failed.
        _storage.transact([&] { response = _router.dispatch(request); });
        if (response.afterCommit)
            response.afterCommit();
        return response;
    }

    void checkApplication(const Request& request) const {
        const std::string& service = request.path.front();
        // Under "api" the token is asked of POST alone; a GET, such as the list of advertisements,
        // passes without it.
        if (service == "api" && request.method == "POST" &&
            !sameSecret(request.header("x-api-token"), _options.apiToken))
            throw Refusal(Status::Unauthorized, "Wrong API token");

        const auto isSentKey = [&](const std::string& key) { return sameSecret(request.header("x-game-key"), key); };
        // An empty list of keys turns the check off. Otherwise one match is enough, whatever the
        // request's method.
        if (service == "backend" && !_options.gameKeys.empty() && std::ranges::none_of(_options.gameKeys, isSentKey))
            throw Refusal(Status::Unauthorized, "Wrong game key");
    }

    // Members are built in the order of declaration, and those below take references to those
    // above, so the order matters.
    const Options _options;
    Storage _storage{_options.dataDir, _options.clock};
    Catalogue _catalogue{_storage};
    CatalogueImport _catalogueImport{_storage, _options.catalogueDir};
    Accounts _accounts{_storage};
    Roster _roster{_storage};
    OpponentDraw _opponentDraw{_storage};
    const Mailer _mailer{_options.smtp, _options.dataDir / "outbox"};

    QuestionApi _questionApi{_storage, _catalogue, _catalogueImport};
    CommunityApi _communityApi{_storage, _catalogueImport, _accounts, _roster};
    PlayerApi _playerApi{_accounts, _roster, _opponentDraw};
    AdApi _adApi{_options.catalogueDir};
    RecordApi _recordApi{_storage, _accounts, _roster, _opponentDraw};
    ChallengeApi _challengeApi{_storage, _accounts, _roster};
    // A function and not a text, because the listener that knows the real port is built after this
    // member.
    LoginApi _loginApi{_storage, _accounts, _mailer,
                       [this] { return _options.publicUrl.empty() ? url() : _options.publicUrl; }};
    SocialApi _socialApi{_storage};
    Router _router;

    /// Last, so that it stops before anything that its threads use is gone.
    Listener _listener{_options.host, _options.port, _options.connections};
};

CompanionServer::CompanionServer(Options options)
    : _implementation(std::make_unique<Implementation>(std::move(options))) {}

// Defined here, where Implementation is complete; unique_ptr cannot delete a type that is only
// declared.
CompanionServer::~CompanionServer() = default;

std::string CompanionServer::url() const {
    return _implementation->url();
}

} // namespace server
