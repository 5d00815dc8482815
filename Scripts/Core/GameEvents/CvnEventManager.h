// A static event manager keyed by the event's type: listeners of a type are
// called from the last added to the first. A listener leaves every list when it
// is destroyed, so none dangles.
#pragma once

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

namespace Corvane::Tools {

class CvnEventListenerBase {
public:
    virtual ~CvnEventListenerBase() = default;
};

template <class T>
class CvnEventListener;

class CvnEventManager {
public:
    template <class T>
    static void AddListener(CvnEventListener<T>* listener);
    template <class T>
    static void RemoveListener(CvnEventListener<T>* listener);
    // The event is passed by copy to each listener.
    template <class T>
    static void TriggerEvent(T newEvent);

    static bool SubscriptionExists(std::type_index type, const CvnEventListenerBase* receiver);
    static bool HasListeners(std::type_index type) { return Subscribers().count(type) != 0; }

    // Removes one entry of the receiver from the type's list, scanning from the end.
    static void Remove(std::type_index type, const CvnEventListenerBase* receiver);
    // Removes the receiver from every list (used when it is destroyed).
    static void RemoveEverywhere(const CvnEventListenerBase* receiver);

private:
    static std::map<std::type_index, std::vector<CvnEventListenerBase*>>& Subscribers();
};

template <class T>
class CvnEventListener : public virtual CvnEventListenerBase {
public:
    ~CvnEventListener() override { CvnEventManager::RemoveEverywhere(this); }
    virtual void OnCvnEvent(T eventType) = 0;
};

template <class T>
void CvnEventManager::AddListener(CvnEventListener<T>* listener) {
    CvnEventListenerBase* base = listener;
    if (SubscriptionExists(typeid(T), base)) return;
    Subscribers()[typeid(T)].push_back(base);
}

template <class T>
void CvnEventManager::RemoveListener(CvnEventListener<T>* listener) {
    Remove(typeid(T), static_cast<CvnEventListenerBase*>(listener));
}

template <class T>
void CvnEventManager::TriggerEvent(T newEvent) {
    auto it = Subscribers().find(typeid(T));
    if (it == Subscribers().end()) return;
    auto snapshot = it->second;  // listeners may come and go while this runs
    for (auto r = snapshot.rbegin(); r != snapshot.rend(); ++r) {
        if (!SubscriptionExists(typeid(T), *r)) continue;
        if (auto* listener = dynamic_cast<CvnEventListener<T>*>(*r)) listener->OnCvnEvent(newEvent);
    }
}

// Shorthands as the tool pack writes them.
template <class T>
void CvnEventStartListening(CvnEventListener<T>* listener) {
    CvnEventManager::AddListener<T>(listener);
}
template <class T>
void CvnEventStopListening(CvnEventListener<T>* listener) {
    CvnEventManager::RemoveListener<T>(listener);
}

}  // namespace Corvane::Tools
