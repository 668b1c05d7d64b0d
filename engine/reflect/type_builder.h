#pragma once
// Registers a type's fields and operations; used from each folder's registration file.
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"
#include "engine/routine/routine.h"

namespace engine {

// A string that lives as long as the program, for Ref labels.
const char* Intern(const std::string& text);

// The type a field's value names, for FieldInfo::subject.
template <class M>
std::type_index SubjectOf() {
  if constexpr (codec::IsVector<M>::value || codec::IsArray<M>::value)
    return SubjectOf<typename M::value_type>();
  else if constexpr (codec::IsRef<M>::value)
    return typeid(typename codec::IsRef<M>::Target);
  else if constexpr (std::is_enum_v<M> || codec::IsPlainStruct<M>)
    return typeid(M);
  else
    return typeid(void);
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(const std::string& name) : info_(Registry::Get().Add(name, typeid(T))) {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
      info_.SetBase(RegisteredBase(info_, typeid(Component)));
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>)
      info_.createComponent = [] { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Asset, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>)
      info_.createAsset = [] { return std::make_unique<T>(); };
  }

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.SetBase(RegisteredBase(info_, typeid(B)));
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    const char* label = Intern(name);
    FieldInfo f;
    f.name = name;
    f.typeName = codec::TypeName<M>();
    f.subject = SubjectOf<M>();
    f.set = [member, label](void* instance, const Json& value, LinkContext& links) {
      M& slot = static_cast<T*>(instance)->*member;
      codec::Read(value, slot, links);
      if constexpr (codec::IsRef<M>::value) slot.SetLabel(label);
    };
    f.get = [member](const void* instance) {
      return codec::Write(static_cast<const T*>(instance)->*member);
    };
    if constexpr (codec::IsRef<M>::value) {
      f.follow = [member](void* instance) {
        Object* target = (static_cast<T*>(instance)->*member).get();
        return FieldTarget{target, target ? Registry::Get().TypeOf(*target) : nullptr};
      };
    } else if constexpr (codec::IsPlainStruct<M>) {
      f.structType = typeid(M);
      f.follow = [member](void* instance) {
        return FieldTarget{&(static_cast<T*>(instance)->*member), Registry::Get().Find(typeid(M))};
      };
    }
    info_.AddField(std::move(f));
    return *this;
  }

  // An int holding a scene's build index: content must name a scene of the build list.
  template <class C>
  TypeBuilder& SceneIndexField(const std::string& name, int C::*member) {
    Field(name, member);
    info_.fields.back().set = [member](void* instance, const Json& value, LinkContext& links) {
      static_cast<T*>(instance)->*member = codec::ReadSceneIndex(value, links);
    };
    return *this;
  }

  // A field whose values `fault` checks as they are set (it returns what is wrong, or an
  // empty string). The value is read into a copy and lands only when it passes, so a
  // refused value never reaches the object: content reports the file, object and field,
  // and a scenario's `set` stops at its line.
  template <class M, class C, class Check>
  TypeBuilder& CheckedField(const std::string& name, M C::*member, Check fault) {
    static_assert(!codec::IsRef<M>::value, "references are checked by the loader");
    Field(name, member);
    info_.fields.back().set = [member, fault](void* instance, const Json& value,
                                              LinkContext& links) {
      M& slot = static_cast<T*>(instance)->*member;
      M read = slot;
      codec::Read(value, read, links);
      if (std::string problem = fault(read); !problem.empty()) throw FieldError(problem);
      slot = std::move(read);
    };
    return *this;
  }

  // A value read and written through accessors (a flag with side effects, say).
  template <class V, class C>
  TypeBuilder& Property(const std::string& name, V (C::*getter)() const, void (C::*setter)(V)) {
    FieldInfo f;
    f.name = name;
    f.typeName = codec::TypeName<std::decay_t<V>>();
    f.subject = SubjectOf<std::decay_t<V>>();
    f.set = [setter](void* instance, const Json& value, LinkContext& links) {
      std::decay_t<V> v{};
      codec::Read(value, v, links);
      (static_cast<T*>(instance)->*setter)(v);
    };
    f.get = [getter](const void* instance) {
      return codec::Write((static_cast<const T*>(instance)->*getter)());
    };
    info_.AddField(std::move(f));
    return *this;
  }

  // A property whose values `fault` checks as CheckedField's are: a refused value never
  // reaches the setter.
  template <class V, class C, class Check>
  TypeBuilder& CheckedProperty(const std::string& name, V (C::*getter)() const,
                               void (C::*setter)(V), Check fault) {
    Property(name, getter, setter);
    info_.fields.back().set = [getter, setter, fault](void* instance, const Json& value,
                                                      LinkContext& links) {
      T& owner = *static_cast<T*>(instance);
      std::decay_t<V> read = (owner.*getter)();
      codec::Read(value, read, links);
      if (std::string problem = fault(read); !problem.empty()) throw FieldError(problem);
      (owner.*setter)(read);
    };
    return *this;
  }

  // Marks the field declared last: content must set it (a reference, template or list
  // the game uses without looking), or it holds a link the game opens.
  TypeBuilder& Required() {
    info_.fields.back().required = true;
    return *this;
  }
  TypeBuilder& Link() {
    info_.fields.back().link = true;
    return *this;
  }

  template <class R, class C>
  TypeBuilder& Op(const std::string& name, R (C::*method)()) {
    OperationInfo op;
    op.name = name;
    op.call = [method](void* instance, const Json*, LinkContext*) {
      T& owner = *static_cast<T*>(instance);
      Finish(owner, [&] { return (owner.*method)(); });
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  template <class R, class C, class A>
  TypeBuilder& Op(const std::string& name, R (C::*method)(A)) {
    using Arg = std::decay_t<A>;
    OperationInfo op;
    op.name = name;
    op.arity = 1;
    op.argType = codec::TypeName<Arg>();
    op.call = [method](void* instance, const Json* arg, LinkContext* links) {
      Arg value{};
      if (!links) throw FieldError("no context to read the argument");
      codec::Read(*arg, value, *links);
      T& owner = *static_cast<T*>(instance);
      Finish(owner, [&] { return (owner.*method)(value); });
    };
    op.check = [](const Json& arg, LinkContext& links) {
      Arg value{};
      codec::Read(arg, value, links);
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  // Runs an operation called by name. One that returns a timed routine runs it as a
  // routine of the component that offers it, which owns it.
  template <class F>
  static void Finish(T& owner, F&& call) {
    using R = decltype(call());
    if constexpr (std::is_same_v<R, Routine>) {
      if constexpr (std::is_base_of_v<Component, T>) owner.StartRoutine(call());
    } else {
      (void)call();
    }
  }

  TypeInfo& info_;
};

template <class E>
void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
  EnumInfo& info = Registry::Get().AddEnum(name, typeid(E));
  for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
}

}  // namespace engine
