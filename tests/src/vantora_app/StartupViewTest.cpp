// The start-up chooser and its menu bar, as classes on their own.

#include "AppFixture.hpp"

#include <vantora_app/StartupMenu.hpp>
#include <vantora_app/StartupView.hpp>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // The view needs only an application with the shell's images.
  class StartupScreen : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      startApp();
    }
  };

  // Finds the pane through whichever title is on show, so it works for both templates. Gives null
  // when neither title is present, which callers must check.
  QWidget* detailsPane(StartupView& view) {
    // The pane holds the details' title label.
    for (auto* label : view.findChildren<QLabel*>()) {
      if (label->text() == "Empty Building Model" || label->text() == "Building Model From Wizard") {
        return label->parentWidget();
      }
    }
    return nullptr;
  }

  // Searches depth first and returns the first match in menu order. The text must match exactly,
  // ampersand included: "&New" is found, "New" is not.
  QAction* findAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) {
        return action;
      }
      if (action->menu() != nullptr) {
        if (QAction* inner = findAction(action->menu(), text)) {
          return inner;
        }
      }
    }
    return nullptr;
  }

}  // namespace

TEST_F(StartupScreen, theTemplateListShowsTwoIconsWithTitlesAsToolTips) {
  TemplateListModel model;
  // Exercises the model's index and row rules as soon as it is attached. In Warning mode a breach
  // is logged and does not by itself fail the test.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  ASSERT_EQ(2, model.rowCount());
  const QString titles[] = {"Empty Building Model", "Building Model From Wizard"};
  for (int row = 0; row < 2; ++row) {
    const QModelIndex index = model.index(row, 0);
    // An invalid display value leaves the list with the icon alone; the title is reachable as the
    // tool tip.
    EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());
    EXPECT_EQ(titles[row], model.data(index, Qt::ToolTipRole).toString());
    EXPECT_FALSE(model.data(index, Qt::WhatsThisRole).toString().isEmpty());
    EXPECT_EQ(QSize(100, 100), model.data(index, Qt::SizeHintRole).toSize());
    const QPixmap icon = model.data(index, Qt::DecorationRole).value<QPixmap>();
    EXPECT_FALSE(icon.isNull());
    // The longer side may be 85 at most, which leaves at least 15 pixels of the 100 pixel cell
    // free.
    EXPECT_LE(std::max(icon.width(), icon.height()), 85);
    EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEnabled, model.flags(index));
  }
  EXPECT_FALSE(model.data(QModelIndex(), Qt::ToolTipRole).isValid());
}

TEST_F(StartupScreen, chooseMakesAnEmptyModelOrSaysTheWizardIsNotThere) {
  StartupView view;
  EXPECT_EQ(QSize(800, 500), view.sizeHint());
  QSignalSpy chosen(&view, &StartupView::newFromTemplate);
  auto* list = view.findChild<QListView*>();
  QPushButton* choose = nullptr;
  for (auto* button : view.findChildren<QPushButton*>()) {
    if (button->text() == "Choose") {
      choose = button;
    }
  }
  ASSERT_NE(nullptr, choose);

  // No row has been picked by the test yet, so this click checks that the view's initial state
  // already stands for the empty model.
  choose->click();
  ASSERT_EQ(1, chosen.size());
  EXPECT_EQ(NEWFROM_EMPTY, chosen.at(0).at(0).value<NewFromTemplateEnum>());

  // Row 1 is the wizard. Its click must bring up the box and leave the spy's count at 1, which
  // shows that no second signal went out.
  list->setCurrentIndex(list->model()->index(1, 0));
  dialogs().clickButton(QString(), QMessageBox::Ok);
  choose->click();
  EXPECT_EQ(1, chosen.size());
  EXPECT_EQ("Sorry the wizard option is not available yet.", dialogs().shown().back().text);
}

TEST_F(StartupScreen, theDetailsPaneShowsOnlyTheLastChosenTemplate) {
  StartupView view;
  view.showDetailsForItem(view.findChild<QListView*>()->model()->index(1, 0));
  view.showDetailsForItem(view.findChild<QListView*>()->model()->index(0, 0));
  // Widgets given to deleteLater() stay children until their deferred delete is delivered, and no
  // event loop runs here to do it. Without this line the wizard's labels could still be found and
  // the counts of 1 would fail.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QWidget* pane = detailsPane(view);
  ASSERT_NE(nullptr, pane);
  const auto labels = pane->findChildren<QLabel*>();
  ASSERT_EQ(1, labels.size());
  EXPECT_EQ("Empty Building Model", labels[0]->text());
  const auto texts = pane->findChildren<QTextEdit*>();
  ASSERT_EQ(1, texts.size());
  EXPECT_TRUE(texts[0]->isReadOnly());
  EXPECT_TRUE(texts[0]->toPlainText().startsWith("Create a new empty building model."));
}

TEST_F(StartupScreen, openAndImportButtonsEmitTheirSignals) {
  StartupView view;
  QSignalSpy open(&view, &StartupView::openClicked);
  QSignalSpy import(&view, &StartupView::importClicked);
  // Clicks the tool buttons without telling them apart. The counts then show that each signal has
  // one button: a second one for the same signal would give 2.
  for (auto* button : view.findChildren<QToolButton*>()) {
    button->click();
  }
  EXPECT_EQ(1, open.size());
  EXPECT_EQ(1, import.size());
}

TEST_F(StartupScreen, eachMenuEntryEmitsItsSignal) {
  StartupMenu menu;
  // Direct children only, so that nested submenus do not add to the two top-level menus or shift
  // their order.
  const auto menus = menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(2, menus.size());
  EXPECT_EQ("&File", menus[0]->title());
  EXPECT_EQ("&Help", menus[1]->title());

  // Holding the signals as member pointers lets one loop check every entry. The texts keep their
  // ampersands because findAction() compares them literally.
  const std::vector<std::pair<QString, void (StartupMenu::*)()>> entries = {
    {"&New", &StartupMenu::newClicked},
    {"&Open", &StartupMenu::loadFileClicked},
    {"IDF", &StartupMenu::importClicked},
    {"gbXML", &StartupMenu::importgbXMLClicked},
    {"SDD", &StartupMenu::importSDDClicked},
    {"IFC", &StartupMenu::importIFCClicked},
    {"E&xit", &StartupMenu::exitClicked},
    {"Vantora &Help", &StartupMenu::helpClicked},
    {"Check For &Update", &StartupMenu::checkForUpdateClicked},
    {"&About", &StartupMenu::aboutClicked},
  };
  for (const auto& [text, signal] : entries) {
    QAction* action = findAction(menus[0], text);
    if (action == nullptr) {
      action = findAction(menus[1], text);
    }
    ASSERT_NE(nullptr, action) << text.toStdString();
    // A new spy for each entry counts a single trigger, so an entry wired to its signal twice
    // would show 2.
    QSignalSpy spy(&menu, signal);
    action->trigger();
    EXPECT_EQ(1, spy.size()) << text.toStdString();
  }
  // Compared with Qt's standard keys rather than fixed letters, since these differ between
  // platforms.
  EXPECT_EQ(QKeySequence(QKeySequence::New), findAction(menus[0], "&New")->shortcut());
  EXPECT_EQ(QKeySequence(QKeySequence::Quit), findAction(menus[0], "E&xit")->shortcut());
}

}  // namespace vantora::test
