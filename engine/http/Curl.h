#pragma once

#include <curl/curl.h>

namespace engine::http {

/// The functions of libcurl that the HTTP client and the mailer call. The library is opened on first use, on the
/// thread that needs it, instead of at the start: with the two dozen libraries that it brings along, the dynamic
/// loader would spend some milliseconds on it before main(), and so before the first frame.
struct Curl {
    /// Opens the library once, on any thread, as soon as no OpeningDelay lives. Throws std::runtime_error, and tries
    /// again on the next call, when it cannot be opened.
    static const Curl& get();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
};

} // namespace engine::http
