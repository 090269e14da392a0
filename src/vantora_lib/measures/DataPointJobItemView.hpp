#ifndef VANTORA_LIB_MEASURES_DATAPOINTJOBITEMVIEW_HPP
#define VANTORA_LIB_MEASURES_DATAPOINTJOBITEMVIEW_HPP

// What one measure run reported, as Apply Measure Now's output page shows it:
// a header with the measure's class name, completion time, status and
// message counters, above the measure's conditions and messages. The item
// view owns its header and content.

#include <shared_gui_components/lists/VTCollapsibleView.hpp>

#include <boost/optional.hpp>

class QLabel;

namespace vantora {

class QMXMeasure;
class WorkflowJSON;

class DataPointJobHeaderView : public VTHeader
{
  Q_OBJECT

 public:
  DataPointJobHeaderView();

  void setStatus(const QString& status);

  QLabel* m_nameLabel;
  QLabel* m_timeLabel;
  QLabel* m_statusLabel;
  QLabel* m_naLabel;
  QLabel* m_warningsLabel;
  QLabel* m_errorsLabel;
};

class DataPointJobContentView : public QWidget
{
  Q_OBJECT

 public:
  DataPointJobContentView();

  // Links in the text open in the system's browser.
  QLabel* m_textLabel;
};

class DataPointJobItemView : public VTCollapsibleView
{
  Q_OBJECT

 public:
  DataPointJobItemView();

  // Fills header and content from the run's output workflow; without one
  // only the measure's class name shows.
  void update(const QMXMeasure& measure, const boost::optional<WorkflowJSON>& outWorkflow);

  DataPointJobHeaderView* m_dataPointJobHeaderView;
  DataPointJobContentView* m_dataPointJobContentView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_MEASURES_DATAPOINTJOBITEMVIEW_HPP
