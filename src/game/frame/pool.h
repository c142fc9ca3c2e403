#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace zy {

class Object;

// A battle's pool of instances of any resource. Deactivating an instance returns it, a frame later.
class Pool : public Referable {
public:
    Pool();

    // The pool of the running battle; throws outside a battle.
    static Pool& sGetInstance();

    // New instances outside any pool. None when the resource is missing.
    static Ref<Object> sAllocate(const std::string& resource);
    static Ref<Object> sAllocate(const std::string& resource, const Vector3& position);
    static Ref<Object> sAllocate(const std::string& resource, const Vector3& position, const Vector3& forward);
    static Ref<Object> sAllocate(const std::string& resource, const Vector3& position, float life);

    Ref<Object> Allocate(const std::string& resource);
    Ref<Object> Allocate(const std::string& resource, const Vector3& position);
    Ref<Object> Allocate(const std::string& resource, const Vector3& position, const Vector3& direction);
    void Deallocate(Ref<Object> object);
    void PreAllocate(const std::string& resource, int count);
    void Update();

private:
    struct Entry {
        Ref<Object> object;
        Vector3 scale;
        bool inUse = false;
    };

    Entry* AddEntry(const std::string& resource);
    Ref<Object> Take(const std::string& resource);

    Ref<Object> mFolder;
    std::map<std::string, std::vector<Entry>> mEntries;
};

}  // namespace zy
