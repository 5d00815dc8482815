// The root of a screen's UI tree. An enabled canvas is an open screen: it is laid
// out, drawn and hit by pointers; a disabled one is none of these. A root canvas
// covers the screen and scales to a reference resolution (matching width, height or
// a blend of both); a nested canvas may override the sort order to draw above others.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class UIDrawList;
class RectTransform;
class Graphic;
class GameObject;
class Transform;
class ILayoutElement;
class ILayoutController;
class Canvas;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

struct RaycastResult {
    GameObject* gameObject = nullptr;  // the graphic's object
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;  // draw index within its canvas: higher is in front
};

class Canvas : public Component {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }

    CanvasScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    // Also switches to scaling with the screen size.
    void SetReferenceResolution(glm::vec2 r) {
        _referenceResolution = r;
        _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    }
    float matchWidthOrHeight() const { return _match; }  // 0 width, 1 height
    void SetMatchWidthOrHeight(float m) { _match = m; }
    void SetConstantScaleFactor(float s) { _constantScale = s; }
    // Canvas units to screen pixels (a nested canvas uses its root's).
    float scaleFactor() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    bool IsOpen() const { return isActiveAndEnabled(); }
    RectTransform* rectTransform() const;

    // Sizes a root canvas to the screen, then lays out its tree.
    void UpdateLayout();
    // Adds this canvas's graphics in draw order (nested override canvases draw on their own).
    void Populate(UIDrawList& list);
    // Every graphic under the point that catches rays, back to front.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t registrationOrder() const { return _registration; }

private:
    struct LayoutNode {
        RectTransform* rect;
        std::uint32_t firstElement, elementCount, firstController, controllerCount;
    };
    void CollectLayout(Transform& t);
    void PopulateNode(Transform& t, const glm::mat4& parent, float alpha, UIDrawList& list);
    void RaycastNode(Transform& t, const glm::mat4& parent, glm::vec2 point, std::vector<RaycastResult>& out, int& depth);
    bool SkipsNested(const GameObject& go) const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    glm::vec2 _referenceResolution{1920.0f, 1080.0f};
    float _match = 0.0f;
    float _constantScale = 1.0f;
    std::uint64_t _registration = 0;

    std::vector<LayoutNode> _nodes;
    std::vector<ILayoutElement*> _elements;
    std::vector<ILayoutController*> _controllers;
};

// Local matrix of a transform (translation, rotation, scale), as the hierarchy composes it.
glm::mat4 LocalMatrix(const Transform& t);

}  // namespace Engine
