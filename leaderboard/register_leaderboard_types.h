#pragma once
// The race leaderboard, for content.
void RegisterLeaderboardTypes();
