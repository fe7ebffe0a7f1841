/*
 * Turns each social call into JSON requests on the server link and reports the outcome through
 * events or the caller's callbacks. A session reply fills the stored session and permissions
 * before the event goes out, so listeners find both up to date. Permission calls stay local: they
 * read or extend the list and answer through a delayed call.
 */
#include "kits/desktop/DesktopSocial.h"

#include "engine/runtime/Runtime.h"

using nlohmann::json;

namespace kits {

void DesktopSocial::openSession(const std::string& readPermission) {
    _link.send("POST", "/session", {{"name", _accountName()}},
               {*this, [this, readPermission](const ServerReply& reply) { onSessionAnswered(reply, readPermission); }});
}

void DesktopSocial::onSessionAnswered(const ServerReply& reply, const std::string& readPermission) {
    // Returning before anything is stored leaves an earlier session and its permissions as they
    // were.
    if (reply.error)
        return dispatch(SESSION_ERROR, *reply.error);

    // A missing or non-text userId reads as empty and changes nothing here. SESSION_OPENED still
    // goes out below, with an optional that may hold no value.
    if (const auto userId = member<std::string>(reply.body, "userId"); !userId.empty()) {
        // Without "data" this is an empty object, so both names below become empty strings.
        const json data = member<json::object_t>(reply.body, "data");
        const SocialProfile profile{userId, member<std::string>(data, "name"), member<std::string>(data, "username")};
        _session = {_link.token(), userId, profile};
        // Replaces the whole list: publish permissions added during an earlier session are gone.
        _permissions = {readPermission};
    }
    dispatch(SESSION_OPENED, _session);
}

void DesktopSocial::loadPermissions(engine::Callback<const std::vector<std::string>&> done) {
    // The list is read when the call runs, so a permission added in the meantime is included.
    engine::delayedCall(*this, 0, [this, done] { done(_permissions); });
}

void DesktopSocial::requestPublishPermission(const std::string& permission) {
    _permissions.push_back(permission);
    engine::delayedCall(*this, 0, [this] { dispatch(PERMISSION_GRANTED); });
}

void DesktopSocial::graphRequest(const GraphRequest& request, engine::Callback<const json&> done, Failed failed) {
    const auto report = [done, failed](const ServerReply& reply) {
        reply.error ? failed(*reply.error) : done(reply.body);
    };
    // The link joins its base URL and the path as they are: without the slash, "/social" and "me"
    // would become "/socialme". A path that has one stays unchanged.
    const std::string path = (request.path.starts_with('/') ? "" : "/") + request.path;
    // A method other than Post goes out as GET, with the parameters in the query and a null body.
    if (request.method == GraphRequest::Method::Post)
        _link.send("POST", path, request.parameters, {*this, report});
    else
        _link.send("GET", engine::http::withQuery(path, {request.parameters.begin(), request.parameters.end()}), {},
                   {*this, report});
}

void DesktopSocial::showStoryDialog(const SocialStory& story, engine::Callback<> done, Failed failed) {
    const json body = {{"namespace", story.appNamespace},
                       {"action", story.action},
                       {"object", story.object},
                       {"title", story.title},
                       {"description", story.description},
                       {"image", story.imageUrl},
                       {"explicitlyShared", story.explicitlyShared}};
    post("/me/stories", body, std::move(done), std::move(failed));
}

void DesktopSocial::showRequestDialog(const SocialInvitation& invitation, engine::Callback<> done, Failed failed) {
    const json body = {{"appId", invitation.appId},
                       {"to", invitation.to},
                       {"title", invitation.title},
                       {"message", invitation.message}};
    post("/me/invitations", body, std::move(done), std::move(failed));
}

void DesktopSocial::post(const std::string& path, const json& body, engine::Callback<> done, Failed failed) {
    _link.send("POST", path, body,
               {*this, [done, failed](const ServerReply& reply) { reply.error ? failed(*reply.error) : done(); }});
}

} // namespace kits
