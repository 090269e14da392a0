#include "ProgramEntry.hpp"

#include "Environment.hpp"
#include "LoopbackPort.hpp"
#include "TerminationSignals.hpp"
#include "VantoraApp.hpp"

#include <vantora_lib/ApplicationResources.hpp>
#include <vantora_lib/WebEngineFlags.hpp>

#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantora {

namespace {

  const char* const kMainChannel = "VantoraApp.main";
  const char* const kFontChannel = "VantoraApp.main.QFont";

  bool isSetAndNotEmpty(const char* name) {
    const auto value = environmentValue(name);
    return value && !value->empty();
  }

  void writeMessage(const char* format, const QMessageLogContext& context, const QByteArray& text) {
    std::fprintf(stderr, format, text.constData(), context.file ? context.file : "", context.line,
                 context.function ? context.function : "");
  }

  // The command line of a pass: Qt takes its own options out of the array it
  // is given, and the next pass must see the whole command line again.
  class Arguments
  {
   public:
    Arguments(int argc, char** argv) : m_original(argv, argv + argc) {}
    // The whole command line again, for the next application object.
    void renew() {
      m_argv = m_original;
      m_argv.push_back(nullptr);
      m_argc = static_cast<int>(m_original.size());
    }
    int& argc() { return m_argc; }
    char** argv() { return m_argv.data(); }
    // Everything after the program, for a new process.
    QStringList forRelaunch() const {
      QStringList arguments;
      for (std::size_t i = 1; i < m_original.size(); ++i) {
        arguments << QString::fromLocal8Bit(m_original[i]);
      }
      return arguments;
    }

   private:
    std::vector<char*> m_original;
    std::vector<char*> m_argv;
    int m_argc = 0;
  };

  // Shows the escaped exception; true when the user asks for a relaunch.
  bool offerRelaunch(const std::exception_ptr& failure) {
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      logFree(Fatal, "Vantora", std::string("An unhandled exception has occurred: ") + e.what());
      box.setWindowTitle(QCoreApplication::translate("vantora::VantoraApp", "Unhandled Exception"));
      box.setText(QCoreApplication::translate("vantora::VantoraApp", "An unhandled exception has occurred."));
      // A message that carries a file name or a program's output shows as written.
      const QString message = QString::fromLocal8Bit(e.what());
      box.setInformativeText(Qt::mightBeRichText(message) ? Qt::convertFromPlainText(message) : message);
    } catch (...) {
      logFree(Fatal, "Vantora", "An unknown exception has occurred.");
      box.setWindowTitle(QCoreApplication::translate("vantora::VantoraApp", "Unknown Exception"));
      box.setText(QCoreApplication::translate("vantora::VantoraApp", "An unknown exception has occurred."));
    }
    box.setStandardButtons(QMessageBox::Retry | QMessageBox::Close);
    box.button(QMessageBox::Retry)->setText(QCoreApplication::translate("vantora::VantoraApp", "Relaunch"));
    DialogService::instance().exec(box);
    return box.clickedButton() == box.button(QMessageBox::Retry);
  }

  void logToolkitDetails() {
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Muli-Regular.ttf")) >= 0) {
      logFree(Debug, kFontChannel, "Adding font worked");
    } else {
      logFree(Debug, kFontChannel, "Adding font did not work");
    }
    logFree(Trace, kFontChannel, "Available Font families:");
    for (const QString& family : QFontDatabase::families()) {
      logFree(Trace, kFontChannel, "* " + toString(family));
    }
    logFree(Info, kMainChannel,
            "LibraryExecutablesPath: " + toString(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)));
    logFree(Info, kMainChannel, "DataPath: " + toString(QLibraryInfo::path(QLibraryInfo::DataPath)));
    logFree(Info, kMainChannel, "TranslationsPath: " + toString(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }

}  // namespace

std::chrono::steady_clock::time_point sleepDeadline(std::chrono::steady_clock::time_point now, long long seconds) {
  using Clock = std::chrono::steady_clock;
  const auto room = std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::max() - now).count();
  if (seconds >= room) {
    return Clock::time_point::max();
  }
  return now + std::chrono::seconds(seconds);
}

void verboseMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray text = message.toLocal8Bit();
  switch (type) {
    case QtDebugMsg:
      writeMessage("Debug: %s (%s:%u, %s)\n", context, text);
      break;
    case QtInfoMsg:
      writeMessage("Info: %s (%s:%u, %s)\n", context, text);
      break;
    case QtWarningMsg:
      writeMessage("Warning: %s (%s:%u, %s)\n", context, text);
      break;
    case QtCriticalMsg:
      writeMessage("Critical: %s (%s:%u, %s)\n", context, text);
      break;
    case QtFatalMsg:
      writeMessage("Fatal: %s (%s:%u, %s)\n", context, text);
      std::abort();
  }
}

void quietMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  const QByteArray text = message.toLocal8Bit();
  switch (type) {
    case QtCriticalMsg:
      std::fprintf(stderr, "Critical: %s\n", text.constData());
      break;
    case QtFatalMsg:
      std::fprintf(stderr, "Fatal: %s\n", text.constData());
      std::abort();
    default:
      break;
  }
}

ProcessSetup setUpProcess(int argc, char** argv, const ProgramOptions& options) {
  registerApplicationResources();

  ProcessSetup setup;
  setup.debugMode = isSetAndNotEmpty("VANTORA_APPLICATION_DEBUG");
  LogSink standardOut = Logger::instance().standardOutLogger();
  if (setup.debugMode) {
    if (const auto sleep = environmentValue("VANTORA_APPLICATION_SLEEP_AT_START"); sleep && !sleep->empty()) {
      const long long seconds = parseCInteger(*sleep).value_or(60);
      logFree(Warn, kMainChannel, "Will sleep for " + std::to_string(seconds) + " seconds now");
      if (seconds > 0) {
        const auto deadline = sleepDeadline(std::chrono::steady_clock::now(), seconds);
        if (options.sleepUntil) {
          options.sleepUntil(deadline);
        } else {
          std::this_thread::sleep_until(deadline);
        }
      }
    }
    qInstallMessageHandler(verboseMessageHandler);
    standardOut.setLogLevel(Debug);
  } else {
    qInstallMessageHandler(quietMessageHandler);
    standardOut.setLogLevel(Warn);
  }

  useWebEngineFlags();

  // The geometry editor waits for its page's answers inside the event loop. GLib's
  // dispatcher never delivers them there, so each call would wait out its time-out;
  // Qt's own dispatcher does. Must be set before the application object exists.
  if (!environmentValue("QT_NO_GLIB")) {
    qputenv("QT_NO_GLIB", "1");
  }

  if (const auto logFile = environmentValue("VANTORA_APPLICATION_LOGFILE_PATH")) {
    // The logger keeps the sink for the rest of the process.
    FileLogSink sink(toPath(QString::fromUtf8(logFile->c_str())));
    sink.setLogLevel(setup.debugMode ? Debug : Warn);
  }

  logFree(Debug, kMainChannel, "main received argc=" + std::to_string(argc) + " arguments");
  for (int i = 0; i < argc; ++i) {
    logFree(Debug, kMainChannel, "Argument " + std::to_string(i) + "=" + argv[i]);
  }
  return setup;
}

int runProgram(int argc, char** argv, const ProgramOptions& options) {
  const ProcessSetup setup = setUpProcess(argc, argv, options);
  Arguments arguments(argc, argv);

  for (;;) {
    // The embedded pages' debugger would let any local process into them: debug mode only.
    if (setup.debugMode) {
      const auto port = environmentValue("QTWEBENGINE_REMOTE_DEBUGGING");
      if (!port || port->empty()) {
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray::number(freeLoopbackPort()));
      }
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Only takes effect before the application object exists.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The names are set before the application exists too: its base class
    // reads settings of its own while it is built.
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(VantoraApp::kOrganizationDomain));
    QCoreApplication::setOrganizationName(QString::fromLatin1(VantoraApp::kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(VantoraApp::kApplicationName));

    std::optional<VantoraApp> app;
    arguments.renew();
    app.emplace(arguments.argc(), arguments.argv());
    ApplicationSingleton::instance().setApplication(&*app);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    logToolkitDetails();
    // Ended from outside, the pass keeps the unsaved work as an exception
    // does and ends in order; work already queued (a modified mark) runs first.
    std::optional<TerminationSignals> termination(std::in_place);
    QObject::connect(&*termination, &TerminationSignals::received, &*app, [&app](int signalNumber) {
      QTimer::singleShot(0, &*app, [&app, signalNumber] { app->quitOnSignal(signalNumber); });
    });
    if (options.onApplicationBuilt) {
      options.onApplicationBuilt(*app);
    }

    int result = 0;
    if (!app->hasUnhandledException()) {
      result = app->exec();
    }
    const std::exception_ptr failure = app->takeUnhandledException();
    if (!failure) {
      model::AccessPolicyStore::instance().clear();
      termination.reset();
      app.reset();
      return result;
    }

    // The work is safe before the user is asked: Close ends the program.
    app->keepRecoveryCopies();
    const bool relaunch = offerRelaunch(failure);
    const QString program = QCoreApplication::applicationFilePath();
    model::AccessPolicyStore::instance().clear();
    termination.reset();
    app.reset();
    if (!relaunch) {
      return 0;
    }
    if (options.relaunchMode == RelaunchMode::NewProcess) {
      if (!DesktopServices::instance().startDetached(program, arguments.forRelaunch())) {
        logFree(Error, "Vantora", "Could not start " + toString(program) + " again");
      }
      return 0;
    }
  }
}

}  // namespace vantora
