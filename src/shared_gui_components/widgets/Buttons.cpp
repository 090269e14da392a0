/*
 * Gives a family of push buttons their fixed properties through one shared helper, and leaves
 * their behaviour to QPushButton. The creation buttons derive from the grey button, so they take
 * its name and look and add just a text. An object name is the link to the style sheet: changing
 * one here changes or loses the look.
 */
#include "Buttons.hpp"

namespace vantora {

namespace {

  // What every button of the family sets; the look follows from the name.
  void setUp(QPushButton* button, const char* objectName, bool flat, QSize fixedSize = QSize()) {
    button->setFlat(flat);
    // A default QSize is -1 by -1 and so invalid, which leaves the size to the layout and the
    // text.
    if (fixedSize.isValid()) {
      button->setFixedSize(fixedSize);
    }
    // A null name leaves the object name empty, for a button that brings its own style.
    if (objectName != nullptr) {
      button->setObjectName(QString::fromLatin1(objectName));
    }
  }

}  // namespace

AddButton::AddButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "AddButton", true, QSize(24, 24));
}

AddScriptButton::AddScriptButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "AddScriptButton", true, QSize(24, 24));
}

BlueButton::BlueButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "StandardBlueButton", false);
}

CheckForUpdateButton::CheckForUpdateButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "CheckForUpdateButton", true, QSize(24, 24));
}

DownButton::DownButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "DownButton", true, QSize(22, 24));
}

DuplicateButton::DuplicateButton(QWidget* parent) : QPushButton(parent) {
  // Shares its object name with the copy button of the item selector panel, so one style rule
  // serves both.
  setUp(this, "CopyButton", true, QSize(24, 24));
}

GrayButton::GrayButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "StandardGrayButton", false);
}

MyMeasuresFolderButton::MyMeasuresFolderButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "MyMeasuresFolderButton", true, QSize(24, 24));
}

OpenDirectoryButton::OpenDirectoryButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "OpenDirectoryButton", true, QSize(31, 24));
}

PlayButton::PlayButton(QWidget* parent) : QPushButton(parent) {
  // Unnamed, because the pictures come from the style sheet set on the button itself just below.
  setUp(this, nullptr, true, QSize(35, 35));
  // The order of the rules matters: a pressed button is normally hovered too, both rules then
  // match equally, and the later one wins.
  setStyleSheet(
      QStringLiteral("QPushButton {  border: none;  background: transparent;  "
                     "background-image:url(':/images/run_simulation_button.png');}"
                     "QPushButton:hover {  background-image:url(':/images/run_simulation_over.png');}"
                     "QPushButton:pressed {  background-image:url(':/images/run_simulation_press.png');}"));
  setEnabled(true);
}

RemoveButton::RemoveButton(QWidget* parent) : QPushButton(parent) {
  // The object name says delete where the class says remove; a style rule has to use the object
  // name.
  setUp(this, "DeleteButton", true, QSize(24, 24));
}

SofterAddButton::SofterAddButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "SofterAddButton", true, QSize(16, 16));
}

SofterDuplicateButton::SofterDuplicateButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "SofterCopyButton", true, QSize(16, 16));
}

SofterRemoveButton::SofterRemoveButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "SofterDeleteButton", true, QSize(16, 16));
}

UpButton::UpButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "UpButton", true, QSize(22, 24));
}

ZoomInButton::ZoomInButton(QWidget* parent) : QPushButton(parent) {
  // Flat like the other picture buttons but without a fixed size, so the layout or the owner
  // decides it.
  setUp(this, "ZoomInButton", true);
}

ZoomOutButton::ZoomOutButton(QWidget* parent) : QPushButton(parent) {
  setUp(this, "ZoomOutButton", true);
}

CreateFromFileButton::CreateFromFileButton() {
  // The base constructor has already run with no parent, so whoever creates the button must place
  // it in a layout or give it a parent.
  setText(QStringLiteral("Create From External File"));
}

CreateOneForEachSelectedMeasureButton::CreateOneForEachSelectedMeasureButton() {
  setText(QStringLiteral("Create One For Each Selected Measure"));
}

CreateOneWithSelectedMeasuresButton::CreateOneWithSelectedMeasuresButton() {
  setText(QStringLiteral("Create One With Selected Measures"));
}

}  // namespace vantora
