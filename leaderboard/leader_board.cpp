#include "leaderboard/leader_board.h"

#include <charconv>
#include <utility>

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "leaderboard/leader_board_host.h"
#include "leaderboard/leader_board_player.h"

namespace {
constexpr float kGlide = 0.2f;
// A row's children: the own-racer highlight holder, the first-place marker holder
// and the rank, name and score labels.
constexpr int kHighlight = 1, kFirstPlace = 3, kRankLabel = 4, kNameLabel = 5, kScoreLabel = 6;

// Written into the cell's own storage, so a steady ranking allocates nothing.
void WriteNumber(std::string& cell, long long value) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  cell.assign(digits, written.ptr);
}

void SetMarker(const engine::Transform& row, int child, bool shown) {
  if (engine::Transform* holder = row.GetChild(child))
    if (engine::Transform* marker = holder->GetChild(0)) marker->gameObject().SetActive(shown);
}

void SetLabel(const engine::Transform& row, int child, const std::string& value) {
  engine::Transform* slot = row.GetChild(child);
  auto* label = slot ? slot->gameObject().GetComponent<engine::Text>() : nullptr;
  if (label && label->text != value) label->text = value;
}
}  // namespace

const GameSettings& LeaderBoard::Settings() {
  return LeaderBoardHost::Get().LeaderBoardSettings();
}

void LeaderBoard::Start() {
  DropBrokenRacers();
  AllInfo.assign(AllPlayers.size(), std::vector<std::string>(kColumns));
}

void LeaderBoard::Update() {
  if (IsInitialized && Settings().IsLeaderBoardEnableDuringGamePlay) ShowGamePlayRank();
}

void LeaderBoard::Initiallize() {
  DropBrokenRacers();
  const GameSettings& settings = Settings();
  if (settings.IsLeaderBoardEnableDuringGamePlay) Capture(*LeaderBoardGamePlayPanel);
  if (settings.IsLeaderBoardEnableAtLevelComplete) {
    Capture(*LeaderBoardLevelCompletePanel);
    LeaderBoardHost::Get().LeaderBoardButton().SetActive(true);
  }
  // With neither board wanted only the field's last racer stays.
  if (!settings.IsLeaderBoardEnableDuringGamePlay && !settings.IsLeaderBoardEnableAtLevelComplete)
    for (size_t i = 0; i + 1 < AllPlayers.size(); ++i) AllPlayers[i]->SetActive(false);
  IsInitialized = true;
}

