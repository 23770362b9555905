// NOT YET BUILT: the dictionary dialog. Until the utilities provide
// RunDictionary, "Словарь..." opens nothing. The build compiles this file only
// while no source of the utilities defines RunDictionary, so the real dialog
// replaces it as soon as it exists.

#include "utilities/utilities.h"

namespace vx {

void RunDictionary() {}

}  // namespace vx
