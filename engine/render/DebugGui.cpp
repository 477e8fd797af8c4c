/*
 * Collects the labels asked for during a frame and draws them as text. Changed compares them with
 * the previous set, Draw renders them and EndFrame makes them the new previous set, so it must
 * come last.
 */
#include "engine/render/DebugGui.h"

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGenerator.h"

namespace engine {
namespace {

struct LabelCall {
    Rect rect;
    std::string text;
    int fontSize = 24;
    Color color;
    // Covers every field, so a new colour alone counts as a change.
    bool operator==(const LabelCall& o) const {
        return rect == o.rect && text == o.text && fontSize == o.fontSize && color == o.color;
    }
};

std::vector<LabelCall> pending, drawn;

}  // namespace

void DebugGui::Label(const Rect& rect, std::string text, int fontSize, Color color) {
    pending.push_back({rect, std::move(text), fontSize, color});
}

// Order counts as well: the same labels in another sequence differ.
bool DebugGui::Changed() { return pending != drawn; }

void DebugGui::Draw(Renderer& renderer) {
    Font* font = Font::Default().get();
    if (!font) return;
    for (const auto& label : pending) {
        TextGenerationSettings settings;
        settings.fontSize = label.fontSize;
        settings.rect = label.rect;
        // Lines that do not fit the rectangle's height are still shown.
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        renderer.DrawText(*font, TextGenerator::Generate(*font, label.text, settings), label.color);
    }
}

void DebugGui::EndFrame() {
    drawn = std::move(pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    pending.clear();
}

}  // namespace engine
