/*
 * Turns an absent leaderboard host into an exception, so callers receive a reference.
 */
#include "leaderboard/leader_board_host.h"

#include "engine/scene/ref.h"

LeaderBoardHost& LeaderBoardHost::Get() {
  LeaderBoardHost* host = current();
  if (!host) throw engine::MissingReference("GameManager.Instance (the race leaderboard's host)");
  return *host;
}
