/*
 * Answers the program's dialogs from a queue that the test fills beforehand. The builder methods
 * append answers, and each dialog override reduces its call to a kind, a title and a text and
 * passes them to take(), which lists the dialog and hands out the matching answer. The override
 * then turns that answer into the return value its caller expects, or into a cancel when there is
 * none. Standing answers sit in a separate list that is never used up. Builder calls must come
 * before the dialog they are meant for.
 */
#include "ScriptedDialogs.hpp"

#include <QAbstractButton>
#include <QDialog>

#include <utility>

namespace vantora {

namespace {

  QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
  }

}  // namespace

ScriptedDialogs::ScriptedDialogs(FailureReporter reportFailure) : m_reportFailure(std::move(reportFailure)) {
  DialogService::install(this);
}

// Uninstalls first, then reports each answer still queued. Standing answers are not checked, as
// they need not be used.
ScriptedDialogs::~ScriptedDialogs() {
  DialogService::install(nullptr);
  for (const Answer& answer : m_script) {
    m_reportFailure(QStringLiteral("Expected %1 dialog '%2' was never shown").arg(kindName(answer.kind), answer.title));
  }
}

QString ScriptedDialogs::kindName(Kind kind) {
  switch (kind) {
    case Kind::Question:
      return QStringLiteral("question");
    case Kind::Information:
      return QStringLiteral("information");
    case Kind::Warning:
      return QStringLiteral("warning");
    case Kind::Critical:
      return QStringLiteral("critical");
    case Kind::MessageBox:
      return QStringLiteral("message box");
    case Kind::Dialog:
      return QStringLiteral("modal");
    case Kind::Text:
      return QStringLiteral("text input");
    case Kind::Color:
      return QStringLiteral("colour");
    case Kind::OpenFileName:
      return QStringLiteral("open file");
    case Kind::SaveFileName:
      return QStringLiteral("save file");
    case Kind::ExistingDirectory:
      return QStringLiteral("directory");
  }
  // Reached only for a value outside the enumeration.
  return QString();
}

ScriptedDialogs& ScriptedDialogs::expect(Answer answer) {
  m_script.push_back(std::move(answer));
  return *this;
}

ScriptedDialogs& ScriptedDialogs::answerQuestion(const QString& title, QMessageBox::StandardButton button) {
  return acknowledge(Kind::Question, title, button);
}

ScriptedDialogs& ScriptedDialogs::acknowledge(Kind kind, const QString& title, QMessageBox::StandardButton button) {
  Answer answer{kind, title};
  answer.button = button;
  return expect(std::move(answer));
}

ScriptedDialogs& ScriptedDialogs::clickButton(const QString& title, QMessageBox::StandardButton button) {
  return acknowledge(Kind::MessageBox, title, button);
}

// The non-empty text makes exec() look the button up by its label; an empty one would make it fall
// back to the standard button, here NoButton.
ScriptedDialogs& ScriptedDialogs::clickButton(const QString& title, const QString& buttonText) {
  Answer answer{Kind::MessageBox, title};
  answer.text = buttonText;
  return expect(std::move(answer));
}

ScriptedDialogs& ScriptedDialogs::answerDialog(const QString& title, std::function<int(QDialog&)> answer) {
  Answer scripted{Kind::Dialog, title};
  scripted.dialog = std::move(answer);
  return expect(std::move(scripted));
}

ScriptedDialogs& ScriptedDialogs::answerText(const QString& title, const QString& text, bool accepted) {
  Answer answer{Kind::Text, title};
  answer.text = text;
  answer.accepted = accepted;
  return expect(std::move(answer));
}

ScriptedDialogs& ScriptedDialogs::answerColor(const QString& title, const QColor& color) {
  Answer answer{Kind::Color, title};
  answer.color = color;
  return expect(std::move(answer));
}

ScriptedDialogs& ScriptedDialogs::answerPath(Kind kind, const QString& title, const QString& path) {
  Answer answer{kind, title};
  answer.text = path;
  return expect(std::move(answer));
}

