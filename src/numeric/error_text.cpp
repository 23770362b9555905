#include "numeric/error_text.h"

namespace vx {

// Constant-initialised (ShortString has a constexpr constructor), so it is
// usable from any other static initialiser.
ShortString ErrorText;

}  // namespace vx
