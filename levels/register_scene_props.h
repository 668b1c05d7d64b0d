#pragma once
// The small components a level template may carry: its spawn points and its props.
void RegisterScenePropTypes();
