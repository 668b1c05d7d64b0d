#pragma once
#include <string>

// A number in the game's default format: the shortest text that reads back as the same
// float ("100", "59.87").
std::string DefaultNumberText(float value);
