#pragma once
// The text of the help window: one document in parts, each part belonging
// to a help context. F1 opens the whole document at the part of the
// context in which it was pressed (the editor and windows when none).

#include <cstdint>
#include <string_view>
#include <vector>

namespace vx {

struct HelpPart {
  std::uint16_t context;  // ui::hcNoContext or a UtilityHelpContext
  std::string_view text;  // UTF-8, lines of at most kHelpLineWidth characters
};

// The width the help texts are written for: the help window's interior.
inline constexpr int kHelpLineWidth = 66;

// The parts in the order the help window shows them.
const std::vector<HelpPart>& HelpParts();

}  // namespace vx
