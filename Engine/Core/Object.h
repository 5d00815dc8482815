// Base of scene objects and components: a lifetime token that weak references watch,
// so a reference to a destroyed object reads as null instead of dangling.
#pragma once

#include <memory>

namespace Engine {

class Object {
public:
    Object() : _life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<char> LifeToken() const { return _life; }

private:
    std::shared_ptr<char> _life;
};

// A non-owning reference that becomes null once its object is deleted.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _life = object->LifeToken();
    }

    T* Get() const { return (_ptr && !_life.expired()) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<char> _life;
};

}  // namespace Engine
