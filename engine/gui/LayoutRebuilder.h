#pragma once
// Runs the layout pass. Changes mark the layout they touch (MarkLayoutForRebuild); before each frame is drawn
// the pass lays out every marked layout: for each axis, horizontal first, the sizes of the elements bottom-up,
// then the controllers top-down (an object's self controllers before its layout groups). A layout is the tree
// under its root: the topmost of an unbroken chain of enabled layout groups, or an object that controls its
// own size. The pass also notices what no setter reports: a controller whose rectangle changed size, or whose
// children were resized, shown or hidden.
//
// Callers that read positions in the frame they changed something call ForceRebuildLayoutImmediate.

#include <cstdint>

namespace engine {

class RectTransform;
class UIBehaviour;

class LayoutRebuilder {
public:
    // Queues the layout that rect takes part in; nothing when no layout controls it.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out the layout rooted at rect now (rect itself and what it controls, not its parents).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The whole pass now: finds changed controllers, then lays out every queued layout. Cheap when nothing
    // changed since the last run in this frame.
    static void UpdateLayouts();
    // True while a layout is being laid out.
    static bool rebuilding();

    // Controllers register while enabled, so the pass can watch their rectangles and children.
    static void Track(UIBehaviour* controller);
    static void Untrack(UIBehaviour* controller);
};

}  // namespace engine
