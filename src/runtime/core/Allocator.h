#pragma once

namespace kardelo {

/// Makes the C library give back the memory of large rasters when they go, instead of hoarding it for each thread that
/// ever made one. Call it before any thread is started.
void keepHeapSmall();

} // namespace kardelo
