// A save record: whether it holds anything worth writing.
#pragma once

namespace Tolvarin::Core::Persistence {

class ISavableModel {
public:
    virtual ~ISavableModel() = default;
    virtual bool HasData() const = 0;
};

}  // namespace Tolvarin::Core::Persistence
