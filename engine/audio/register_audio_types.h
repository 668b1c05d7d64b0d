#pragma once

namespace engine {
// Audio sources and the WAV and Ogg clip decoders.
void RegisterAudioTypes();
}  // namespace engine
