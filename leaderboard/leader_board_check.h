#pragma once
#include "engine/content/content_checks.h"

// A LeaderBoard's field and panels: every racer carries a LeaderBoardPlayer with its
// own PlayerId, each panel has a row for every id and every rank, and every row has
// the children the board takes by position.
void CheckLeaderBoardField(const engine::CheckedFields& board, engine::CheckContext& context);
