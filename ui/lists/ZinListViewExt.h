#pragma once
// Scrolls a ZinListView so that one item stands where item 0 stood.

class ZinListView;

class ZinListViewExt {
public:
    static constexpr float kMoveSeconds = 0.5f;

    // Tweens the content (local space, EaseIn, 0.5 s) when the list has a content and items index and 0.
    static void MoveTo(ZinListView* listView, int index);
    // The same position at once.
    static void SetTo(ZinListView* listView, int index);
    // Stops a position tween on the list view's own object.
    static void StopMove(ZinListView* listView);
};
