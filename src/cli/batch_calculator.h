#pragma once
// Evaluates expression lines one by one exactly as the calculator dialog's
// "Вычислить" button does, and writes one output line for each.

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/line_reader.h"

namespace vx::cli {

class BatchCalculator {
 public:
  // tsv: write "result, ErrorText, ErrorPos, expression" lines instead of
  // results. source names an expression in messages ("строка", "выражение").
  BatchCalculator(std::ostream& out, std::ostream& err, bool tsv, std::string_view source);

  // Evaluates one UTF-8 expression with the calculator settings in force and
  // writes its line. rest, when given, holds the unread tail of an
  // overflowing input line (the expression is then too long). Returns false
  // when the expression failed.
  bool Evaluate(std::string_view utf8, LineReader* rest = nullptr);

  int Failures() const { return failures_; }

 private:
  struct Outcome;
  Outcome Calculate(std::string_view utf8, bool overflowed);
  void Write(const Outcome& outcome, std::string_view utf8, LineReader* rest);

  std::ostream& out_;
  std::ostream& err_;
  bool tsv_;
  std::string source_;
  int number_ = 0;  // of the current expression, from 1
  int failures_ = 0;
};

// Writes text with tabs, line ends and backslashes escaped (\t \n \r \\),
// so that a TSV column never splits.
void WriteTsvField(std::ostream& out, std::string_view text);

}  // namespace vx::cli
