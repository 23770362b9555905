/*
 * Checks the --cal command and the shared Dispatch entry. A month is printed as a centred title, a
 * Monday-first header and rows of days, defaulting to io.current_month and io.current_year.
 * Weekend labels get bold red escapes only when io.colour is set. Bad arguments give status 2 and
 * a '--cal:' message, and unwritable output gives status 1. Arguments echoed in messages lose
 * their control characters.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "cli_test_io.h"

namespace vx::cli {
namespace {

TEST(CalendarCommand, PrintsTheMonthLikeTheDialogGrid) {
  TestIo t;
  ASSERT_EQ(t.Run({"--cal", "2", "2024"}), 0);
  // Blank leading cells take three columns each, so day 1 on a Thursday follows ten spaces, and
  // each row ends at its last day. The title is centred in characters: 'Февраль 2024' has 12, so
  // (20 - 12) / 2 = 4 spaces.
  EXPECT_EQ(t.out.str(),
            "    Февраль 2024\n"
            "пн вт ср чт пт сб вс\n"
            "          1  2  3  4\n"
            " 5  6  7  8  9 10 11\n"
            "12 13 14 15 16 17 18\n"
            "19 20 21 22 23 24 25\n"
            "26 27 28 29\n");
  EXPECT_EQ(t.err.str(), "");
}

TEST(CalendarCommand, SixWeeksAndTheEndsOfTheRange) {
  TestIo september;
  ASSERT_EQ(september.Run({"--cal", "9", "2024"}), 0);
  // Only rows holding days are printed: six for September 2024 against five for February. Its
  // 13-character title gets (20 - 13) / 2 = 3 spaces.
  EXPECT_EQ(september.out.str(),
            "   Сентябрь 2024\n"
            "пн вт ср чт пт сб вс\n"
            "                   1\n"
            " 2  3  4  5  6  7  8\n"
            " 9 10 11 12 13 14 15\n"
            "16 17 18 19 20 21 22\n"
            "23 24 25 26 27 28 29\n"
            "30\n");
  TestIo first, last;
  EXPECT_EQ(first.Run({"--cal", "1", "1582"}), 0);
  EXPECT_EQ(last.Run({"--cal", "12", "4903"}), 0);
  EXPECT_NE(last.out.str().find("Декабрь 4903"), std::string::npos);
}

TEST(CalendarCommand, DefaultsToTheCurrentMonth) {
  TestIo none, year_only, explicit_month;
  for (TestIo* t : {&none, &year_only, &explicit_month}) {
    t->io.current_year = 2024;
    t->io.current_month = 9;
  }
  ASSERT_EQ(none.Run({"--cal"}), 0);
  // A single argument is taken as the year, and the month then comes from current_month.
  ASSERT_EQ(year_only.Run({"--cal", "2024"}), 0);
  ASSERT_EQ(explicit_month.Run({"--cal", "9", "2024"}), 0);
  EXPECT_EQ(none.out.str(), explicit_month.out.str());
  EXPECT_EQ(year_only.out.str(), explicit_month.out.str());
}

TEST(CalendarCommand, HighlightsTheWeekendOnlyWhenAsked) {
  TestIo plain, coloured;
  coloured.io.colour = true;
  ASSERT_EQ(plain.Run({"--cal", "9", "2024"}), 0);
  ASSERT_EQ(coloured.Run({"--cal", "9", "2024"}), 0);
  const std::string text = coloured.out.str();
  EXPECT_EQ(plain.out.str().find('\x1b'), std::string::npos);
  // Saturday and Sunday labels are wrapped separately, and the space between them stays plain.
  EXPECT_NE(text.find("пт \x1b[1;31mсб\x1b[0m \x1b[1;31mвс\x1b[0m\n"), std::string::npos);
  EXPECT_NE(text.find("                  \x1b[1;31m 1\x1b[0m\n"), std::string::npos);
  EXPECT_NE(text.find("13 \x1b[1;31m14\x1b[0m \x1b[1;31m15\x1b[0m\n"), std::string::npos);
  EXPECT_NE(text.find("\n30\n"), std::string::npos);  // a Monday: not highlighted
  // Without the escapes the text is the plain one.
  EXPECT_EQ(std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), ""), plain.out.str());
}

TEST(CalendarCommand, WrongArguments) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--cal", "1581"},
      {"--cal", "1", "4904"},
      {"--cal", "0", "2024"},
      {"--cal", "13", "2024"},
      {"--cal", "май"},
      {"--cal", "2024x"},
      {"--cal", ""},
      {"--cal", " 2024"},
      {"--cal", "1", "2", "2024"},
      {"--cal", "99999999999999"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    TestIo t;
    EXPECT_EQ(t.Run(args), 2);
    EXPECT_EQ(t.out.str(), "");
    EXPECT_EQ(t.err.str().rfind("varnelix: --cal: ", 0), 0u) << t.err.str();
  }
}

// The message says what is wrong with what was typed, in UTF-8 whatever the
// argument's bytes: a huge year is out of range, not "not a number".
TEST(CalendarCommand, MessagesNameTheFault) {
  // A number too big to parse still counts as out of range for its field, and a byte that is not
  // UTF-8 is shown as U+FFFD.
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{"--cal", "2", "99999999999999"}, "год 99999999999999 — календарь показывает годы от 1582 до 4903"},
      {{"--cal", "2", "-99999999999999"}, "год -99999999999999 — календарь показывает годы от 1582 до 4903"},
      {{"--cal", "2", "1581"}, "год 1581 — календарь показывает годы от 1582 до 4903"},
      {{"--cal", "99999999999999", "2024"}, "месяц 99999999999999 — нужен номер от 1 до 12"},
      {{"--cal", "13", "2024"}, "месяц 13 — нужен номер от 1 до 12"},
      {{"--cal", "2", "20x4"}, "«20x4» — не число"},
      {{"--cal", "-"}, "«-» — не число"},
      {{"--cal", "20\xff"}, "«20\uFFFD» — не число"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TestIo t;
    EXPECT_EQ(t.Run(c.args), 2);
    EXPECT_EQ(t.err.str(), std::string("varnelix: --cal: ") + c.message + "\n");
  }
}

TEST(Dispatch, CommandsHelpAndVersion) {
  TestIo help, version, unknown, full_screen, file;
  EXPECT_EQ(help.Run({"--help"}), 0);
  EXPECT_NE(help.out.str().find("--calc"), std::string::npos);
  EXPECT_NE(help.out.str().find("--cal "), std::string::npos);
  EXPECT_EQ(version.Run({"--version"}), 0);
  EXPECT_EQ(version.out.str().rfind("varnelix ", 0), 0u);
  EXPECT_EQ(unknown.Run({"--frobnicate"}), 2);
  EXPECT_NE(unknown.err.str().find("--frobnicate"), std::string::npos);
  // With no arguments, or with a plain file name, Dispatch returns 99 instead of a command status.
  EXPECT_EQ(full_screen.Run({}), 99);
  EXPECT_EQ(file.Run({"notes.txt"}), 99);
  TestIo extra;
  // --version takes no words after it, so an extra one is usage error 2.
  EXPECT_EQ(extra.Run({"--version", "x"}), 2);
}

// Output that cannot be written (a closed standard output, /dev/full) is
// reported with status 1 by every command, and no control character of an
// argument reaches the error stream.
TEST(Dispatch, WriteFailuresAreReportedAndArgumentsShownSafely) {
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--cal", "2", "2024"}, {"--help"}, {"--version"}, {"--calc", "1+1"}}) {
    SCOPED_TRACE(args[0]);
    TestIo t;
    // badbit makes every write to the output fail.
    t.out.setstate(std::ios::badbit);
    EXPECT_EQ(t.Run(args), 1);
    EXPECT_EQ(t.err.str(), "varnelix: ошибка записи в стандартный вывод\n");
  }
  TestIo bad;
  EXPECT_EQ(bad.Run({"--frob\x1b[31m\a"}), 2);
  EXPECT_EQ(bad.err.str().find('\x1b'), std::string::npos) << bad.err.str();
  EXPECT_EQ(bad.err.str().find('\a'), std::string::npos) << bad.err.str();
  // Escape and bell bytes appear as U+FFFD inside the quotes, and the rest of the argument appears
  // as typed.
  EXPECT_NE(bad.err.str().find("«--frob\uFFFD[31m\uFFFD»"), std::string::npos) << bad.err.str();
}

}  // namespace
}  // namespace vx::cli
