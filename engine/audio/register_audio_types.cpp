/*
 * Makes the audio types known to the content system: one decoder for sound files, then the names
 * under which content and scripts reach the fields, properties and operations of sources and
 * footfall sounds. The names in quotes are what content uses, so changing one breaks the files
 * that mention it.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/footfall_sounds.h"
#include "engine/content/content_library.h"
#include "engine/reflect/type_builder.h"

namespace engine {

void RegisterAudioTypes() {
  // A file that cannot be decoded comes back null, which the library reports.
  auto decode = [](const std::filesystem::path& file) -> std::shared_ptr<void> {
    std::string error;
    // The name becomes the path below the content root, with forward slashes on every platform:
    // audio/button.wav for a file of that name in the root's audio folder. AudioSource::clipPath
    // gives it back, and the record of started clips counts by it. Without a content library the
    // name is left as LoadFile set it.
    auto clip = AudioClip::LoadFile(file, error);
    if (clip && ContentLibrary::exists())
      clip->name = file.lexically_relative(ContentLibrary::Get().root()).generic_string();
    return clip;
  };
  // One decoder serves both endings, since the clip's format is told from its first bytes.
  ContentLibrary::RegisterDecoder(".wav", decode);
  ContentLibrary::RegisterDecoder(".ogg", decode);
  // The clip is a property rather than a field, so that setting a path loads the sound through
  // SetClipPath. Setting isPlaying likewise acts at once, by calling Play or Stop.
  TypeBuilder<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::clipPath, &AudioSource::SetClipPath)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("music", &AudioSource::music)
      .Field("duck", &AudioSource::duck)
      .Property("isPlaying", &AudioSource::isPlaying, &AudioSource::SetPlaying)
      .Op("Play", &AudioSource::Play)
      .Op("Stop", &AudioSource::Stop)
      .Op("Pause", &AudioSource::Pause)
      .Op("UnPause", &AudioSource::UnPause);
  TypeBuilder<FootfallGait>("FootfallGait")
      .Field("state", &FootfallGait::state)
      .Field("strideRate", &FootfallGait::strideRate)
      .Field("footfalls", &FootfallGait::footfalls)
      .Property("clip", &FootfallGait::clipPath, &FootfallGait::SetClipPath)
      .Property("leaveClip", &FootfallGait::leaveClipPath, &FootfallGait::SetLeaveClipPath)
      .Field("volume", &FootfallGait::volume);
  TypeBuilder<FootfallSounds>("FootfallSounds")
      .Field("animator", &FootfallSounds::animator)
      .Field("gaits", &FootfallSounds::gaits)
      .Field("voices", &FootfallSounds::voices)
      .Field("minDistance", &FootfallSounds::minDistance);
}

}  // namespace engine
