/*
 * Parses the arguments of the calculator's command-line mode into a CalcRequest. ParseCalcArgs
 * walks the arguments once, collects expressions and hands each option to TakeOption, which uses
 * TakeNumber for the two options that take a number. The first invalid option ends parsing with
 * request.Error set. The request holds only what was given, and CalcRequest::Apply later lays it
 * over settings obtained elsewhere.
 */
#include "cli/calc_args.h"

#include <charconv>

#include "cli/commands.h"

namespace vx::cli {
namespace {

// CalcFlags bits.
constexpr std::uint8_t kErrorInfo = 1;
constexpr std::uint8_t kUseAbbreviations = 2;
constexpr std::uint8_t kCorrectExpression = 4;

constexpr std::string_view kHelp =
    "Использование: varnelix --calc [ПАРАМЕТРЫ] [ВЫРАЖЕНИЕ...]\n"
    "Вычисляет каждое ВЫРАЖЕНИЕ, а без них — каждую строку стандартного ввода,\n"
    "так же, как кнопка «Вычислить» калькулятора. Выводит по строке на выражение:\n"
    "результат, для пустого выражения — пустую строку, при ошибке — «ошибка»\n"
    "(сообщение с позицией — в поток ошибок).\n"
    "Параметры:\n"
    "  --radix N         позиционная система счисления с основанием N (2..36)\n"
    "  --roman           римские цифры\n"
    "  --degrees         углы в градусах\n"
    "  --radians         углы в радианах\n"
    "  --digits N        наибольшее число значащих цифр результата (1..255)\n"
    "  --check-brackets  проверять парность скобок (информация об ошибках)\n"
    "  --abbrev          разрешить сокращения имён операторов\n"
    "  --correct         выводить исправленное выражение (с --tsv)\n"
    "  --tsv             по строке на выражение через табуляцию: результат,\n"
    "                    текст ошибки, позиция ошибки, выражение после вычисления\n"
    "  --no-ini          не читать файл настроек varnelix.ini\n"
    "  --                дальше только выражения\n"
    "Без параметров настройки берутся из файла varnelix.ini текущего каталога,\n"
    "если он есть, иначе — начальные; параметры заменяют значения из файла.\n"
    "Код завершения: 0 — все выражения вычислены, 1 — были ошибки,\n"
    "2 — неверный вызов.\n";

// Accepts only a whole argument of decimal digits with an optional minus. from_chars takes no
// leading plus or blank, a trailing character leaves end short of the text, and a value beyond int
// reports an error; each of these gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Reads the number of "--name N" or "--name=N" within low..high into target.
// Returns false and sets request.Error when it is missing or out of range.
bool TakeNumber(Arguments args, std::size_t& i, std::string_view name, std::string_view inline_value, bool has_inline,
                int low, int high, std::optional<std::uint8_t>& target, CalcRequest& request) {
  std::string_view text = inline_value;
  if (!has_inline) {
    if (i + 1 >= args.size()) {
      request.Error = std::string(name) + ": нужно число";
      return false;
    }
    // Takes the next argument as the number and advances i, so the caller's loop skips it. A
    // following option such as --roman is then read as the number and refused.
    text = args[++i];
  }
  const auto value = WholeNumber(text);
  if (!value || *value < low || *value > high) {
    request.Error = std::string(name) + ": " + Quoted(text) + " — нужно целое число от " + std::to_string(low) +
                    " до " + std::to_string(high);
    return false;
  }
  target = static_cast<std::uint8_t>(*value);
  return true;
}

// Applies one option; false with request.Error set when it is not valid.
bool TakeOption(Arguments args, std::size_t& i, CalcRequest& request) {
  std::string_view name = args[i];
  std::string_view value;
  const auto equals = name.find('=');
  const bool has_value = equals != std::string_view::npos;
  // Splits at the first '=', so "--radix=16" gives the name "--radix" and the value "16". An empty
  // value after '=' still counts as given and fails in WholeNumber.
  if (has_value) {
    value = name.substr(equals + 1);
    name = name.substr(0, equals);
  }
  if (name == "--radix") {
    // A radix selects the positional system, the one that --roman replaces with 1.
    request.NumberSystem = 0;
    return TakeNumber(args, i, name, value, has_value, 2, 36, request.Radix, request);
  }
  if (name == "--digits") {
    return TakeNumber(args, i, name, value, has_value, 1, 255, request.SignificantDigits, request);
  }
  if (has_value) {
    request.Error = std::string(name) + ": у этого параметра нет значения";
    return false;
  }
  if (name == "--roman")
    request.NumberSystem = 1;
  else if (name == "--degrees")
    request.AngleUnit = 0;
  else if (name == "--radians")
    request.AngleUnit = 1;
  else if (name == "--check-brackets")
    request.FlagsOn |= kErrorInfo;
  else if (name == "--abbrev")
    request.FlagsOn |= kUseAbbreviations;
  else if (name == "--correct")
    request.FlagsOn |= kCorrectExpression;
  else if (name == "--tsv")
    request.Tsv = true;
  else if (name == "--no-ini")
    request.IgnoreSettingsFile = true;
  else if (name == "--help")
    request.Help = true;
  else {
    // Quotes the whole argument, including any '=' part.
    request.Error = "--calc: неизвестный параметр " + Quoted(args[i]);
    return false;
  }
  return true;
}

}  // namespace

CalcSettings CalcRequest::Apply(CalcSettings base) const {
  if (NumberSystem) base.NumberSystem = *NumberSystem;
  if (Radix) base.Radix = *Radix;
  if (AngleUnit) base.AngleUnit = *AngleUnit;
  if (SignificantDigits) base.SignificantDigits = *SignificantDigits;
  // Flags can only be switched on here: bits already set in base stay set.
  base.CalcFlags |= FlagsOn;
  return base;
}

CalcRequest ParseCalcArgs(Arguments args) {
  CalcRequest request;
  bool options_ended = false;
  bool radix_given = false;
  bool roman_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Any argument not starting with two dashes, such as "-5", is an expression, as is every
    // argument after "--".
    if (options_ended || !arg.starts_with("--")) {
      request.Expressions.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else {
      // Returns at once, so later arguments stay unread and the expressions gathered so far remain
      // in the request beside the error.
      if (!TakeOption(args, i, request)) return request;
      // starts_with also catches the "--radix=N" form.
      radix_given = radix_given || arg.starts_with("--radix");
      roman_given = roman_given || arg == "--roman";
    }
  }
  // Checked after the loop, so the conflict is caught whichever of the two options comes first.
  if (radix_given && roman_given) request.Error = "--radix и --roman вместе не задаются";
  return request;
}

std::string_view CalcHelpText() { return kHelp; }

}  // namespace vx::cli
