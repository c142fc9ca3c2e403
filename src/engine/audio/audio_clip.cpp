/*
 * Keeps the recipe of a sound, read and checked when the asset is built, and computes samples only
 * when Synthesize is called.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/recipe.h"
#include "engine/core/fields.h"

namespace zy {
namespace {

std::shared_ptr<AudioClip> BuildSound(const Node& definition) { return std::make_shared<AudioClip>(definition); }

}  // namespace

ZY_ASSET(Sound, AudioClip, BuildSound);

struct AudioClip::Data {
    std::string name;
    Recipe recipe;
};

AudioClip::AudioClip(const Node& definition) : mData(std::make_unique<Data>()) {
    const std::string path = definition.Get("path");
    mData->name = path.substr(path.rfind('/') + 1);
    ReadRecord(definition, mData->recipe, {"path"});
    try {
        mData->recipe.Check();
    } catch (const std::invalid_argument& error) {
        // Check knows nothing of the XML, so its message is passed on through the definition it
        // came from.
        definition.Fail(error.what());
    }
}

// Gives the device buffer back. It is defined here because destroying mData needs the complete
// Data.
AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

const std::string& AudioClip::Name() const { return mData->name; }
float AudioClip::Length() const { return mData->recipe.length; }
bool AudioClip::IsPositional() const { return mData->recipe.positional; }
std::vector<float> AudioClip::Synthesize() const { return mData->recipe.Synthesize(); }

}  // namespace zy
