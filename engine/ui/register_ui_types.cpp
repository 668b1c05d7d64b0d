/*
 * Describes the interface components to the reflection layer: each type gets a text name, along
 * with its fields, its properties and the methods registered as ops. RegisterUiTypes is the single
 * entry point and runs the four groups in turn. Within them, an enum is registered ahead of the
 * component whose field uses it, and Graphic and Selectable come ahead of the types that name them
 * as base. The fault functions hold the ranges for checked fields and return an empty string for
 * an accepted value.
 */
#include "engine/ui/register_ui_types.h"

#include <cmath>
#include "engine/camera/orbit_rig.h"

#include "engine/reflect/type_builder.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/button_relay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/fade_animation.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/look_drag_relay.h"
#include "engine/ui/mirror_text.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/pulse.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {
// Animation fields: a length of time, a share of a size.
std::string DurationFault(float seconds) {
  // Zero is refused because PopIn divides by its duration and Pulse divides by its period. The
  // isfinite test turns away infinity and NaN: 0.3 and 60 pass, 0 and 61 do not.
  return std::isfinite(seconds) && seconds > 0 && seconds <= 60
             ? ""
             : "must be a number of seconds above 0 and at most 60";
}
// Both ends are allowed. Zero lets a panel pop in from nothing, and a value above 1 is valid too:
// a fromScale of 1.5 makes the panel shrink to full size.
std::string ShareFault(float share) {
  return std::isfinite(share) && share >= 0 && share <= 4 ? "" : "must be a number from 0 to 4";
}
// The ends 0 and 1 are both accepted, so a fade may go all the way in either direction.
std::string AlphaFault(float alpha) {
  return std::isfinite(alpha) && alpha >= 0 && alpha <= 1 ? "" : "must be a number from 0 to 1";
}
// Looks at the four sides one by one and stops at the first bad one; the message does not tell
// which side it was. Zero is fine, so (0, 12, 0, 12) passes, while a single -1 fails the whole
// border.
std::string BorderFault(const Vec4& border) {
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(border[i]) || border[i] < 0 || border[i] > 4096)
      return "each side must be a number of pixels from 0 to 4096";
  return "";
}
// Zero is refused here, unlike in ShareFault, while 100 itself is accepted.
std::string BorderScaleFault(float scale) {
  return std::isfinite(scale) && scale > 0 && scale <= 100
             ? ""
             : "must be a number above 0 and at most 100";
}

void RegisterLayout() {
  // Each row pairs a text name with a value. The text is separate from the C++ name, so renaming
  // an enumerator leaves it as it was, and a new enumerator gets no name until it has a row.
  RegisterEnum<CanvasScaleMode>("CanvasScaleMode",
                                {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                 {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  // Field takes a pointer to the member itself, so there is no setter or range function in these
  // entries.
  TypeBuilder<Canvas>("Canvas")
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("sortingOrder", &Canvas::sortingOrder);
  // The anchored position is a property because both directions need code: the getter may read the
  // transform, and the setter marks the value as pending and moves the transform of an element
  // already laid out. The laid-out size is left out, being a result of LayOut.
  TypeBuilder<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition,
                &RectTransform::SetAnchoredPosition);
}

void RegisterGraphics() {
  // Holds what Image and Text share; both name it as base below and do not list these fields
  // again.
  TypeBuilder<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  RegisterEnum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                        {"Sliced", ImageType::Sliced},
                                        {"Filled", ImageType::Filled}});
  RegisterEnum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                          {"Vertical", FillMethod::Vertical},
                                          {"Radial360", FillMethod::Radial360}});
  // The sprite and the fill amount go through their setters, while the two border fields carry
  // range checks. SetFillAmount appears twice: as the setter of the property and as an op that can
  // be called by name.
  TypeBuilder<Image>("Image")
      .Base<Graphic>()
      .Property("sprite", &Image::spritePath, &Image::SetSpritePath)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .CheckedField("border", &Image::border, BorderFault)
      .CheckedField("borderScale", &Image::borderScale, BorderScaleFault)
      .Op("SetFillAmount", &Image::SetFillAmount);
  // The rows are the full grid of three heights by three sides.
  RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                          {"UpperCenter", TextAnchor::UpperCenter},
                                          {"UpperRight", TextAnchor::UpperRight},
                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                          {"MiddleRight", TextAnchor::MiddleRight},
                                          {"LowerLeft", TextAnchor::LowerLeft},
                                          {"LowerCenter", TextAnchor::LowerCenter},
                                          {"LowerRight", TextAnchor::LowerRight}});
  // Bold with italic is a value of its own with its own name, not two names combined.
  RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                        {"Bold", FontStyle::Bold},
                                        {"Italic", FontStyle::Italic},
                                        {"BoldAndItalic", FontStyle::BoldAndItalic}});
  // The text can be reached as a plain field and through the SetText op; MirrorText uses the
  // method.
  TypeBuilder<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("supportRichText", &Text::supportRichText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("truncate", &Text::truncate)
      .Op("SetText", &Text::SetText);
}

