#pragma once
#include "engine/content/content_checks.h"

namespace engine {

// Faults every field its type marks required (TypeBuilder::Required) that the content
// leaves out, sets to null or "", or gives an empty list or an empty entry, nested
// plain structs included ("gamePlay.FadePanel").
void CheckRequiredFields(const CheckedFields& item, CheckContext& context);

}  // namespace engine
