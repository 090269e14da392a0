/*
 * Builds workflow folders on disk and captures the progress that a runner sends, for the tests
 * that start one. Adding a seed or a step saves the workflow at once, so the file is ready for a
 * runner after each call. Progress arrives on a loopback socket read by a background thread, and
 * the collected text may be touched only once that thread has been joined. A single pattern then
 * sorts output lines: what matches is a log record, and the rest is progress.
 */
#include "RunTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace vantora::test {

const char* const standInEngine = vantora::test::testSimulator();

RunFolder::RunFolder() {
  // Gives the workflow its place on disk; save() passes no path and relies on this.
  if (!m_workflow.saveAs(workflowFile())) {
    throw std::runtime_error("cannot write the workflow");
  }
}

void RunFolder::writeSeed(const std::string& buildingName) {
  model::Model model;
  model.getUniqueModelObject<model::Building>().setName(buildingName);
  model::DesignDay(model).setName("Summer Design Day");
  writeSeed(model);
}

void RunFolder::writeSeed(const model::Model& model) {
  if (!saveVtmFile(model, m_dir / "seed.vtm")) {
    throw std::runtime_error("cannot write the seed");
  }
  m_workflow.setSeedFile(toPath("seed.vtm"));
  save();
}

void RunFolder::addStep(const std::string& measureDirName, const std::string& stepName) {
  // The shipped measure sits in a version folder below its UID, while the others come straight
  // from the test data.
  const path source = measureDirName == "vantora_results"
                        ? fs::path(vantora::test::shippedLibrary()) / "measures" / standardReportsMeasureUID
                            / "19e59649-b1c2-4d1f-a64e-b300041f78cc"
                        : fs::path(vantora::test::testDataDir()) / "cli" / "measures" / measureDirName;
  const path target = m_dir / "measures" / measureDirName;
  fs::create_directories(target);
  for (fs::directory_iterator it(source), end; it != end; ++it) {
    // Overwriting lets the same measure be added twice: the files are copied again and a second
    // step is appended.
    fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::overwrite_existing);
  }
  MeasureStep step(measureDirName);
  if (!stepName.empty()) {
    step.setName(stepName);
  }
  auto steps = m_workflow.workflowSteps();
  steps.push_back(step);
  m_workflow.setWorkflowSteps(steps);
  save();
}

void RunFolder::save() {
  if (!m_workflow.save()) {
    throw std::runtime_error("cannot write the workflow");
  }
}

ProgressListener::ProgressListener() {
  m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so bind picks a free one and getsockname reads it back into the same
  // structure.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
      || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  m_port = ntohs(address.sin_port);
  m_thread = std::thread([this] {
    // Polls so that text() can stop a wait for a connection that never comes
    // without losing one that is already queued.
    int connection = -1;
    while (connection < 0) {
      // The flag is read before the poll, not after. Once a stop is seen, one last poll without
      // waiting still picks up a connection that was queued before the stop.
      const bool stopping = m_stop.load();
      pollfd waiting{m_listener, POLLIN, 0};
      if (::poll(&waiting, 1, stopping ? 0 : 20) > 0) {
        connection = ::accept(m_listener, nullptr, nullptr);
      } else if (stopping) {
        return;
      }
    }
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n > 0) {
        // Written without a lock, because text() reads it only after joining this thread.
        m_text.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    ::close(connection);
  });
}

ProgressListener::~ProgressListener() {
  // The join must come before the close, since the thread polls that socket, and a std::thread
  // still joinable when destroyed ends the program.
  m_stop = true;
  if (m_thread.joinable()) {
    m_thread.join();
  }
  ::close(m_listener);
}

std::string ProgressListener::text() {
  // The stop only ends the wait for a connection. Once one is accepted, the join lasts until the
  // sender closes it.
  m_stop = true;
  if (m_thread.joinable()) {
    m_thread.join();
  }
  return m_text;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  // A final line break adds no empty line at the end, so "a\n" gives one line.
  while (std::getline(stream, line)) {
    lines.push_back(line);
  }
  return lines;
}

bool isLogRecord(const std::string& line) {
  // Matches a line such as "[12:34:56.789] <-1> [vantora.run] text"; a record with nothing after
  // the channel does not match and would count as progress.
  static const std::regex record(R"(^\[\d\d:\d\d:\d\d\.\d\d\d\] <-?\d> \[[a-z.]+\] .+$)");
  return std::regex_match(line, record);
}

std::vector<std::string> progressLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const auto& line : linesOf(text)) {
    if (!isLogRecord(line)) {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace vantora::test
