#pragma once
// libcurl opened at run time instead of linked: it brings two dozen libraries of its own, whose loading would
// otherwise come before main on every start. The load runs on a thread of its own from StartLoading(), so it
// overlaps the rest of start-up; Api() waits for it.

#include <curl/curl.h>

#include <string>

#include "engine/base/RuntimeLibrary.h"

namespace engine {

// The libcurl functions engine/net calls, with their exact types.
struct CurlApi {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_easy_escape) easy_escape;
    decltype(&::curl_free) free;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_setopt) multi_setopt;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_cleanup) multi_cleanup;
};

class CurlLibrary {
public:
    static constexpr const char* kSoname = "libcurl.so.4";

    explicit CurlLibrary(std::string soname = kSoname);
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // The library every client uses.
    static CurlLibrary& Shared();

    // Starts the load in the background; does nothing once started.
    void StartLoading() { library_.StartLoading(); }
    // The functions, once loaded and initialised; null when the library or one of them is missing (logged
    // once). Loads on the calling thread when nothing started it. Safe from any thread.
    const CurlApi* Api() { return library_.Ready() ? &api_ : nullptr; }
    // Waits for a load still running. Due before the process exits: the exit handlers the TLS library
    // registers while loading would otherwise run beside its initialisation.
    void WaitForLoader() { library_.WaitForLoader(); }

private:
    bool Bind(void* handle, std::string& error);

    CurlApi api_{};           // written by the loader, read once it is joined
    RuntimeLibrary library_;  // after api_: it is joined before api_ goes
};

}  // namespace engine
