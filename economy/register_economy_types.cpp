#include "economy/register_economy_types.h"

#include "economy/cash.h"
#include "economy/cash_collection_controll.h"
#include "economy/cash_move.h"
#include "engine/reflect/type_builder.h"

void RegisterEconomyTypes() {
  using engine::TypeBuilder;
  TypeBuilder<Cash>("Cash")
      .Field("ExplosionEffect", &Cash::ExplosionEffect)
      .Op("collectStar", &Cash::collectStar);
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
}
