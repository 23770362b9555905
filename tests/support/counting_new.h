#pragma once
// Counting heap allocations, for the tests that promise none: a test
// executable that links vx_test_counting_new has its global operator new
// replaced by one that counts every call.

namespace vx::test {

// The number of global operator new calls (of any form) so far.
long HeapAllocations();

}  // namespace vx::test