// A bubble sort that stops after a pass without a swap: between two frames at most a
// few racers change places, so one or two passes are the rule. Equal scores never
// swap, so ties keep the previous ranking (at first the authored order).
const LeaderBoard::Table& LeaderBoard::CalculateRanking() {
  const size_t n = AllPlayers.size();
  for (size_t pass = 0; pass + 1 < n; ++pass) {
    bool swapped = false;
    for (size_t j = 0; j + 1 < n - pass; ++j) {
      if (Racer(j).Score < Racer(j + 1).Score) {
        std::swap(AllPlayers[j], AllPlayers[j + 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
  return StoreInformation();
}

const LeaderBoard::Table& LeaderBoard::StoreInformation() {
  // The table is sized on the first frame; a ranking before it must still fit.
  if (AllInfo.size() < AllPlayers.size())
    AllInfo.resize(AllPlayers.size(), std::vector<std::string>(kColumns));
  for (size_t i = 0; i < AllPlayers.size(); ++i) {
    const LeaderBoardPlayer& racer = Racer(i);
    std::vector<std::string>& row = AllInfo[i];
    WriteNumber(row[0], static_cast<long long>(i) + 1);
    row[1] = racer.Name;
    WriteNumber(row[2], racer.Score);
    WriteNumber(row[3], racer.PlayerId);
  }
  return AllInfo;
}

// A new glide for every row every frame, each from where its row has got to: a row in
// its slot glides nowhere, a moving one eases into its slot.
void LeaderBoard::ShowGamePlayRank() {
  CalculateRanking();
  LeaderBoardUIPositions& panel = *LeaderBoardGamePlayPanel;
  for (size_t k = 0; k < AllPlayers.size(); ++k) ShowRank(panel, k, false);
}

// The table is AllInfo itself: while the play panel is on, its ranking rewrites the
// rows this sequence reads between its steps.
engine::Routine LeaderBoard::ShowGameFinishRank() {
  co_await engine::Wait::Seconds(0);
  const Table& table = CalculateRanking();
  for (size_t k = 0; k < AllPlayers.size(); ++k) {
    ShowRank(*LeaderBoardLevelCompletePanel, k, true);
    if (table[0][1] == kOwnRacer || table[0][3] == "0")
      engine::Log::Info("Player is on 1ST POSITION");
    co_await engine::Wait::Seconds(kGlide);
  }
}

void LeaderBoard::ShowRank(LeaderBoardUIPositions& panel, size_t rank, bool linear) {
  if (rank >= AllInfo.size() || rank >= panel.PlayersUIYAxis.size()) return;
  const std::vector<std::string>& entry = AllInfo[rank];
  const long long rows = static_cast<long long>(panel.PlayersUIPosition.size());
  const auto id = engine::ParseInteger(entry[3], 0, rows - 1);
  engine::SceneObject* row = id ? panel.PlayersUIPosition[*id].get() : nullptr;
  if (!row) return;
  engine::Transform& t = row->transform();
  SetMarker(t, kFirstPlace, rank == 0);
  SetLabel(t, kRankLabel, entry[0]);
  SetLabel(t, kNameLabel, entry[1]);
  SetLabel(t, kScoreLabel, entry[2]);
  if (entry[1] == kOwnRacer) SetMarker(t, kHighlight, true);  // never switched off
  engine::TweenHandle glide = panel.GlideRow(*id, panel.PlayersUIYAxis[rank], kGlide);
  glide.SetUpdate(true);
  if (linear) glide.SetEase(engine::Ease::Linear);
}

void LeaderBoard::RaceFinish() {
  LeaderBoardLevelCompletePanel->gameObject().SetActive(true);
  engine::Time::SetTimeScale(0);
}

void LeaderBoard::RaceRestart() {
  engine::Time::SetTimeScale(1);
  const engine::Scene* scene = gameObject().world().activeScene();
  if (!scene) scene = gameObject().scene();
  engine::SceneManager::Get().LoadScene(scene->buildIndex);
}

void LeaderBoard::RaceContinue() {
  engine::Time::SetTimeScale(1);
  LeaderBoardLevelCompletePanel->gameObject().SetActive(false);
}

LeaderBoardPlayer& LeaderBoard::Racer(size_t index) const {
  auto* racer = AllPlayers[index]->GetComponent<LeaderBoardPlayer>();
  if (!racer)
    throw engine::MissingReference("LeaderBoard.AllPlayers (a racer's LeaderBoardPlayer)");
  return *racer;
}

// An entry that is not a racer would stop every ranking: it is named and left out.
void LeaderBoard::DropBrokenRacers() {
  std::erase_if(AllPlayers, [this](const engine::Ref<engine::SceneObject>& entry) {
    if (entry && entry->GetComponent<LeaderBoardPlayer>()) return false;
    engine::Log::Error(
        gameObject().Path() + ": LeaderBoard.AllPlayers has " +
        (entry ? entry->Path() + ", which is no racer" : std::string("an empty entry")) +
        "; it is left off the board");
    return true;
  });
}

// Authored rows must cover every racer's id and every rank; a racer without one is
// named here once and left off that panel.
void LeaderBoard::Capture(LeaderBoardUIPositions& panel) const {
  panel.Initialize();
  const size_t rows = panel.PlayersUIPosition.size();
  const std::string where = panel.gameObject().Path();
  if (rows < AllPlayers.size())
    engine::Log::Error(where + ": the leaderboard panel has " + std::to_string(rows) +
                       " rows for " + std::to_string(AllPlayers.size()) + " racers");
  for (const auto& entry : AllPlayers) {
    const LeaderBoardPlayer& racer = *entry->GetComponent<LeaderBoardPlayer>();
    if (racer.PlayerId < 0 || static_cast<size_t>(racer.PlayerId) >= rows)
      engine::Log::Error(where + ": racer " + entry->Path() + " has PlayerId " +
                         std::to_string(racer.PlayerId) + ", which names no row of the panel");
  }
}
