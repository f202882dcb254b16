#pragma once

// The GL driver stack (Mesa's loaders, its rasteriser and the LLVM code it compiles
// shaders with, some of it on the first draw) makes one-time allocations it keeps until
// exit, often in libraries SDL unloads before the leak check could name them. Sanitizer
// runs should report our leaks, not the driver's: calls into the driver that set things
// up or draw run inside GS_DRIVER_SCOPE. Elsewhere this is nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define GS_DRIVER_SCOPE __lsan::ScopedDisabler gsDriverScope
#else
#define GS_DRIVER_SCOPE \
  do {                  \
  } while (false)
#endif
