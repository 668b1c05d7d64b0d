#pragma once
// The main menu's and the event relays' component types, for content.
void RegisterFrontendTypes();
