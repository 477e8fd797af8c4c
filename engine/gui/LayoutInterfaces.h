#pragma once
// The parts of the layout pass. Sizes are asked for bottom-up (children before parents), one axis at a time,
// horizontal first; then controllers place and size top-down. Kept together: each is a few methods, and the
// layout components take several.
//
//   ILayoutElement     reports min, preferred and flexible sizes (LayoutElement, the layout groups)
//   ILayoutController  sets rectangles: a layout group its children, a self controller its own
//   ILayoutIgnorer     leaves its object out of its parent group's layout

namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // Called before the sizes of that axis are read; children were asked already.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // A negative value leaves the size to other elements on the object.
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Of the elements on one object, those of the highest priority that set a size decide it.
    virtual int layoutPriority() const = 0;
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets its own object's rectangle; runs before the object's other controllers.
struct ILayoutSelfController : ILayoutController {};

// Sets its children's rectangles.
struct ILayoutGroup : ILayoutController {};

struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
