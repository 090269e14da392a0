#ifndef TESTS_SUPPORT_SCRIPTEDDIALOGS_HPP
#define TESTS_SUPPORT_SCRIPTEDDIALOGS_HPP

// Test stand-in for DialogService: answers dialogs from a queue the test
// fills, in order, and installs itself for its lifetime. A dialog that is not
// the next expected one (kind and title) goes to the failure reporter (a test
// passes one that calls ADD_FAILURE) and is answered as if cancelled; expected
// dialogs that never came are reported when the script is destroyed. A
// dialog that may or may not come, at any point, gets a standing answer.

#include <model_editor/DialogService.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vantora {

class ScriptedDialogs : public DialogService
{
 public:
  enum class Kind
  {
    Question,
    Information,
    Warning,
    Critical,
    MessageBox,
    Dialog,
    Text,
    Color,
    OpenFileName,
    SaveFileName,
    ExistingDirectory
  };

  using FailureReporter = std::function<void(const QString& message)>;

  explicit ScriptedDialogs(FailureReporter reportFailure);
  ~ScriptedDialogs() override;

  // The script, in the order the dialogs must come. Each returns *this.
  ScriptedDialogs& answerQuestion(const QString& title, QMessageBox::StandardButton button);
  // Information, Warning or Critical.
  ScriptedDialogs& acknowledge(Kind kind, const QString& title, QMessageBox::StandardButton button = QMessageBox::Ok);
  // exec(QMessageBox&): clicks the box's standard button, or its button with this text ('&' ignored).
  ScriptedDialogs& clickButton(const QString& title, QMessageBox::StandardButton button);
  ScriptedDialogs& clickButton(const QString& title, const QString& buttonText);
  // exec(QDialog&): `answer` may fill the dialog in and returns its result code.
  ScriptedDialogs& answerDialog(const QString& title, std::function<int(QDialog&)> answer);
  ScriptedDialogs& answerText(const QString& title, const QString& text, bool accepted = true);
  ScriptedDialogs& answerColor(const QString& title, const QColor& color);
  // OpenFileName, SaveFileName or ExistingDirectory; an empty path is a cancel.
  ScriptedDialogs& answerPath(Kind kind, const QString& title, const QString& path);
  // Answers, whenever it comes and as often, a dialog of this kind and title
  // whose text holds `textPart`, unless it is the script's next one; it is
  // not a failure when it never comes. Such dialogs are listed in
  // answeredWhenever(), not in shown().
  ScriptedDialogs& answerWhenever(Kind kind, const QString& title, const QString& textPart,
                                  QMessageBox::StandardButton button);
  // Every box shown through exec(QMessageBox&) from now on is handed to
  // `look` (to take its picture, say), shown, before it is answered.
  ScriptedDialogs& lookAtBoxes(std::function<void(QMessageBox&)> look);
  // `meanwhile` runs while each dialog from now on is up, before its answer:
  // what the event loop of a real one could do then (a document closing).
  ScriptedDialogs& whileShown(std::function<void(const QString& title)> meanwhile);

  struct Shown
  {
    Kind kind;
    QString title;
    QString text;
    // Of a box shown through exec(QMessageBox&).
    QString informativeText;
    QString detailedText;
  };
  // Every dialog asked for so far, expected or not, but for those given a standing answer.
  const std::vector<Shown>& shown() const { return m_shown; }
  const std::vector<Shown>& answeredWhenever() const { return m_answeredWhenever; }
  int pending() const { return static_cast<int>(m_script.size()); }

  QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) override;
  QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) override;
  QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton) override;
  QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) override;
  int exec(QMessageBox& box) override;
  int exec(QDialog& dialog) override;
  QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                  const QString& text, bool* ok) override;
  QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
                  QColorDialog::ColorDialogOptions options) override;
  QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          QString* selectedFilter, QFileDialog::Options options) override;
  QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          QString* selectedFilter, QFileDialog::Options options) override;
  QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                               QFileDialog::Options options) override;

  static QString kindName(Kind kind);

 private:
  struct Answer
  {
    Answer(Kind kind, QString title) : kind(kind), title(std::move(title)) {}

    Kind kind;
    QString title;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString text;
    bool accepted = true;
    QColor color;
    std::function<int(QDialog&)> dialog;
  };

  struct StandingAnswer
  {
    Answer answer;
    QString textPart;
  };

  ScriptedDialogs& expect(Answer answer);
  // The next answer when it is for this kind and title; otherwise reports and answers nothing.
  std::optional<Answer> take(Kind kind, const QString& title, const QString& text);
  QMessageBox::StandardButton messageAnswer(Kind kind, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons);
  QString pathAnswer(Kind kind, const QString& caption);

  FailureReporter m_reportFailure;
  std::deque<Answer> m_script;
  std::vector<StandingAnswer> m_standing;
  std::vector<Shown> m_shown;
  std::vector<Shown> m_answeredWhenever;
  // The list take() put the last dialog in.
  std::vector<Shown>* m_lastListed = &m_shown;
  std::function<void(QMessageBox&)> m_lookAtBox;
  std::function<void(const QString& title)> m_whileShown;
};

}  // namespace vantora

#endif  // TESTS_SUPPORT_SCRIPTEDDIALOGS_HPP
