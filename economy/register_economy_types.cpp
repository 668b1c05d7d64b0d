/*
 * Binds the economy components to the names content uses for them: each builder ties a type name
 * to member pointers for its fields and operations. The strings are the content's side of the
 * binding, so a member can be renamed in C++ without touching content as long as its string stays
 * the same.
 */
#include "economy/register_economy_types.h"

#include "economy/cash.h"
#include "economy/cash_collection_controll.h"
#include "economy/cash_move.h"
#include "economy/collectable.h"
#include "economy/collectable_controller.h"
#include "engine/reflect/type_builder.h"

void RegisterEconomyTypes() {
  using engine::TypeBuilder;
  TypeBuilder<Cash>("Cash")
      .Field("ExplosionEffect", &Cash::ExplosionEffect)
      .Op("collectStar", &Cash::collectStar);
  // The three index counters are registered beside the authored fields, although they track the
  // progress of a running animation.
  TypeBuilder<CashCollectionControll>("CashCollectionControll")
      .Field("index", &CashCollectionControll::index)
      .Field("index1", &CashCollectionControll::index1)
      .Field("index2", &CashCollectionControll::index2)
      .Field("pricepercash", &CashCollectionControll::pricepercash)
      .Field("totalCash", &CashCollectionControll::totalCash)
      .Field("TargetPosition", &CashCollectionControll::TargetPosition)
      .Field("StartingPosition", &CashCollectionControll::StartingPosition)
      .Op("Deactive", &CashCollectionControll::Deactive);
  TypeBuilder<CashMove>("CashMove").Field("startingPosition", &CashMove::startingPosition);
  // Required marks the two references that PlayEffect needs and reports when unset.
  // collectableController stays optional because an item may stand outside a set.
  TypeBuilder<Collectable>("Collectable")
      .Field("collectableController", &Collectable::collectableController)
      .Field("TriggerParticle", &Collectable::TriggerParticle)
      .Required()
      .Field("TriggerParticleInstantiatePos", &Collectable::TriggerParticleInstantiatePos)
      .Required()
      .Field("PromptMessage", &Collectable::PromptMessage);
  using C = CollectableController;
  // A TotalCollectables value from content does not last: Start overwrites it with the size of
  // AllCollectables.
  TypeBuilder<C>("CollectableController")
      .Field("IsWinOnCollectables", &C::IsWinOnCollectables)
      .Field("AllCollectables", &C::AllCollectables)
      .Field("WinPanelDelay", &C::WinPanelDelay)
      .Field("MessageAtGetHalfCollectables", &C::MessageAtGetHalfCollectables)
      .Field("MessageAtGetAllCollectables", &C::MessageAtGetAllCollectables)
      .Field("TotalCollectables", &C::TotalCollectables);
}
