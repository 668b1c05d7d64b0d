#include "gameplay/type_text.h"

#include "core/global_audio_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace {
// From `from` up to and including the next '>', or to the end when there is none.
std::string TagAt(const std::string& text, size_t from) {
  const size_t close = text.find('>', from);
  return text.substr(from, close == std::string::npos ? std::string::npos : close - from + 1);
}
}  // namespace

void TypeText::OnEnable() {
  if (IsInitializeOnEnable) Initialize();
}

void TypeText::Initialize() {
  paragraph = gameObject().GetComponent<engine::Text>();
  strtext = paragraph->text;
  paragraph->SetText("");
  StartDialog();
}

void TypeText::StartDialog() {
  if (gameObject().activeSelf()) StartRoutine(SetTextRoutine(strtext));
}

engine::Routine TypeText::SetTextRoutine(std::string text) {
  paragraph->SetText("");
  std::string startTag, endTag;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      paragraph->text += startTag + text[i] + endTag;
      if (text[i] != ' ') GlobalAudioPlayer::Play(tickSound);
      co_await engine::Wait::Seconds(delayTime);
      ++i;
    } else if (startTag.empty()) {
      // An opening tag: hold it and the closing tag after it; no time passes.
      startTag = TagAt(text, i);
      if (const size_t close = text.find('>', i); close != std::string::npos) i = close;
      const size_t closing = text.find('<', i);
      endTag = closing == std::string::npos ? "" : TagAt(text, closing);
      ++i;
    } else {
      // The closing tag of the held pair.
      if (const size_t close = text.find('>', i); close != std::string::npos) i = close;
      startTag.clear();
      endTag.clear();
      ++i;
    }
  }
}
