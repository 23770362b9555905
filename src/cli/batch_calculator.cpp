#include "cli/batch_calculator.h"

#include <ostream>

#include "calc/calc_messages.h"
#include "calc/evaluator.h"
#include "numeric/error_text.h"
#include "text/cp866.h"
#include "text/short_string.h"

namespace vx::cli {
namespace {

constexpr std::size_t kMaxExpression = ShortString::kMaxLength;
// Four bytes at most per character: more bytes than this are more than 255 characters.
constexpr std::size_t kMaxExpressionBytes = 4 * kMaxExpression;

constexpr std::string_view kErrorResult = "ошибка";
constexpr std::string_view kTooLong = "Выражение длиннее 255 символов.";

}  // namespace

struct BatchCalculator::Outcome {
  bool failed = false;
  std::string result;      // UTF-8; empty after a failure
  std::string message;     // UTF-8 ErrorText
  int position = 0;        // ErrorPos
  bool unchanged = true;   // the expression is as typed
  std::string expression;  // UTF-8 text after evaluation, when changed
};

BatchCalculator::BatchCalculator(std::ostream& out, std::ostream& err, bool tsv, std::string_view source)
    : out_(out), err_(err), tsv_(tsv), source_(source) {}

BatchCalculator::Outcome BatchCalculator::Calculate(std::string_view utf8, bool overflowed) {
  Outcome outcome;
  Cp866Decoded decoded;
  if (!overflowed && utf8.size() <= kMaxExpressionBytes) decoded = Utf8ToCp866(utf8);
  if (overflowed || utf8.size() > kMaxExpressionBytes || decoded.text.size() > kMaxExpression) {
    outcome.failed = true;
    outcome.message = kTooLong;
    outcome.position = static_cast<int>(kMaxExpression) + 1;
    return outcome;
  }
  // A character the code page cannot hold could not be typed into the
  // calculator at all. It arrives as '?', a character that starts no token,
  // so the expression fails at the first fault in it, as the dialog would.
  ShortString expression(decoded.text);
  const ShortString result = EvaluateExpression(expression);
  if (decoded.bad_position != 0 && ErrorText.empty()) {
    ErrorText = calcmsg::kSyntax;  // never expected: '?' cannot be evaluated
    ErrorPos = static_cast<std::uint16_t>(decoded.bad_position);
  }
  outcome.failed = !ErrorText.empty();
  outcome.position = ErrorPos;
  if (outcome.failed) {
    outcome.message = Cp866ToUtf8(ErrorText);
  } else {
    outcome.result = Cp866ToUtf8(result);
  }
  outcome.unchanged = expression.view() == decoded.text;
  if (!outcome.unchanged) outcome.expression = Cp866ToUtf8(expression);
  return outcome;
}

bool BatchCalculator::Evaluate(std::string_view utf8, LineReader* rest) {
  ++number_;
  const bool overflowed = rest != nullptr && rest->Overflowed();
  const Outcome outcome = Calculate(utf8, overflowed);
  if (outcome.failed) ++failures_;
  Write(outcome, utf8, rest);
  return !outcome.failed;
}

void BatchCalculator::Write(const Outcome& outcome, std::string_view utf8, LineReader* rest) {
  if (!tsv_) {
    out_ << (outcome.failed ? kErrorResult : std::string_view(outcome.result)) << '\n';
    if (outcome.failed) {
      out_.flush();  // keeps "ошибка" and its message in order when both streams share a file
      err_ << "varnelix: " << source_ << ' ' << number_;
      if (outcome.position > 0) err_ << ", позиция " << outcome.position;
      err_ << ": " << outcome.message << '\n';
    }
    return;
  }
  out_ << (outcome.failed ? kErrorResult : std::string_view(outcome.result)) << '\t' << outcome.message << '\t'
       << outcome.position << '\t';
  if (!outcome.unchanged) {
    WriteTsvField(out_, outcome.expression);
  } else {
    WriteTsvField(out_, utf8);
    if (rest != nullptr) rest->TakeRest([this](std::string_view piece) { WriteTsvField(out_, piece); });
  }
  out_ << '\n';
}

void WriteTsvField(std::ostream& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char* escape = c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\\' ? "\\\\" : nullptr;
    if (escape == nullptr) continue;
    out.write(text.data() + start, static_cast<std::streamsize>(i - start));
    out << escape;
    start = i + 1;
  }
  out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

}  // namespace vx::cli
