#pragma once
// Core fixture with the resources pointed at this folder's small tables, and a recorder of the economy and
// task events in the order they arrive.

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/EventBroader.h"
#include "core/events/EventDispatcher.h"
#include "core/tasks/RedPointData.h"
#include "core/table/Task.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "tests/core/CoreFixture.h"

class EconomyFixture : public CoreFixture {
protected:
    EconomyFixture() : previous_(engine::Resources::root()) {
        engine::Resources::SetRoot(std::filesystem::path(BRAMBLY_SOURCE_DIR) / "tests/core/economy/fixtures");
        events.clear();
    }
    ~EconomyFixture() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(previous_);
    }

    // Records each key it is added to as "key a,b" (integer arrays), "key #id" (task rows) or
    // "key type=on|off" (badges).
    struct Recorder {
        std::string key;
        void On(const std::any& payload) {
            std::string text = key;
            if (auto* v = std::any_cast<std::vector<int>>(&payload)) {
                text += " ";
                for (std::size_t i = 0; i < v->size(); ++i) text += (i ? "," : "") + std::to_string((*v)[i]);
            } else if (auto* t = std::any_cast<std::shared_ptr<Task>>(&payload)) {
                text += " #" + std::to_string((*t)->id);
            } else if (auto* r = std::any_cast<RedPointData>(&payload)) {
                text += " " + std::to_string(r->type) + (r->show ? "=on" : "=off");
            }
            events.push_back(text);
        }
    };
    void ListenDispatcher(std::initializer_list<std::string> keys) {
        for (const auto& key : keys) {
            recorders_.push_back(std::make_unique<Recorder>(Recorder{key}));
            EventDispatcher::inst().AddEvent(key, recorders_.back().get(), &Recorder::On);
        }
    }
    void ListenBroader(const std::string& key) {
        recorders_.push_back(std::make_unique<Recorder>(Recorder{key}));
        EventBroader::inst().AddEvent(key, recorders_.back().get(), &Recorder::On);
    }

    static inline std::vector<std::string> events;

private:
    std::filesystem::path previous_;
    std::vector<std::unique_ptr<Recorder>> recorders_;
};
