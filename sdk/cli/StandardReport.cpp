/*
 * Turns the engine's SQLite output into one XHTML page. writeStandardReport first has
 * checkSqlOutput judge the file over a connection of its own, then opens a second connection and
 * lets the section builders append to a single page string. SqlFile keeps the first failure and
 * refuses later queries, so the builders carry on without testing each result, and one check
 * before the write catches whatever went wrong. A missing or empty table is not a failure: its
 * section then says that it holds no data.
 */
#include "StandardReport.hpp"

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vantora::cli {

namespace {

  // One read-only connection; closed when it goes.
  class SqlFile
  {
   public:
    explicit SqlFile(const path& file) {
      // One thread uses the connection, so it needs no locks.
      if (sqlite3_open_v2(file.string().c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
          != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and the message is read
        // from it; the handle is null only when there was no memory for it.
        m_error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
      }
    }
    // A copy would close the same handle a second time.
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;
    // sqlite3_close refuses while a statement is still open, which is why query finalizes its
    // statement before it returns, after a failed prepare as well. A null handle is accepted and
    // ignored.
    ~SqlFile() { sqlite3_close(m_db); }

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Runs `sql` with text parameters; `row` gets each row's columns as text.
    bool query(const std::string& sql, const std::vector<std::string>& parameters,
               const std::function<void(sqlite3_stmt*)>& row) {
      if (!ok()) {
        return false;
      }
      sqlite3_stmt* statement = nullptr;
      // SQLite reads the file only when it is first used, so a file that is no database can pass
      // the constructor and fail here.
      if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        m_error = sqlite3_errmsg(m_db);
        sqlite3_finalize(statement);
        return false;
      }
      // SQLite counts parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it take its own copy
      // of the text.
      for (std::size_t i = 0; i < parameters.size(); ++i) {
        sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
      }
      int step;
      while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        row(statement);
      }
      // The loop ends on SQLITE_DONE or on an error. After an error the rows read so far have
      // already gone to the callback, so a caller may hold partial data and must look at ok().
      if (step != SQLITE_DONE) {
        m_error = sqlite3_errmsg(m_db);
      }
      sqlite3_finalize(statement);
      return ok();
    }

    sqlite3* db() const { return m_db; }
    // Keeps the earliest message, since later failures tend to follow from the first.
    void setError(const std::string& error) {
      if (m_error.empty()) {
        m_error = error;
      }
    }

   private:
    sqlite3* m_db = nullptr;
    std::string m_error;
  };

  // SQL NULL comes back as a null pointer and becomes an empty string. The text is copied because
  // SQLite's pointer does not outlive the next step.
  std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
  }

  // Makes text fit for element content: "A<B & C" becomes "A&lt;B &amp; C". Bytes from 0x80 up
  // pass unchanged, because the cast to unsigned char keeps them from looking negative, so UTF-8
  // sequences stay whole.
  std::string escape(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
      switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default:
          // Control characters other than tab and line ends are not allowed in XML.
          if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            result += c;
          }
      }
    }
    return result;
  }

  // Answers false when the query fails too; only the connection's ok() tells that apart from a
  // table that is not there.
  bool hasTable(SqlFile& sql, const std::string& name) {
    bool found = false;
    sql.query("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?", {name},
              [&](sqlite3_stmt*) { found = true; });
    return found;
  }

  // The rows and columns of one table of the engine's tabular reports.
  struct Tabular
  {
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    // Keyed by row name and column heading. A pair that is absent is printed as an empty cell.
    std::map<std::pair<std::string, std::string>, std::string> cells;
  };

  // Gathers all cells before printing, as the query yields one cell per row and a table's width is
  // known only at the end. An empty tableName takes every table of the report.
  void appendTabularSection(SqlFile& sql, std::string& page, const std::string& title, const std::string& reportName,
                            const std::string& tableName) {
    page += "<h2>" + escape(title) + "</h2>\n";
    // Holds the tables in the order they were first met; the map alone would print them sorted by
    // name.
    std::vector<std::string> order;
    std::map<std::string, Tabular> tables;
    // Only fixed text is joined into the SQL; the names themselves are bound as parameters, in the
    // order of the question marks.
    std::string where = "ReportName = ?";
    std::vector<std::string> parameters = {reportName};
    if (!tableName.empty()) {
      where += " AND TableName = ?";
      parameters.push_back(tableName);
    }
    sql.query("SELECT TableName, ReportForString, RowName, ColumnName, Units, Value FROM TabularDataWithStrings WHERE "
                + where,
              parameters, [&](sqlite3_stmt* s) {
                std::string key = columnText(s, 0);
                const std::string forWhat = columnText(s, 1);
                // A table made for one item gets that item in its key, so "Zone Summary" for "ZONE
                // 1" becomes "Zone Summary (ZONE 1)" and does not merge with the table of another
                // zone.
                if (!forWhat.empty() && forWhat != "Entire Facility") {
                  key += " (" + forWhat + ")";
                }
                auto [it, inserted] = tables.try_emplace(key);
                if (inserted) {
                  order.push_back(key);
                }
                Tabular& table = it->second;
                const std::string row = columnText(s, 2);
                std::string column = columnText(s, 3);
                const std::string units = columnText(s, 4);
                // The units become part of the heading, "Electricity" in "GJ" giving "Electricity
                // [GJ]", so equal names with different units stay separate columns.
                if (!units.empty()) {
                  column += " [" + units + "]";
                }
                // A known cell means that its row and column are already listed, which spares both
                // linear searches. When a pair occurs twice, the last value wins.
                if (!table.cells.count({row, column})) {
                  if (std::find(table.rows.begin(), table.rows.end(), row) == table.rows.end()) {
                    table.rows.push_back(row);
                  }
                  if (std::find(table.columns.begin(), table.columns.end(), column) == table.columns.end()) {
                    table.columns.push_back(column);
                  }
                }
                table.cells[{row, column}] = columnText(s, 5);
              });
    if (order.empty()) {
      page += "<p>The simulation output holds no data for this section.</p>\n";
      return;
    }
    for (const auto& key : order) {
      const Tabular& table = tables[key];
      page += "<table>\n<caption>" + escape(key) + "</caption>\n<tr><th></th>";
      for (const auto& column : table.columns) {
        page += "<th>" + escape(column) + "</th>";
      }
      page += "</tr>\n";
      for (const auto& row : table.rows) {
        page += "<tr><th>" + escape(row) + "</th>";
        for (const auto& column : table.columns) {
          const auto cell = table.cells.find({row, column});
          page += "<td>" + (cell == table.cells.end() ? std::string() : escape(cell->second)) + "</td>";
        }
        page += "</tr>\n";
      }
      page += "</table>\n";
    }
  }

  // Each reported variable's sum per month, warm-up days left out.
  void appendMonthlySection(SqlFile& sql, std::string& page) {
    // Works through lookup tables built beforehand: dictionary index to series, then time index to
    // month. With these the single pass over ReportData needs no join, and the table is printed
    // from the sums at the end.
    page += "<h2>Monthly Overview</h2>\n";
    struct Series
    {
      std::string label;
      std::array<double, 12> months{};
      // Tells a month without values, printed as an empty cell, from one whose values add up to 0.
      std::array<bool, 12> present{};
    };
    std::vector<Series> series;
    std::map<long long, std::size_t> byIndex;
    sql.query("SELECT ReportDataDictionaryIndex, KeyValue, Name, Units FROM ReportDataDictionary "
              "ORDER BY ReportDataDictionaryIndex",
              {}, [&](sqlite3_stmt* s) {
                const std::string key = columnText(s, 1);
                std::string label = (key.empty() ? std::string() : key + ": ") + columnText(s, 2);
                const std::string units = columnText(s, 3);
                if (!units.empty()) {
                  label += " [" + units + "]";
                }
                // Taken before the push_back, so it is the position the new series is about to
                // get.
                byIndex[sqlite3_column_int64(s, 0)] = series.size();
                series.push_back(Series{label, {}, {}});
              });
    // One pass over the values in stored order, summed here: a grouping query
    // would sort every value of the year first, several times slower.
    std::vector<int> monthOf;
    // Entry 0 means "do not count" and covers warm-up rows, months outside 1 to 12 and gaps left
    // by resize. A row with TimeIndex 5, Month 3 and flag 0 grows the vector to 6 entries and puts
    // 3 in the last; with flag 1 it puts 0 there. A NULL flag counts as no warm-up.
    sql.query("SELECT TimeIndex, Month, COALESCE(WarmupFlag, 0) FROM Time", {}, [&](sqlite3_stmt* s) {
      const sqlite3_int64 index = sqlite3_column_int64(s, 0);
      const int month = sqlite3_column_int(s, 1);
      // The vector is as long as the largest index, so this limit keeps one stray huge index from
      // claiming a huge amount of memory.
      if (index < 0 || index > 10'000'000) {
        return;
      }
      if (monthOf.size() <= static_cast<std::size_t>(index)) {
        monthOf.resize(static_cast<std::size_t>(index) + 1, 0);
      }
      monthOf[static_cast<std::size_t>(index)] = (sqlite3_column_int(s, 2) == 0 && month >= 1 && month <= 12) ? month : 0;
    });
    std::vector<std::size_t> seriesOf;
    for (const auto& [index, position] : byIndex) {
      if (index >= 0 && index <= 10'000'000) {
        if (seriesOf.size() <= static_cast<std::size_t>(index)) {
          // Gaps are filled with series.size(), one past the last position, which the step
          // function below rejects. This works because the series list is complete by now and no
          // longer grows.
          seriesOf.resize(static_cast<std::size_t>(index) + 1, series.size());
        }
        seriesOf[static_cast<std::size_t>(index)] = position;
      }
    }
    // Summed inside SQLite by an aggregate of our own: one step over a year of
    // values instead of handing out every row.
    struct Sums
    {
      const std::vector<int>& monthOf;
      const std::vector<std::size_t>& seriesOf;
      std::vector<Series>& series;
    } sums{monthOf, seriesOf, series};
    // Captures nothing, so it converts to the plain function pointer SQLite wants; its state
    // arrives through the user data pointer. With time 5 in March, a variable at position 0 and
    // the value 2.5, it adds 2.5 to months[2] of series 0. Indexes outside the lookup tables are
    // skipped.
    const auto step = [](sqlite3_context* context, int, sqlite3_value** values) {
      auto& target = *static_cast<Sums*>(sqlite3_user_data(context));
      const sqlite3_int64 time = sqlite3_value_int64(values[0]);
      const sqlite3_int64 variable = sqlite3_value_int64(values[1]);
      if (time < 0 || variable < 0 || static_cast<std::size_t>(time) >= target.monthOf.size()
          || static_cast<std::size_t>(variable) >= target.seriesOf.size()) {
        return;
      }
      const int month = target.monthOf[static_cast<std::size_t>(time)];
      const std::size_t position = target.seriesOf[static_cast<std::size_t>(variable)];
      if (month == 0 || position >= target.series.size()) {
        return;
      }
      target.series[position].months[month - 1] += sqlite3_value_double(values[2]);
      target.series[position].present[month - 1] = true;
    };
    // The totals are already in the series list, so the aggregate's own result is NULL and the
    // query below ignores its one row.
    const auto finish = [](sqlite3_context* context) { sqlite3_result_null(context); };
    if (sqlite3_create_function_v2(sql.db(), "vantora_monthly_sums", 3, SQLITE_UTF8, &sums, nullptr, step, finish,
                                   nullptr)
        != SQLITE_OK) {
      sql.setError(sqlite3_errmsg(sql.db()));
      return;
    }
    sql.query("SELECT vantora_monthly_sums(TimeIndex, ReportDataDictionaryIndex, Value) FROM ReportData", {},
              [](sqlite3_stmt*) {});
    // Null callbacks remove the function. The connection lives on for later sections while sums
    // ends with this method, so the pointer to it must not stay registered.
    sqlite3_create_function_v2(sql.db(), "vantora_monthly_sums", 3, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                               nullptr);
    if (series.empty()) {
      page += "<p>The simulation output holds no data for this section.</p>\n";
      return;
    }
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    page += "<table>\n<tr><th>Variable</th>";
    for (const char* name : names) {
      page += std::string("<th>") + name + "</th>";
    }
    page += "</tr>\n";
    char number[32];
    for (const auto& s : series) {
      page += "<tr><th>" + escape(s.label) + "</th>";
      for (int m = 0; m < 12; ++m) {
        if (s.present[m]) {
          // Six significant digits, so 1234567.8 prints as 1.23457e+06; the buffer has ample room
          // for that form.
          std::snprintf(number, sizeof number, "%.6g", s.months[m]);
          page += std::string("<td>") + number + "</td>";
        } else {
          page += "<td></td>";
        }
      }
      page += "</tr>\n";
    }
    page += "</table>\n";
  }

}  // namespace

