#include "StandardsBoxes.hpp"

#include <model_editor/Conversions.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLineEdit>

namespace vantora::standards {

QFrame* separatorLine() {
  auto* line = new QFrame();
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QComboBox* suggestionBox() {
  auto* box = new QComboBox();
  box->setEditable(true);
  box->setDuplicatesEnabled(false);
  box->setFixedWidth(150);
  // Inline completion would write a suggestion the modeller never typed.
  box->completer()->setCompletionMode(QCompleter::PopupCompletion);
  return box;
}

void refill(QComboBox& box, const std::optional<std::vector<std::string>>& suggestions, bool hasValue,
            const char* emptyCheck, bool withToolTips) {
  // The box may be the one being typed in: its text is the stored value,
  // listed first, so only the cursor needs to come back.
  const int cursor = box.lineEdit() ? box.lineEdit()->cursorPosition() : 0;
  const QString typed = box.currentText();
  const bool wasBlocked = box.blockSignals(true);
  box.clear();
  if (suggestions) {
    box.addItem(QString());
    for (const std::string& suggestion : *suggestions) {
      const QString text = toQString(suggestion);
      box.addItem(text);
      if (withToolTips) {
        box.setItemData(box.count() - 1, text, Qt::ToolTipRole);
      }
    }
    if (hasValue) {
      if (box.count() < 2) {
        boost::assertion_failed(emptyCheck, BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
        box.setCurrentIndex(-1);
      } else {
        box.setCurrentIndex(1);
      }
    } else {
      box.setCurrentIndex(0);
    }
    if (box.lineEdit() && box.currentText() == typed) {
      box.lineEdit()->setCursorPosition(cursor);
    }
  }
  box.blockSignals(wasBlocked);
}

}  // namespace vantora::standards
