// Changing the language from the menu: the restart it asks for rebuilds the
// document from its file, and unsaved changes are asked about first.

#include "AppFixture.hpp"

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  class LanguageChange : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      m_file = startOnSavedModel();
    }

    // Changes go to a language without a catalogue, so that the questions stay English.
    void TearDown() override {
      // The default locale is the process's.
      if (hasApp()) {
        app().switchLanguage("en");
      }
      AppFixture::TearDown();
    }

    std::size_t spaceCount() { return document()->model().getConcreteModelObjects<model::Space>().size(); }

    QString m_file;
  };

  // A modified document at the restart: what "Save Changes?" is answered, and what follows.
  struct ModifiedCase
  {
    const char* name;
    std::function<void(ScriptedDialogs&)> script;
    bool replaced;
    // Spaces of the document afterwards: the saved file has one, the edit adds one.
    std::size_t spaces;
  };

  std::ostream& operator<<(std::ostream& out, const ModifiedCase& c) {
    return out << c.name;
  }

  class ModifiedAtRestart
    : public LanguageChange
    , public ::testing::WithParamInterface<ModifiedCase>
  {
  };

}  // namespace

TEST_F(LanguageChange, theSameLanguageAsksNothing) {
  app().changeLanguage("en");
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(LanguageChange, noRestartKeepsTheDocumentInTheNewLanguage) {
  const auto before = document();
  dialogs().answerQuestion("Restart required", QMessageBox::No);
  app().changeLanguage("xx");
  EXPECT_EQ("A restart of the Vantora Application is required for language changes to be fully functionnal.\n"
            "Would you like to restart now?",
            dialogs().shown().back().text);
  EXPECT_EQ("xx", app().currentLanguage());
  EXPECT_EQ(before, document());
}

TEST_F(LanguageChange, aRestartOfAnUnmodifiedModelRevertsToItsFile) {
  runQueuedCalls();
  const auto before = document();
  dialogs().answerQuestion("Restart required", QMessageBox::Yes).answerQuestion("Revert to Saved", QMessageBox::Yes);
  app().changeLanguage("xx");
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_NE(before, document());
  EXPECT_EQ(m_file, document()->savePath());
}

TEST_P(ModifiedAtRestart, asksToSaveChangesBeforeTheDocumentIsRebuilt) {
  const ModifiedCase& c = GetParam();
  runQueuedCalls();
  const auto before = document();
  model::Space added(before->model());
  runQueuedCalls();
  ASSERT_TRUE(before->modified());

  dialogs().answerQuestion("Restart required", QMessageBox::Yes);
  c.script(dialogs());
  app().changeLanguage("xx");
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_EQ(c.replaced, before != document());
  EXPECT_EQ(c.spaces, spaceCount());
  // A rebuilt document opens on the Site tab, whose page adds the site, year
  // and climate-zone objects the saved file lacks; a kept one stays modified.
  if (!c.replaced) {
    EXPECT_TRUE(document()->modified());
  }
  EXPECT_EQ(m_file, document()->savePath());
}

INSTANTIATE_TEST_SUITE_P(
  Answers, ModifiedAtRestart,
  ::testing::Values(
    ModifiedCase{"cancel", [](ScriptedDialogs& d) { d.clickButton("Save Changes?", QMessageBox::Cancel); }, false, 2},
    // Saved, then rebuilt from the file just written.
    ModifiedCase{"save", [](ScriptedDialogs& d) { d.clickButton("Save Changes?", QMessageBox::Save); }, true, 2},
    ModifiedCase{"discard",
                 [](ScriptedDialogs& d) {
                   d.clickButton("Save Changes?", QMessageBox::Discard)
                     .answerQuestion("Revert to Saved", QMessageBox::Yes);
                 },
                 true, 1},
    ModifiedCase{"discardThenNoRevert",
                 [](ScriptedDialogs& d) {
                   d.clickButton("Save Changes?", QMessageBox::Discard)
                     .answerQuestion("Revert to Saved", QMessageBox::No);
                 },
                 false, 2}));

TEST_F(LanguageChange, aRestartOfAModelNeverSavedOffersANewOneAfterSaveChanges) {
  app().loadExampleModel();
  const auto example = document();
  example->markAsModified();
  dialogs()
    .answerQuestion("Restart required", QMessageBox::Yes)
    .clickButton("Save Changes?", QMessageBox::Discard)
    .answerQuestion("Revert to Saved", QMessageBox::Yes);
  app().changeLanguage("xx");
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_NE(example, document());
  EXPECT_TRUE(document()->savePath().isEmpty());
  EXPECT_EQ(0u, spaceCount());
}

}  // namespace vantora::test
