/*
 * Walks the keys' parent and the alphabet in step, handing each key component its letter as a
 * one-character upper-case string.
 */
#include "games/english/spell/EnKeyParComponent.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "games/english/spell/EnKeyComponent.h"

namespace {
const bool kRegistered = engine::RegisterComponent<EnKeyParComponent>(
    [](engine::TypeBuilder<EnKeyParComponent>& type) { type.Field("alphabet", &EnKeyParComponent::alphabet); });
}  // namespace

void EnKeyParComponent::SetChildren() {
    engine::Transform* parent = transform();
    const int children = parent->childCount();
    const int letters = static_cast<int>(alphabet.size());
    // A mismatch is only logged, and the shorter side ends the loop: with 28 children and 26
    // letters the last two children stay untouched.
    if (children != letters) engine::LogError("字母Key数量不一致");
    for (int i = 0; i < children && i < letters; ++i) {
        auto* key = parent->GetChild(i)->gameObject()->GetComponent<EnKeyComponent>();
        if (!key) {
            engine::LogError("error");
            // The index still advances, so the letter of this child is skipped.
            continue;
        }
        key->Setup();
        key->SetData(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(alphabet[static_cast<std::size_t>(i)])))));
    }
}
