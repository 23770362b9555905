/*
 * Checks the calendar arithmetic against std::chrono for every month from kFirstCalendarYear to
 * kLastCalendarYear, then checks fixed dates, the 1-based month grid and its dialog labels, year
 * text parsing, and the code-page 866 month and weekday names. ChronoColumn turns chrono's ISO
 * weekday into the Monday-first column 0 to 6 that the grid checks compare against.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "calendar/calendar.h"

namespace vx {
namespace {

namespace chr = std::chrono;

// Monday-first column of a date by the standard library's own calendar.
int ChronoColumn(int day, int month, int year) {
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  // iso_encoding runs from Monday 1 to Sunday 7, so 1 September 2024, a Sunday, gives column 6.
  return static_cast<int>(chr::weekday{chr::sys_days{date}}.iso_encoding()) - 1;
}

TEST(CalendarArithmetic, AgreesWithStdChronoForEveryMonthOfTheRange) {
  for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const chr::year_month_day_last last{chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::last};
      const int days = static_cast<int>(static_cast<unsigned>(last.day()));
      ASSERT_EQ(DaysInMonth(month, year), days) << month << "/" << year;
      ASSERT_EQ(IsLeapYear(year), chr::year{year}.is_leap()) << year;

      // The grid holds 1..days in order, each in the column chrono gives it,
      // and blanks everywhere else.
      const auto grid = BuildMonthGrid(month, year);
      ASSERT_TRUE(grid.has_value()) << month << "/" << year;
      // Cells are 1-based. February 2024 starts on a Thursday, column 3, so day 1 sits in cell 4
      // and day 29 in cell 32.
      const int first_cell = ChronoColumn(1, month, year) + 1;
      for (int cell = 1; cell <= MonthGrid::kCells; ++cell) {
        const int expected = cell >= first_cell && cell < first_cell + days ? cell - first_cell + 1 : 0;
        ASSERT_EQ(grid->DayAt(cell), expected) << "cell " << cell << " of " << month << "/" << year;
      }
    }
  }
}

TEST(CalendarArithmetic, DayOfWeekAgreesWithStdChronoOnEveryDayOfSampleYears) {
  for (int year : {1582, 1600, 1700, 1900, 2000, 2023, 2024, 2100, 4900, 4903}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        // DayOfWeek counts Sunday as 0, so adding 6 modulo 7 moves Sunday to 6 and Monday to 0.
        ASSERT_EQ((DayOfWeek(day, month, year) + 6) % 7, ChronoColumn(day, month, year))
            << day << "." << month << "." << year;
      }
    }
  }
}

TEST(CalendarArithmetic, KnownDates) {
  EXPECT_EQ(DayOfWeek(1, 1, 2024), 1);    // Monday
  EXPECT_EQ(DayOfWeek(1, 9, 2024), 0);    // Sunday
  EXPECT_EQ(DayOfWeek(15, 10, 1582), 5);  // first day of the Gregorian calendar, a Friday
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  // 1900 is not a leap year, so its 28-day February is exactly four weeks long.
  EXPECT_EQ(DayOfWeek(1, 3, 1900), DayOfWeek(1, 2, 1900));  // both Thursdays
  EXPECT_EQ(DayOfWeek(1, 3, 1900), 4);
  // A month outside 1 to 12 gives 0 days rather than failing.
  EXPECT_EQ(DaysInMonth(0, 2024), 0);
  EXPECT_EQ(DaysInMonth(13, 2024), 0);
}

TEST(MonthGrid, RejectsYearsAndMonthsOutsideTheRange) {
  EXPECT_TRUE(BuildMonthGrid(1, 1582).has_value());
  EXPECT_TRUE(BuildMonthGrid(12, 4903).has_value());
  EXPECT_FALSE(BuildMonthGrid(12, 1581).has_value());
  EXPECT_FALSE(BuildMonthGrid(1, 4904).has_value());
  EXPECT_FALSE(BuildMonthGrid(0, 2024).has_value());
  EXPECT_FALSE(BuildMonthGrid(13, 2024).has_value());
}

std::string Labels(const MonthGrid& grid) {
  std::string rows;
  for (int cell = 1; cell <= MonthGrid::kCells; ++cell) {
    rows += CellLabel(grid, cell);
    rows += cell % 7 == 0 ? '\n' : '|';
  }
  return rows;
}

TEST(MonthGrid, FebruaryAndSeptember2024AsTheDialogLabelsThem) {
  // Each label is two characters wide. Saturday and Sunday days are wrapped in tildes, while blank
  // weekend cells stay two spaces.
  EXPECT_EQ(Labels(*BuildMonthGrid(2, 2024)),
            "  |  |  | 1| 2|~ 3~|~ 4~\n"
            " 5| 6| 7| 8| 9|~10~|~11~\n"
            "12|13|14|15|16|~17~|~18~\n"
            "19|20|21|22|23|~24~|~25~\n"
            "26|27|28|29|  |  |  \n"
            "  |  |  |  |  |  |  \n");
  const auto september = *BuildMonthGrid(9, 2024);
  EXPECT_EQ(Labels(september),
            "  |  |  |  |  |  |~ 1~\n"
            " 2| 3| 4| 5| 6|~ 7~|~ 8~\n"
            " 9|10|11|12|13|~14~|~15~\n"
            "16|17|18|19|20|~21~|~22~\n"
            "23|24|25|26|27|~28~|~29~\n"
            "30|  |  |  |  |  |  \n");
  // September 2024 starts on a Sunday, in cell 7, so day 30 lands in cell 36, the first cell of
  // the sixth row. RowIsBlank counts rows from 0, unlike the 1-based cells.
  EXPECT_EQ(september.DayAt(36), 30);
  EXPECT_FALSE(september.RowIsBlank(5));
  EXPECT_TRUE(BuildMonthGrid(2, 2024)->RowIsBlank(5));
  // February 2021 has 28 days starting on a Monday, so they fill rows 0 to 3 exactly.
  EXPECT_TRUE(BuildMonthGrid(2, 2021)->RowIsBlank(4));  // starts on a Monday: four rows
}

TEST(MonthGrid, YearText) {
  struct Case {
    const char* text;
    std::optional<int> year;
  };
  // Leading spaces and a plus sign are accepted, and zero or negative years still parse, the range
  // being left to BuildMonthGrid. Trailing spaces, a lone sign and a value too big to parse give
  // no year.
  const Case cases[] = {
      {"2024", 2024},
      {"  1582", 1582},
      {"+2024", 2024},
      {"-5", -5},
      {"0", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"20a4", std::nullopt},
      {"2024 ", std::nullopt},
      {"abcd", std::nullopt},
      {"+", std::nullopt},
      {"99999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseYearText(c.text), c.year);
  }
}

TEST(MonthNames, AreCodePage866) {
  // Names compare as raw code-page 866 bytes. A month outside 1 to 12 or a weekday outside 0 to 6
  // gives an empty string.
  EXPECT_EQ(MonthName(1), "\x9F\xAD\xA2\xA0\xE0\xEC");          // Январь
  EXPECT_EQ(MonthName(9), "\x91\xA5\xAD\xE2\xEF\xA1\xE0\xEC");  // Сентябрь
  EXPECT_EQ(MonthName(12), "\x84\xA5\xAA\xA0\xA1\xE0\xEC");     // Декабрь
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
  EXPECT_EQ(WeekdayHead(0), "\xAF\xAD");  // пн
  EXPECT_EQ(WeekdayHead(6), "\xA2\xE1");  // вс
  EXPECT_EQ(WeekdayHead(7), "");
}

}  // namespace
}  // namespace vx
