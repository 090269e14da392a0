#ifndef TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_MATERIALSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_MATERIALSFIXTURE_HPP

// A model of its own for the materials tests, and what a modeller does with
// the pages' editors: type and press Enter, pick a choice.

#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <roriruveru/model/core/Model.hpp>

#include <QLineEdit>
#include <QTest>

namespace vantora::test {

class MaterialsFixture : public WindowFixture
{
 protected:
  // Replaces the editor's text as typing does and finishes with Enter; an
  // empty text is a Backspace over the whole.
  static void typeInto(QWidget& editor, const QString& text) {
    auto* line = const_cast<QLineEdit*>(lineEditOf(editor));
    ASSERT_NE(line, nullptr);
    line->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(line, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(line, text);
    }
    QTest::keyClick(line, Qt::Key_Return);
  }

  model::Model m_model;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_MATERIALSFIXTURE_HPP
