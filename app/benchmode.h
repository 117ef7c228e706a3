#pragma once

class Startup;

// Measurements for scripts/bench-startup, switched on by the environment:
//   PULVARIS_BENCH=startup  print the time from PULVARIS_BENCH_T0 (ns since the epoch, taken by
//                           the script just before it started the program) to the intro's first
//                           paint, then end;
//   PULVARIS_BENCH=reading  skip the intro, run one whole reading at the fastest pace, print the
//                           peak memory, then end.
// Installed before start-up runs; without the variable nothing is installed.
namespace BenchMode
{
void install(Startup &startup);
}
