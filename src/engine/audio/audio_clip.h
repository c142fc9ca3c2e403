// A sound, made from its recipe when it is first heard. Load it with Resources::Load<AudioClip>.
#pragma once

#include <memory>
#include <string>

namespace zy {

struct Node;

class AudioClip {
public:
    explicit AudioClip(const Node& definition);
    ~AudioClip();

    // The last part of its path.
    const std::string& Name() const;
    // In seconds; known without synthesising.
    float Length() const;
    bool IsPositional() const;

private:
    friend class AudioDevice;
    struct Data;
    std::unique_ptr<Data> mData;
};

}  // namespace zy
