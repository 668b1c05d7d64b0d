#pragma once
// The cross promotion's banner and icon and their settings, for content.
void RegisterPromotionTypes();
