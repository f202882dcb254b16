#pragma once

namespace gs::bench {

// Counts every allocation the process makes between Begin and End (the benchmark binary
// replaces the global operator new for it).
void BeginCountingAllocations();
long EndCountingAllocations();

}  // namespace gs::bench
