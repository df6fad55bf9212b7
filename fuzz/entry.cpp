// The libFuzzer program of one target, named by PA_FUZZ_TARGET when compiled.
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pa::fuzz::PA_FUZZ_TARGET(pa::fuzz::Bytes(data, size));
  return 0;
}
