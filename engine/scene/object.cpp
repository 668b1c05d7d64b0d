#include "engine/scene/object.h"

namespace engine {

Object::Object() : lifeline_(std::make_shared<Lifeline>()) {
  lifeline_->target = this;
}

Object::~Object() {
  lifeline_->target = nullptr;
}

}  // namespace engine
