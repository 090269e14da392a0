#ifndef SHARED_GUI_COMPONENTS_BUTTONS_HPP
#define SHARED_GUI_COMPONENTS_BUTTONS_HPP

// The recurring push buttons: tool buttons with pictures (add, copy, delete,
// up, down, zoom, folders, updates, run) and the grey and blue text buttons.
// A class fixes only the object name, the size and whether it is flat (and
// a text for the creation buttons); the application style sheet gives each
// object name its look, so plain buttons with the same names look alike.

#include <QPushButton>

namespace vantora {

class AddButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit AddButton(QWidget* parent = nullptr);
};

class AddScriptButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit AddScriptButton(QWidget* parent = nullptr);
};

class BlueButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit BlueButton(QWidget* parent = nullptr);
};

class CheckForUpdateButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit CheckForUpdateButton(QWidget* parent = nullptr);
};

class DownButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit DownButton(QWidget* parent = nullptr);
};

class DuplicateButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit DuplicateButton(QWidget* parent = nullptr);
};

class GrayButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit GrayButton(QWidget* parent = nullptr);
};

class MyMeasuresFolderButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit MyMeasuresFolderButton(QWidget* parent = nullptr);
};

class OpenDirectoryButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit OpenDirectoryButton(QWidget* parent = nullptr);
};

class PlayButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit PlayButton(QWidget* parent = nullptr);
};

class RemoveButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit RemoveButton(QWidget* parent = nullptr);
};

class SofterAddButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit SofterAddButton(QWidget* parent = nullptr);
};

class SofterDuplicateButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit SofterDuplicateButton(QWidget* parent = nullptr);
};

class SofterRemoveButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit SofterRemoveButton(QWidget* parent = nullptr);
};

class UpButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit UpButton(QWidget* parent = nullptr);
};

class ZoomInButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit ZoomInButton(QWidget* parent = nullptr);
};

class ZoomOutButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit ZoomOutButton(QWidget* parent = nullptr);
};

class CreateFromFileButton : public GrayButton
{
  Q_OBJECT

 public:
  CreateFromFileButton();
};

class CreateOneForEachSelectedMeasureButton : public GrayButton
{
  Q_OBJECT

 public:
  CreateOneForEachSelectedMeasureButton();
};

class CreateOneWithSelectedMeasuresButton : public GrayButton
{
  Q_OBJECT

 public:
  CreateOneWithSelectedMeasuresButton();
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_BUTTONS_HPP
