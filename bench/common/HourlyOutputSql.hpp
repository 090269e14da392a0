/*
 * Fills a SQLite database with a year of hourly values, linking each ReportData row to a Time row
 * and a ReportDataDictionary row by their integer keys. The Time rows come first, since their
 * count sets how many values each variable gets: 8,760, so two variables make 17,520 values. All
 * the inserts share the transaction that the schema script begins and the final COMMIT ends. The
 * path should hold none of these tables yet, because a plain CREATE TABLE fails on one that
 * exists.
 */
#ifndef VANTORA_BENCH_COMMON_HOURLYOUTPUTSQL_HPP
#define VANTORA_BENCH_COMMON_HOURLYOUTPUTSQL_HPP

// The engine's SQL output of a year of hourly values of `variables` zone
// temperatures, with the (empty) tabular table beside them: the input of the
// standard report, and what a results folder holds after a run.

#include <boost/filesystem/path.hpp>
#include <sqlite3.h>

#include <string>

namespace vantora::bench {

inline void writeHourlyOutputSql(const boost::filesystem::path& file, int variables) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  const char* schema =
    "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
    "CREATE TABLE Time (TimeIndex INTEGER PRIMARY KEY, Year INTEGER, Month INTEGER, Day INTEGER, Hour INTEGER,"
    " Minute INTEGER, Dst INTEGER, Interval INTEGER, IntervalType INTEGER, SimulationDays INTEGER, DayType TEXT,"
    " EnvironmentPeriodIndex INTEGER, WarmupFlag INTEGER);"
    "CREATE TABLE ReportDataDictionary (ReportDataDictionaryIndex INTEGER PRIMARY KEY, IsMeter INTEGER, Type TEXT,"
    " IndexGroup TEXT, TimestepType TEXT, KeyValue TEXT, Name TEXT, ReportingFrequency TEXT, ScheduleName TEXT,"
    " Units TEXT);"
    "CREATE TABLE ReportData (ReportDataIndex INTEGER PRIMARY KEY, TimeIndex INTEGER,"
    " ReportDataDictionaryIndex INTEGER, Value REAL);"
    "CREATE TABLE TabularDataWithStrings (TabularDataIndex INTEGER PRIMARY KEY, Value TEXT, ReportName TEXT,"
    " ReportForString TEXT, TableName TEXT, RowName TEXT, ColumnName TEXT, Units TEXT);";
  sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  sqlite3_stmt* time = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Time VALUES (?, 2024, ?, ?, ?, 0, 0, 60, 1, ?, 'Monday', 1, 0)", -1, &time,
                     nullptr);
  int index = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days[month - 1]; ++day) {
      for (int hour = 1; hour <= 24; ++hour) {
        ++index;
        sqlite3_bind_int(time, 1, index);
        sqlite3_bind_int(time, 2, month);
        sqlite3_bind_int(time, 3, day);
        sqlite3_bind_int(time, 4, hour);
        // Counts days from 1: indexes 1 to 24 give 1, 25 gives 2 and 8,760 gives 365. Without the
        // - 1, hour 24 would fall into the next day.
        sqlite3_bind_int(time, 5, (index - 1) / 24 + 1);
        sqlite3_step(time);
        sqlite3_reset(time);
      }
    }
  }
  sqlite3_finalize(time);
  const int hours = index;
  sqlite3_stmt* variable = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO ReportDataDictionary VALUES (?, 0, 'Avg', 'Zone', 'Zone', ?, "
                         "'Zone Mean Air Temperature', 'Hourly', NULL, 'C')",
                     -1, &variable, nullptr);
  sqlite3_stmt* value = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO ReportData (TimeIndex, ReportDataDictionaryIndex, Value) VALUES (?, ?, ?)", -1,
                     &value, nullptr);
  for (int v = 1; v <= variables; ++v) {
    const std::string key = "THERMAL ZONE " + std::to_string(v);
    sqlite3_bind_int(variable, 1, v);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on key, which
    // lasts for one pass only.
    sqlite3_bind_text(variable, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(variable);
    sqlite3_reset(variable);
    for (int h = 1; h <= hours; ++h) {
      sqlite3_bind_int(value, 1, h);
      sqlite3_bind_int(value, 2, v);
      // Repeats daily and alike for each variable: h = 23 gives 22.3, h = 24 drops back to 20.0.
      sqlite3_bind_double(value, 3, 20.0 + (h % 24) * 0.1);
      sqlite3_step(value);
      sqlite3_reset(value);
    }
  }
  // Statements go before the close, as sqlite3_close refuses a connection that still has
  // unfinalized ones.
  sqlite3_finalize(variable);
  sqlite3_finalize(value);
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_COMMON_HOURLYOUTPUTSQL_HPP
