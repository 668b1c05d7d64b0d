/*
 * Caches the renderer once in Start; Update derives the offset from total time, so uneven frames
 * cannot make it drift.
 */
#include "gameplay/move_path_texture.h"

#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

void MovePathTexture::Start() {
  rend = gameObject().GetComponent<engine::Renderer>();
}

void MovePathTexture::Update() {
  const float offset = static_cast<float>(engine::Time::time()) * scrollSpeed;
  rend->material().SetTextureOffset("_MainTex", engine::Vec2(offset, 0));
}
