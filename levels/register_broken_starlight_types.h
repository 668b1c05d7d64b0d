#pragma once

// The Broken Starlight level's script, its laser emitter and beam effects, for
// content to author.
void RegisterBrokenStarlightTypes();
