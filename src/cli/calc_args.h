#pragma once
// The arguments of `varnelix --calc`: settings options, output form and the
// expressions themselves.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "settings/settings_file.h"

namespace vx::cli {

struct CalcRequest {
  // Settings given as options; each one left empty keeps the settings
  // file's value (or the initial value when there is no file).
  std::optional<std::uint8_t> NumberSystem, Radix, AngleUnit, SignificantDigits;
  std::uint8_t FlagsOn = 0;  // CalcFlags bits the options switch on
  bool IgnoreSettingsFile = false;
  bool Tsv = false;
  bool Help = false;
  std::vector<std::string_view> Expressions;  // none: read standard input
  std::string Error;                          // wrong usage, in Russian; empty when fine

  // The settings to calculate with: base overridden by the options.
  CalcSettings Apply(CalcSettings base) const;
};

// Options start with "--" and may stand anywhere; "--" ends them, so that
// an expression such as "--5" can follow. "-3" is an expression.
CalcRequest ParseCalcArgs(Arguments args);

// The option summary for `varnelix --calc --help`.
std::string_view CalcHelpText();

}  // namespace vx::cli
