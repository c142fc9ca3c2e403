// A sound, made from its recipe when it is first heard. Load it with Resources::Load<AudioClip>.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    std::vector<float> Synthesize() const;

private:
    friend class AudioDevice;
    struct Data;
    std::unique_ptr<Data> mData;
    unsigned mDeviceBuffer = 0;
};

}  // namespace zy
