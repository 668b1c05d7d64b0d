#include "services/register_services_types.h"

#include "engine/reflect/type_builder.h"

void RegisterServicesTypes() {}
