#ifndef SHARED_GUI_COMPONENTS_LIBRARY_COMPONENT_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_COMPONENT_HPP

// A checkable card of one online library item (a search result) or one
// library measure. The abridged form is a row of a result list: name, type,
// a message line and a check box telling whether the item is here already,
// can be updated, or cannot be taken. The complete form is a details page.

#include <roriruveru/workflow/qmx/Attribute.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>
#include <roriruveru/workflow/qmx/QMXSearchResult.hpp>

#include <QAbstractButton>
#include <QString>

#include <boost/optional.hpp>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

namespace vantora {

class Component : public QAbstractButton
{
  Q_OBJECT

 public:
  Component(const QMXSearchResult& result, bool showAbridged, bool showCheckBox, QWidget* parent);
  Component(const QMXMeasure& measure, bool showAbridged, bool showCheckBox, QWidget* parent);
  explicit Component(bool showAbridged = false, bool showCheckBox = false, QWidget* parent = nullptr);
  // A new card: the complete form of `other`, without check box.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // Checks the card and emits clicked(checked).
  void setChecked(bool checked);

  bool isCheckBoxChecked() const;
  bool isCheckBoxEnabled() const;
  void setCheckBoxChecked(bool checked);
  void setCheckBoxEnabled(bool enabled);
  void setCheckBoxUpdateAvailable(bool enabled);

  QLabel* msg() const { return m_msg; }
  QCheckBox* checkBox() const { return m_checkBox; }
  std::string uid() const;
  QString name() const { return m_name; }
  QString componentType() const { return m_componentType; }
  bool available() const { return m_available; }
  bool updateAvailable() const { return m_updateAvailable; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  template <typename File>
  void findAvailable(const std::vector<File>& files);
  void createAbridgedLayout();
  void createCompleteLayout();
  void setCheckBoxState(const QString& name, bool enabled);
  void setSearchResultState();
  void setMeasureState();
  void showMessage(const QString& text);
  QTableWidget* newTable();
  void addSpacer(QVBoxLayout* layout);
  void addTitle(QVBoxLayout* layout, const QString& title);

  QString m_componentType;
  QString m_name;
  QString m_uid;
  QString m_versionId;
  QString m_description;
  QString m_fidelityLevel;
  boost::optional<std::string> m_error;
  std::vector<Attribute> m_attributes;
  std::vector<QMXMeasureArgument> m_arguments;
  std::vector<QMXFile> m_files;
  std::vector<QMXFileReference> m_fileReferences;
  std::vector<QMXProvenance> m_provenances;
  std::vector<std::string> m_tags;
  bool m_showAbridged = false;
  bool m_showCheckBox = false;
  bool m_available = false;
  bool m_updateAvailable = false;
  QCheckBox* m_checkBox = nullptr;
  QLabel* m_msg = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_COMPONENT_HPP
