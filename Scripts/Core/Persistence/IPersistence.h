// The store of one save record type.
#pragma once

namespace Tolvarin::Core::Persistence {

template <class T>
class IPersistence {
public:
    virtual ~IPersistence() = default;
    virtual float SaveIntervalInSeconds() const = 0;
    virtual bool SaveExists() const = 0;
    // Writes the record when it HasData; returns whether a file was written.
    virtual bool Save(const T& saveModel) = 0;
    // Reads the record; on false saveModel is a default record and the caller starts anew.
    virtual bool TryLoad(T& saveModel) = 0;
    virtual void DeleteSave() = 0;
};

}  // namespace Tolvarin::Core::Persistence