bool checkSqlOutput(const path& sqlFile, std::string& error) {
  SqlFile sql(sqlFile);
  bool tabular = false;
  bool series = false;
  if (sql.ok()) {
    tabular = hasTable(sql, "TabularDataWithStrings");
    series = hasTable(sql, "ReportData");
  }
  // Tested after the lookups because the first query may be what uncovers an unreadable file; the
  // two flags would then be false for the wrong reason.
  if (!sql.ok()) {
    error = toString(sqlFile.filename()) + " cannot be read: " + sql.error();
    return false;
  }
  // Either table is enough; the sections that depend on the other one print their "no data" note.
  if (!tabular && !series) {
    error = toString(sqlFile.filename()) + " holds none of the engine's result tables";
    return false;
  }
  return true;
}

bool writeStandardReport(const path& sqlFile, const path& reportFile, const ReportSections& sections,
                         std::string& error) {
  if (!checkSqlOutput(sqlFile, error)) {
    return false;
  }
  SqlFile sql(sqlFile);
  const std::string title = escape(standardReportsTitle);
  std::string page =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">\n<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n<title>"
    + title
    + "</title>\n<style type=\"text/css\">body{font-family:sans-serif}table{border-collapse:collapse;margin:0 0 1em}"
      "th,td{border:1px solid #ccc;padding:2px 6px;text-align:left}caption{font-weight:bold;text-align:left}</style>\n"
      "</head>\n<body>\n<h1>"
    + title + "</h1>\n";
  const bool tabular = hasTable(sql, "TabularDataWithStrings");
  const auto tabularSection = [&](const std::string& heading, const std::string& report, const std::string& table) {
    if (tabular) {
      appendTabularSection(sql, page, heading, report, table);
    } else {
      page += "<h2>" + escape(heading) + "</h2>\n<p>The simulation output holds no data for this section.</p>\n";
    }
  };
  if (sections.buildingSummary) {
    tabularSection("Building Summary", "AnnualBuildingUtilityPerformanceSummary", "Building Area");
  }
  if (sections.annualOverview) {
    tabularSection("Annual Overview", "AnnualBuildingUtilityPerformanceSummary", "End Uses");
  }
  if (sections.monthlyOverview) {
    // Needs all three tables: values, their times and the variables' names. Any one missing gives
    // the note instead of a failed query, which would spoil the whole report.
    if (hasTable(sql, "ReportData") && hasTable(sql, "Time") && hasTable(sql, "ReportDataDictionary")) {
      appendMonthlySection(sql, page);
    } else {
      page += "<h2>Monthly Overview</h2>\n<p>The simulation output holds no data for this section.</p>\n";
    }
  }
  if (sections.envelope) {
    // The empty table name asks for every table of this report.
    tabularSection("Envelope", "EnvelopeSummary", "");
  }
  if (sections.spaceTypeDetails) {
    tabularSection("Space Type Details", "InputVerificationandResultsSummary", "");
  }
  page += "</body>\n</html>\n";
  // A failure in any section above ends up here, before anything is written, so a report file from
  // an earlier run is left untouched.
  if (!sql.ok()) {
    error = toString(sqlFile.filename()) + " cannot be read: " + sql.error();
    return false;
  }
  std::string writeError;
  // A run's report is made anew by the next run: it need not wait for the disk.
  if (!writeFileAtomically(reportFile, page, &writeError, Durability::Unflushed)) {
    error = "cannot write " + toString(reportFile) + ": " + writeError;
    return false;
  }
  return true;
}

}  // namespace vantora::cli
