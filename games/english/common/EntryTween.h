#pragma once
// The entry animation of the English list items: the item's visible part shows after a delay while its
// tween plays with that delay; stopping shows it at once and puts the tween's object back at rest.

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class ZinTweenBase;

class EntryTween {
public:
    // Stops host's routines; content shows at once for a delay of 0 or less, else hides and shows after
    // delay seconds; the tween plays with that delay. Any part may be null.
    static void Play(engine::Component* host, engine::GameObject* content, ZinTweenBase* tw, float delay);
    // Stops host's routines, shows content, stops the tween and puts its object at (0, 0, 0), scale 1.
    static void Stop(engine::Component* host, engine::GameObject* content, ZinTweenBase* tw);
};
