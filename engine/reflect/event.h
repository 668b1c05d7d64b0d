#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

class LinkContext;
class Object;

// An authored event: operations of scene objects and components bound in content,
// each with a fixed argument or the event's own value, plus listeners added in code.
// Invoking runs the bindings in their authored order, then the listeners, at once.
class EventBase {
 public:
  struct Binding;
  EventBase();
  ~EventBase();
  EventBase(const EventBase&);
  EventBase& operator=(const EventBase&);

  void ReadBindings(const Json& list, LinkContext& links);
  Json WriteBindings() const;
  // Binds `operation` of `target` in code, as content would.
  void Bind(Object& target, const std::string& operation, const Json* fixedArg = nullptr);

 protected:
  void InvokeBindings(const Json* value) const;

 private:
  std::vector<std::shared_ptr<const Binding>> bindings_;
};

class Event : public EventBase {
 public:
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke() const;

 private:
  // Shared, so a listener that clears or adds listeners does not pull itself away.
  std::vector<std::shared_ptr<const std::function<void()>>> listeners_;
};

// An event that carries a value (a toggle's state, a stat's new value).
template <class T>
class EventOf : public EventBase {
 public:
  void AddListener(std::function<void(T)> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(T value) const;

 private:
  std::vector<std::shared_ptr<const std::function<void(T)>>> listeners_;
};

extern template class EventOf<bool>;
extern template class EventOf<int>;
extern template class EventOf<float>;
extern template class EventOf<std::string>;

}  // namespace engine
