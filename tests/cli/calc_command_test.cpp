/*
 * Runs the --calc command through TestIo and checks standard output, the error stream and the exit
 * status. Results are printed one per line. A failure prints 'ошибка' and sends a message naming
 * the expression or line and the character position to the error stream. Status is 1 if any
 * expression failed and 2 for wrong usage. Without expression arguments the command reads standard
 * input line by line. --tsv prints tab-separated columns. Settings come from a settings file in
 * the working directory, and options override it.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_io.h"
#include "settings/settings_file.h"
#include "support/process_state.h"
#include "support/temp_dir.h"

namespace vx::cli {
namespace {

namespace fs = std::filesystem;

// Runs each test in an empty directory of its own, so that no settings file
// is read unless the test writes one.
class CalcCommand : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
  test::TempDir temp_{"vx_cli_"};
  // Members are built in declaration order, so temp_ exists before inside_ takes its path, and
  // inside_ is destroyed before temp_.
  test::ChangeDirectory inside_{temp_.Path()};
};

TEST_F(CalcCommand, ArgumentsAreEvaluatedLikeTheDialog) {
  TestIo t;
  EXPECT_EQ(t.Run({"--calc", "2+2", "1 2 3", "", "( )", "2*(3+4)-sin 30", "-3+4", "5!"}), 0);
  // Separate numbers come out joined with '; ', and an empty or bracket-only expression prints an
  // empty line without counting as a failure.
  EXPECT_EQ(t.out.str(), "4\n1; 2; 3\n\n\n13.5\n1\n120\n");
  EXPECT_EQ(t.err.str(), "");
}

TEST_F(CalcCommand, FailedExpressionsSayErrorAndReportThePosition) {
  TestIo t;
  // One failure makes the status 1, but later expressions still run. The 1-based position puts the
  // slash of '1/0' at 2.
  EXPECT_EQ(t.Run({"--calc", "1/0", "2+2", "!5"}), 1);
  EXPECT_EQ(t.out.str(), "ошибка\n4\nошибка\n");
  EXPECT_EQ(t.err.str(),
            "varnelix: выражение 1, позиция 2: Деление на 0.\n"
            "varnelix: выражение 3, позиция 1: Отсутствует левый операнд.\n");
}

TEST_F(CalcCommand, StandardInputLineByLine) {
  TestIo t("2+2\r\n1/0\n\n3*3");
  EXPECT_EQ(t.Run({"--calc"}), 1);
  EXPECT_EQ(t.out.str(), "4\nошибка\n\n9\n");
  // CRLF endings are accepted, and an empty line gives an empty line. A last line without a
  // newline is still evaluated, and messages for standard input name the line instead of the
  // expression.
  EXPECT_EQ(t.err.str(), "varnelix: строка 2, позиция 2: Деление на 0.\n");
  TestIo empty;
  EXPECT_EQ(empty.Run({"--calc"}), 0);
  EXPECT_EQ(empty.out.str(), "");
}

TEST_F(CalcCommand, TextIsUtf8OutsideAndCodePage866Inside) {
  struct Case {
    const char* input;
    const char* output;
    const char* error;
  };
  // Positions count characters, not bytes, so the two-byte 'ж' is character 3. A character with no
  // code-page 866 form, or an invalid byte, is a syntax error at its place. It is reported ahead
  // of evaluation, so '1/0+€' gives position 5 rather than the division.
  const Case cases[] = {
      {"е", "2.7183", ""},  // the Cyrillic letter is the constant e
      {"2+ж", "ошибка", "varnelix: строка 1, позиция 3: Синтаксическая ошибка.\n"},
      {"2+€", "ошибка", "varnelix: строка 1, позиция 3: Синтаксическая ошибка.\n"},
      {"2+\xff+1", "ошибка", "varnelix: строка 1, позиция 3: Синтаксическая ошибка.\n"},
      {"ё+€", "ошибка", "varnelix: строка 1, позиция 1: Синтаксическая ошибка.\n"},  // the first fault
      {"1/0+€", "ошибка", "varnelix: строка 1, позиция 5: Синтаксическая ошибка.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TestIo t(std::string(c.input) + "\n");
    t.Run({"--calc"});
    EXPECT_EQ(t.out.str(), std::string(c.output) + "\n");
    EXPECT_EQ(t.err.str(), c.error);
  }
}

// The message column of every --tsv line.
std::vector<std::string> Messages(const std::string& tsv) {
  std::vector<std::string> messages;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find('\t');
    // Takes the text between the first and second tab; on a line with only one tab, find gives
    // npos and substr takes the rest of the line.
    messages.push_back(line.substr(first + 1, line.find('\t', first + 1) - first - 1));
  }
  return messages;
}

TEST_F(CalcCommand, LinesLongerThan255CharactersAreRefused) {
  const std::string ascii255 = "1" + std::string(253, ' ') + "2";
  std::string cyrillic255 = "1";
  for (int i = 0; i < 254; ++i) cyrillic255 += "ж";
  const std::string huge(100000, '1');
  const std::string too_long = "Выражение длиннее 255 символов.";
  // The limit counts characters. 255 ASCII characters pass, and a trailing space makes 256. 255
  // Cyrillic characters, 509 bytes, pass the length check and fail on the letter instead. The huge
  // line is refused and the next line is still read.
  TestIo t(ascii255 + "\n" + ascii255 + " \n" + cyrillic255 + "\n" + cyrillic255 + "ж\n" + huge + "\n2+2\n");
  EXPECT_EQ(t.Run({"--calc", "--tsv"}), 1);
  const auto messages = Messages(t.out.str());
  ASSERT_EQ(messages.size(), 6u);
  EXPECT_NE(messages[0], too_long);
  EXPECT_EQ(messages[1], too_long);
  EXPECT_EQ(messages[2], "Синтаксическая ошибка.");  // the first "ж", not the length
  EXPECT_EQ(messages[3], too_long);
  EXPECT_EQ(messages[4], too_long);
  EXPECT_EQ(messages[5], "");

  TestIo plain(huge + "\n2+2\n");
  EXPECT_EQ(plain.Run({"--calc"}), 1);
  EXPECT_EQ(plain.out.str(), "ошибка\n4\n");
  // An overlong line is reported at position 256, the first character past the limit.
  EXPECT_EQ(plain.err.str(), "varnelix: строка 1, позиция 256: " + too_long + "\n");
  TestIo argument;
  EXPECT_EQ(argument.Run({"--calc", huge, "1"}), 1);
  EXPECT_EQ(argument.out.str(), "ошибка\n1\n");
}

TEST_F(CalcCommand, TsvColumns) {
  TestIo t("2*(3+4)\n1/0\n( )\n2+€\n1\t2\\\n");
  EXPECT_EQ(t.Run({"--calc", "--tsv", "--correct"}), 1);
  // Columns are result, message, position and echo. With --correct the echo is the corrected
  // expression, with tabs and backslashes escaped as \t and \\. In the plain run below, a success
  // shows position 0 and echoes the typed text.
  EXPECT_EQ(t.out.str(),
            "14\t\t9\t2(3 + 4)\n"
            "ошибка\tДеление на 0.\t2\t1/0\n"
            "\t\t1\t\n"
            "ошибка\tСинтаксическая ошибка.\t3\t2+€\n"
            "ошибка\tСинтаксическая ошибка.\t2\t1\\t2\\\\\n");
  EXPECT_EQ(t.err.str(), "");

  TestIo plain;
  EXPECT_EQ(plain.Run({"--calc", "--tsv", "2*(3+4)", "1 2"}), 0);
  EXPECT_EQ(plain.out.str(), "14\t\t0\t2*(3+4)\n1; 2\t\t0\t1 2\n");
}

TEST_F(CalcCommand, TsvEchoesAnOverlongLineWhole) {
  const std::string huge = std::string(5000, '1') + "\t";
  TestIo t(huge + "\r\n7\n");
  EXPECT_EQ(t.Run({"--calc", "--tsv"}), 1);
  // The overlong line is echoed whole with its CR stripped and its tab escaped, and the next line
  // follows it.
  EXPECT_EQ(t.out.str(),
            "ошибка\tВыражение длиннее 255 символов.\t256\t" + std::string(5000, '1') + "\\t\n7\t\t0\t7\n");
}

TEST_F(CalcCommand, SettingsComeFromTheFileAndTheOptions) {
  SettingsRecord record;
  record.Palette.assign(127, 0x1F);
  record.Calc.Radix = 16;
  ASSERT_TRUE(WriteSettingsFile(kSettingsFileName, record));

  TestIo from_file, overridden, ignored, roman, radians, digits, abbrev;
  // The file's radix 16 applies without options, so FF+1 gives 100. --no-ini drops the file, and
  // 'FF' then fails in base 10.
  EXPECT_EQ(from_file.Run({"--calc", "FF+1"}), 0);
  EXPECT_EQ(from_file.out.str(), "100\n");
  EXPECT_EQ(overridden.Run({"--calc", "--radix", "2", "101+1"}), 0);
  EXPECT_EQ(overridden.out.str(), "110\n");
  EXPECT_EQ(ignored.Run({"--calc", "--no-ini", "FF"}), 1);
  EXPECT_EQ(roman.Run({"--calc", "--roman", "XIV+I"}), 0);
  EXPECT_EQ(roman.out.str(), "XV\n");
  EXPECT_EQ(radians.Run({"--calc", "--no-ini", "--radians", "sin(pi/2)"}), 0);
  EXPECT_EQ(radians.out.str(), "1\n");
  EXPECT_EQ(digits.Run({"--calc", "--no-ini", "--digits", "3", "2/3"}), 0);
  EXPECT_EQ(digits.out.str(), "0.667\n");
  EXPECT_EQ(abbrev.Run({"--calc", "--no-ini", "--abbrev", "cu 2", "s 1"}), 1);
  EXPECT_EQ(abbrev.out.str(), "8\nошибка\n");
  EXPECT_EQ(abbrev.err.str(), "varnelix: выражение 2, позиция 1: Не пойму, какой именно оператор вы имеете в виду.\n");

  TestIo brackets;
  EXPECT_EQ(brackets.Run({"--calc", "--no-ini", "--check-brackets", "(1+2"}), 1);
  // The missing bracket is reported at 5, one past the end of the four-character text.
  EXPECT_EQ(brackets.err.str(), "varnelix: выражение 1, позиция 5: Ожидается \")\"\n");
}

TEST_F(CalcCommand, WrongUsageChangesNothing) {
  for (const char* option : {"--radix=99", "--digits=x", "--bogus"}) {
    SCOPED_TRACE(option);
    TestIo t("1+1\n");
    // Wrong usage gives status 2, nothing is evaluated or printed, and the message starts with the
    // program prefix.
    EXPECT_EQ(t.Run({"--calc", option}), 2);
    EXPECT_EQ(t.out.str(), "");
    EXPECT_EQ(t.err.str().rfind("varnelix: ", 0), 0u);
  }
  TestIo help;
  EXPECT_EQ(help.Run({"--calc", "--help"}), 0);
  EXPECT_NE(help.out.str().find("--radix N"), std::string::npos);
}

// Counts the flushes that reach the output.
class CountingBuffer : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  // std::stringbuf::sync runs on each flush of a stream writing to this buffer, so syncs counts
  // the flushes.
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

TEST_F(CalcCommand, FlushesEveryLineOnlyForATerminal) {
  for (const bool terminal : {false, true}) {
    SCOPED_TRACE(terminal);
    TestIo t("1\n2\n3\n4\n");
    CountingBuffer buffer;
    std::ostream out(&buffer);
    // The fourth CliIo member marks the output as a terminal.
    CliIo io{t.in, out, t.err, terminal};
    EXPECT_EQ(Dispatch(std::vector<std::string_view>{"--calc"}, io), 0);
    EXPECT_EQ(buffer.str(), "1\n2\n3\n4\n");
    // A string stream always has its input ready: without a terminal only
    // the end of the input and the end of the command flush.
    EXPECT_EQ(buffer.syncs, terminal ? 5 : 2);
  }
}

}  // namespace
}  // namespace vx::cli
