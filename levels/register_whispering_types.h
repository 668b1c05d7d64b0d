#pragma once

// The Whispering level's script and its leaping sparkle, for content to author.
void RegisterWhisperingTypes();
