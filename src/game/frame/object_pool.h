#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace zy {

class Object;

// Instances of one resource, kept under a folder object. An instance is free while it is inactive, and is put away
// when its life time is over. The resource is loaded when the first instance is wanted.
class ObjectPool : public Referable {
public:
    static constexpr float FOREVER = 0;

    ObjectPool(Ref<Object> folder, std::string resource, float life, bool reuse = true);

    // A zero direction and the identity leave the object's rotation alone. None when the resource is missing.
    Ref<Object> CreateObject(const Vector3& position, const Vector3& lookAt = {}, const Quaternion& rotation = {});
    void SetLife(float seconds) { mLife = seconds; }
    // Puts away the instances whose time is over.
    void AutoDestruct();
    void DeactivateAll();

    const std::string& GetResource() const { return mResource; }
    int Count() const { return static_cast<int>(mEntries.size()); }

private:
    struct Entry {
        Ref<Object> object;
        float createTime = 0;
    };

    Entry* FindFree();
    Ref<Object> NewInstance(const Vector3& position) const;
    void PutAway(Object& object) const;

    Ref<Object> mFolder;
    std::string mResource;
    float mLife;
    bool mReuse;
    std::vector<Entry> mEntries;
};

}  // namespace zy
