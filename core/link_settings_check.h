#pragma once
#include "engine/content/content_checks.h"

// Every field its type marks as a link (TypeBuilder::Link) holds one the game will
// open: http, https or market. Anything else would be refused at the tap.
void CheckLinkSettings(const engine::CheckedFields& item, engine::CheckContext& context);
