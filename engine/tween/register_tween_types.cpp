/*
 * Makes the tween enumerations and the TweenAnimation component known by name to the reflection
 * layer. RegisterTweenTypes is the one entry point: it registers the enumerations first and then
 * the component, whose fields use them. Each name is a string paired by hand with a C++ value or
 * member, so nothing here follows a change in the headers by itself.
 */
#include "engine/tween/register_tween_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/tween/tween_animation.h"

namespace engine {
namespace {
// Each pair carries its own value, so the order of this list has no effect on the values. The
// order in the Ease enumeration does matter, because EaseValue computes family and shape from it:
// InCubic is 7, so index 6 gives family 2 and shape 0. A new ease needs a pair here as well as its
// place there.
void RegisterEases() {
  RegisterEnum<Ease>("Ease",
                     {{"Linear", Ease::Linear},          {"InSine", Ease::InSine},
                      {"OutSine", Ease::OutSine},        {"InOutSine", Ease::InOutSine},
                      {"InQuad", Ease::InQuad},          {"OutQuad", Ease::OutQuad},
                      {"InOutQuad", Ease::InOutQuad},    {"InCubic", Ease::InCubic},
                      {"OutCubic", Ease::OutCubic},      {"InOutCubic", Ease::InOutCubic},
                      {"InQuart", Ease::InQuart},        {"OutQuart", Ease::OutQuart},
                      {"InOutQuart", Ease::InOutQuart},  {"InQuint", Ease::InQuint},
                      {"OutQuint", Ease::OutQuint},      {"InOutQuint", Ease::InOutQuint},
                      {"InExpo", Ease::InExpo},          {"OutExpo", Ease::OutExpo},
                      {"InOutExpo", Ease::InOutExpo},    {"InCirc", Ease::InCirc},
                      {"OutCirc", Ease::OutCirc},        {"InOutCirc", Ease::InOutCirc},
                      {"InBack", Ease::InBack},          {"OutBack", Ease::OutBack},
                      {"InOutBack", Ease::InOutBack},    {"InElastic", Ease::InElastic},
                      {"OutElastic", Ease::OutElastic},  {"InOutElastic", Ease::InOutElastic},
                      {"InBounce", Ease::InBounce},      {"OutBounce", Ease::OutBounce},
                      {"InOutBounce", Ease::InOutBounce}});
}
}  // namespace

void RegisterTweenTypes() {
  RegisterEases();
  RegisterEnum<LoopType>("LoopType", {{"Restart", LoopType::Restart},
                                      {"Yoyo", LoopType::Yoyo},
                                      {"Incremental", LoopType::Incremental}});
  RegisterEnum<RotateMode>("RotateMode",
                           {{"Shortest", RotateMode::Shortest}, {"Full", RotateMode::Full}});
  using Type = TweenAnimation::Type;
  // The registered name includes the owner, since plain Type would not tell which class it belongs
  // to.
  RegisterEnum<Type>("TweenAnimationType", {{"Move", Type::Move},
                                            {"LocalMove", Type::LocalMove},
                                            {"Scale", Type::Scale},
                                            {"Rotate", Type::Rotate},
                                            {"LocalRotate", Type::LocalRotate}});
  // The private handle tween_ is not a field here: it names a pooled tween of one live world and
  // means nothing outside it.
  TypeBuilder<TweenAnimation>("TweenAnimation")
      .Base<Component>()
      .Field("type", &TweenAnimation::type)
      .Field("to", &TweenAnimation::to)
      .Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("ease", &TweenAnimation::ease)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("rotateMode", &TweenAnimation::rotateMode)
      .Field("id", &TweenAnimation::id)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("autoKill", &TweenAnimation::autoKill)
      .Op("Play", &TweenAnimation::Play)
      .Op("Restart", &TweenAnimation::Restart)
      .Op("Pause", &TweenAnimation::Pause)
      .Op("Kill", &TweenAnimation::Kill);
}

}  // namespace engine
