#include "leaderboard/register_leaderboard_types.h"

#include "engine/reflect/type_builder.h"

void RegisterLeaderboardTypes() {}
