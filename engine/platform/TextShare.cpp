/*
 * Records and logs a share first, so both happen even when the clipboard is skipped or fails.
 */
#include "engine/platform/TextShare.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/StandInRecord.h"

namespace engine {

void TextShare::Share(std::string_view text, std::string_view chooserTitle) {
    StandInRecord::Get().shares.push_back({std::string(text), std::string(chooserTitle)});
    Log(Concat("Share: [", chooserTitle, "] ", text));
    if (Application::isHeadless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // SDL needs a zero-terminated string, which a string_view does not promise. Without SDL video
    // there is no clipboard to write to.
    std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) LogWarning(Concat("Share: clipboard unavailable: ", SDL_GetError()));
}

}  // namespace engine