void RegisterControls() {
  // Button, Toggle and Slider name this type as base, so these fields are described once for all
  // three.
  TypeBuilder<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
  // The pressed scale shares the range of the animation sizes: 0.9 passes, 5 gives a fault.
  TypeBuilder<Button>("Button")
      .Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .CheckedField("pressedScale", &Button::pressedScale, ShareFault)
      .Op("Press", &Button::Press);
  RegisterEnum<ShortcutTrigger>("ShortcutTrigger", {{"Press", ShortcutTrigger::Press},
                                                    {"Hold", ShortcutTrigger::Hold},
                                                    {"Release", ShortcutTrigger::Release},
                                                    {"Grip", ShortcutTrigger::Grip}});
  // The check sees the whole list, and one bad name faults all of it. An empty list passes, since
  // there is no name to look at. The trigger starts as Press in the class, so content that leaves
  // it out gets that.
  TypeBuilder<KeyShortcut>("KeyShortcut")
      .CheckedField("keys", &KeyShortcut::keys, KeyNameFault)
      .Field("trigger", &KeyShortcut::trigger);
  TypeBuilder<ButtonRelay>("ButtonRelay")
      .Field("button", &ButtonRelay::button)
      .Field("onClick", &ButtonRelay::onClick);
  // The relay's own link to its reader is not listed, because Start creates the reader and sets
  // that link.
  TypeBuilder<LookDragRelay>("LookDragRelay")
      .Field("area", &LookDragRelay::area)
      .Field("rig", &LookDragRelay::rig);
  // LookDragRelay::Start adds this component from code and fills in the relay reference itself.
  TypeBuilder<LookDragReader>("LookDragReader").Field("relay", &LookDragReader::relay);
  // The isOn field is registered beside two ops; a write to the field itself passes through
  // neither method.
  TypeBuilder<Toggle>("Toggle")
      .Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Op("SetIsOn", &Toggle::SetIsOn)
      .Op("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
  RegisterEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                    {"RightToLeft", SliderDirection::RightToLeft},
                                                    {"BottomToTop", SliderDirection::BottomToTop},
                                                    {"TopToBottom", SliderDirection::TopToBottom}});
  // As with Toggle, the value is a plain field and the two setters are separate ops, so writing
  // the field runs neither of them.
  TypeBuilder<Slider>("Slider")
      .Base<Selectable>()
      .Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Op("SetValue", &Slider::SetValue)
      .Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
  // Down, up and click carry a "Pointer" prefix here that the PointerCall enumerators lack; the
  // drag names are the same in both.
  RegisterEnum<EventTriggerType>("EventTriggerType",
                                 {{"PointerDown", EventTriggerType::PointerDown},
                                  {"PointerUp", EventTriggerType::PointerUp},
                                  {"PointerClick", EventTriggerType::PointerClick},
                                  {"BeginDrag", EventTriggerType::BeginDrag},
                                  {"Drag", EventTriggerType::Drag},
                                  {"EndDrag", EventTriggerType::EndDrag}});
  // The nested C++ type gets a flat text name of its own, registered ahead of the EventTrigger
  // type that contains it.
  TypeBuilder<EventTrigger::Entry>("EventTriggerEntry")
      .Field("eventID", &EventTrigger::Entry::eventID)
      .Field("callback", &EventTrigger::Entry::callback);
  TypeBuilder<EventTrigger>("EventTrigger").Field("triggers", &EventTrigger::triggers);
  RegisterEnum<AxisOptions>("AxisOptions", {{"Both", AxisOptions::Both},
                                            {"Horizontal", AxisOptions::Horizontal},
                                            {"Vertical", AxisOptions::Vertical}});
  // The dead zone is a share of the radius, so 0.2 ignores the inner fifth. The handle range
  // scales the handle's travel: for an area 200 units wide, 1 lets it move 100 units from the
  // middle and 0.5 lets it move 50.
  TypeBuilder<Joystick>("Joystick")
      .Field("background", &Joystick::background)
      .Field("handle", &Joystick::handle)
      .Field("handleRange", &Joystick::handleRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("axisOptions", &Joystick::axisOptions)
      .Op("ResetToRest", &Joystick::ResetToRest);
  // The cast selects the Play that takes no arguments, which is how a member pointer to one
  // overload is named.
  TypeBuilder<GifPlayer>("GifPlayer")
      .Field("image", &GifPlayer::image)
      .Property("gif", &GifPlayer::gifPath, &GifPlayer::SetGifPath)
      .Field("playOnEnable", &GifPlayer::playOnEnable)
      .Field("loop", &GifPlayer::loop)
      .Op("Play", static_cast<void (GifPlayer::*)()>(&GifPlayer::Play))
      .Op("Stop", &GifPlayer::Stop);
}

void RegisterAnimations() {
  TypeBuilder<PopIn>("PopIn")
      .CheckedField("fromScale", &PopIn::fromScale, ShareFault)
      .CheckedField("duration", &PopIn::duration, DurationFault);
  // The amplitude is added to full size, so 0.15 peaks at 1.15 times the size and the upper limit
  // of 4 at five times.
  TypeBuilder<Pulse>("Pulse")
      .CheckedField("amplitude", &Pulse::amplitude, ShareFault)
      .CheckedField("period", &Pulse::period, DurationFault);
  TypeBuilder<MirrorText>("MirrorText").Field("source", &MirrorText::source);
  // Only alpha is listed here; the tween fields belong to the base type.
  TypeBuilder<FadeAnimation>("FadeAnimation")
      .Base<TweenAnimation>()
      .CheckedField("alpha", &FadeAnimation::alpha, AlphaFault);
}
}  // namespace

void RegisterUiTypes() {
  RegisterLayout();
  RegisterGraphics();
  RegisterControls();
  RegisterAnimations();
}

}  // namespace engine
