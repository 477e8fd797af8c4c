/*
 * Opens libcurl at run time and publishes its functions as one table. RuntimeLibrary is given the
 * soname and a callback to Bind, which looks up the symbols, initialises libcurl and only then
 * fills api_. Clients reach the table through Api(), which yields null unless the load succeeded,
 * so a half-filled table is never handed out.
 */
#include "engine/net/CurlLibrary.h"

#include <pthread.h>

#include <utility>

#include "engine/base/Log.h"

namespace engine {

// The callback captures this, so the object has to stay at one address; the deleted copy
// operations keep it there.
CurlLibrary::CurlLibrary(std::string soname)
    : library_(std::move(soname), "Http", "requests will fail",
               [this](void* handle, std::string& error) { return Bind(handle, error); }) {}

CurlLibrary& CurlLibrary::Shared() {
    static CurlLibrary library;
    // A fork waits for the load: the child would inherit a load half done by a thread it does not have.
    static const bool waitsAtFork = pthread_atfork([] { library.WaitForLoader(); }, nullptr, nullptr) == 0;
    (void)waitsAtFork;
    return library;
}

// Works on a local table and checks missing once, after the last lookup. On failure api_ stays
// zeroed and error holds the reason.
bool CurlLibrary::Bind(void* handle, std::string& error) {
    CurlApi api{};
    std::string missing;
    RuntimeLibrary::Bind(handle, "curl_global_init", api.global_init, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_init", api.easy_init, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_setopt", api.easy_setopt, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_getinfo", api.easy_getinfo, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_cleanup", api.easy_cleanup, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_strerror", api.easy_strerror, missing);
    RuntimeLibrary::Bind(handle, "curl_easy_escape", api.easy_escape, missing);
    RuntimeLibrary::Bind(handle, "curl_free", api.free, missing);
    RuntimeLibrary::Bind(handle, "curl_slist_append", api.slist_append, missing);
    RuntimeLibrary::Bind(handle, "curl_slist_free_all", api.slist_free_all, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_init", api.multi_init, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_setopt", api.multi_setopt, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_add_handle", api.multi_add_handle, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_remove_handle", api.multi_remove_handle, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_perform", api.multi_perform, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_info_read", api.multi_info_read, missing);
    RuntimeLibrary::Bind(handle, "curl_multi_cleanup", api.multi_cleanup, missing);
    if (!missing.empty()) {
        error = "it lacks " + missing;
        return false;
    }
    // Called through the table just bound, so it has to follow the check for missing symbols.
    if (CURLcode code = api.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = Concat("curl_global_init failed with code ", static_cast<int>(code));
        return false;
    }
    api_ = api;
    return true;
}

}  // namespace engine
