#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_MEASURETABSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_MEASURETABSUPPORT_HPP

// A real model with its workflow in a temporary folder, an application
// interface over it with an Edit panel and a document that counts its
// disables, and helpers that put measures into the project and steps into
// the workflow. The measure manager's address is left to the test.

#include "FakeBaseApp.hpp"
#include "FakeItemResolver.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/ScriptedDialogs.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

class WorkflowFixture : public ::testing::Test
{
 protected:
  void SetUp() override {
    DialogService::install(&m_dialogs);
    m_app.model = model::Model();
    m_tempDir = model::initializeModel(*m_app.model);
    m_app.modelTempDir = m_tempDir;
    m_app.resolver = m_document;
    m_app.editController = QSharedPointer<EditController>::create(false);
  }
  void TearDown() override {
    EXPECT_EQ(m_dialogs.pending(), 0);
    DialogService::install(nullptr);
    model::removeModelTempDir(m_tempDir);
  }

  WorkflowJSON workflow() { return m_app.model->workflowJSON(); }
  MeasureManager& manager() { return m_app.measureManager(); }

  // A measure of `type` written to the scratch folder (not yet in the project).
  QMXMeasure libraryMeasure(const std::string& name, const MeasureType& type = MeasureType::ModelMeasure) {
    return makeMeasure(m_dir / "library" / name, name, type);
  }

  // The project's copy of a new measure, and a step on it appended to its
  // section; the step is named `name`.
  MeasureStep addStep(const std::string& name, const MeasureType& type = MeasureType::ModelMeasure) {
    const auto copy = workflow().addMeasure(libraryMeasure(name, type));
    EXPECT_TRUE(copy);
    MeasureStep step(copy->directory().filename().string());
    step.setName(name);
    appendStep(type, step);
    return step;
  }

  void appendStep(const MeasureType& type, const MeasureStep& step) {
    std::vector<MeasureStep> steps = workflow().getMeasureSteps(type);
    steps.push_back(step);
    ASSERT_TRUE(workflow().setMeasureSteps(type, steps));
  }

  std::vector<std::string> stepNames(const MeasureType& type = MeasureType::ModelMeasure) {
    std::vector<std::string> names;
    for (const auto& step : workflow().getMeasureSteps(type)) {
      names.push_back(step.name().value_or("(none)"));
    }
    return names;
  }

  measuretab::MeasureStepItem* shownInEditPanel() const { return m_app.editController->measureStepItem(); }

  ScratchDir m_dir;
  FakeBaseApp m_app;
  std::shared_ptr<FakeItemResolver> m_document = std::make_shared<FakeItemResolver>();
  path m_tempDir;
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_MEASURETABSUPPORT_HPP
