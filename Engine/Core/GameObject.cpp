/*
 * Keeps the hierarchy's active flags current and passes activation changes on to components.
 * SetActive and OnParentChanged work in two passes: RefreshActiveInHierarchy first updates the
 * cached flags of the subtree, then PropagateActivation tells the runtime about the affected
 * components, so hooks see settled flags.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // Children are owned by the runtime too; only unlink the hierarchy here.
    for (auto* child : _transform._children) {
        child->_parent = nullptr;
        child->MarkWorldChanged();
        child->gameObject()->RefreshActiveInHierarchy();
    }
    _transform._children.clear();
    _transform.DetachFromParent();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    return Runtime::Get().CreateObject(std::move(name), parent ? parent->gameObject() : nullptr, active);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    // The parent's cached flag already covers its own ancestors, so a parent has to be refreshed
    // before its children.
    const bool now = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    if (now == _activeInHierarchy) return;  // so are the descendants
    _activeInHierarchy = now;
    for (auto* child : _transform.children()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Taken before the change, as PropagateActivation compares it with the new state. Activating a
    // child under an inactive parent goes from false to false, so its components hear nothing.
    bool was = activeInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    PropagateActivation(was);
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto* child : _transform.children()) child->gameObject()->SetLayerRecursively(layer);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    RefreshActiveInHierarchy();
    PropagateActivation(wasActiveInHierarchy);
}

void GameObject::PropagateActivation(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive || !_runtime || _destroying) return;
    // Walk the objects whose effective state follows ours (children that are active themselves).
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // A descendant switched off itself was inactive before and stays so, along with everything
        // below it. The starting object is exempt, since after SetActive(false) its own flag is
        // already off.
        if (go != this && !go->_activeSelf) continue;
        // Copy: hooks may add components.
        std::vector<Component*> comps;
        for (auto& c : go->_components) comps.push_back(c.get());
        for (auto* c : comps) {
            if (now) _runtime->ActivateComponent(c);
            else _runtime->DeactivateComponent(c);
        }
        for (auto* child : go->_transform.children()) stack.push_back(child->gameObject());
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    // Comes last, when the component knows its owner and is in the list, so GetComponent can
    // already find it.
    if (_runtime) _runtime->OnComponentAttached(c);
}

void Destroy(Object* object) { Runtime::Get().Destroy(object); }
void DestroyImmediate(Object* object) { Runtime::Get().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { Runtime::Get().MarkPersistent(object); }

}  // namespace Engine
