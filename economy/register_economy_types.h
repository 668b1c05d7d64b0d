#pragma once
// Cash pickups and the cash-fly animations, for content.
void RegisterEconomyTypes();
