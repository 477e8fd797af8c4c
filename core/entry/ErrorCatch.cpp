#include "core/entry/ErrorCatch.h"

#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace {
const bool kRegistered = engine::RegisterComponent<ErrorCatch>();
}  // namespace

struct ErrorCatch::Pending {
    std::mutex mutex;
    // Held while the mirror is written, so mirrors land in the order their copies were taken. Recursive: a
    // store that refuses the write logs an error, whose hook mirrors again on the same thread.
    std::recursive_mutex mirrorMutex;
    std::string cacheKey;
    // Logged and not yet taken by a flush.
    std::string text;
    // Taken by the flush under way; still mirrored until the file has it.
    std::string flushing;

    // Called with `mutex` free: the store's failure log comes back through the hook, which takes it.
    void Mirror() {
        std::lock_guard write(mirrorMutex);
        std::string copy;
        {
            std::lock_guard lock(mutex);
            copy = flushing + text;
        }
        engine::Prefs::SetString(cacheKey, copy);
    }
};

ErrorCatch::ErrorCatch() : pending_(std::make_shared<Pending>()) {
    pending_->cacheKey = engine::Application::productName() + "_cache";
}

ErrorCatch::~ErrorCatch() {
    RemoveHook();
}

std::filesystem::path ErrorCatch::path() const {
    return engine::DataFolder::Get() / "log.txt";
}

std::string ErrorCatch::str() const {
    std::lock_guard lock(pending_->mutex);
    return pending_->flushing + pending_->text;
}

std::string ErrorCatch::cacheKey() const {
    return pending_->cacheKey;
}

void ErrorCatch::Init() {
    if (hookId_ != 0) return;
    std::filesystem::path file = path();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) std::ofstream(file).flush();
    std::string leftOver = engine::Prefs::GetString(pending_->cacheKey, "");
    {
        std::lock_guard lock(pending_->mutex);
        pending_->text = std::move(leftOver);
    }
    // The hook holds the shared state, not the component, so it stays safe while the component goes away.
    std::shared_ptr<Pending> pending = pending_;
    hookId_ =
        engine::AddLogHook([pending](std::string_view message, std::string_view stackTrace, engine::LogType type) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
            {
                std::lock_guard lock(pending->mutex);
                pending->text.append(message).append("\n").append(stackTrace);
            }
            pending->Mirror();
        });
}

void ErrorCatch::Update() {
    std::string taken;
    {
        std::lock_guard lock(pending_->mutex);
        if (pending_->text.empty()) return;
        taken = std::move(pending_->text);
        pending_->text.clear();
        pending_->flushing = taken;
    }
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    out << taken;
    out.flush();
    bool written = static_cast<bool>(out);
    {
        std::lock_guard lock(pending_->mutex);
        if (!written) pending_->text = taken + pending_->text;  // kept for the next frame
        pending_->flushing.clear();
    }
    // A warning, since an error here would be captured again.
    if (!written && !writeFailed_) engine::LogWarning(engine::Concat("ErrorCatch: cannot write ", path().string()));
    writeFailed_ = !written;
    pending_->Mirror();
}

void ErrorCatch::OnDestroy() {
    RemoveHook();
}

void ErrorCatch::RemoveHook() {
    if (hookId_ == 0) return;
    engine::RemoveLogHook(hookId_);
    hookId_ = 0;
}
