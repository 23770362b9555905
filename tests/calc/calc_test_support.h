#pragma once
// Helpers for the calculator tests: settings applied for one test and restored
// after it, and evaluation with UTF-8 texts on both sides.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/evaluator.h"
#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"
#include "text/cp866.h"

namespace vx::calctest {

struct Settings {
  int Radix = 10;  // 1 for Roman numerals
  std::uint8_t Flags = 0;
  int Digits = 5;
  int Angle = 0;  // 0 degrees, 1 radians
};

// Applies settings as the settings dialog does, and restores the previous
// ones when it goes out of scope.
class ScopedSettings {
 public:
  explicit ScopedSettings(const Settings& s) : saved_(CalcOptions) { Apply(s); }
  ~ScopedSettings() {
    CalcOptions = saved_;
    BuildDigitSet();
  }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

  static void Apply(const Settings& s) {
    CalcOptions.NumberSystem = s.Radix == 1 ? 1 : 0;
    CalcOptions.Radix = static_cast<std::uint8_t>(s.Radix == 1 ? 10 : s.Radix);
    CalcOptions.CalcFlags = s.Flags;
    CalcOptions.SignificantDigits = static_cast<std::uint8_t>(s.Digits);
    CalcOptions.AngleUnit = static_cast<std::uint8_t>(s.Angle);
    CalcOptions.WorkRadix = static_cast<std::uint8_t>(s.Radix);
    BuildDigitSet();
  }

 private:
  CalcOptionsRecord saved_;
};

struct Outcome {
  std::string Result;      // UTF-8
  std::string Error;       // UTF-8, empty when none
  int Position = 0;        // ErrorPos
  std::string Expression;  // the expression after the call, UTF-8
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{result \"" << o.Result << "\", error \"" << o.Error << "\", pos " << o.Position << ", expression \""
            << o.Expression << "\"}";
}

inline ShortString ToCp866(std::string_view utf8) {
  Cp866Decoded d = Utf8ToCp866(utf8);
  return ShortString(d.text);
}

inline Outcome Evaluate(std::string_view utf8) {
  ShortString expression = ToCp866(utf8);
  ShortString result = EvaluateExpression(expression);
  return {Cp866ToUtf8(result.view()), Cp866ToUtf8(ErrorText.view()), ErrorPos, Cp866ToUtf8(expression.view())};
}

}  // namespace vx::calctest
