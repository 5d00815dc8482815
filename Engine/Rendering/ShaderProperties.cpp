/*
 * Interns property names as small integers and stores values under them. Ids count up from 0 in
 * order of first use and double as indexes into the name list. That table is shared by the process
 * behind a mutex; the sheets themselves take no lock.
 */
#include "Engine/Rendering/ShaderProperties.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

struct Names {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // A deque doesn't move its elements when it grows at the end, so PropertyName can return a
    // reference that outlives the lock.
    std::deque<std::string> names;  // stable references
};

Names& GetNames() {
    static Names n;
    return n;
}

}  // namespace

int PropertyToID(std::string_view name) {
    auto& n = GetNames();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const std::string& PropertyName(int id) {
    static const std::string none;
    auto& n = GetNames();
    std::lock_guard lock(n.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= n.names.size()) return none;
    return n.names[static_cast<std::size_t>(id)];
}

// Finds or appends the entry and counts a new version, even if the value written is the same. The
// reference holds only until the list next changes, so the setters write through it at once.
ShaderProperty& PropertySheet::Slot(int id, PropertyType type) {
    ++_version;
    for (auto& p : _props) {
        if (p.id == id) {
            p.type = type;
            return p;
        }
    }
    _props.push_back(ShaderProperty{id, type, glm::vec4(0.0f), glm::mat4(1.0f), nullptr});
    return _props.back();
}

void PropertySheet::SetFloat(int id, float v) { Slot(id, PropertyType::Float).vector = glm::vec4(v, 0, 0, 0); }
void PropertySheet::SetVector(int id, const glm::vec4& v) { Slot(id, PropertyType::Vector).vector = v; }
void PropertySheet::SetMatrix(int id, const glm::mat4& m) { Slot(id, PropertyType::Matrix).matrix = m; }
void PropertySheet::SetTexture(int id, std::shared_ptr<Texture> t) { Slot(id, PropertyType::Texture).texture = std::move(t); }

const ShaderProperty* PropertySheet::Find(int id) const {
    for (auto& p : _props) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// The version advances even when no entry had this id.
void PropertySheet::Remove(int id) {
    std::erase_if(_props, [id](const ShaderProperty& p) { return p.id == id; });
    ++_version;
}

}  // namespace Engine
