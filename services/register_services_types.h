#pragma once
// Graphics quality and the interstitial countdown, for content.
void RegisterServicesTypes();
