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
    std::string cacheKey;
    // Logged and not yet taken by a flush.
    std::string text;
    // Taken by the flush under way; still mirrored until the file has it.
    std::string flushing;

    void Mirror() { engine::Prefs::SetString(cacheKey, flushing + text); }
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
    {
        std::lock_guard lock(pending_->mutex);
        pending_->text = engine::Prefs::GetString(pending_->cacheKey, "");
    }
    // The hook holds the shared state, not the component, so it stays safe while the component goes away.
    std::shared_ptr<Pending> pending = pending_;
    hookId_ =
        engine::AddLogHook([pending](std::string_view message, std::string_view stackTrace, engine::LogType type) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
            std::lock_guard lock(pending->mutex);
            pending->text.append(message).append("\n").append(stackTrace);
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
    std::lock_guard lock(pending_->mutex);
    if (!written) {
        // Kept for the next frame; a warning, since an error here would be captured again.
        pending_->text = taken + pending_->text;
        if (!writeFailed_) engine::LogWarning(engine::Concat("ErrorCatch: cannot write ", path().string()));
    }
    writeFailed_ = !written;
    pending_->flushing.clear();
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
