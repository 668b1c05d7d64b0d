#pragma once
// Every heap allocation of a benchmark program, counted by the replaced global
// operator new (bench/support/allocation_count.cpp, linked into each benchmark).
namespace bench {
long Allocations();
}  // namespace bench
