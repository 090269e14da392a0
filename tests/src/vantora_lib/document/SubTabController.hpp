#ifndef TESTS_SRC_VANTORA_LIB_DOCUMENT_SUBTABCONTROLLER_HPP
#define TESTS_SRC_VANTORA_LIB_DOCUMENT_SUBTABCONTROLLER_HPP

// A tab with three sub-tabs, built in place of a placeholder, that counts how
// often it was built and remembers the pages it was asked for.

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <QLabel>

#include <vector>

namespace vantora::test {

class SubTabController : public MainTabController
{
 public:
  explicit SubTabController(const QString& label) : MainTabController(new MainTabView(label, MainTabView::SUB_TABS)) {
    ++built;
    mainTabView()->addSubTab("First", 0);
    mainTabView()->addSubTab("Second", 1);
    mainTabView()->addSubTab("Third", 2);
    connect(mainTabView(), &MainTabView::tabSelected, this, &SubTabController::setSubTab);
    connect(this, &MainTabController::toggleUnitsClicked, this, [this] { ++unitChanges; });
    live = this;
  }
  ~SubTabController() override {
    if (live == this) {
      live = nullptr;
    }
  }

  void setSubTab(int index) override {
    pages.push_back(index);
    auto* page = new QLabel(QStringLiteral("Page %1").arg(index));
    adoptQObject(page);
    mainTabView()->setSubTabView(page);
  }

  static std::unique_ptr<MainTabController> make(const MainTabRow& row, const MainTabContext& /*context*/) {
    return std::make_unique<SubTabController>(QString::fromLatin1(row.label));
  }

  std::vector<int> pages;
  int unitChanges = 0;

  static inline int built = 0;
  static inline SubTabController* live = nullptr;
};

// Puts the sub-tab controller in place of tab `id` for its lifetime.
class ReplacedTab
{
 public:
  explicit ReplacedTab(int id) : m_id(id) {
    SubTabController::built = 0;
    replaceMainTabFactory(id, &SubTabController::make);
  }
  ~ReplacedTab() { replaceMainTabFactory(m_id, nullptr); }
  ReplacedTab(const ReplacedTab&) = delete;
  ReplacedTab& operator=(const ReplacedTab&) = delete;

 private:
  int m_id;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_DOCUMENT_SUBTABCONTROLLER_HPP
