/*
 * Creates each object's Lifeline and empties it before letting go, so Refs that outlive the object
 * read null.
 */
#include "engine/scene/object.h"

namespace engine {

Object::Object() : lifeline_(new Lifeline) {
  lifeline_->target = this;
}

Object::~Object() {
  lifeline_->target = nullptr;
  lifeline_->Release();
}

}  // namespace engine
