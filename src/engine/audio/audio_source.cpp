#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"

namespace zy {

struct AudioSource::Voices {};
struct AudioClip::Data {};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;
AudioClip::~AudioClip() = default;

}  // namespace zy
