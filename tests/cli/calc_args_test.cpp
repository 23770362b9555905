/*
 * Checks ParseCalcArgs, which sorts command words into expressions, switches and an error text. It
 * also checks CalcRequest::Apply, which lays the parsed options over the settings read from the
 * file.
 */
#include "cli/calc_args.h"

#include <vector>

#include <gtest/gtest.h>

namespace vx::cli {
namespace {

CalcRequest Parse(std::vector<std::string_view> args) { return ParseCalcArgs(args); }

TEST(CalcArgs, OptionsOverrideTheSettingsFileValues) {
  const CalcSettings from_file{1, 8, 1, 2, 7};
  struct Case {
    std::vector<std::string_view> args;
    CalcSettings settings;
  };
  // Fields compare by position. --radix sets the second field and clears the first, which --roman
  // sets. --degrees and --radians set the third field to 0 and 1. The three switches together take
  // the fourth field from 2 to 7.
  const Case cases[] = {
      {{}, from_file},
      {{"--radix", "16"}, {0, 16, 1, 2, 7}},
      {{"--radix=2"}, {0, 2, 1, 2, 7}},
      {{"--roman"}, {1, 8, 1, 2, 7}},
      {{"--degrees"}, {1, 8, 0, 2, 7}},
      {{"--radians"}, {1, 8, 1, 2, 7}},
      {{"--digits", "12"}, {1, 8, 1, 2, 12}},
      {{"--check-brackets", "--abbrev", "--correct"}, {1, 8, 1, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CalcRequest request = Parse(c.args);
    ASSERT_EQ(request.Error, "");
    EXPECT_EQ(request.Apply(from_file), c.settings);
  }
}

TEST(CalcArgs, ExpressionsAndOptionsMix) {
  // After '--' every word is an expression, even one shaped like an option.
  const CalcRequest request = Parse({"-3+4", "--tsv", "2*2", "--", "--5", "--radix"});
  ASSERT_EQ(request.Error, "");
  EXPECT_TRUE(request.Tsv);
  EXPECT_EQ(request.Expressions, (std::vector<std::string_view>{"-3+4", "2*2", "--5", "--radix"}));
  EXPECT_TRUE(Parse({"--no-ini"}).IgnoreSettingsFile);
  EXPECT_TRUE(Parse({"--help"}).Help);
  EXPECT_TRUE(Parse({""}).Expressions.size() == 1);
}

TEST(CalcArgs, WrongUsage) {
  // Radix 2 and 16 pass but 1 and 37 fail, digits 12 passes but 0 and 256 fail, and --radix
  // together with --roman is refused.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--radix"},
      {"--radix", "1"},
      {"--radix", "37"},
      {"--radix", "ten"},
      {"--radix=16x"},
      {"--digits", "0"},
      {"--digits", "256"},
      {"--digits="},
      {"--roman=1"},
      {"--frobnicate"},
      {"--radix", "16", "--roman"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_NE(Parse(args).Error, "");
  }
}

}  // namespace
}  // namespace vx::cli
