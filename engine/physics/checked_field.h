#pragma once
// Fields whose values are checked as they are set, for the registration files.
#include <string>

#include "engine/reflect/type_builder.h"

namespace engine {

// Registers `member` as field `name` of T, refusing values that `fault` (returning
// what is wrong, or an empty string) finds fault with. The value is read into a copy
// and lands only when it passes, so a refused value never reaches the object: content
// reports the file, object and field, and a scenario's `set` stops at its line.
template <class T, class C, class M, class Check>
void CheckedField(TypeBuilder<T>& type, const std::string& name, M C::*member, Check fault) {
  static_assert(!codec::IsRef<M>::value, "references are checked by the loader");
  type.Field(name, member);
  type.info().fields.back().set = [member, fault](void* instance, const Json& value,
                                                  LinkContext& links) {
    M& slot = static_cast<T*>(instance)->*member;
    M read = slot;
    codec::Read(value, read, links);
    if (std::string problem = fault(read); !problem.empty()) throw FieldError(problem);
    slot = std::move(read);
  };
}

}  // namespace engine
