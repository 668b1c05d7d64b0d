// The race leaderboard's per-frame cost for a field of 8 racers (the shipped one) and
// of 100: a board built in code with a play panel of one row per racer, the scores
// growing every 3 s as in play. Reports the time per frame and heap allocations per
// frame once the field has settled (the aim is none), for the ranking alone and for a
// whole frame of ranking, panel layout and the rows' glides.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game_settings.h"
#include "engine/app/register_engine_types.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "leaderboard/leader_board.h"
#include "leaderboard/leader_board_host.h"
#include "leaderboard/leader_board_player.h"
#include "leaderboard/register_leaderboard_types.h"
#include "support/allocation_count.h"

namespace {
constexpr float kFrame = 1.0f / 60;
// Past the first score growth at 5 s, so rows have started to change places.
constexpr int kSettleFrames = 400;

// The gameplay scene's side of the board: both panels wanted.
class BenchHost : public LeaderBoardHost {
 public:
  LeaderBoard* board = nullptr;
  GameSettings settings;
  engine::SceneObject* button = nullptr;
  LeaderBoard* SceneLeaderBoard() override { return board; }
  const GameSettings& LeaderBoardSettings() override { return settings; }
  engine::SceneObject& LeaderBoardButton() override { return *button; }
};
BenchHost host;

struct Field {
  engine::World world;
  LeaderBoard* board = nullptr;

  explicit Field(int racers) {
    static const bool registered =
        (engine::RegisterEngineTypes(), RegisterLeaderboardTypes(), true);
    (void)registered;
    LeaderBoardHost::SetLocator([]() -> LeaderBoardHost* { return &host; });
    board = world.CreateObject("LeaderBoard")->AddComponent<LeaderBoard>();
    host.board = board;
    host.button = world.CreateObject("RanksButton");
    board->LeaderBoardGamePlayPanel = Panel("PlayPanel", racers);
    board->LeaderBoardLevelCompletePanel = Panel("ResultsPanel", racers);
    for (int id = 0; id < racers; ++id) {
      auto* racer =
          world.CreateObject("Racer" + std::to_string(id))->AddComponent<LeaderBoardPlayer>();
      racer->Name = id == 0 ? "YOU" : "Racer" + std::to_string(id);
      racer->PlayerId = id;
      racer->Score = (id * 7) % 23;
      board->AllPlayers.emplace_back(&racer->gameObject());
    }
    board->Initiallize();
  }
  ~Field() { LeaderBoardHost::SetLocator(nullptr); }

  LeaderBoardUIPositions* Panel(const char* name, int rows) {
    engine::SceneObject* panel = world.CreateObject(name);
    engine::SceneObject* inner = world.CreateObject("Rows", &panel->transform());
    for (int i = 0; i < rows; ++i) {
      engine::SceneObject* row = world.CreateObject("Row" + std::to_string(i), &inner->transform());
      row->transform().SetLocalPosition(engine::Vec3(0, -30.0f * i, 0));
      for (const char* child : {"Background", "Highlight", "Face", "FirstPlace"})
        world.CreateObject(child, &row->transform());
      for (int holder : {1, 3}) world.CreateObject("Marker", row->transform().GetChild(holder));
      for (const char* label : {"Rank", "Name", "Score"})
        world.CreateObject(label, &row->transform())->AddComponent<engine::Text>();
    }
    auto* positions = panel->AddComponent<LeaderBoardUIPositions>();
    positions->LeaderBoardInnerPanel = inner;
    return positions;
  }
};

void Report(benchmark::State& state, long before, long frames) {
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}

// A whole frame: the board's ranking and layout, the racers' score growth, the glides.
void BM_PlayPanelFrame(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  for (int i = 0; i < kSettleFrames; ++i) field.world.Step(kFrame);
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    field.world.Step(kFrame);
    ++frames;
  }
  Report(state, before, frames);
  const engine::Transform& row =
      field.board->LeaderBoardGamePlayPanel->PlayersUIPosition[0]->transform();
  if (row.GetChild(4)->gameObject().GetComponent<engine::Text>()->text.empty())
    state.SkipWithError("the play panel was never laid out");
}
BENCHMARK(BM_PlayPanelFrame)->Arg(8)->Arg(100)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// The ranking and its table alone, with a score change every frame.
void BM_Ranking(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  for (int i = 0; i < kSettleFrames; ++i) field.world.Step(kFrame);
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    auto* racer = field.board->AllPlayers[frames % field.board->AllPlayers.size()]
                      ->GetComponent<LeaderBoardPlayer>();
    racer->Score += 3;
    benchmark::DoNotOptimize(field.board->CalculateRanking());
    ++frames;
  }
  Report(state, before, frames);
}
BENCHMARK(BM_Ranking)->Arg(8)->Arg(100)->Iterations(1800)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
