/*
 * Opens libcurl at run time and fills a table with the addresses of its functions. The first get()
 * runs load(), which waits for the opening delays, opens the library, looks up each name and then
 * starts curl's global state. A failure at any step after the wait throws std::runtime_error, and
 * no table is kept.
 */
#include "engine/http/Curl.h"

#include "engine/http/OpeningDelay.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace engine::http {
namespace {

/// The soname that libcurl has kept since 2006.
constexpr const char* LIBRARY = "libcurl.so.4";

// dlerror() returns the loader's latest message and clears it, so it can be read only once; `what`
// serves when there is none.
std::runtime_error failure(const std::string& what) {
    const char* reason = dlerror();
    return std::runtime_error("Cannot use " + std::string(LIBRARY) + ": " + (reason ? reason : what));
}

// The type comes from the member and the name is plain text, so the compiler cannot notice when
// the two do not belong together.
template <class Function>
void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw failure(std::string(name) + " is missing");
}

Curl load() {
    // Has no time limit: a thread that holds an OpeningDelay of its own would wait here forever.
    OpeningDelay::waitForAll();
    // Never closed: curl's global state and the threads that use it last as long as the process.
    void* library = dlopen(LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        throw failure("it is not installed");
    Curl curl{};
    bind(library, curl.easyInit, "curl_easy_init");
    bind(library, curl.easyCleanup, "curl_easy_cleanup");
    bind(library, curl.easySetopt, "curl_easy_setopt");
    bind(library, curl.easyGetinfo, "curl_easy_getinfo");
    bind(library, curl.easyPerform, "curl_easy_perform");
    bind(library, curl.easyStrerror, "curl_easy_strerror");
    bind(library, curl.slistAppend, "curl_slist_append");
    bind(library, curl.slistFreeAll, "curl_slist_free_all");
    bind(library, curl.url, "curl_url");
    bind(library, curl.urlSet, "curl_url_set");
    bind(library, curl.urlGet, "curl_url_get");
    bind(library, curl.urlCleanup, "curl_url_cleanup");
    bind(library, curl.free, "curl_free");
    bind(library, curl.multiInit, "curl_multi_init");
    bind(library, curl.multiCleanup, "curl_multi_cleanup");
    bind(library, curl.multiAddHandle, "curl_multi_add_handle");
    bind(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
    bind(library, curl.multiPerform, "curl_multi_perform");
    bind(library, curl.multiPoll, "curl_multi_poll");
    bind(library, curl.multiWakeup, "curl_multi_wakeup");
    bind(library, curl.multiInfoRead, "curl_multi_info_read");
    bind(library, curl.multiStrerror, "curl_multi_strerror");

    // The first easy handle would do this by itself, but not safely while another thread makes one too.
    decltype(&curl_global_init) globalInit = nullptr;
    bind(library, globalInit, "curl_global_init");
    // Comes last, so curl's global state is not started for a library that lacks one of the
    // functions.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error(std::string("Cannot start ") + LIBRARY);
    return curl;
}

} // namespace

const Curl& Curl::get() {
    // Threads that arrive during the first call wait for it to finish. After an exception the
    // variable counts as uninitialised, and the next call runs load() again.
    static const Curl curl = load();
    return curl;
}

} // namespace engine::http
