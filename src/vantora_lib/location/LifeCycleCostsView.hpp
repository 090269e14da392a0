#ifndef VANTORA_LIB_LOCATION_LIFECYCLECOSTSTABVIEW_HPP
#define VANTORA_LIB_LOCATION_LIFECYCLECOSTSTABVIEW_HPP

// The Site tab's "Life Cycle Costs" page: a form over the model's one set of
// life-cycle cost parameters. The fields are bound editors that read and
// write the parameters themselves; the page only handles the analysis-type
// and NIST radio groups, which write on the user's clicks alone.

#include <roriruveru/model/site/LifeCycleCostParameters.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace vantora {

class VTComboBox2;
class VTDoubleEdit2;
class VTIntegerEdit2;

class LifeCycleCostsView : public QWidget
{
  Q_OBJECT

 public:
  // Adds the parameters object to the model when it has none.
  explicit LifeCycleCostsView(const model::Model& model, QWidget* parent = nullptr);
  ~LifeCycleCostsView() override = default;

  // The Federal Energy Management Program's life-cycle costing page.
  static QString fempUrl();

  // The per-fuel rates in their table's order, electricity first.
  static constexpr std::size_t inflationRateCount = 10;
  VTDoubleEdit2* inflationEdit(std::size_t index) const { return m_inflationEdits.at(index); }
  VTIntegerEdit2* analysisLengthEdit() const { return m_analysisLengthEdit; }
  VTDoubleEdit2* realDiscountRateEdit() const { return m_realDiscountRateEdit; }
  VTComboBox2* nistRegionEdit() const { return m_nistRegionEdit; }
  VTComboBox2* nistSectorEdit() const { return m_nistSectorEdit; }
  QButtonGroup* fempGroup() const { return m_fempGroup; }
  QButtonGroup* nistGroup() const { return m_nistGroup; }
  QStackedWidget* nistStack() const { return m_nistStack; }

 private slots:
  void fempGroupClicked(int index);
  void nistGroupClicked(int index);
  void onFempLinkActivated(const QString& link);

 private:
  void createWidgets();
  QWidget* createNistWidget();
  QWidget* createInflationWidget();
  void attach();
  // The form's look for a choice, without writing it.
  void showAnalysisType(int index);
  void showNistPage(int index);

  model::Model m_model;
  std::optional<model::LifeCycleCostParameters> m_lifeCycleCostParameters;
  VTIntegerEdit2* m_analysisLengthEdit = nullptr;
  VTDoubleEdit2* m_realDiscountRateEdit = nullptr;
  std::array<VTDoubleEdit2*, inflationRateCount> m_inflationEdits{};
  QButtonGroup* m_fempGroup = nullptr;
  QButtonGroup* m_nistGroup = nullptr;
  VTComboBox2* m_nistRegionEdit = nullptr;
  VTComboBox2* m_nistSectorEdit = nullptr;
  QStackedWidget* m_nistStack = nullptr;
  QLabel* m_realDiscountRateLabel = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_LIFECYCLECOSTSTABVIEW_HPP
