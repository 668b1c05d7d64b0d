/*
 * Stores and runs the bindings and listeners of an event. ReadBindings and Bind both turn an
 * operation name and a target into a Binding that holds the resolved object and the registered
 * operation, so InvokeBindings looks up no names. Bindings and listeners are held as shared
 * pointers to const and copied into a snapshot before they run, which lets an operation or
 * listener change the event while it is being invoked. An event's value travels to bindings as
 * JSON and to listeners as its own type.
 */
#include "engine/reflect/event.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/snapshot_stack.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/live_links.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Not changed once it is in an event's list, so copies of an event and running snapshots can share
// it. The path is kept beside the reference because the dump and the warning still need it after
// the target is destroyed.
struct EventBase::Binding {
  Ref<Object> target;
  std::string targetPath;
  // The bound component's type; empty when the scene object itself is bound.
  std::string componentType;
  // Not owned: it points at the registered operation, which must stay in place as long as an event
  // may use it.
  const OperationInfo* operation = nullptr;
  bool dynamic = false;  // passes the event's value instead of `arg`
  Json arg;
};

EventBase::EventBase() = default;
EventBase::~EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;

namespace {
const TypeInfo& TypeOrThrow(const Object& o) {
  const TypeInfo* type = Registry::Get().TypeOf(o);
  if (!type) throw FieldError("the target's type is not registered");
  return *type;
}

// Written with the binding so that reading it back binds the same component, not the
// first one on the object that has the operation.
std::string ComponentTypeOf(const Object& target) {
  return dynamic_cast<const Component*>(&target) ? TypeOrThrow(target).name : "";
}

// The bound object: the scene object itself when it has the operation, else the named
// component, else its first component that has the operation.
Object& FindTarget(SceneObject& object, const std::string& componentType,
                   const std::string& operation) {
  if (componentType.empty() && TypeOrThrow(object).FindOperation(operation)) return object;
  for (auto& c : object.components()) {
    const TypeInfo* type = Registry::Get().TypeOf(*c);
    if (!type) continue;
    if (!componentType.empty() && type->name != componentType) continue;
    if (type->FindOperation(operation)) return *c;
  }
  throw FieldError("no operation '" + operation + "' on " + object.Path() +
                   (componentType.empty() ? "" : " " + componentType));
}
}  // namespace

void EventBase::ReadBindings(const Json& list, LinkContext& links) {
  if (!list.is_array()) throw FieldError("expected a list of bindings");
  bindings_.clear();
  for (const Json& item : list) {
    if (!item.is_object() || !item.contains("target") || !item.contains("op") ||
        !item["target"].is_string() || !item["op"].is_string())
      throw FieldError("a binding needs \"target\" and \"op\" strings");
    for (auto& [key, _] : item.items())
      if (key != "target" && key != "op" && key != "component" && key != "arg" && key != "dynamic")
        throw FieldError("unknown binding key \"" + key + "\"");
    if (item.contains("component") && !item["component"].is_string())
      throw FieldError("a binding's \"component\" is a type name");
    if (item.contains("dynamic") && !item["dynamic"].is_boolean())
      throw FieldError("a binding's \"dynamic\" is true or false");
    const std::string path = item["target"].get<std::string>();
    SceneObject* object = links.FindObject(path);
    // An unbound target drops this binding without a message, so it is also missing from
    // WriteBindings.
    if (!object && links.Unbound(path)) continue;
    if (!object) throw FieldError("no object at " + path);
    const std::string component = item.value("component", "");
    const std::string opName = item["op"].get<std::string>();
    Object& target = FindTarget(*object, component, opName);
    auto binding = std::make_shared<Binding>();
    binding->target.Reset(&target);
    binding->targetPath = path;
    binding->componentType = ComponentTypeOf(target);
    binding->operation = TypeOrThrow(target).FindOperation(opName);
    binding->dynamic = item.value("dynamic", false);
    if (item.contains("arg")) binding->arg = item["arg"];
    // The fixed argument is tried while content is read, so a wrong type is reported here and not
    // when the event first fires. A dynamic binding has no value to check yet.
    if (binding->operation->arity == 1 && !binding->dynamic) {
      if (!item.contains("arg")) throw FieldError("operation " + opName + " needs an \"arg\"");
      binding->operation->check(binding->arg, links);
    }
    bindings_.push_back(std::move(binding));
  }
}