// Bypasses expect(), so a standing answer neither counts in pending() nor holds a place in the
// script's order.
ScriptedDialogs& ScriptedDialogs::answerWhenever(Kind kind, const QString& title, const QString& textPart,
                                                 QMessageBox::StandardButton button) {
  Answer answer{kind, title};
  answer.button = button;
  m_standing.push_back({std::move(answer), textPart});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::whileShown(std::function<void(const QString& title)> meanwhile) {
  m_whileShown = std::move(meanwhile);
  return *this;
}

// Matches on kind and title alone for the script; the text matters only for standing answers.
// Whatever the outcome, the dialog is added to one of the two lists and m_lastListed points to
// that list, which exec(QMessageBox&) relies on.
std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(Kind kind, const QString& title, const QString& text) {
  // The script's front entry wins over a standing answer. Otherwise a standing answer for the same
  // dialog would leave that entry queued, and it would block every later one.
  const bool scriptedNext = !m_script.empty() && m_script.front().kind == kind && m_script.front().title == title;
  if (!scriptedNext) {
    // The first standing answer that fits is used, in the order they were added. An empty textPart
    // fits any text. This path returns before m_whileShown is called.
    for (const StandingAnswer& standing : m_standing) {
      if (standing.answer.kind == kind && standing.answer.title == title && text.contains(standing.textPart)) {
        m_answeredWhenever.push_back({kind, title, text, QString(), QString()});
        m_lastListed = &m_answeredWhenever;
        return standing.answer;
      }
    }
  }
  // Listed before the script is checked, so that shown() also holds dialogs that turn out to be
  // unexpected.
  m_shown.push_back({kind, title, text, QString(), QString()});
  m_lastListed = &m_shown;
  // Runs before the front entry is read, so an answer that the callback adds to an empty script
  // still serves this dialog.
  if (m_whileShown) {
    m_whileShown(title);
  }
  if (m_script.empty()) {
    m_reportFailure(QStringLiteral("Unexpected %1 dialog '%2': %3").arg(kindName(kind), title, text));
    return std::nullopt;
  }
  const Answer& next = m_script.front();
  // A mismatch leaves the front entry in place. With a question 'Save' queued, a warning 'Disk' is
  // reported and gets no answer, and a question 'Save' that follows is still answered.
  if (next.kind != kind || next.title != title) {
    m_reportFailure(QStringLiteral("Unexpected %1 dialog '%2' (%3) while the script expects the %4 dialog '%5'")
                      .arg(kindName(kind), title, text, kindName(next.kind), next.title));
    return std::nullopt;
  }
  // The copy must come before pop_front(), which destroys the element that next refers to.
  Answer answer = next;
  m_script.pop_front();
  return answer;
}

QMessageBox::StandardButton ScriptedDialogs::messageAnswer(Kind kind, const QString& title, const QString& text,
                                                           QMessageBox::StandardButtons buttons) {
  const auto answer = take(kind, title, text);
  if (!answer) {
    return QMessageBox::NoButton;
  }
  // A scripted button that the caller did not offer is reported rather than returned. The entry
  // has already left the script, so the next dialog is matched against the one after it.
  if (!buttons.testFlag(answer->button)) {
    m_reportFailure(QStringLiteral("The %1 dialog '%2' has no button %3")
                      .arg(kindName(kind), title)
                      .arg(static_cast<int>(answer->button)));
    return QMessageBox::NoButton;
  }
  return answer->button;
}

QMessageBox::StandardButton ScriptedDialogs::question(QWidget* /*parent*/, const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton /*defaultButton*/) {
  return messageAnswer(Kind::Question, title, text, buttons);
}

QMessageBox::StandardButton ScriptedDialogs::information(QWidget* /*parent*/, const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton /*defaultButton*/) {
  return messageAnswer(Kind::Information, title, text, buttons);
}

QMessageBox::StandardButton ScriptedDialogs::warning(QWidget* /*parent*/, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton /*defaultButton*/) {
  return messageAnswer(Kind::Warning, title, text, buttons);
}

QMessageBox::StandardButton ScriptedDialogs::critical(QWidget* /*parent*/, const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton /*defaultButton*/) {
  return messageAnswer(Kind::Critical, title, text, buttons);
}

ScriptedDialogs& ScriptedDialogs::lookAtBoxes(std::function<void(QMessageBox&)> look) {
  m_lookAtBox = std::move(look);
  return *this;
}

int ScriptedDialogs::exec(QMessageBox& box) {
  // The box is really shown so that the callback sees it laid out, and hidden again before it is
  // answered. This comes ahead of take(), so unexpected boxes are looked at too.
  if (m_lookAtBox) {
    box.show();
    m_lookAtBox(box);
    box.hide();
  }
  const auto answer = take(Kind::MessageBox, box.windowTitle(), box.text());
  // Safe without a check for an empty list, since take() has just appended this box even when it
  // returns no answer. The two texts are filled in here because take() is not given them.
  m_lastListed->back().informativeText = box.informativeText();
  m_lastListed->back().detailedText = box.detailedText();
  if (!answer) {
    return QMessageBox::NoButton;
  }
  QAbstractButton* button = nullptr;
  if (!answer->text.isEmpty()) {
    const QList<QAbstractButton*> buttons = box.buttons();
    for (QAbstractButton* candidate : buttons) {
      // Mnemonics are dropped on both sides, so 'Save' finds a button labelled '&Save'. The first
      // match wins.
      if (withoutMnemonic(candidate->text()) == withoutMnemonic(answer->text)) {
        button = candidate;
        break;
      }
    }
  } else {
    button = box.button(answer->button);
  }
  // Covers both lookups: no label matched, or the box lacks the standard button.
  if (!button) {
    m_reportFailure(QStringLiteral("The message box '%1' has no button '%2'")
                      .arg(box.windowTitle(), answer->text.isEmpty() ? QString::number(answer->button) : answer->text));
    return QMessageBox::NoButton;
  }
  // A click on the hidden box records clickedButton() and the result just as
  // the user's click would.
  button->click();
  return box.result();
}

// The dialog is never shown or run here; the scripted function works on it directly. Without a
// function the dialog counts as accepted.
int ScriptedDialogs::exec(QDialog& dialog) {
  const auto answer = take(Kind::Dialog, dialog.windowTitle(), QString());
  if (!answer) {
    // Set on the dialog as well as returned, so a caller that reads result() afterwards sees the
    // same outcome. setResult() does not emit accepted, rejected or finished.
    dialog.setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  const int result = answer->dialog ? answer->dialog(dialog) : QDialog::Accepted;
  dialog.setResult(result);
  return result;
}

// The label serves as the dialog's text in the lists and in failure messages.
QString ScriptedDialogs::getText(QWidget* /*parent*/, const QString& title, const QString& label,
                                 QLineEdit::EchoMode /*mode*/, const QString& /*text*/, bool* ok) {
  const auto answer = take(Kind::Text, title, label);
  const bool accepted = answer && answer->accepted;
  // Callers may pass null for ok. A rejected answer gives an empty string even if the script
  // supplied a text.
  if (ok) {
    *ok = accepted;
  }
  return accepted ? answer->text : QString();
}

QColor ScriptedDialogs::getColor(const QColor& /*initial*/, QWidget* /*parent*/, const QString& title,
                                 QColorDialog::ColorDialogOptions /*options*/) {
  const auto answer = take(Kind::Color, title, QString());
  // An invalid colour is also what QColorDialog returns on cancel, so callers can test isValid().
  return answer ? answer->color : QColor();
}

// Shared by the three path dialogs. No answer and an empty scripted path both come out as an empty
// string, which means cancelled.
QString ScriptedDialogs::pathAnswer(Kind kind, const QString& caption) {
  const auto answer = take(kind, caption, QString());
  return answer ? answer->text : QString();
}

QString ScriptedDialogs::getOpenFileName(QWidget* /*parent*/, const QString& caption, const QString& /*dir*/,
                                         const QString& /*filter*/, QString* /*selectedFilter*/,
                                         QFileDialog::Options /*options*/) {
  return pathAnswer(Kind::OpenFileName, caption);
}

QString ScriptedDialogs::getSaveFileName(QWidget* /*parent*/, const QString& caption, const QString& /*dir*/,
                                         const QString& /*filter*/, QString* /*selectedFilter*/,
                                         QFileDialog::Options /*options*/) {
  return pathAnswer(Kind::SaveFileName, caption);
}

QString ScriptedDialogs::getExistingDirectory(QWidget* /*parent*/, const QString& caption, const QString& /*dir*/,
                                              QFileDialog::Options /*options*/) {
  return pathAnswer(Kind::ExistingDirectory, caption);
}

}  // namespace vantora
