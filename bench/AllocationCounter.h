#pragma once

namespace gs::bench {

// Every allocation of the benchmark process goes through a counting operator new; these
// count the ones made between a start and a stop (steady frames, pool hand-outs).
void StartCountingAllocations();
long StopCountingAllocations();

}  // namespace gs::bench