Json EventBase::WriteBindings() const {
  Json list = Json::array();
  for (auto& b : bindings_) {
    Json item = {{"target", b->targetPath}, {"op", b->operation->name}};
    if (!b->componentType.empty()) item["component"] = b->componentType;
    if (b->dynamic) item["dynamic"] = true;
    if (!b->arg.is_null()) item["arg"] = b->arg;
    list.push_back(item);
  }
  return list;
}

// Appends to the bindings already there. Without a fixed argument, a one-argument operation
// becomes dynamic and takes the event's value.
void EventBase::Bind(Object& target, const std::string& operation, const Json* fixedArg) {
  auto binding = std::make_shared<Binding>();
  binding->target.Reset(&target);
  if (auto* o = dynamic_cast<SceneObject*>(&target)) binding->targetPath = o->Path();
  if (auto* c = dynamic_cast<Component*>(&target)) binding->targetPath = c->gameObject().Path();
  binding->componentType = ComponentTypeOf(target);
  binding->operation = TypeOrThrow(target).FindOperation(operation);
  if (!binding->operation) throw FieldError("no operation '" + operation + "'");
  if (fixedArg) binding->arg = *fixedArg;
  binding->dynamic = !fixedArg && binding->operation->arity == 1;
  bindings_.push_back(std::move(binding));
}

namespace {
// Runs each listener of `listeners` as it stood at the start, whatever they change.
template <class Function, class... Args>
void CallListeners(const std::vector<std::shared_ptr<const Function>>& listeners, Args... args) {
  // One stack for each listener signature, shared by the events of that kind; every call opens its
  // own scope on it, also when a listener invokes another event.
  static SnapshotStack<std::shared_ptr<const Function>> snapshots;
  typename SnapshotStack<std::shared_ptr<const Function>>::Scope scope(snapshots);
  scope.list().assign(listeners.begin(), listeners.end());
  for (const auto& listener : scope.list()) (*listener)(args...);
}
}  // namespace

void EventBase::InvokeBindings(const Json* value) const {
  // A bound operation may rebind this event: the bindings of the start are run.
  static SnapshotStack<std::shared_ptr<const Binding>> snapshots;
  SnapshotStack<std::shared_ptr<const Binding>>::Scope scope(snapshots);
  std::vector<std::shared_ptr<const Binding>>& bindings = scope.list();
  bindings.assign(bindings_.begin(), bindings_.end());
  for (auto& b : bindings) {
    // Looked up at its turn, since a binding run before it may have destroyed the target.
    Object* target = b->target.get();
    if (!target) {
      Log::Warning("event target " + b->targetPath + " is destroyed; " + b->operation->name +
                   " skipped");
      continue;
    }
    // An event invoked with 0.5 passes 0.5 to a dynamic binding, 2 to one whose "arg" is 2, and
    // nothing to an operation without arguments.
    const Json* arg = b->operation->arity == 0 ? nullptr : b->dynamic ? value : &b->arg;
    // A plain Event has no value, so its dynamic one-argument bindings are passed over.
    if (b->operation->arity == 1 && !arg) continue;
    Guarded(dynamic_cast<Component*>(target), b->operation->name.c_str(),
            [&] { b->operation->call(target, arg, &LiveLinks()); });
  }
}

void Event::AddListener(std::function<void()> listener) {
  listeners_.push_back(std::make_shared<const std::function<void()>>(std::move(listener)));
}

void Event::Invoke() const {
  InvokeBindings(nullptr);
  CallListeners(listeners_);
}

template <class T>
void EventOf<T>::AddListener(std::function<void(T)> listener) {
  listeners_.push_back(std::make_shared<const std::function<void(T)>>(std::move(listener)));
}

template <class T>
void EventOf<T>::Invoke(T value) const {
  // Converted once: the dynamic bindings share this JSON, while each listener gets a copy of the
  // value itself.
  const Json j(value);
  InvokeBindings(&j);
  CallListeners(listeners_, value);
}

// The member templates are defined in this file only, so each value type must be instantiated
// here; another type would fail to link.
template class EventOf<bool>;
template class EventOf<int>;
template class EventOf<float>;
template class EventOf<std::string>;

}  // namespace engine
