#include "engine/base/RuntimeLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "engine/base/Log.h"

namespace engine {

RuntimeLibrary::RuntimeLibrary(std::string soname, std::string owner, std::string consequence, Binder bind)
    : soname_(std::move(soname)),
      owner_(std::move(owner)),
      consequence_(std::move(consequence)),
      bind_(std::move(bind)) {}

RuntimeLibrary::~RuntimeLibrary() {
    WaitForLoader();
}

void RuntimeLibrary::StartLoading() {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    loader_ = std::thread([this] { Load(); });
}

void RuntimeLibrary::WaitForLoader() {
    std::lock_guard lock(mutex_);
    if (loader_.joinable()) loader_.join();
}

bool RuntimeLibrary::Ready() {
    std::lock_guard lock(mutex_);
    if (!resolved_) {
        if (loader_.joinable()) {
            loader_.join();
        } else if (!started_) {
            started_ = true;
            Load();
        }
        resolved_ = true;
        // Logged here rather than by the loader, which may still run while the process exits.
        if (!error_.empty()) LogError(error_);
    }
    return ready_;
}

void* RuntimeLibrary::Symbol(void* handle, const char* name) {
    return dlsym(handle, name);
}

void RuntimeLibrary::Load() {
    Open();
    finished_.store(true, std::memory_order_release);
}

void RuntimeLibrary::Open() {
    // Never closed once bound: users free their handles as late as static destruction. Lazy binding leaves
    // the calls of the libraries it brings along unresolved until made (RTLD_NOW costs some ms more).
    void* handle = dlopen(soname_.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error_ = Concat(owner_, ": cannot load ", soname_, " (", why ? why : "no reason given", "); ", consequence_);
        return;
    }
    std::string why;
    if (!bind_(handle, why)) {
        error_ = Concat(owner_, ": cannot load ", soname_, " (", why, "); ", consequence_);
        return;
    }
    ready_ = true;
}

}  // namespace engine
