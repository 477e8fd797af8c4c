#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>
#include <pthread.h>

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Fills one entry of the table; names the symbol in `missing` when the library lacks it.
template <typename Fn>
void Bind(void* library, const char* name, Fn& fn, std::string& missing) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        missing += missing.empty() ? name : Concat(", ", name);
        return;
    }
    fn = reinterpret_cast<Fn>(symbol);
}

}  // namespace

CurlLibrary::CurlLibrary(std::string soname) : soname_(std::move(soname)) {}

CurlLibrary::~CurlLibrary() {
    if (loader_.joinable()) loader_.join();
}

CurlLibrary& CurlLibrary::Shared() {
    static CurlLibrary library;
    // A fork waits for the load: the child would inherit a load half done by a thread it does not have.
    static const bool waitsAtFork = pthread_atfork([] { library.WaitForLoader(); }, nullptr, nullptr) == 0;
    (void)waitsAtFork;
    return library;
}

void CurlLibrary::StartLoading() {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    loader_ = std::thread([this] { Load(); });
}

void CurlLibrary::WaitForLoader() {
    std::lock_guard lock(mutex_);
    if (loader_.joinable()) loader_.join();
}

const CurlApi* CurlLibrary::Api() {
    std::lock_guard lock(mutex_);
    if (!resolved_) {
        if (loader_.joinable()) {
            loader_.join();
        } else if (!started_) {
            started_ = true;
            Load();
        }
        resolved_ = true;
        // Logged once, by the first caller that needs the library, rather than from the loader's thread.
        if (!error_.empty()) LogError(error_);
    }
    return api_ ? &*api_ : nullptr;
}

void CurlLibrary::Load() {
    // NOTE: never closed once in use: the shared client frees its handles as late as static destruction.
    void* library = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error_ = Concat("Http: cannot load ", soname_, " (", why ? why : "no reason given", "); requests will fail");
        return;
    }
    CurlApi api{};
    std::string missing;
    Bind(library, "curl_global_init", api.global_init, missing);
    Bind(library, "curl_easy_init", api.easy_init, missing);
    Bind(library, "curl_easy_setopt", api.easy_setopt, missing);
    Bind(library, "curl_easy_getinfo", api.easy_getinfo, missing);
    Bind(library, "curl_easy_cleanup", api.easy_cleanup, missing);
    Bind(library, "curl_easy_strerror", api.easy_strerror, missing);
    Bind(library, "curl_easy_escape", api.easy_escape, missing);
    Bind(library, "curl_free", api.free, missing);
    Bind(library, "curl_slist_append", api.slist_append, missing);
    Bind(library, "curl_slist_free_all", api.slist_free_all, missing);
    Bind(library, "curl_multi_init", api.multi_init, missing);
    Bind(library, "curl_multi_setopt", api.multi_setopt, missing);
    Bind(library, "curl_multi_add_handle", api.multi_add_handle, missing);
    Bind(library, "curl_multi_remove_handle", api.multi_remove_handle, missing);
    Bind(library, "curl_multi_perform", api.multi_perform, missing);
    Bind(library, "curl_multi_info_read", api.multi_info_read, missing);
    Bind(library, "curl_multi_cleanup", api.multi_cleanup, missing);
    if (!missing.empty()) {
        error_ = Concat("Http: ", soname_, " lacks ", missing, "; requests will fail");
        dlclose(library);
        return;
    }
    if (CURLcode code = api.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error_ = Concat("Http: curl_global_init failed (code ", static_cast<int>(code), "); requests will fail");
        return;
    }
    api_ = api;
}

}  // namespace engine
