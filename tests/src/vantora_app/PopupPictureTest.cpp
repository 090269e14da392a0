// The built program in a real X window, before any web page exists: its first
// questions and a menu are drawn on the screen, not left as black rectangles.
// Each case starts a virtual display of its own (Xvfb), with or without a
// window manager, and reads the screen back through X, as a person sees it.

#include "AppFixture.hpp"
#include "ChildProcesses.hpp"
#include "support/DistinctColours.hpp"
#include "support/BuildPaths.hpp"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <csignal>
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantora::test {

namespace {

  constexpr int kWaitMs = 60000;

  // Waits on `done` without a Qt event loop (the test has no application),
  // letting `process` report what it printed.
  bool pollUntil(const std::function<bool()>& done, QProcess* process = nullptr) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > kWaitMs) {
        return false;
      }
      if (process != nullptr) {
        process->waitForReadyRead(50);
      } else {
        QTest::qSleep(50);
      }
    }
    return true;
  }

  template <typename Reply>
  using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

  template <typename Reply>
  ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
  }

  // What the test reads of the display's windows and pixels.
  class Screen
  {
   public:
    struct Window
    {
      xcb_window_t id = 0;
      QString title;
      QRect rect;  // on the screen
      bool popup = false;
      // The root's child this window is in (the window itself, or a window
      // manager's frame), and whether a later child covers part of it.
      xcb_window_t topLevel = 0;
      bool covered = false;
    };

    explicit Screen(const QString& display) : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
      if (isOpen()) {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
      }
    }
    ~Screen() { xcb_disconnect(m_connection); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool isOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    // Every viewable window at any depth, top-level first in stacking order.
    std::vector<Window> windows() {
      std::vector<Window> found;
      const std::vector<xcb_window_t> topLevels = children(m_root);
      std::vector<QRect> topRects;
      for (const xcb_window_t topLevel : topLevels) {
        topRects.push_back(viewable(topLevel) ? rectOf(topLevel) : QRect());
      }
      for (std::size_t i = 0; i < topLevels.size(); ++i) {
        if (topRects[i].isNull()) {
          continue;
        }
        bool covered = false;
        for (std::size_t above = i + 1; above < topLevels.size(); ++above) {
          covered = covered || topRects[above].intersects(topRects[i]);
        }
        collect(topLevels[i], topLevels[i], covered, found);
      }
      return found;
    }

    // The screen's pixels in `rect`.
    QImage picture(const QRect& rect) {
      auto reply = owned(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        nullptr));
      if (!reply || reply->depth != 24) {
        return {};
      }
      // 24 bits in 32 per pixel, as QImage's RGB32 keeps them.
      const QImage image(xcb_get_image_data(reply.get()), rect.width(), rect.height(), rect.width() * 4,
                         QImage::Format_RGB32);
      return image.copy();
    }

    // Whether a window manager has taken the display.
    bool hasWindowManager() {
      auto reply = owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
      return reply && xcb_get_property_value_length(reply.get()) > 0;
    }

   private:
    std::vector<xcb_window_t> children(xcb_window_t window) {
      std::vector<xcb_window_t> result;
      auto reply = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
      if (reply) {
        const xcb_window_t* begin = xcb_query_tree_children(reply.get());
        result.assign(begin, begin + xcb_query_tree_children_length(reply.get()));
      }
      return result;
    }

    bool viewable(xcb_window_t window) {
      auto reply = owned(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
      return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    bool overrideRedirect(xcb_window_t window) {
      auto reply = owned(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
      return reply && reply->override_redirect != 0;
    }

    QRect rectOf(xcb_window_t window) {
      auto geometry = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
      auto position = owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
      if (!geometry || !position) {
        return {};
      }
      return {position->dst_x, position->dst_y, geometry->width, geometry->height};
    }

    xcb_atom_t atom(const char* name) {
      auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
      return reply ? reply->atom : XCB_ATOM_NONE;
    }

    QString title(xcb_window_t window) {
      auto reply = owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024), nullptr));
      if (!reply) {
        return {};
      }
      return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    }

    void collect(xcb_window_t window, xcb_window_t topLevel, bool covered, std::vector<Window>& found) {
      if (!viewable(window)) {
        return;
      }
      found.push_back({window, title(window), rectOf(window), overrideRedirect(window), topLevel, covered});
      for (const xcb_window_t child : children(window)) {
        collect(child, topLevel, covered, found);
      }
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
  };

  // A process of the test's own that ends with it.
  class Child
  {
   public:
    ~Child() { stop(); }
    QProcess& process() { return m_process; }
    void stop() {
      if (m_process.state() == QProcess::NotRunning) {
        return;
      }
      const std::vector<qint64> children = childProcesses(m_process.processId());
      m_process.kill();
      m_process.waitForFinished();
      for (const qint64 child : children) {
        ::kill(static_cast<pid_t>(child), SIGKILL);
      }
    }

   private:
    QProcess m_process;
  };

  struct Case
  {
    const char* name;
    const char* windowManager;  // nullptr for none
  };

  class PopupPictureTest
    : public AppFixture
    , public ::testing::WithParamInterface<Case>
  {
   protected:
    // Starts Xvfb, which picks a free display and names it; empty when it cannot.
    QString startDisplay() {
      const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
      if (xvfb.isEmpty()) {
        return {};
      }
      QProcess& server = m_display.process();
      server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      QByteArray number;
      pollUntil(
        [&] {
          number += server.readAllStandardOutput();
          return number.contains('\n') || server.state() == QProcess::NotRunning;
        },
        &server);
      return number.contains('\n') ? ":" + QString::fromLatin1(number.trimmed()) : QString();
    }

    QProcessEnvironment environmentOn(const QString& display) const {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("DISPLAY", display);
      environment.insert("QT_QPA_PLATFORM", "xcb");
      environment.insert("HOME", home());
      environment.insert("XDG_CONFIG_HOME", settingsDir());
      environment.insert("XDG_DATA_HOME", home() + "/.local/share");
      environment.insert("XDG_CACHE_HOME", home() + "/.cache");
      environment.remove("XDG_RUNTIME_DIR");
      return environment;
    }

    // The first viewable window titled `title`.
    static std::optional<Screen::Window> titled(const std::vector<Screen::Window>& windows, const QString& title) {
      for (const auto& window : windows) {
        if (window.title == title) {
          return window;
        }
      }
      return std::nullopt;
    }

    // Waits until `window` shows more than one colour on the screen; saves the picture.
    void expectDrawn(Screen& screen, const Screen::Window& window, const QString& name) {
      QImage picture;
      const bool drawn = pollUntil([&] {
        picture = screen.picture(window.rect);
        return distinctColours(picture) > 1;
      });
      const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
      QDir().mkpath(folder);
      picture.save(folder + "/popup_" + name + "_" + GetParam().name + ".png");
      EXPECT_TRUE(drawn) << name.toStdString() << " stays one colour: " << distinctColours(picture) << " in "
                         << window.rect.width() << "x" << window.rect.height();
      EXPECT_FALSE(window.covered) << name.toStdString() << " is behind another window";
    }

    void press(const QString& display, const QStringList& arguments) {
      QProcess tool;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("DISPLAY", display);
      tool.setProcessEnvironment(environment);
      tool.start(m_xdotool, arguments);
      EXPECT_TRUE(tool.waitForFinished(kWaitMs));
      EXPECT_EQ(0, tool.exitCode()) << arguments.join(' ').toStdString();
    }

    QString m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    Child m_display;
    Child m_windowManager;
    Child m_program;
  };

  // The first question of a fresh profile (after the notice that the results
  // measure is missing, where it is), then the File menu.
  TEST_P(PopupPictureTest, theFirstQuestionsAndAMenuAreDrawnBeforeAnyWebPage) {
    if (m_xdotool.isEmpty()) {
      GTEST_SKIP() << "xdotool is not installed: no keys or clicks for the program";
    }
    const QString display = startDisplay();
    if (display.isEmpty()) {
      GTEST_SKIP() << "no virtual display: Xvfb is not installed or did not start";
    }
    Screen screen(display);
    ASSERT_TRUE(screen.isOpen()) << display.toStdString();
    if (GetParam().windowManager != nullptr) {
      const QString manager = QStandardPaths::findExecutable(QString::fromLatin1(GetParam().windowManager));
      if (manager.isEmpty()) {
        GTEST_SKIP() << GetParam().windowManager << " is not installed";
      }
      m_windowManager.process().setProcessEnvironment(environmentOn(display));
      m_windowManager.process().start(manager, {});
      ASSERT_TRUE(pollUntil([&] { return screen.hasWindowManager(); })) << "the window manager did not start";
    }

    // A profile as fresh as a new user's, but for the library list and the update check.
    store().remove("analyticsId");
    m_program.process().setProcessEnvironment(environmentOn(display));
    m_program.process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.process().start(QString::fromUtf8(vantora::test::applicationProgram()), {});
    ASSERT_TRUE(m_program.process().waitForStarted());

    const QString notice = QStringLiteral("Vantora Results Measure Not Found");
    const QString question = QStringLiteral("Allow Analytics");
    std::optional<Screen::Window> shown;
    bool noticeSeen = false;
    const bool asked = pollUntil([&] {
      const auto windows = screen.windows();
      if (!noticeSeen) {
        if (const auto box = titled(windows, notice)) {
          noticeSeen = true;
          expectDrawn(screen, *box, "results_measure_notice");
          press(display, {"key", "Return"});
        }
      }
      shown = titled(windows, question);
      return shown.has_value() || m_program.process().state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(asked && shown) << "the analytics question did not come";
    expectDrawn(screen, *shown, "analytics_question");

    // No: the box goes, and the main window takes the click on its menu bar.
    press(display, {"key", "Escape"});
    std::optional<Screen::Window> mainWindow;
    ASSERT_TRUE(pollUntil([&] {
      const auto windows = screen.windows();
      // The largest titled window: the wait dialog, where it is still mapped, is smaller.
      mainWindow.reset();
      for (const auto& window : windows) {
        const auto area = [](const QRect& r) { return r.width() * r.height(); };
        if (!window.popup && !window.title.isEmpty() && (!mainWindow || area(window.rect) > area(mainWindow->rect))) {
          mainWindow = window;
        }
      }
      return !titled(windows, question) && mainWindow;
    })) << "the question stayed, or no main window";
    const std::vector<Screen::Window> before = screen.windows();
    press(display, {"mousemove", QString::number(mainWindow->rect.x() + 18), QString::number(mainWindow->rect.y() + 9), "click",
                    "1"});
    std::optional<Screen::Window> menu;
    ASSERT_TRUE(pollUntil([&] {
      for (const auto& window : screen.windows()) {
        const bool isNew = std::none_of(before.begin(), before.end(), [&](const auto& w) { return w.id == window.id; });
        if (isNew && window.popup && window.rect.height() > 50) {
          menu = window;
        }
      }
      return menu.has_value();
    })) << "the File menu did not open";
    expectDrawn(screen, *menu, "file_menu");
  }

  INSTANTIATE_TEST_SUITE_P(Displays, PopupPictureTest,
                           ::testing::Values(Case{"no_window_manager", nullptr}, Case{"openbox", "openbox"}),
                           [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vantora::test
