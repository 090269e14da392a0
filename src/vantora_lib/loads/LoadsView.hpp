#ifndef VANTORA_LIB_LOADS_LOADSVIEW_HPP
#define VANTORA_LIB_LOADS_LOADSVIEW_HPP

// The Loads sub-tab's page: the load definitions of the model in nine
// sections on the left, the page of the selected definition on the right.
// One table of the nine kinds drives the sections, Add and the page shown.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>

#include <roriruveru/model/idd/IddEnums.hpp>

#include <array>

namespace vantora {

struct LoadDefinitionSection
{
  IddObjectType type;
  const char* title;
  // A new definition of the kind, with the SDK's name and defaults.
  void (*create)(const model::Model& model);
  // The kind's page, unattached.
  ModelObjectInspectorView* (*makePage)(bool isIP, const model::Model& model);
};

// In list order; the order is not that of the type values.
const std::array<LoadDefinitionSection, 9>& loadDefinitionSections();
// Null for a type outside the table.
const LoadDefinitionSection* loadDefinitionSection(const IddObjectType& type);

class LoadsInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  LoadsInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~LoadsInspectorView() override = default;

  bool isIP() const { return m_isIP; }
  // The page on show; null while the pane is empty.
  ModelObjectInspectorView* currentPage() const;

 protected:
  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  void deleteCurrentPage();

  bool m_isIP;
};

class LoadsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  LoadsView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~LoadsView() override = default;

 public slots:
  void toggleUnits(bool displayIP);
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_LOADSVIEW_HPP
