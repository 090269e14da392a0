/*
 * Shows the outcome of a run as a collapsible item: a header row with name, time, status and
 * counters, and below it the messages as rich text. The item view builds both parts and hands them
 * to its base class. update() then writes into their labels directly, gathering the messages of
 * the steps in one string that is set at the end.
 */
#include "DataPointJobItemView.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/assert.hpp>

#include <QHBoxLayout>
#include <QLabel>

namespace vantora {

namespace {

  const QString kOrange = QStringLiteral("QLabel { color : #C47B06; }");
  const QString kRed = QStringLiteral("QLabel { color : red; }");

  // A fixed width keeps the columns in place when the text changes, such as from "1 Error" to "12
  // Errors".
  QLabel* fixedLabel(int width) {
    auto* label = new QLabel();
    label->setFixedWidth(width);
    return label;
  }

  // Shared by header and content, so that both rows have the same margins.
  QHBoxLayout* rowLayout(int spacing) {
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(15, 5, 5, 5);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignLeft);
    return layout;
  }

  // "1 Error", "0 Errors", "2 Errors"; coloured while there are any.
  void setCounter(QLabel* label, std::size_t count, const QString& singular, const QString& plural,
                  const QString& colourStyle) {
    label->setText(QString::number(count) + (count == 1 ? singular : plural));
    label->setStyleSheet(count == 0 ? QString() : colourStyle);
  }

  // In rich text a bare line feed counts as a blank, so it becomes a break tag: a message of two
  // lines stays two lines under one prefix. The break at the end parts it from the next entry.
  QString entry(const QString& prefix, const std::string& message) {
    return prefix + toQString(message).replace(QStringLiteral("\n"), QStringLiteral("<br>"))
           + QStringLiteral("<br></br>");
  }

}  // namespace

DataPointJobHeaderView::DataPointJobHeaderView()
  : VTHeader(new HeaderToggleButton()),
    m_nameLabel(new QLabel()),
    m_timeLabel(fixedLabel(150)),
    m_statusLabel(fixedLabel(75)),
    m_naLabel(fixedLabel(50)),
    m_warningsLabel(fixedLabel(75)),
    m_errorsLabel(fixedLabel(75)) {
  QHBoxLayout* layout = rowLayout(5);
  layout->addWidget(toggleButton);
  layout->addWidget(m_nameLabel);
  // The stretch takes the spare width, which pushes the fixed columns to the right edge.
  layout->addStretch();
  layout->addWidget(m_timeLabel);
  layout->addWidget(m_statusLabel);
  layout->addWidget(m_naLabel);
  layout->addWidget(m_warningsLabel);
  layout->addWidget(m_errorsLabel);
  setLayout(layout);
  // A push button's own size hint knows nothing of its layout.
  setMinimumHeight(layout->sizeHint().height());
}

void DataPointJobHeaderView::setStatus(const QString& status) {
  m_statusLabel->setText(status);
}

DataPointJobContentView::DataPointJobContentView() : m_textLabel(new QLabel()) {
  m_textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  m_textLabel->setWordWrap(true);
  // Makes the text selectable and its links clickable. By default a label does not open links
  // itself but emits linkActivated, which is passed on to the desktop service.
  m_textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(m_textLabel, &QLabel::linkActivated, this,
          [](const QString& link) { DesktopServices::instance().openUrl(QUrl(link)); });
  QHBoxLayout* layout = rowLayout(0);
  layout->addWidget(m_textLabel);
  setLayout(layout);
}

DataPointJobItemView::DataPointJobItemView()
  : VTCollapsibleView(true),
    m_dataPointJobHeaderView(new DataPointJobHeaderView()),
    m_dataPointJobContentView(new DataPointJobContentView()) {
  setHeader(m_dataPointJobHeaderView);
  setContent(m_dataPointJobContentView);
}

// Counters and messages are cleared before the output workflow is tested, so that a run without
// one does not show those of the run before.
void DataPointJobItemView::update(const QMXMeasure& measure, const boost::optional<WorkflowJSON>& outWorkflow) {
  BOOST_ASSERT(m_dataPointJobHeaderView);
  BOOST_ASSERT(m_dataPointJobContentView);
  if (!m_dataPointJobHeaderView || !m_dataPointJobContentView) {
    return;
  }
  DataPointJobHeaderView& header = *m_dataPointJobHeaderView;
  QLabel* text = m_dataPointJobContentView->m_textLabel;
  header.m_nameLabel->setText(toQString(measure.className()));
  header.m_naLabel->clear();
  header.m_warningsLabel->clear();
  header.m_errorsLabel->clear();
  text->clear();
  if (!outWorkflow) {
    return;
  }

  if (const auto completedAt = outWorkflow->completedAt()) {
    header.m_timeLabel->setText(toQString(*completedAt));
  }
  const auto status = outWorkflow->completedStatus();
  header.setStatus(status ? toQString(*status) : tr("Unknown"));

  QString messages;
  for (const WorkflowStep& step : outWorkflow->workflowSteps()) {
    const auto result = step.result();
    // A step without a result has no messages or counts to give.
    if (!result) {
      continue;
    }
    if (const auto initial = result->initialCondition()) {
      messages += entry(QStringLiteral("<b style=\"color:blue\">Initial Condition</b>: "), *initial);
    }
    if (const auto final = result->finalCondition()) {
      messages += entry(QStringLiteral("<b style=\"color:blue\">Final Condition</b>: "), *final);
    }
    for (const auto& error : result->stepErrors()) {
      messages += entry(QStringLiteral("<b style=\"color:red\">Error</b>: "), error);
    }
    for (const auto& warning : result->stepWarnings()) {
      messages += entry(QStringLiteral("<b style=\"color:#C47B06\">Warning</b>: "), warning);
    }
    for (const auto& info : result->stepInfo()) {
      messages += entry(QStringLiteral("<b style=\"color:green\">Info</b>: "), info);
    }
    // The counters are set, not summed, so they show the last step with a result; the dialog's
    // workflow has a single step. Two errors read "2 Errors" in red, none reads "0 Errors" without
    // colour.
    setCounter(header.m_errorsLabel, result->stepErrors().size(), QStringLiteral(" Error"), QStringLiteral(" Errors"),
               kRed);
    setCounter(header.m_warningsLabel, result->stepWarnings().size(), QStringLiteral(" Warning"),
               QStringLiteral(" Warnings"), kOrange);
    // The step result is optional, so its presence is tested before its value. The label is blank
    // for anything but NA.
    const bool notApplicable = result->stepResult() && *result->stepResult() == StepResult::NA;
    header.m_naLabel->setText(notApplicable ? QStringLiteral("   NA") : QString());
    header.m_naLabel->setStyleSheet(notApplicable ? kOrange : QString());
  }
  text->setText(messages);
}

}  // namespace vantora
