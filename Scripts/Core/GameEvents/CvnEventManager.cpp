/*
 * Keeps the listener lists behind the templates in the header. A list that becomes empty is erased
 * with its key, because HasListeners only looks for the key.
 */
#include "Scripts/Core/GameEvents/CvnEventManager.h"

namespace Corvane::Tools {

std::map<std::type_index, std::vector<CvnEventListenerBase*>>& CvnEventManager::Subscribers() {
    // Built on first use, so a listener registered during static initialisation still finds the
    // map ready.
    static std::map<std::type_index, std::vector<CvnEventListenerBase*>> subscribers;
    return subscribers;
}

bool CvnEventManager::SubscriptionExists(std::type_index type, const CvnEventListenerBase* receiver) {
    auto it = Subscribers().find(type);
    return it != Subscribers().end() && std::find(it->second.begin(), it->second.end(), receiver) != it->second.end();
}

void CvnEventManager::Remove(std::type_index type, const CvnEventListenerBase* receiver) {
    auto it = Subscribers().find(type);
    if (it == Subscribers().end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if (*r == receiver) {
            // A reverse iterator's base() lies one past its element, hence the step: for the last
            // of three entries, next(r).base() is index 2.
            list.erase(std::next(r).base());
            break;
        }
    }
    if (list.empty()) Subscribers().erase(it);
}

void CvnEventManager::RemoveEverywhere(const CvnEventListenerBase* receiver) {
    auto& all = Subscribers();
    for (auto it = all.begin(); it != all.end();) {
        std::erase(it->second, receiver);
        it = it->second.empty() ? all.erase(it) : std::next(it);
    }
}

}  // namespace Corvane::Tools
