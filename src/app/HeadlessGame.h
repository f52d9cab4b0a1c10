#pragma once

// The headless driver's public header, where tests, the runner and the benchmarks have always
// found it. The driver itself lives in src/drive (library musicom_drive); no game code includes it.
#include "drive/HeadlessGame.h"
