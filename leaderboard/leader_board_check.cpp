/*
 * Checks a leaderboard's authored data and reports what it finds as faults on the context. The
 * racers are gathered once into a map by PlayerId, and both panels are then measured against that
 * map, so a racer fault is reported once rather than once per panel. A reference that does not
 * resolve ends its own branch without a fault here.
 */
#include "leaderboard/leader_board_check.h"

#include <map>
#include <string>
#include <vector>

#include "engine/content/object_data.h"
#include "engine/reflect/type_info.h"
#include "engine/ui/text.h"
#include "leaderboard/leader_board_player.h"
#include "leaderboard/leader_board_ui_positions.h"

namespace {
using engine::Json;
using engine::ObjectData;

// LeaderBoard reads a row's children at indices 1, 3, 4, 5 and 6, so the highest index, 6, needs
// seven children.
constexpr size_t kRowChildren = 7;

// The authored fields of the first component of `type` on `object`, or null.
const Json* FieldsOf(const ObjectData& object, std::type_index type) {
  const engine::TypeInfo* wanted = engine::Registry::Get().Find(type);
  // IsA also accepts a component whose type derives from the wanted one. A type the registry does
  // not know matches nothing, so the result is null.
  for (const auto& component : engine::Contents(object).components)
    if (wanted && component.type && component.type->IsA(*wanted)) return &component.fields;
  return nullptr;
}

std::string Text(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

// The racers' ids, by id, each with the racer it belongs to.
std::map<int, const ObjectData*> Racers(const engine::CheckedFields& board,
                                        engine::CheckContext& context) {
  std::map<int, const ObjectData*> racers;
  const Json& list = board.value("AllPlayers");
  if (!list.is_array()) return racers;
  for (const Json& path : list) {
    const ObjectData* racer = board.Find(Text(path));
    if (!racer) continue;  // an unresolved reference is the loader's to report
    const Json* fields = FieldsOf(*racer, typeid(LeaderBoardPlayer));
    if (!fields) {
      context.Fault(board, "AllPlayers", racer->path + " must carry a LeaderBoardPlayer");
      continue;
    }
    // An omitted PlayerId reads as 0, the component's own default, so two racers that both leave
    // it out collide on row 0.
    const int id = fields->value("PlayerId", 0);
    // emplace keeps the first racer under an id and leaves the map unchanged for a later one,
    // which is why the fault is placed on the later racer and names the earlier.
    if (auto [at, added] = racers.emplace(id, racer); !added)
      context.Fault(board.file, racer->path, "PlayerId",
                    "PlayerId " + std::to_string(id) + " is " + at->second->path +
                        "'s too: each racer owns its own row");
  }
  return racers;
}

void CheckRow(const ObjectData& row, const std::string& file, engine::CheckContext& context) {
  const ObjectData& contents = engine::Contents(row);
  if (contents.children.size() < kRowChildren) {
    context.Fault(file, row.path, "children",
                  "a leaderboard row needs seven children: the board takes them by position");
    // The checks below index children up to 6, so a short row must stop here.
    return;
  }
  // The board switches the first child of each of these holders, not the holder itself, so an
  // empty holder would leave it nothing to show.
  for (size_t holder : {1, 3})
    if (engine::Contents(contents.children[holder]).children.empty())
      context.Fault(file, contents.children[holder].path, "children",
                    holder == 1 ? "its first child is the own racer's highlight"
                                : "its first child is the first-place marker");
  for (size_t label : {4, 5, 6})
    if (!engine::Carries(contents.children[label], typeid(engine::Text)))
      context.Fault(file, contents.children[label].path, "components",
                    "the rank, name and score labels (children 4 to 6) must carry a Text");
}

void CheckPanel(const engine::CheckedFields& board, const std::string& field,
                const std::map<int, const ObjectData*>& racers, engine::CheckContext& context) {
  const ObjectData* panel = board.Find(Text(board.value(field)));
  const Json* positions = panel ? FieldsOf(*panel, typeid(LeaderBoardUIPositions)) : nullptr;
  const ObjectData* inner =
      positions ? board.Find(Text(positions->value("LeaderBoardInnerPanel", Json()))) : nullptr;
  // Null when the panel, its LeaderBoardUIPositions or the inner panel cannot be found; there are
  // no rows to check then.
  if (!inner) return;
  const std::vector<ObjectData>& rows = engine::Contents(*inner).children;
  // The map counts distinct ids: five racers of which two share an id count as four.
  if (rows.size() < racers.size())
    context.Fault(board.file, inner->path, "children",
                  std::to_string(rows.size()) + " rows for " + std::to_string(racers.size()) +
                      " racers: every rank needs a row's height");
  // Ids index the rows from zero, so with four rows the valid ids are 0 to 3 and an id of 4 is
  // reported.
  for (const auto& [id, racer] : racers)
    if (id < 0 || static_cast<size_t>(id) >= rows.size())
      context.Fault(board.file, racer->path, "PlayerId",
                    "PlayerId " + std::to_string(id) + " names no row of " + panel->path);
  for (const ObjectData& row : rows) CheckRow(row, board.file, context);
}
}  // namespace

void CheckLeaderBoardField(const engine::CheckedFields& board, engine::CheckContext& context) {
  const std::map<int, const ObjectData*> racers = Racers(board, context);
  CheckPanel(board, "LeaderBoardGamePlayPanel", racers, context);
  CheckPanel(board, "LeaderBoardLevelCompletePanel", racers, context);
}
